#include "cli/cli_commands.h"
#include "cli/console.h"
#include "tags/tag_errors.h"
#include "text/file_name_bytes.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <new>
#include <system_error>

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

constexpr std::array Commands = {
    Command{"info", "the song row (or with --raw the reader's values) of each file, as JSON Lines", RunInfo},
    Command{"convert", "a text file read with the text reader and written in another encoding or as a picture", RunConvert},
    Command{"detect", "the encoding code a file's first bytes show", RunDetect},
    Command{"total", "the status line (count and total time) after loading a playlist", RunTotal},
    Command{"search", "the rows of a playlist that a search finds, as a playlist", RunSearch},
    Command{"sort", "a playlist sorted like a click on a column header", RunSort},
    Command{"export", "the text or HTML export of a playlist through a template", RunExport},
    Command{"scan", "the add-folder run over folders, as a playlist", RunScan},
    Command{"import", "M3U, PLS and XSPF playlists of other players, as a playlist", RunImport},
    Command{"export-playlist", "a playlist written as M3U8, PLS or XSPF", RunExportPlaylist},
    Command{"clean", "a playlist without the rows of missing files or repeated files", RunClean},
};

QString GeneralHelp() {
    QString help = QStringLiteral(
        "Usage: tunebarrow-cli COMMAND [OPTIONS] ARGS...\n"
        "       tunebarrow-cli COMMAND --help\n"
        "       tunebarrow-cli --version\n\nCommands:\n");
    for (const Command& command : Commands) {
        help += QStringLiteral("  %1  %2\n").arg(QString::fromUtf8(command.name).leftJustified(8),
                                                 QString::fromUtf8(command.summary));
    }
    return help;
}

int RunCommandLine(int argc, char** argv) {
    // Pictures are drawn by the picture helper, so no command loads the GUI library.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunebarrow-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
    // A tag that cannot be read is reported and reading goes on, as the window does with a message box.
    const TagErrors::ReporterScope tagErrors([](const QString& message) { Console::Err(QStringLiteral("tunebarrow-cli: ") + message); });
    // A file name that is not UTF-8 keeps its bytes.
    const QStringList arguments = FileNameBytes::DecodeArguments(argc, argv);

    if (arguments.size() < 2) {
        Console::Err(QStringLiteral("tunebarrow-cli: missing command (see 'tunebarrow-cli --help')"));
        return 2;
    }
    const QString& first = arguments[1];
    if (first == u"--help" || first == u"-h") {
        Console::Out(GeneralHelp());
        return 0;
    }
    if (first == u"--version") {
        Console::Out(QStringLiteral("tunebarrow-cli " TUNEBARROW_VERSION "\n"));
        return 0;
    }
    for (const Command& command : Commands) {
        if (first == QLatin1String(command.name)) return command.run(arguments.mid(2));
    }
    Console::Err(QStringLiteral("tunebarrow-cli: unknown command '%1' (see 'tunebarrow-cli --help')").arg(first));
    return 2;
}

// Memory or a thread that could not be had, on any thread of the command
// (ParallelFor and the jobs hand such failures on to this one): one line and
// exit 1. The line is built without allocating, as memory may still be short.
int OutOfMemory(const char* command, const char* what) {
    std::fprintf(stderr, "tunebarrow-cli%s%s: %s\n", command ? " " : "", command ? command : "", what);
    return 1;
}

}  // namespace

// stdout is checked last, when everything has been written to it.
int main(int argc, char** argv) {
    const char* command = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int exitCode = 1;
    try {
        exitCode = RunCommandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        exitCode = OutOfMemory(command, "Out of memory");
    } catch (const std::system_error& error) {
        exitCode = OutOfMemory(command, error.code() == std::errc::resource_unavailable_try_again
                                            ? "Out of memory (no thread could be started)"
                                            : error.what());
    }
    return Console::Finish(exitCode);
}
