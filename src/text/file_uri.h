#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// file: URIs of paths, for the player, the clipboard and drag and drop. The
// name's own bytes (FileNameBytes) are percent-encoded, so a name that is not
// UTF-8 reaches a file manager or GStreamer as the file it names;
// QUrl::fromLocalFile would encode a lossy UTF-8 form instead.
namespace FileUri {

// "file://" and the absolute path, every byte but letters, digits, "-._~"
// and "/" as %XX.
QByteArray Of(const QString& absolutePath);
QUrl UrlOf(const QString& absolutePath);
// text/uri-list: the URIs in the order given, each line ended by CR LF.
QByteArray UriList(const QStringList& absolutePaths);
// The path that a file: URL on this machine names (no host or "localhost");
// empty for any other URL.
QString PathOf(const QUrl& url);

}  // namespace FileUri
