/*
 * Loads one playlist, removes the rows asked for and writes what is left. The rows to drop are
 * found as ranges on the loaded list, and Remove deletes them and counts the loss. The playlist
 * goes to stdout or OUT and the counts to stderr, so a redirected playlist stays free of messages.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/stale_rows.h"
#include "library/song_store.h"

namespace {

// Removes `ranges` from the store's playlist and tells how many rows went.
size_t Remove(SongStore& store, const RowRanges& ranges) {
    // The count comes from the list's size before and after: 10 rows that shrink to 7 give 3.
    const size_t before = store.SongList.size();
    store.LVDeleteSelected(ranges);
    return before - store.SongList.size();
}

}  // namespace

int RunClean(const QStringList& arguments) {
    CliParser cli(QStringLiteral("clean"), QStringLiteral("[--missing] [--duplicates] [-o OUT] PLAYLIST"),
                  QStringLiteral("Prints PLAYLIST without the rows whose file does not exist and/or the later rows that name "
                                 "the same file as an earlier one; the counts go to stderr."),
                  CliParser::Encoding | CliParser::Dropped | CliParser::Output);
    const QCommandLineOption missing(QStringLiteral("missing"), QStringLiteral("Remove the rows whose file does not exist."));
    const QCommandLineOption duplicates(QStringLiteral("duplicates"),
                                        QStringLiteral("Remove the rows that name the same file as an earlier row."));
    cli.Options().addOption(missing);
    cli.Options().addOption(duplicates);
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;
    // Neither option is a default, so a call without both is a usage error and not a plain copy.
    if (!cli.Options().isSet(missing) && !cli.Options().isSet(duplicates)) {
        return cli.UsageError(QStringLiteral("give --missing, --duplicates or both"));
    }

    // Freeing a million rows just before the process ends would only cost time.
    SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    if (!ReadPlaylistArgument(cli, store, cli.Positional().first())) return 1;
    // Missing files go first, so a missing file named twice counts as missing.
    const size_t missingRows = cli.Options().isSet(missing) ? Remove(store, MissingRows(store.SongList, store)) : 0;
    // The duplicates are looked up after the first removal because ranges refer to positions in
    // the current list. With the other order, a missing file named twice would count as one
    // duplicate and one missing row instead of two missing ones.
    const size_t duplicateRows = cli.Options().isSet(duplicates) ? Remove(store, DuplicateRows(store.SongList, store)) : 0;
    const int exitCode = WritePlaylistOutput(cli, store.SongList);
    // The counts are printed only once the playlist is written, so they never follow a failed
    // write.
    if (exitCode == 0) {
        Console::Err(QStringLiteral("removed %1 missing, %2 duplicates, %3 rows kept").arg(missingRows).arg(duplicateRows).arg(store.SongList.size()));
    }
    return exitCode;
}
