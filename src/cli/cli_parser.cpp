/*
 * Turns a command's argument list into checked settings, or into the exit code to stop with. A
 * command builds a CliParser with a bit mask of the general options it accepts, adds its own
 * through Options() and calls Parse. When Parse returns no code, the other methods read their
 * values from the same QCommandLineParser. The mask is kept because Qt logs a warning when asked
 * about an option that was not declared, so the readers test their bit first. The commands call
 * ApplyGeneral before they fill the song store, since it sets the language, program folder and tag
 * readers there.
 */
#include "cli/cli_parser.h"

#include "cli/console.h"
#include "library/song_store.h"
#include "text/language.h"
#include "text/path_names.h"
#include "text/text_encoding.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, int>, 8> EncodingNames = {{
    {"ansi", TextEncoding::Ansi},
    {"utf7", TextEncoding::Utf7},
    {"utf7-ansi", TextEncoding::Utf7Ansi},
    {"utf8", TextEncoding::Utf8},
    {"utf16le", TextEncoding::Utf16LE},
    {"utf16be", TextEncoding::Utf16BE},
    {"utf32le", TextEncoding::Utf32LE},
    {"utf32be", TextEncoding::Utf32BE},
}};

// A code or a name; -1 for anything else.
int EncodingOf(const QString& value) {
    // The code is compared as decimal text, so "65001" matches but "065001" does not, and letter
    // case counts in the names.
    for (const auto& [name, code] : EncodingNames) {
        if (value == QLatin1String(name) || value == QString::number(code)) return code;
    }
    return -1;
}

// The -o help: when the writer appends an extension, and that streams get none.
QString OutputHelp(const QString& command) {
    QString help = QStringLiteral("Write the result to OUT");
    if (command == u"export") {
        help += QStringLiteral(", with \".txt\" (--html: \".htm\") appended unless the name holds it (exact case).");
    } else if (command == u"export-playlist") {
        help += QStringLiteral(", under that very name.");
    } else {
        help += QStringLiteral(", with \".qbl\" appended unless the name holds \".qbl\" (exact case).");
    }
    return help + QStringLiteral(" A named pipe, a device or /dev/stdout (/dev/fd/N) is written to as a stream, "
                                 "under that very name.");
}

}  // namespace

CliParser::CliParser(const QString& command, const QString& positionalSyntax, const QString& description,
                     int generalOptions)
    : command_(command),
      syntax_(positionalSyntax),
      generalOptions_(generalOptions),
      helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")) {
    parser_.setApplicationDescription(description);
    // With this mode Qt takes "-help" for "--help" instead of the bundled letters h, e, l and p.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(helpOption_);
    // An option whose bit is missing stays unknown to Qt, so "clean --lang de" ends in Parse as a
    // usage error.
    if (generalOptions & ProgramDir) {
        parser_.addOption({QStringLiteral("program-dir"),
                           QStringLiteral("Folder that stands for the program's folder."), QStringLiteral("DIR")});
    }
    if (generalOptions & Lang) {
        parser_.addOption({QStringLiteral("lang"), QStringLiteral("Language of built texts: de or en."),
                           QStringLiteral("de|en"), QStringLiteral("en")});
    }
    // The default is itself a code in text form, so an omitted --encoding passes through the same
    // lookup in Parse as a given one.
    if (generalOptions & Encoding) {
        parser_.addOption({QStringLiteral("encoding"),
                           QStringLiteral("Encoding of written text files: a code (0, 65000, 64999, 65001, 1200, 1201, "
                                          "65005, 65006) or ansi, utf7, utf7-ansi, utf8, utf16le, utf16be, utf32le, utf32be."),
                           QStringLiteral("E"), QStringLiteral("65001")});
    }
    if (generalOptions & Dropped) {
        parser_.addOption({QStringLiteral("dropped"),
                           QStringLiteral("Read playlists as dropped ones: lines end at CR LF, CR or LF.")});
    }
    if (generalOptions & ClassicFormats) {
        parser_.addOption({QStringLiteral("classic-formats"),
                           QStringLiteral("The four classic formats only: a scan takes .mp3, .wav, .ogg and .wma, tags "
                                          "are read from MP3, Ogg Vorbis and WMA files, every other file gives its name.")});
    }
    if (generalOptions & Output) {
        parser_.addOption({QStringLiteral("o"), OutputHelp(command), QStringLiteral("OUT")});
    }
    // This only feeds the help text; how many arguments are allowed is checked in Parse.
    parser_.addPositionalArgument(QStringLiteral("args"), QString(), positionalSyntax);
}

