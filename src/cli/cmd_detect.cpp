/*
 * Prints the detected encoding of one file as a bare number on a line of its own, or the reason
 * for failure and exit code 1.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/console.h"
#include "text/path_names.h"
#include "text/text_encoding.h"

int RunDetect(const QStringList& arguments) {
    CliParser cli(QStringLiteral("detect"), QStringLiteral("FILE"),
                  QStringLiteral("Prints the encoding code that FILE's first bytes show."), 0);
    if (const auto exitCode = cli.Parse(arguments, 1, 1)) return *exitCode;
    QString error;
    const std::optional<int> encoding = DetectEncoding(PathNames::MakeAbsolute(cli.Positional().first()), &error);
    // Tests the optional and not the number, since 0 is an encoding code too.
    if (!encoding) {
        Console::Err(error);
        return 1;
    }
    Console::Out(QString::number(*encoding) + u'\n');
    return 0;
}
