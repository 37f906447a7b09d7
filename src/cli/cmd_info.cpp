/*
 * Prints one JSON line per file, in the order given. With --raw the values come straight from the
 * tag reader; otherwise the file is added to a store and the row it produced is printed, so the
 * output shows what a playlist would hold. Both ways use the store's Formats, which ApplyGeneral
 * sets from --classic-formats.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/console.h"
#include "cli/json_lines.h"
#include "library/song_store.h"
#include "tags/audio_info.h"
#include "text/path_names.h"

int RunInfo(const QStringList& arguments) {
    CliParser cli(QStringLiteral("info"), QStringLiteral("[--raw] [--classic-formats] FILE..."),
                  QStringLiteral("Prints, for each FILE, the song row that adding it appends, as JSON Lines."),
                  CliParser::ProgramDir | CliParser::ClassicFormats);
    const QCommandLineOption raw(QStringLiteral("raw"), QStringLiteral("Print the seven values the reader delivers."));
    cli.Options().addOption(raw);
    if (const auto exitCode = cli.Parse(arguments, 1)) return *exitCode;

    SongStore store;
    cli.ApplyGeneral(store);
    const QStringList files = PathNames::MakeAbsolute(cli.Positional());
    const bool rawValues = cli.Options().isSet(raw);
    Console::Progress progress(QStringLiteral("reading"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        JsonLine line;
        if (rawValues) {
            TAudioInfo info;
            info.ReadInfo(files[i], store.Formats);
            line.Add("Artist", info.Artist).Add("Title", info.Title).Add("Album", info.Album)
                .Add("Year", info.Year).Add("Genre", info.Genre).Add("Track", info.Track)
                .Add("Seconds", info.Seconds);
        } else {
            // AddFile appends the row, so back() is the one for this file.
            store.AddFile(files[i], false);
            const TWideSong& song = store.SongList.back();
            line.Add("artist", song[artist]).Add("title", song[title]).Add("length", song[length])
                .Add("album", song[album]).Add("track", song[track]).Add("year", song[year])
                .Add("genre", song[genre]).Add("path", song[path]);
            // The song is a reference into the list, so the row may go only after its values are
            // in the line. Removing it keeps the list from growing with the number of files.
            store.SongList.pop_back();
        }
        Console::OutBytes(line.Line());
        progress.Step(i + 1, files.size());
    }
    // Failed writes to stdout show up here, after the loop, as exit code 1.
    return Console::OutWritten() ? 0 : 1;
}
