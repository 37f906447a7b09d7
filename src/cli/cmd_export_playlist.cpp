/*
 * Loads a playlist with the shared reader and hands its rows to the writer for other players'
 * formats. Format and output name are checked before the store is created, so a usage error costs
 * no reading. The store's program folder goes along to the writer, which is why --program-dir is
 * applied first.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/foreign_playlist_writer.h"
#include "library/song_store.h"

int RunExportPlaylist(const QStringList& arguments) {
    CliParser cli(QStringLiteral("export-playlist"), QStringLiteral("--format m3u8|m3u|pls|xspf -o OUT PLAYLIST"),
                  QStringLiteral("Writes PLAYLIST as another player's playlist: extended M3U in UTF-8 or (m3u) in "
                                 "Latin-1, PLS or XSPF, with absolute paths; OUT is replaced only once it is written "
                                 "whole. Entries of an m3u that Latin-1 cannot hold stay UTF-8, and stderr says so."),
                  CliParser::ProgramDir | CliParser::Dropped | CliParser::Output);
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("m3u8, m3u, pls or xspf."), QStringLiteral("F"));
    cli.Options().addOption(format);
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;
    const QString formatName = cli.Options().value(format);
    // The lookup expects a file name and goes by its extension, so "m3u8" is passed as "x.m3u8".
    const std::optional<ForeignPlaylistFormat> chosen = ForeignPlaylistFormatOf(QStringLiteral("x.") + formatName);
    if (!cli.Options().isSet(format) || !chosen) return cli.UsageError(QStringLiteral("--format takes m3u8, m3u, pls or xspf"));
    // Here -o is required, while the other playlist commands fall back to stdout.
    if (cli.OutputPath().isEmpty()) return cli.UsageError(QStringLiteral("-o OUT is required"));

    SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    if (!ReadPlaylistArgument(cli, store, cli.Positional().first())) return 1;
    QString error;
    QString note;
    if (!WriteForeignPlaylist(cli.OutputPath(), store.SongList, store.ProgramFolder(), *chosen, &error, &note)) {
        Console::Err(error);
        return 1;
    }
    // A note does not change the exit code: the file has been written.
    if (!note.isEmpty()) Console::Err(note);
    return 0;
}
