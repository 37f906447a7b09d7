/*
 * Exact-case replace and split on top of QString; an empty pattern or separator leaves the text
 * whole, where Qt would match around every character.
 */
#include "text/wide_text.h"

QString WideReplaceAll(const QString& text, const QString& old, const QString& replacement) {
    if (old == replacement || text.isEmpty() || old.isEmpty()) return text;
    QString result = text;
    return result.replace(old, replacement, Qt::CaseSensitive);
}

QStringList WideSplit(const QString& separator, const QString& text) {
    if (separator.isEmpty()) return {text};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}
