/*
 * Searches a playlist file without loading it into a store: SearchPlaylistFile filters the rows
 * while reading and returns the matches in the form the output needs. The options are first turned
 * into a TSearchCriteria, with conflicts and unknown columns ending as usage errors. The matches
 * then go to stdout or OUT, and a count text goes to stderr. The store serves just the language
 * and the wording of that count.
 */
#include "cli/cli_columns.h"
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/song_store.h"
#include "search/playlist_file_search.h"
#include "search/song_search.h"
#include "text/path_names.h"

int RunSearch(const QStringList& arguments) {
    CliParser cli(QStringLiteral("search"),
                  QStringLiteral("[--columns LIST] [--case] [--exact] [--inverse] [--whole|--all|--any] [--regex] "
                                 "[-o OUT] PLAYLIST TEXT"),
                  QStringLiteral("Loads PLAYLIST, searches it for TEXT and prints the rows found as a playlist; "
                                 "the status text goes to stderr."),
                  CliParser::ProgramDir | CliParser::Lang | CliParser::Encoding | CliParser::Dropped |
                      CliParser::Output);
    QCommandLineParser& options = cli.Options();
    const QCommandLineOption columns(QStringLiteral("columns"),
                                     QStringLiteral("Columns to search, comma-separated: artist,title,length,album,"
                                                    "track,year,genre,path (default artist,title,album)."),
                                     QStringLiteral("LIST"));
    const QCommandLineOption caseSensitive(QStringLiteral("case"), QStringLiteral("Letter case counts."));
    const QCommandLineOption exact(QStringLiteral("exact"), QStringLiteral("A term must equal a whole column value."));
    const QCommandLineOption inverse(QStringLiteral("inverse"), QStringLiteral("Keep the songs that do not match."));
    const QCommandLineOption whole(QStringLiteral("whole"), QStringLiteral("The whole text is one term (default)."));
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Every blank-separated word must occur."));
    const QCommandLineOption any(QStringLiteral("any"), QStringLiteral("One word occurring is enough."));
    const QCommandLineOption regex(QStringLiteral("regex"), QStringLiteral("TEXT is a regular expression."));
    for (const QCommandLineOption& option : {columns, caseSensitive, exact, inverse, whole, all, any, regex}) {
        options.addOption(option);
    }
    if (const auto exitCode = cli.Parse(arguments, 2, 2)) return *exitCode;

    TSearchCriteria criteria;
    // Without --columns the criteria keep their own default columns.
    if (options.isSet(columns)) {
        const auto chosen = ParseColumnList(options.value(columns));
        if (!chosen) return cli.UsageError(QStringLiteral("--columns takes column names out of artist,title,length,"
                                                          "album,track,year,genre,path"));
        criteria.columns = *chosen;
    }
    // The flags are added as 0 or 1, so --all with --any gives 2 and is refused, while none or one
    // passes.
    if (int(options.isSet(whole)) + int(options.isSet(all)) + int(options.isSet(any)) > 1) {
        return cli.UsageError(QStringLiteral("--whole, --all and --any exclude each other"));
    }
    // There is no branch for --whole: it names the default, which the criteria already hold.
    if (options.isSet(all)) criteria.relation = wrAll;
    if (options.isSet(any)) criteria.relation = wrAny;
    criteria.caseSensitive = options.isSet(caseSensitive);
    criteria.exact = options.isSet(exact);
    criteria.inverse = options.isSet(inverse);
    criteria.regex = options.isSet(regex);

    SongStore store;  // for the count text of the language
    // Runs before the search and the count text so that the chosen language is in force for their
    // messages.
    cli.ApplyGeneral(store);
    // The rows are searched as the file is read: only those found are kept.
    const QString word = cli.Positional()[1];
    QString error;
    // The process ends with this command: the system takes the rows found
    // back at once, far faster than freeing them piece by piece.
    const auto& found = *new std::optional<FoundPlaylistLines>(
        SearchPlaylistFile(PathNames::MakeAbsolute(cli.Positional()[0]), PlaylistArgumentBreaks(cli), criteria, word,
                           cli.OutputPath().isEmpty() ? FoundForm::Utf8 : FoundForm::Text, &error));
    // An empty optional means the file could not be searched. A search without matches still has a
    // result, with a count of 0, and ends with code 0.
    if (!found) {
        Console::Err(error);
        return 1;
    }
    // The form asked for above depends on the same OutputPath test that this call makes: UTF-8
    // bytes for stdout, text for OUT. Changing one test without the other would write the list
    // that was not filled.
    const int exitCode = WritePlaylistTextOutput(cli, found->text, found->utf8);
    if (exitCode != 0) return exitCode;
    // An empty word shows all songs, with the count text of the whole list.
    const std::optional<int64_t> total = found->count > 0 ? std::optional(found->seconds) : std::nullopt;
    // With no rows the total length is left out rather than given as 0 seconds.
    Console::Err(word.isEmpty() ? store.CountTextOf(found->count, total) : SongSearch::FoundText(found->count, found->seconds));
    return 0;
}
