/*
 * Gathers the entries of several foreign playlists in one store, in command-line order, and writes
 * them as one playlist. Output starts after the last file has been read, so a failure on any of
 * them ends with code 1 and writes no partial playlist.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/foreign_playlist.h"
#include "library/song_store.h"
#include "text/path_names.h"

int RunImport(const QStringList& arguments) {
    CliParser cli(QStringLiteral("import"), QStringLiteral("[-o OUT] FILE..."),
                  QStringLiteral("Reads M3U, M3U8, PLS and XSPF playlists of other players, in order, into one "
                                 "playlist: each entry's tags are read, a missing file takes the playlist's own "
                                 "title, artist and length."),
                  CliParser::ProgramDir | CliParser::Lang | CliParser::Encoding | CliParser::Output);
    if (const auto exitCode = cli.Parse(arguments, 1)) return *exitCode;

    // Freeing a million rows just before the process ends would only cost time.
    SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    for (const QString& file : PathNames::MakeAbsolute(cli.Positional())) {
        if (!IsForeignPlaylist(file)) {
            Console::Err(file + QStringLiteral(": not an M3U, M3U8, PLS or XSPF playlist"));
            return 1;
        }
        // Both variables are new for each file, so the number of skipped remote entries is told
        // per playlist.
        QString error;
        int remoteSkipped = 0;
        if (!AddForeignPlaylist(store, file, &error, &remoteSkipped)) {
            Console::Err(error);
            return 1;
        }
        // Skipped entries are reported on stderr but do not fail the import.
        if (remoteSkipped > 0) Console::Err(RemoteEntriesSkippedText(file, remoteSkipped));
    }
    return WritePlaylistOutput(cli, store.SongList);
}
