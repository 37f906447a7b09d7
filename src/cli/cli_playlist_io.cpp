#include "cli/cli_playlist_io.h"

#include "cli/cli_parser.h"
#include "cli/console.h"
#include "library/path_names.h"
#include "library/playlist_file.h"

#include <cstdio>

bool ReadPlaylistArgument(const CliParser& cli, SongStore& store, const QString& path) {
    const QString fileName = PathNames::MakeAbsolute(path);
    QString error;
    const bool read = cli.IsDropped() ? ReadDroppedPlaylist(store, fileName, &error) : ReadPlaylist(store, fileName, &error);
    if (!read) Console::Err(error);
    return read;
}

int WritePlaylistOutput(const CliParser& cli, const TWideSongArray& rows) {
    const QString output = cli.OutputPath();
    if (output.isEmpty()) {
        Console::Out(PlaylistText(rows));
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QString error;
    if (WritePlaylist(rows, output, cli.EncodingCode(), &error)) return 0;
    Console::Err(error);
    return 1;
}
