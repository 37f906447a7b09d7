/*
 * Turns file name bytes into file: URIs and back, so that names that are not UTF-8 survive. Each
 * path goes through Of, UrlOf and PathOf, then the whole list passes through QMimeData in both
 * directions, as with a copy and a drop.
 */
#include "support/qt_printers.h"
#include "text/file_name_bytes.h"
#include "text/file_uri.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace {

TEST(FileUri, PercentEncodesTheOriginalBytes) {
    struct Case { QByteArray path; QByteArray uri; };
    // Letters, digits, "/", "-", "_", "." and "~" stand as they are; the other bytes here become
    // %XX, even ";" and ",", which a URI path may hold plain.
    const Case cases[] = {
        {"/m/caf\xE9 - Song.mp3", "file:///m/caf%E9%20-%20Song.mp3"},
        {"/m/bad\xFF", "file:///m/bad%FF"},
        {"/m/lone\xED\xA0\x80surr", "file:///m/lone%ED%A0%80surr"},
        {"/m/\xC3\xBC #?%;,.mp3", "file:///m/%C3%BC%20%23%3F%25%3B%2C.mp3"},
        {"/a-b_c.d~e/F9", "file:///a-b_c.d~e/F9"},
    };
    QStringList paths;
    QByteArray uriList;
    for (const Case& c : cases) {
        const QString path = FileNameBytes::Decode(c.path);
        paths << path;
        // The list ends each URI with CRLF, the last one too.
        uriList += c.uri + "\r\n";
        EXPECT_EQ(FileUri::Of(path), c.uri);
        const QUrl url = FileUri::UrlOf(path);
        EXPECT_EQ(url.toEncoded(), c.uri);
        EXPECT_EQ(FileUri::PathOf(url), path) << c.uri.toStdString();
        // A drop arrives as the URI's text.
        EXPECT_EQ(FileUri::PathOf(QUrl(QString::fromLatin1(c.uri))), path) << c.uri.toStdString();
    }
    EXPECT_EQ(FileUri::UriList(paths), uriList);

    // Through the clipboard's data: the list the file manager reads, the URLs a drop gives.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << FileUri::UrlOf(path);
    data.setUrls(urls);
    EXPECT_EQ(data.data(QStringLiteral("text/uri-list")), uriList);
    QMimeData dropped;
    dropped.setData(QStringLiteral("text/uri-list"), uriList);
    QStringList droppedPaths;
    for (const QUrl& url : dropped.urls()) droppedPaths << FileUri::PathOf(url);
    EXPECT_EQ(droppedPaths, paths);
}

TEST(FileUri, OnlyLocalFileUrlsNameAPath) {
    EXPECT_EQ(FileUri::PathOf(QUrl(QStringLiteral("file://localhost/m/a.mp3"))), u"/m/a.mp3");
    // Another host gives an empty path: keeping /m/a.mp3 would name a file on this machine
    // instead.
    for (const char* uri : {"file://elsewhere/m/a.mp3", "http://host/m/a.mp3", "a.mp3", ""}) {
        EXPECT_EQ(FileUri::PathOf(QUrl(QString::fromLatin1(uri))), QString()) << uri;
    }
}

}  // namespace
