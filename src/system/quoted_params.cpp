/*
 * Writes and reads the two forms of a forwarded command line; a leading NUL tells ForwardedParams
 * which one it has.
 */
#include "system/quoted_params.h"

void ParseQuotedParams(QStringView text, QStringList& list) {
    bool inside = false;
    QString current;
    for (const QChar unit : text) {
        // Each quote flips the state, and a closing one ends an entry: "/p" "a b" gives /p and a
        // b, the blank between them dropped.
        if (unit == u'"') {
            if (inside) {
                list.append(current);
                current.clear();
            }
            inside = !inside;
        } else if (inside) {
            current.append(unit);
        }
    }
}

std::optional<QString> QuotedCommandLine(const QString& programPath, const QStringList& arguments) {
    QString line;
    for (const QString& part : QStringList{programPath} + arguments) {
        if (part.contains(u'"')) return std::nullopt;
        if (!line.isEmpty()) line += u' ';
        line += u'"' + part + u'"';
    }
    return line;
}

QString ForwardedCommandLine(const QString& programPath, const QStringList& arguments) {
    if (const std::optional<QString> quoted = QuotedCommandLine(programPath, arguments)) return *quoted;
    // With the path /p and the argument x"y this gives NUL, /p, NUL, x"y; the reader drops the
    // first NUL and splits at the other.
    return u'\0' + (QStringList{programPath} + arguments).join(u'\0');
}

QStringList ForwardedParams(QStringView commandLine) {
    QStringList params;
    if (commandLine.startsWith(u'\0')) {
        for (const QStringView param : commandLine.mid(1).split(u'\0')) params.append(param.toString());
    } else {
        ParseQuotedParams(commandLine, params);
    }
    return params;
}
