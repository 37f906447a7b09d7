/*
 * Turns a picture's bytes into the path of a cache file, writing only when no file of that name
 * and length is there yet.
 */
#include "system/cover_art_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString ExtensionOf(const CoverPicture& picture) {
    // The tag's MIME type may be missing or wrong; the bytes tell.
    if (picture.data.startsWith("\x89PNG")) return QStringLiteral(".png");
    if (picture.data.startsWith("GIF8")) return QStringLiteral(".gif");
    return QStringLiteral(".jpg");
}

}  // namespace

QString CoverArtFile(const CoverPicture& picture) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tunebarrow");
    const QString name = QString::fromLatin1(QCryptographicHash::hash(picture.data, QCryptographicHash::Sha256).toHex()) + ExtensionOf(picture);
    const QString file = folder + u'/' + name;
    const QFileInfo existing(file);
    // The name already stands for the content, so the length is enough to spot a file that was cut
    // short; that one is written anew.
    if (existing.isFile() && existing.size() == picture.data.size()) return file;
    if (!QDir().mkpath(folder)) return {};
    QSaveFile out(file);
    // Until commit() the bytes are in a temporary file; leaving early discards it and keeps
    // whatever `file` held.
    if (!out.open(QIODevice::WriteOnly) || out.write(picture.data) != picture.data.size() || !out.commit()) return {};
    return file;
}