// Returns the exit code so that callers can print and leave in one statement. Both texts go
// through a single arg call, so a "%1" typed by the user inside the message is not replaced again.
int CliParser::UsageError(const QString& message) const {
    Console::Err(QStringLiteral("tunebarrow-cli %1: %2 (see 'tunebarrow-cli %1 --help')").arg(command_, message));
    return 2;
}

// An empty result means "go on". The order matters: help is answered before values and counts are
// checked, so "--help" works without the required arguments. A negative maxPositional sets no
// upper limit.
std::optional<int> CliParser::Parse(const QStringList& arguments, int minPositional, int maxPositional) {
    // Qt skips the first entry as the program name, so one has to be put in front. Unlike
    // process(), parse() reports an error to the caller instead of ending the program.
    if (!parser_.parse(QStringList{QStringLiteral("tunebarrow-cli ") + command_} + arguments)) {
        return UsageError(parser_.errorText());
    }
    if (parser_.isSet(helpOption_)) {
        // Qt names the executable's path in its usage line; name the command instead.
        QString help = parser_.helpText();
        // Replaces the first line up to its line break, which stays.
        help.replace(0, help.indexOf(u'\n'), QStringLiteral("Usage: tunebarrow-cli %1 [options] %2").arg(command_, syntax_));
        Console::Out(help);
        return 0;
    }
    // The declared default "en" passes this test when --lang is absent. The match is exact, so
    // "DE" is refused.
    if (generalOptions_ & Lang) {
        const QString code = parser_.value(QStringLiteral("lang"));
        if (code != u"de" && code != u"en") return UsageError(QStringLiteral("--lang takes de or en"));
    }
    if (generalOptions_ & Encoding) {
        // A failed lookup leaves -1 in the settings, which does no harm because the command stops
        // on the next line. Without the Encoding bit the settings keep their own default.
        writeSettings_.OutputEncoding = EncodingOf(parser_.value(QStringLiteral("encoding")));
        if (writeSettings_.OutputEncoding < 0) return UsageError(QStringLiteral("unknown encoding '%1'").arg(parser_.value(QStringLiteral("encoding"))));
    }
    // OutputPath uses an empty result for "no -o", which the playlist commands take as stdout, so
    // an empty name given on purpose has to be refused here.
    if ((generalOptions_ & Output) && parser_.isSet(QStringLiteral("o")) && parser_.value(QStringLiteral("o")).isEmpty()) {
        return UsageError(QStringLiteral("-o needs a file name"));
    }
    const qsizetype count = parser_.positionalArguments().size();
    if (count < minPositional) return UsageError(QStringLiteral("missing argument"));
    // With limits 1 and 1, no argument is "missing argument" and two are "too many arguments";
    // with a maximum of -1 the second test never applies.
    if (maxPositional >= 0 && count > maxPositional) return UsageError(QStringLiteral("too many arguments"));
    return std::nullopt;
}

// Relies on Parse having accepted the values, so SetCode gets either "de" or "en". Parts whose bit
// is missing leave the store as it was.
void CliParser::ApplyGeneral(SongStore& store) const {
    if (generalOptions_ & Lang) {
        // The language is switched first because the store takes over its texts from it in the
        // next call.
        Language::SetCode(parser_.value(QStringLiteral("lang")));
        store.ApplyLanguage();
    }
    if ((generalOptions_ & ProgramDir) && parser_.isSet(QStringLiteral("program-dir"))) {
        store.SetProgramFolder(PathNames::MakeAbsolute(parser_.value(QStringLiteral("program-dir"))));
    }
    if (generalOptions_ & ClassicFormats) store.Formats = Formats();
}

// A command without the ClassicFormats bit gets More, the same as one whose user left the option
// out.
TagFormats CliParser::Formats() const {
    return (generalOptions_ & ClassicFormats) && parser_.isSet(QStringLiteral("classic-formats")) ? TagFormats::Classic
                                                                                                 : TagFormats::More;
}

bool CliParser::IsDropped() const {
    return (generalOptions_ & Dropped) && parser_.isSet(QStringLiteral("dropped"));
}

QString CliParser::OutputPath() const {
    if (!(generalOptions_ & Output) || !parser_.isSet(QStringLiteral("o"))) return {};
    return PathNames::MakeAbsolute(parser_.value(QStringLiteral("o")));
}
