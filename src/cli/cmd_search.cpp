#include "cli/cli_columns.h"
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/cli_playlist_io.h"
#include "cli/console.h"
#include "library/song_store.h"
#include "library/song_store_view.h"
#include "search/song_search.h"

namespace {

// The status line is all the command shows of the view.
struct StatusLine : SongStoreView {
    QString text;
    void SetRowCount(int) override {}
    void SetStatusText(const QString& status) override { text = status; }
    void SetBusy(bool) override {}
    void AppendLogLine(const QString&) override {}
};

}  // namespace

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
    if (options.isSet(columns)) {
        const auto chosen = ParseColumnList(options.value(columns));
        if (!chosen) return cli.UsageError(QStringLiteral("--columns takes column names out of artist,title,length,"
                                                          "album,track,year,genre,path"));
        criteria.columns = *chosen;
    }
    if (int(options.isSet(whole)) + int(options.isSet(all)) + int(options.isSet(any)) > 1) {
        return cli.UsageError(QStringLiteral("--whole, --all and --any exclude each other"));
    }
    if (options.isSet(all)) criteria.relation = wrAll;
    if (options.isSet(any)) criteria.relation = wrAny;
    criteria.caseSensitive = options.isSet(caseSensitive);
    criteria.exact = options.isSet(exact);
    criteria.inverse = options.isSet(inverse);
    criteria.regex = options.isSet(regex);

    // Freeing a million rows just before the process ends would only cost time.
    SongStore& store = *new SongStore;
    cli.ApplyGeneral(store);
    static StatusLine status;
    store.SetView(&status);
    if (!ReadPlaylistArgument(cli, store, cli.Positional()[0])) return 1;

    SongSearch search(store);
    search.Criteria = criteria;
    search.SearchWord = cli.Positional()[1];
    search.SuchenClick();
    const int exitCode = WritePlaylistOutput(cli, store.ShownList());
    if (exitCode == 0) Console::Err(status.text);
    return exitCode;
}
