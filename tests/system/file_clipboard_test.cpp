/*
 * Checks how file paths become clipboard data and how such data becomes paths again. The first two
 * tests work on QMimeData objects of their own. The fixture's tests go through the application's
 * clipboard, so they need a QGuiApplication, and they compare its URI list with the URIs of files
 * in a temporary folder.
 */
#include "support/qt_printers.h"
#include "system/file_clipboard.h"
#include "text/file_uri.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Splits at CRLF and drops the empty part after the last one. A clipboard without a URI list gives
// an empty list.
QStringList ClipboardUris() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list"))) return {};
    return QString::fromLatin1(data->data(QStringLiteral("text/uri-list"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The two formats differ in framing: the URI list ends every line with CRLF, the last one too,
// while the GNOME format opens with a "copy" line and puts a bare LF between entries, none at the
// end. In both, "b 100%#.mp3" becomes "b%20100%25%23.mp3".
TEST(FileClipboard, BothFormatsNameTheFilesInOrder) {
    // A name that is not UTF-8 keeps its byte (U+DCE4 is the byte E4).
    const QString notUtf8 = QStringLiteral("/music/caf") + QChar(0xDCE4) + QStringLiteral(".mp3");
    const QStringList paths{"/music/b 100%#.mp3", "/music/a.mp3", notUtf8};
    const std::unique_ptr<QMimeData> data(FileClipboard::MimeDataOf(paths));
    EXPECT_EQ(data->data(QStringLiteral("text/uri-list")), "file:///music/b%20100%25%23.mp3\r\nfile:///music/a.mp3\r\nfile:///music/caf%E4.mp3\r\n");
    EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")), "copy\nfile:///music/b%20100%25%23.mp3\nfile:///music/a.mp3\nfile:///music/caf%E4.mp3");
    EXPECT_EQ(FileClipboard::PathsOf(*data), paths);
}

// A file URL counts with an empty host or localhost; comments, other schemes and other hosts give
// no path. The GNOME format's first line, "cut" here, is the operation and not a file.
TEST(FileClipboard, PastedDataGivesItsLocalFiles) {
    const struct {
        const char* name;
        const char* format;
        QByteArray bytes;
        QStringList paths;
    } cases[] = {
        {"uri list with a comment and a remote URL", "text/uri-list",
         "# from a file manager\r\nfile:///music/a.mp3\r\nhttp://example.org/b.mp3\r\nfile://localhost/music/folder\r\n", {"/music/a.mp3", "/music/folder"}},
        {"lines ended by LF only", "text/uri-list", "file:///a.mp3\nfile:///list.qbl", {"/a.mp3", "/list.qbl"}},
        {"GNOME's own format", "x-special/gnome-copied-files", "cut\nfile:///music/a%20b.mp3\nfile:///music", {"/music/a b.mp3", "/music"}},
        {"another machine's file", "text/uri-list", "file://otherhost/music/a.mp3\r\n", {}},
        {"text only", "text/plain", "/music/a.mp3", {}},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setData(QString::fromLatin1(c.format), c.bytes);
        EXPECT_EQ(FileClipboard::PathsOf(data), c.paths) << c.name;
    }
}

class CopySelectedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        for (const char* name : {"a.mp3", "b.mp3"}) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sub")));
        // The clipboard outlives each test, so a known text replaces any URI list left by the one
        // before.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    QString In(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QString Uri(const char* name) const { return QString::fromLatin1(FileUri::Of(In(name))); }
    // The text alone would not show a URI list added beside it, so both are checked.
    static bool Unchanged() { return QGuiApplication::clipboard()->text() == u"before" && ClipboardUris().isEmpty(); }

    QTemporaryDir folder_;
};

TEST_F(CopySelectedFilesTest, OneRowIsCopiedOnlyWhenItsFileExists) {
    FileClipboard::CopySelectedFiles({In("missing.mp3")}, folder_.path());
    EXPECT_TRUE(Unchanged()) << "missing file";
    FileClipboard::CopySelectedFiles({In("sub")}, folder_.path());
    EXPECT_TRUE(Unchanged()) << "a folder is no file";
    FileClipboard::CopySelectedFiles({}, folder_.path());
    EXPECT_TRUE(Unchanged()) << "no row";

    FileClipboard::CopySelectedFiles({In("b.mp3")}, folder_.path());
    EXPECT_EQ(ClipboardUris(), QStringList{Uri("b.mp3")});
    // A path still relative is taken below the program's folder.
    FileClipboard::CopySelectedFiles({QStringLiteral("a.mp3")}, folder_.path());
    EXPECT_EQ(ClipboardUris(), QStringList{Uri("a.mp3")});
}

// With several rows a missing file does not stop the copy: missing.mp3 was never created, yet
// keeps its place. The relative a.mp3 is completed with the folder here too.
TEST_F(CopySelectedFilesTest, SeveralRowsAreCopiedInRowOrderMissingFilesToo) {
    FileClipboard::CopySelectedFiles({In("b.mp3"), In("missing.mp3"), QStringLiteral("a.mp3")}, folder_.path());
    EXPECT_EQ(ClipboardUris(), (QStringList{Uri("b.mp3"), Uri("missing.mp3"), Uri("a.mp3")}));
}

TEST_F(CopySelectedFilesTest, APasteGivesTheFilesFoldersAndPlaylistsCopied) {
    // SetUp creates no list.qbl, so this round trip also shows that neither direction drops a path
    // whose file is absent.
    FileClipboard::CopyFilesToClipboard({In("sub"), In("list.qbl"), In("a.mp3")});
    EXPECT_EQ(FileClipboard::PastedFiles(), (QStringList{In("sub"), In("list.qbl"), In("a.mp3")}));
    QGuiApplication::clipboard()->setText(QStringLiteral("no files"));
    EXPECT_EQ(FileClipboard::PastedFiles(), QStringList());
}

}  // namespace
