/*
 * Builds the lines logged when a playlist file cannot be played, in German or English. An entry
 * for a file starts with its quoted path, goes on with the reason and ends with the notice that
 * the next file is tried; Abort stands alone.
 */
#include "playback/error_log_lines.h"

#include "text/language.h"

namespace ErrorLogLines {

namespace {

QString Quoted(const QString& path) { return u'"' + path + u'"'; }

// The language is asked for at each call, so a switch shows from the next entry on.
QString TryNext() {
    return Language::IsGerman() ? QStringLiteral("> Nächste Datei wird geladen...") : QStringLiteral("> Try to load next file...");
}

}  // namespace

QStringList MissingFile(const QString& path) {
    return {Quoted(path), Language::IsGerman() ? QStringLiteral("  Datei existiert nicht.") : QStringLiteral("  File does not exist."),
            TryNext()};
}

// The message gets a line of its own, which makes this entry four lines long instead of three.
QStringList FailedWithMessage(const QString& path, const QString& message) {
    return {Quoted(path),
            Language::IsGerman() ? QStringLiteral("  Datei kann nicht abgespielt werden. Fehlercode: ")
                                 : QStringLiteral("  File can not be played. Error Code: "),
            QStringLiteral("  ") + message, TryNext()};
}

QStringList FailedWithoutMessage(const QString& path) {
    return {Quoted(path),
            Language::IsGerman() ? QStringLiteral("  Datei kann nicht abgespielt werden. Unbekannter Fehler.")
                                 : QStringLiteral("  File can not be played. Unknown Error."),
            TryNext()};
}

QString Abort() { return Language::IsGerman() ? QStringLiteral("> Automatischer Abbruch.") : QStringLiteral("> Automatic Abord."); }

}  // namespace ErrorLogLines
