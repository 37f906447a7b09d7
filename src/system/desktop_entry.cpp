/*
 * Builds and reads desktop-entry text. Writing runs each value through EscapedValue; reading finds
 * the line first and undoes the escapes last. ExecValue adds only the quoting of the Exec key, so
 * its result still has to pass through Write, which doubles the backslashes: a `$` in the path
 * becomes `\$` there and `\\$` in the file.
 */
#include "system/desktop_entry.h"

#include <QRegularExpression>

namespace DesktopEntry {

namespace {

QString UnescapedValue(QStringView value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays as text.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u's') text += u' ';
        else if (next == u'n') text += u'\n';
        else if (next == u't') text += u'\t';
        else if (next == u'r') text += u'\r';
        else if (next == u'\\') text += u'\\';
        else {
            // An unknown escape keeps its backslash, so `\;` comes back as `\;` for whoever splits
            // the value into a list.
            text += u'\\';
            text += next;
        }
    }
    return text;
}

}  // namespace

QString EscapedValue(const QString& value) {
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\') escaped += QStringLiteral("\\\\");
        else if (c == u'\n') escaped += QStringLiteral("\\n");
        else if (c == u'\t') escaped += QStringLiteral("\\t");
        else if (c == u'\r') escaped += QStringLiteral("\\r");
        else if (c == u' ' && i == 0) escaped += QStringLiteral("\\s");
        else escaped += c;
    }
    return escaped;
}

std::optional<QString> ExecValue(const QString& programPath) {
    if (!programPath.isValidUtf16()) return std::nullopt;
    // A program found on the PATH by a plain name needs no quotes.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (plainName.match(programPath).hasMatch()) return programPath + QStringLiteral(" %F");
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
        // A single % would begin a field code, so `50%.bin` is written as `50%%.bin`.
        if (c == u'%') quoted += u'%';
    }
    return quoted + QStringLiteral("\" %F");
}

QByteArray Write(const QList<Group>& groups) {
    QString text;
    for (const Group& group : groups) {
        if (!text.isEmpty()) text += u'\n';
        text += u'[' + group.name + QStringLiteral("]\n");
        // Group names and keys go out unescaped; the caller must pass ones the format allows.
        for (const auto& [key, value] : group.entries) text += key + u'=' + EscapedValue(value) + u'\n';
    }
    return text.toUtf8();
}

std::optional<QString> Value(QByteArrayView text, const QString& group, const QString& key) {
    bool inGroup = false;
    const QString lines = QString::fromUtf8(text);
    for (const QStringView line : QStringView(lines).split(u'\n')) {
        const QStringView decoded = line.trimmed();
        if (decoded.startsWith(u'[') && decoded.endsWith(u']')) {
            inGroup = decoded.sliced(1, decoded.size() - 2) == group;
            continue;
        }
        const qsizetype equals = decoded.indexOf(u'=');
        // The key must match whole, so `Name` does not find `Name[de]`, nor a commented `#Name`.
        // The first match wins.
        if (!inGroup || equals < 0 || decoded.first(equals).trimmed() != key) continue;
        return UnescapedValue(decoded.sliced(equals + 1).trimmed());
    }
    return std::nullopt;
}

}  // namespace DesktopEntry
