/*
 * Sorts a loaded playlist in place by one column and writes it out. The column may be given by
 * name or by number, and either form is turned into a view column before the file is read. The
 * view has a leading number column that the songs lack, so the index is shifted by one before
 * sorting.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "library/song_sort.h"
#include "library/song_store.h"

#include <array>
#include <optional>

namespace {

// The view's column names, in column order.
constexpr std::array<const char*, 9> ColumnNames = {"number", "artist", "title", "length", "album",
                                                    "track",  "year",   "genre", "path"};

std::optional<int> ViewColumnOf(const QString& value) {
    for (int column = 0; column < static_cast<int>(ColumnNames.size()); ++column) {
        // "length" and "3" both give 3. The comparison is exact, so "Length", "03" and "9" match
        // nothing and end in nullopt.
        if (value == QLatin1String(ColumnNames[column]) || value == QString::number(column)) return column;
    }
    return std::nullopt;
}

}  // namespace

int RunSort(const QStringList& arguments) {
    CliParser cli(QStringLiteral("sort"), QStringLiteral("--column C [--desc] [-o OUT] PLAYLIST"),
                  QStringLiteral("Sorts PLAYLIST like a click on a column header of the playlist view and prints "
                                 "it as a playlist."),
                  CliParser::Encoding | CliParser::Dropped | CliParser::Output);
    const QCommandLineOption column(QStringLiteral("column"),
                                    QStringLiteral("The view's column: 0 to 8, or number, artist, title, length, "
                                                   "album, track, year, genre, path (number moves nothing)."),
                                    QStringLiteral("C"));
    const QCommandLineOption descending(QStringLiteral("desc"), QStringLiteral("Sort descending."));
    cli.Options().addOption(column);
    cli.Options().addOption(descending);
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;
    // QCommandLineParser has no notion of a required option, so its absence is checked by hand.
    if (!cli.Options().isSet(column)) return cli.UsageError(QStringLiteral("--column is required"));
    const std::optional<int> viewColumn = ViewColumnOf(cli.Options().value(column));
    // Tests whether there is a value, not whether it is zero: column 0 is a valid choice.
    if (!viewColumn) {
        return cli.UsageError(QStringLiteral("--column takes 0 to 8 or number, artist, title, length, album, "
                                             "track, year, genre, path"));
    }

    // Freeing a million rows just before the process ends would only cost time.
    SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    if (!ReadPlaylistArgument(cli, store, cli.Positional().first())) return 1;
    // Column 0 is the row number, which is no song column: the rows stay in loaded order, even
    // with --desc. For the others the shift turns artist, view column 1, into 0 and path, 8, into
    // 7.
    if (*viewColumn > 0) SortSongs(store.SongList, *viewColumn - 1, cli.Options().isSet(descending));
    return WritePlaylistOutput(cli, store.SongList);
}
