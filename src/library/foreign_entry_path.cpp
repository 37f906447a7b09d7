#include "library/foreign_entry_path.h"

#include "text/code_page.h"
#include "text/file_name_bytes.h"
#include "text/file_status.h"
#include "text/file_uri.h"

#include <QDir>
#include <QUrl>

namespace {

bool HasDriveLetter(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

// A file: URI's path; file:///C:/x gives "C:/x".
QString UriPath(QByteArrayView entry) {
    const QUrl url = QUrl::fromEncoded(entry.toByteArray(), QUrl::TolerantMode);
    QString path = FileUri::PathOf(url);
    // "/C:/x" loses its slash, while "/music" stays as it is.
    if (path.size() >= 3 && path[0] == u'/' && HasDriveLetter(path.mid(1))) path.remove(0, 1);
    return path;
}

// The path cleaned of "." and ".." (also those a URI spelled as %2e); a
// path holding NUL (raw or %00) names no file, and a cut name may name
// another, so it gives none.
QString CleanEntryPath(const QString& path) {
    if (path.contains(QChar(u'\0'))) return {};
    return QDir::cleanPath(path);
}

}  // namespace

bool IsRemoteEntry(QByteArrayView entry) {
    const QByteArrayView trimmed = entry.trimmed();
    const qsizetype colon = trimmed.indexOf(':');
    // "C:\x" is a drive, "http://x" a scheme: a scheme has more than one letter.
    if (colon <= 1 || trimmed.first(colon).compare("file", Qt::CaseInsensitive) == 0) return false;
    for (const char c : trimmed.first(colon)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) return false;
    }
    return trimmed.sliced(colon + 1).startsWith("//");
}

QString ForeignDisplayText(QByteArrayView bytes, bool codePage) {
    QString text = ForeignEntryText(bytes.trimmed(), codePage);
    if (text.endsWith(u" -")) text += u' ';
    return text;
}

QString ForeignEntryText(QByteArrayView bytes, bool codePage) {
    return codePage && !bytes.isValidUtf8() ? CodePage::ToUnicode(bytes.data(), bytes.size()) : QString::fromUtf8(bytes);
}

QByteArrayView SkipByteOrderMark(QByteArrayView firstLine, bool& codePage) {
    if (!firstLine.startsWith("\xEF\xBB\xBF")) return firstLine;
    codePage = false;
    return firstLine.sliced(3).trimmed();
}

QString ForeignEntryPath(QByteArrayView entry, const QString& playlistFolder, bool codePage) {
    const QByteArrayView trimmed = entry.trimmed();
    if (trimmed.isEmpty()) return {};
    const qsizetype colon = trimmed.indexOf(':');
    if (colon > 1 && trimmed.first(colon).compare("file", Qt::CaseInsensitive) == 0) return CleanEntryPath(UriPath(trimmed));
    if (IsRemoteEntry(trimmed)) return {};
    QString path = FileNameBytes::Decode(trimmed);
    if (codePage && !trimmed.isValidUtf8()) {
        const QString asText = CodePage::ToUnicode(trimmed.data(), trimmed.size());
        const QString rawPath = path;
        path = asText;
        // The playlist may have been written beside names of the same bytes.
        const QString rawResolved = QDir::isAbsolutePath(rawPath) ? rawPath : QDir::cleanPath(playlistFolder + u'/' + rawPath);
        if (FileStatus::Exists(rawResolved)) return rawResolved;
    }
    path.replace(u'\\', u'/');
    if (HasDriveLetter(path) || path.startsWith(u'/')) return CleanEntryPath(path);
    return CleanEntryPath(playlistFolder + u'/' + path);
}
