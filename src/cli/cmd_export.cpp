/*
 * Translates command-line options into export settings, loads a playlist into the store and lets
 * the exporter build its whole output as one string, which then goes to stdout or to a file.
 * Options that are absent leave the filter columns and the template as the exporter set them,
 * while the other settings are assigned in either case. Wrong options end the command before the
 * playlist is read, so a typing mistake does not cost a long load.
 */
#include "cli/cli_columns.h"
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/song_store.h"
#include "tools/text_export.h"

int RunExport(const QStringList& arguments) {
    CliParser cli(QStringLiteral("export"),
                  QStringLiteral("[--template T] [--html] [--filter WORD] [--filter-columns LIST] [--find X] "
                                 "[--replace Y] [--no-sort] [--dedupe] [--keep-empty] [--no-zeros] [-o OUT] PLAYLIST"),
                  QStringLiteral("The text export of the whole playlist, with the export window's start settings "
                                 "unless options change them."),
                  CliParser::Lang | CliParser::Encoding | CliParser::Dropped | CliParser::Output);
    QCommandLineParser& options = cli.Options();
    const QCommandLineOption templateText(
        QStringLiteral("template"),
        QStringLiteral("The template (default \"%artist% - %title%\", with --lang de \"%interpret% - %titel%\")."),
        QStringLiteral("T"));
    const QCommandLineOption html(QStringLiteral("html"), QStringLiteral("Create an HTML table."));
    const QCommandLineOption filter(QStringLiteral("filter"),
                                    QStringLiteral("Keep the songs whose filter columns hold WORD, in any letter case."),
                                    QStringLiteral("WORD"));
    const QCommandLineOption filterColumns(QStringLiteral("filter-columns"),
                                           QStringLiteral("Columns of the filter, comma-separated: artist,title,length,"
                                                          "album,track,year,genre,path (default artist,title,album)."),
                                           QStringLiteral("LIST"));
    const QCommandLineOption find(QStringLiteral("find"), QStringLiteral("Replace X (exact case) in every line."),
                                  QStringLiteral("X"));
    const QCommandLineOption replace(QStringLiteral("replace"), QStringLiteral("The replacement of --find (default empty)."),
                                     QStringLiteral("Y"));
    const QCommandLineOption noSort(QStringLiteral("no-sort"), QStringLiteral("Keep the playlist's order."));
    const QCommandLineOption dedupe(QStringLiteral("dedupe"), QStringLiteral("Remove double lines."));
    const QCommandLineOption keepEmpty(QStringLiteral("keep-empty"), QStringLiteral("Keep empty lines."));
    const QCommandLineOption noZeros(QStringLiteral("no-zeros"), QStringLiteral("No leading zeros at %123%."));
    // These have to be registered before Parse, which reports unknown options as usage errors.
    for (const QCommandLineOption& option :
         {templateText, html, filter, filterColumns, find, replace, noSort, dedupe, keepEmpty, noZeros}) {
        options.addOption(option);
    }
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;

    // Freeing a million rows just before the process ends would only cost time.
    SongStore& store = *new SongStore;
    // The language is in force before the exporter is made, so a default template that depends on
    // it follows --lang.
    cli.ApplyGeneral(store);
    TTextExport exporter;
    TExportSettings& settings = exporter.Settings;
    // Without the option the exporter's own columns stay; an empty list is accepted and replaces
    // them with the empty set.
    if (options.isSet(filterColumns)) {
        const auto columns = ParseColumnList(options.value(filterColumns));
        if (!columns) {
            return cli.UsageError(QStringLiteral("--filter-columns takes column names out of artist,title,length,"
                                                 "album,track,year,genre,path"));
        }
        settings.filterColumns = *columns;
    }
    if (options.isSet(templateText)) settings.formstr = options.value(templateText);
    settings.html = options.isSet(html);
    // The presence of --filter switches the filter on, even with an empty word. --filter-columns
    // alone sets the columns but leaves the filter off.
    settings.useFilter = options.isSet(filter);
    settings.filterWord = options.value(filter);
    // --replace without --find is stored but does not turn replacing on; --find without --replace
    // uses an empty replacement.
    settings.findAndReplace = options.isSet(find);
    settings.findText = options.value(find);
    settings.replaceText = options.value(replace);
    // Sorting, dropping empty lines and leading zeros are on unless their option is given, hence
    // the negations; --dedupe works the other way round and is off by default.
    settings.sortList = !options.isSet(noSort);
    settings.removeDuplicates = options.isSet(dedupe);
    settings.removeEmpty = !options.isSet(keepEmpty);
    settings.leadingZeros = !options.isSet(noZeros);

    // ReadPlaylistArgument has already printed the reason, so nothing more is reported here.
    if (!ReadPlaylistArgument(cli, store, cli.Positional().first())) return 1;
    exporter.Schreiben(store.SongList);

    const QString output = cli.OutputPath();
    if (output.isEmpty()) {
        // The write settings are not passed on this path, so --encoding has its effect on files,
        // not on stdout.
        Console::Out(exporter.Output);
        return Console::OutWritten() ? 0 : 1;
    }
    QString error;
    // The html flag goes along with the text, because the saving step is told separately which
    // kind of output it gets.
    if (SaveExport(exporter.Output, output, settings.html, cli.WriteSettings(), &error)) return 0;
    Console::Err(error);
    return 1;
}
