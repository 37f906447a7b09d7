#include "cli/cli_playlist_io.h"

#include "base/parallel_parts.h"
#include "cli/cli_parser.h"
#include "cli/console.h"
#include "library/playlist_file.h"
#include "text/path_names.h"

#include <span>
#include <vector>

namespace {

constexpr size_t MinimumRowsPerPart = 20'000;

}  // namespace

bool ReadPlaylistArgument(const CliParser& cli, SongStore& store, const QString& path) {
    const QString fileName = PathNames::MakeAbsolute(path);
    QString error;
    const bool read = cli.IsDropped() ? ReadDroppedPlaylist(store, fileName, &error) : ReadPlaylist(store, fileName, &error);
    if (!read) Console::Err(error);
    return read;
}

int WritePlaylistOutput(const CliParser& cli, SongRows rows) {
    const QString output = cli.OutputPath();
    if (output.isEmpty()) {
        // A million rows are encoded in parts side by side, then written in order.
        const size_t parts = ParallelParts(rows.size(), MinimumRowsPerPart);
        std::vector<QByteArray> bytesOfPart(parts);
        ParallelFor(parts, rows.size(), [&](size_t part, size_t begin, size_t end) {
            bytesOfPart[part] = PlaylistText(rows.Part(begin, end - begin)).toUtf8();
        });
        for (const QByteArray& bytes : bytesOfPart) Console::OutBytes(bytes);
        return Console::OutWritten() ? 0 : 1;
    }
    QString error;
    if (WritePlaylist(rows, output, cli.WriteSettings(), &error)) return 0;
    Console::Err(error);
    return 1;
}
