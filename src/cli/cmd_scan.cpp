/*
 * Scans folders into one playlist. Options become one TAddFolderSettings, the folders are checked,
 * and the store is optionally started with an existing playlist. A single TAddFolderRun then
 * handles the folders in turn, and its counters and unreadable folders are gathered across the
 * runs. The playlist is written only if no folder named on the command line was unreadable.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/audio_file_types.h"
#include "library/song_store.h"
#include "text/file_status.h"
#include "text/path_names.h"
#include "tools/add_folder_run.h"

#include <optional>

namespace {

// --types: a comma-separated subset of the types `formats` scans for; the
// empty list ticks none.
std::optional<TAddFolderSettings> TypesOf(const QString& list, TagFormats formats) {
    TAddFolderSettings settings;
    settings.types.clear();
    // Needed before the split: Qt splits an empty text into one empty entry, which would be
    // refused as an unknown type.
    if (list.isEmpty()) return settings;
    const QStringList known = AudioFileTypeNames(formats);
    // Entries are compared as they stand, so "mp3, wav" fails on the blank and "mp3,,wav" on the
    // empty entry.
    for (const QString& type : list.split(u',')) {
        if (!known.contains(type)) return std::nullopt;
        settings.types << type;
    }
    return settings;
}

}  // namespace

int RunScan(const QStringList& arguments) {
    CliParser cli(QStringLiteral("scan"),
                  QStringLiteral("[--relative] [--no-recursive] [--types LIST] [--only-new] [--append PLAYLIST] "
                                 "[--classic-formats] [-o OUT] FOLDER..."),
                  QStringLiteral("The add-folder run for each FOLDER in order, into one playlist; the counters go to "
                                 "stderr."),
                  CliParser::ProgramDir | CliParser::Encoding | CliParser::Output | CliParser::ClassicFormats);
    QCommandLineParser& options = cli.Options();
    const QCommandLineOption relative(QStringLiteral("relative"),
                                      QStringLiteral("Store paths relative to the program folder where possible."));
    const QCommandLineOption noRecursive(QStringLiteral("no-recursive"), QStringLiteral("Only the folder itself."));
    const QCommandLineOption types(QStringLiteral("types"),
                                   QStringLiteral("File types, comma-separated: mp3,wav,ogg,wma and, without "
                                                  "--classic-formats, flac,opus,oga,m4a,aiff (default all)."),
                                   QStringLiteral("LIST"));
    const QCommandLineOption onlyNew(QStringLiteral("only-new"), QStringLiteral("Add only files not yet in the playlist."));
    const QCommandLineOption append(QStringLiteral("append"), QStringLiteral("Start with the rows of PLAYLIST."),
                                    QStringLiteral("PLAYLIST"));
    for (const QCommandLineOption& option : {relative, noRecursive, types, onlyNew, append}) options.addOption(option);
    if (const auto exitCode = cli.Parse(arguments, 1)) return *exitCode;

    // The type list depends on the formats, so they are settled first: under --classic-formats a
    // request for flac is refused.
    const TagFormats formats = cli.Formats();
    std::optional<TAddFolderSettings> settings =
        options.isSet(types) ? TypesOf(options.value(types), formats) : TAddFolderSettings{};
    // Empty only when --types held an unknown name; without the option the default settings are
    // used as they are.
    if (!settings) {
        return cli.UsageError(QStringLiteral("--types takes a list out of %1").arg(AudioFileTypeNames(formats).join(u',')));
    }
    settings->subfolders = !options.isSet(noRecursive);
    settings->onlyNew = options.isSet(onlyNew);

    const QStringList folders = PathNames::MakeAbsolute(cli.Positional());
    // All folders are tested before the first scan, so a mistyped last one does not show up only
    // after a long run.
    for (const QString& folder : folders) {
        if (!FileStatus::IsFolder(folder)) {
            Console::Err(QStringLiteral("tunebarrow-cli scan: %1: no such folder").arg(folder));
            return 1;
        }
    }
    // Freeing a million rows just before the process ends would only cost time.
    SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    // The rows must be in the store before the scan so that --only-new can compare with them and
    // new files follow them. This command has no --dropped, so PLAYLIST is read with the menu's
    // rules.
    if (options.isSet(append) && !ReadPlaylistArgument(cli, store, options.value(append))) return 1;
    store.FolderOptions.relativ = options.isSet(relative);

    TAddFolderProgress total;
    QList<UnlistedFolder> unlisted;
    bool folderUnread = false;
    {
        // The inner block ends the life of the progress display before the messages below go to
        // stderr.
        Console::Progress progress(QStringLiteral("reading"));
        TAddFolderRun run(store, [&](const TAddFolderProgress& counters) {
            // Steps are passed on only when there is a total to measure against.
            if (counters.maximum > 0) progress.Step(counters.position, counters.maximum);
        });
        for (const QString& folder : folders) {
            settings->location = folder;
            // The counters are those of one folder, so they are summed: 10 files found in one and
            // 5 in the next give 15.
            const TAddFolderProgress counters = run.Run(*settings);
            total.found += counters.found;
            total.read += counters.read;
            total.added += counters.added;
            unlisted += run.Unlisted();
            // A sub-folder that cannot be read is named and the scan goes on; a
            // folder of the command line that cannot be read is a failure.
            folderUnread = !run.Unlisted().isEmpty() && run.Unlisted().first().path == folder;
            // The folders after the failed one are not scanned; the test above expects the failed
            // folder itself as the first entry, spelled as it was passed in.
            if (folderUnread) break;
        }
    }
    // Unreadable sub-folders are named here even when the scan as a whole succeeds.
    for (const UnlistedFolder& folder : unlisted) {
        Console::Err(QStringLiteral("tunebarrow-cli scan: %1: %2").arg(folder.path, folder.reason));
    }
    if (folderUnread) return 1;
    const int exitCode = WritePlaylistOutput(cli, store.SongList);
    if (exitCode == 0) {
        Console::Err(QStringLiteral("found %1, read %2, added %3").arg(total.found).arg(total.read).arg(total.added));
    }
    return exitCode;
}
