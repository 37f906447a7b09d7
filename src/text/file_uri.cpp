/*
 * Converts absolute paths to file: URIs and back by way of their bytes; UrlOf and UriList build on
 * Of, and PathOf reverses it.
 */
#include "text/file_uri.h"

#include "text/file_name_bytes.h"

namespace FileUri {

QByteArray Of(const QString& absolutePath) {
    return "file://" + FileNameBytes::Encode(absolutePath).toPercentEncoding("/");
}

QUrl UrlOf(const QString& absolutePath) { return QUrl::fromEncoded(Of(absolutePath), QUrl::StrictMode); }

QByteArray UriList(const QStringList& absolutePaths) {
    QByteArray list;
    for (const QString& path : absolutePaths) list += Of(path) + "\r\n";
    return list;
}

QString PathOf(const QUrl& url) {
    if (!url.isValid() || url.scheme() != u"file" || !(url.host().isEmpty() || url.host() == u"localhost")) return {};
    // The path is taken still encoded, so %E9 reaches Decode as the byte E9.
    return FileNameBytes::Decode(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace FileUri
