#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/song_store.h"

int RunTotal(const QStringList& arguments) {
    CliParser cli(QStringLiteral("total"), QStringLiteral("PLAYLIST"),
                  QStringLiteral("Prints the status line the playlist view shows after loading PLAYLIST."),
                  CliParser::Lang | CliParser::Dropped);
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;
    // The process ends with this command: the system takes a large
    // playlist's memory back at once, far faster than freeing row by row.
    static SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    if (!ReadPlaylistArgument(cli, store, cli.Positional().first())) return 1;
    Console::Out(store.CountText() + u'\n');
    return 0;
}
