/*
 * Converts one file: the text reader decodes IN and the text writer stores the result as OUT, in
 * the chosen encoding or as a picture. The parser's own OutputSettings carry the encoding, and
 * font and background are added to them before the write. Bad options end with code 2 before a
 * file is touched, read or write errors with 1.
 */
#include "cli/cli_commands.h"
#include "cli/cli_parser.h"
#include "cli/console.h"
#include "output/output_settings.h"
#include "output/text_file_writer.h"
#include "text/path_names.h"
#include "text/text_encoding.h"

namespace {

// "FAMILY,PIXELS" with a positive pixel size. A font description cannot
// hold a family with a comma, nor can fontconfig name one.
bool SetFont(OutputSettings& settings, const QString& value) {
    // "Courier New,11" splits at index 11 into the family and 11 pixels. Without a comma the index
    // is -1 and mid(0) is the whole text, so a bare "11" would pass as a number; the test for
    // comma <= 0 refuses it, as it does ",11".
    const qsizetype comma = value.indexOf(u',');
    bool isNumber = false;
    const int pixels = value.mid(comma + 1).toInt(&isNumber);
    if (comma <= 0 || !isNumber || pixels <= 0) return false;
    settings.Font = PixelFontDescription(value.left(comma), pixels);
    return true;
}

}  // namespace

int RunConvert(const QStringList& arguments) {
    CliParser cli(QStringLiteral("convert"), QStringLiteral("IN OUT"),
                  QStringLiteral("Reads IN with the text reader and writes its text to OUT with the text writer; "
                                 "an OUT ending in .bmp, .gif, .jpg or .jpeg becomes a picture of the text."),
                  CliParser::Encoding);
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("Font of a picture (default \"Courier New,11\")."),
                                  QStringLiteral("FAMILY,PIXELS"));
    const QCommandLineOption background(QStringLiteral("background"),
                                        QStringLiteral("Background of a picture (default #FFFFFF)."), QStringLiteral("#RRGGBB"));
    cli.Options().addOption(font);
    cli.Options().addOption(background);
    if (const auto exitCode = cli.Parse(arguments, 2, 2)) return *exitCode;

    // Taken by reference after Parse, which has stored the encoding there; the font and background
    // below land in the same object.
    OutputSettings& settings = cli.WriteSettings();
    if (cli.Options().isSet(font) && !SetFont(settings, cli.Options().value(font))) {
        return cli.UsageError(QStringLiteral("--font takes FAMILY,PIXELS"));
    }
    if (cli.Options().isSet(background) && !settings.SetBackgroundFromText(cli.Options().value(background))) {
        return cli.UsageError(QStringLiteral("--background takes #RRGGBB"));
    }
    const QStringList files = PathNames::MakeAbsolute(cli.Positional());
    QString error;
    const std::optional<QString> text = ReadTextFile(files[0], &error);
    // The writer runs only after a successful read, since the || stops at a missing text before it
    // is dereferenced. An empty text is still a result and gets written.
    if (!text || !WriteTextFile(files[1], *text, settings, &error)) {
        Console::Err(error);
        return 1;
    }
    return 0;
}
