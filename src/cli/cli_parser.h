#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class SongStore;

// Argument parsing shared by every command: --help, usage errors (exit 2)
// and the general options a command accepts.
class CliParser {
public:
    enum GeneralOption { ProgramDir = 1, Lang = 2 };

    CliParser(const QString& command, const QString& positionalSyntax, const QString& description,
              int generalOptions);

    QCommandLineParser& Options() { return parser_; }
    // Parses `arguments` (without the program and command names). Returns the
    // exit code when the command must stop here (help shown, usage error).
    std::optional<int> Parse(const QStringList& arguments, int minPositional, int maxPositional = -1);
    // Applies --lang and --program-dir; call after Parse.
    void ApplyGeneral(SongStore& store) const;
    int UsageError(const QString& message) const;
    QStringList Positional() const { return parser_.positionalArguments(); }

private:
    QString command_;
    QString syntax_;
    int generalOptions_;
    QCommandLineParser parser_;
    QCommandLineOption helpOption_;
};
