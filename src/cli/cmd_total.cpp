/*
 * Counts a playlist's rows and adds up their seconds, then prints both as one line of text on
 * stdout. Wrong arguments end with the parser's exit code, and a playlist that cannot be read ends
 * with its message on stderr and exit code 1.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/playlist_total.h"
#include "library/song_store.h"
#include "text/path_names.h"

int RunTotal(const QStringList& arguments) {
    CliParser cli(QStringLiteral("total"), QStringLiteral("PLAYLIST"),
                  QStringLiteral("Prints the status line the playlist view shows after loading PLAYLIST."),
                  CliParser::Lang | CliParser::Dropped);
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;
    SongStore store;  // for the count text of the language
    cli.ApplyGeneral(store);
    // The rows are only counted: none is kept.
    QString error;
    const auto total = TotalOfPlaylist(PathNames::MakeAbsolute(cli.Positional().first()), PlaylistArgumentBreaks(cli), &error);
    if (!total) {
        Console::Err(error);
        return 1;
    }
    // Without rows no time is passed at all, rather than 0 seconds.
    Console::Out(store.CountTextOf(total->rows, total->rows ? std::optional(total->seconds) : std::nullopt) + u'\n');
    return 0;
}
