/*
 * Holds the playlist input and output shared by the commands, so that they treat --dropped, -o and
 * write errors alike. Reading picks the rules by IsDropped and fills the store. Writing goes to
 * stdout as UTF-8 when OutputPath is empty, whatever --encoding says, and otherwise through the
 * playlist writer with the parser's settings. Both writers return the exit code, 0 or 1, and print
 * the reason when a file cannot be written.
 */
#include "cli/cli_playlist_io.h"

#include "base/parallel_parts.h"
#include "cli/cli_parser.h"
#include "cli/console.h"
#include "library/playlist_file.h"
#include "text/path_names.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <vector>

namespace {

// Even at the cheapest row work such a part takes 0.2 ms, against the 10-40 us
// another part costs the pass (base/parallel_parts.h).
constexpr size_t MinimumRowsPerPart = 20'000;

}  // namespace

bool ReadPlaylistArgument(const CliParser& cli, SongStore& store, const QString& path) {
    const QString fileName = PathNames::MakeAbsolute(path);
    QString error;
    const bool read = cli.IsDropped() ? ReadDroppedPlaylist(store, fileName, &error) : ReadPlaylist(store, fileName, &error);
    if (!read) Console::Err(error);
    return read;
}

PlaylistLineBreaks PlaylistArgumentBreaks(const CliParser& cli) {
    return cli.IsDropped() ? PlaylistLineBreaks::DroppedRule : PlaylistLineBreaks::MenuRule;
}

int WritePlaylistOutput(const CliParser& cli, SongRows rows) {
    const QString output = cli.OutputPath();
    if (output.isEmpty()) {
        // A million rows are encoded in parts side by side, then written in
        // order; a batch at a time, so the output is never held whole.
        constexpr size_t BatchRows = 16 * MinimumRowsPerPart;
        std::vector<QByteArray> bytesOfPart;
        // A batch is 16 * 20,000 = 320,000 rows, so a million rows take three full batches and a
        // last one of 40,000; std::min cuts that last one to size.
        for (size_t batchBegin = 0; batchBegin < rows.size(); batchBegin += BatchRows) {
            const SongRows batch = rows.Part(batchBegin, std::min(BatchRows, rows.size() - batchBegin));
            // Fresh empty arrays are needed for each batch: the encoder appends, so bytes left
            // from the batch before would be printed twice.
            bytesOfPart.assign(ParallelParts(batch.size(), MinimumRowsPerPart), QByteArray());
            // Each part fills its own array, so no lock is needed, and begin and end count from
            // the start of the batch. The loop below restores row order by going through the parts
            // by index.
            ParallelFor(bytesOfPart.size(), batch.size(), [&](size_t part, size_t begin, size_t end) {
                TextCodecs::AppendEncoded(bytesOfPart[part], PlaylistText(batch.Part(begin, end - begin)), TextEncoding::Utf8);
            });
            for (const QByteArray& bytes : bytesOfPart) Console::OutBytes(bytes);
        }
        return Console::OutWritten() ? 0 : 1;
    }
    QString error;
    if (WritePlaylist(rows, output, cli.WriteSettings(), &error)) return 0;
    Console::Err(error);
    return 1;
}

// Only one of the two lists is read, chosen by -o, so the caller must have filled the one that
// matches.
int WritePlaylistTextOutput(const CliParser& cli, const std::vector<QString>& text, const std::vector<QByteArray>& utf8) {
    const QString output = cli.OutputPath();
    if (output.isEmpty()) {
        for (const QByteArray& bytes : utf8) Console::OutBytes(bytes);
        return Console::OutWritten() ? 0 : 1;
    }
    QString error;
    if (WritePlaylistText(text.size(), [&](size_t piece) { return text[piece]; }, output, cli.WriteSettings(), &error)) return 0;
    Console::Err(error);
    return 1;
}
