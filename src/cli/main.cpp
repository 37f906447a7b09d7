#include "cli/cli_commands.h"
#include "cli/console.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

constexpr std::array Commands = {
    Command{"info", "the song row (or with --raw the reader's values) of each file, as JSON Lines", RunInfo},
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunebarrow-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
    const QStringList arguments = QCoreApplication::arguments();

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
