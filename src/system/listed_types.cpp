/*
 * Splits a list at its commas, then trims, completes and checks each piece in that order, so the
 * check sees the finished extension.
 */
#include "system/listed_types.h"

namespace {

QString TrimmedOfControls(const QString& piece) {
    qsizetype first = 0;
    qsizetype end = piece.size();
    while (first < end && piece[first] <= u' ') ++first;
    while (end > first && piece[end - 1] <= u' ') --end;
    return piece.sliced(first, end - first);
}

bool IsExtension(const QString& piece) {
    if (piece.size() < 2 || !piece.startsWith(u'.')) return false;
    for (const QChar c : QStringView(piece).sliced(1)) {
        if (QStringView(u"<>\\/|:?\"* ").contains(c)) return false;
    }
    return true;
}

}  // namespace

QStringList ListedTypes(const QString& list) {
    QStringList extensions;
    for (const QString& raw : list.split(u',')) {
        QString piece = TrimmedOfControls(raw);
        // "mp3" becomes ".mp3"; "tar.gz" has a dot already, stays without a leading one and is
        // dropped. An empty piece becomes "." and is too short.
        if (!piece.contains(u'.')) piece.prepend(u'.');
        if (IsExtension(piece)) extensions << piece;
    }
    return extensions;
}
