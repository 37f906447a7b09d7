#pragma once

#include "output/output_settings.h"
#include "tags/more_formats.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class SongStore;

// Argument parsing shared by every command: --help, usage errors (exit 2)
// and the general options a command accepts.
class CliParser {
public:
    enum GeneralOption { ProgramDir = 1, Lang = 2, Encoding = 4, Dropped = 8, Output = 16, ClassicFormats = 32 };

    CliParser(const QString& command, const QString& positionalSyntax, const QString& description,
              int generalOptions);

    QCommandLineParser& Options() { return parser_; }
    // Parses `arguments` (without the program and command names). Returns the
    // exit code when the command must stop here (help shown, usage error).
    std::optional<int> Parse(const QStringList& arguments, int minPositional, int maxPositional = -1);
    // Applies --lang, --program-dir and --classic-formats; call after Parse.
    void ApplyGeneral(SongStore& store) const;
    int UsageError(const QString& message) const;
    QStringList Positional() const { return parser_.positionalArguments(); }
    // What files are written with: --encoding as the output encoding (65001
    // when not given), the default font and colours; valid after Parse.
    OutputSettings& WriteSettings() { return writeSettings_; }
    const OutputSettings& WriteSettings() const { return writeSettings_; }
    // --dropped: read playlist arguments with the rules of a dropped playlist.
    bool IsDropped() const;
    // The readers tags are read with: More unless --classic-formats is given.
    TagFormats Formats() const;
    // -o OUT made absolute; empty when not given.
    QString OutputPath() const;

private:
    QString command_;
    QString syntax_;
    int generalOptions_;
    OutputSettings writeSettings_;
    QCommandLineParser parser_;
    QCommandLineOption helpOption_;
};
