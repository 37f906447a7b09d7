#include "cli/cli_parser.h"

#include "cli/console.h"
#include "library/language.h"
#include "library/path_names.h"
#include "library/song_store.h"

CliParser::CliParser(const QString& command, const QString& positionalSyntax, const QString& description,
                     int generalOptions)
    : command_(command),
      syntax_(positionalSyntax),
      generalOptions_(generalOptions),
      helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")) {
    parser_.setApplicationDescription(description);
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(helpOption_);
    if (generalOptions & ProgramDir) {
        parser_.addOption({QStringLiteral("program-dir"),
                           QStringLiteral("Folder that stands for the program's folder."), QStringLiteral("DIR")});
    }
    if (generalOptions & Lang) {
        parser_.addOption({QStringLiteral("lang"), QStringLiteral("Language of built texts: de or en."),
                           QStringLiteral("de|en"), QStringLiteral("en")});
    }
    parser_.addPositionalArgument(QStringLiteral("args"), QString(), positionalSyntax);
}

int CliParser::UsageError(const QString& message) const {
    Console::Err(QStringLiteral("tunebarrow-cli %1: %2 (see 'tunebarrow-cli %1 --help')").arg(command_, message));
    return 2;
}

std::optional<int> CliParser::Parse(const QStringList& arguments, int minPositional, int maxPositional) {
    if (!parser_.parse(QStringList{QStringLiteral("tunebarrow-cli ") + command_} + arguments)) {
        return UsageError(parser_.errorText());
    }
    if (parser_.isSet(helpOption_)) {
        // Qt names the executable's path in its usage line; name the command instead.
        QString help = parser_.helpText();
        help.replace(0, help.indexOf(u'\n'), QStringLiteral("Usage: tunebarrow-cli %1 [options] %2").arg(command_, syntax_));
        Console::Out(help);
        return 0;
    }
    if (generalOptions_ & Lang) {
        const QString code = parser_.value(QStringLiteral("lang"));
        if (code != u"de" && code != u"en") return UsageError(QStringLiteral("--lang takes de or en"));
    }
    const qsizetype count = parser_.positionalArguments().size();
    if (count < minPositional) return UsageError(QStringLiteral("missing argument"));
    if (maxPositional >= 0 && count > maxPositional) return UsageError(QStringLiteral("too many arguments"));
    return std::nullopt;
}

void CliParser::ApplyGeneral(SongStore& store) const {
    if (generalOptions_ & Lang) {
        Language::SetCode(parser_.value(QStringLiteral("lang")));
        store.ApplyLanguage();
    }
    if ((generalOptions_ & ProgramDir) && parser_.isSet(QStringLiteral("program-dir"))) {
        store.SetProgramFolder(PathNames::MakeAbsolute(parser_.value(QStringLiteral("program-dir"))));
    }
}
