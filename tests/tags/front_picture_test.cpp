#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "tags/front_picture.h"
#include "tags/wma_picture.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name) { return QStringLiteral(TB_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name); }

// The width a PNG's header gives: the fixtures' front covers are 8 pixels
// wide, their back covers 4.
int PngWidth(const QByteArray& data) {
    if (!data.startsWith("\x89PNG") || data.size() < 24) return -1;
    const auto byte = [&](int i) { return static_cast<unsigned char>(data[i]); };
    return byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19);
}

TEST(FrontPicture, TheFrontCoverEachFormatHolds) {
    struct Case { const char* file; TagFormats formats; int width; };
    const Case cases[] = {
        {"picture.mp3", TagFormats::More, 8},    // APIC, back cover first
        {"picture.mp3", TagFormats::Classic, 8},
        {"picture.ogg", TagFormats::Classic, 8},  // METADATA_BLOCK_PICTURE
        {"picture.wma", TagFormats::Classic, 8},  // WM/Picture in the extended content description
        {"large_picture.wma", TagFormats::Classic, 160},  // over 64 KB: in the metadata library
        {"picture.flac", TagFormats::More, 8},   // PICTURE blocks
        {"picture.opus", TagFormats::More, 8},
        {"picture.m4a", TagFormats::More, 8},    // covr
        {"picture.wav", TagFormats::More, 8},    // ID3 chunk
        {"picture.aiff", TagFormats::More, 8},
        // The further containers' pictures stay unread with the classic formats.
        {"picture.flac", TagFormats::Classic, -1},
        {"picture.m4a", TagFormats::Classic, -1},
        {"picture.wav", TagFormats::Classic, -1},
    };
    for (const Case& c : cases) {
        const std::optional<CoverPicture> picture = ReadFrontPicture(Fixture(c.file), c.formats);
        EXPECT_EQ(picture ? PngWidth(picture->data) : -1, c.width) << c.file << (c.formats == TagFormats::More ? " more" : " classic");
    }
}

TEST(FrontPicture, ElseThePictureFileOfTheFolder) {
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 a jpeg");
    struct Case { const char* what; QStringList files; const char* chosen; };
    const Case cases[] = {
        {"none", {"notes.txt", "other.jpg", "cover.gif", "covers.jpg"}, nullptr},
        {"any letter case", {"Cover.JPG"}, "Cover.JPG"},
        {"the names in order", {"album.jpg", "front.png", "folder.jpeg"}, "folder.jpeg"},
        {"cover first", {"folder.jpg", "COVER.png"}, "COVER.png"},
        {"jpg before jpeg before png", {"front.png", "front.jpeg", "front.Jpg"}, "front.Jpg"},
        {"album last", {"album.jpeg", "x.png"}, "album.jpeg"},
    };
    for (const Case& c : cases) {
        TempTree tree;
        const QString song = tree.Write(QStringLiteral("music/a.mp3"));
        for (const QString& file : c.files) tree.Write(QStringLiteral("music/") + file, jpeg + file.toUtf8());
        // A folder of a picture's name is no picture.
        tree.MakeDir(QStringLiteral("music/cover.jpg"));
        const std::optional<CoverPicture> picture = ReadFrontPicture(song, TagFormats::More);
        if (!c.chosen) {
            EXPECT_FALSE(picture) << c.what;
            continue;
        }
        ASSERT_TRUE(picture) << c.what;
        EXPECT_EQ(picture->data, jpeg + c.chosen) << c.what;
        EXPECT_EQ(picture->mimeType, QString::fromLatin1(c.chosen).endsWith(u"png", Qt::CaseInsensitive) ? u"image/png" : u"image/jpeg")
            << c.what;
    }
}

TEST(FrontPicture, TheSongsOwnPictureBeforeTheFolderAndNoneTooLarge) {
    TempTree tree;
    const QString flac = tree.Write(QStringLiteral("music/a.flac"), [] {
        QFile file(Fixture("picture.flac"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    tree.Write(QStringLiteral("music/cover.jpg"), "\xFF\xD8\xFF folder");
    EXPECT_EQ(PngWidth(ReadFrontPicture(flac, TagFormats::More).value_or(CoverPicture{}).data), 8);
    // Under the classic formats the FLAC's own picture is not read: the folder's is taken.
    EXPECT_EQ(ReadFrontPicture(flac, TagFormats::Classic).value_or(CoverPicture{}).data, QByteArray("\xFF\xD8\xFF folder"));

    // 200 MB (a sparse file): skipped unread, and no other file of the folder stands in for it.
    QFile large(tree.Abs(QStringLiteral("music/cover.jpg")));
    ASSERT_TRUE(large.resize(qint64{200} << 20));
    tree.Write(QStringLiteral("music/folder.jpg"), "\xFF\xD8\xFF second");
    EXPECT_FALSE(ReadFrontPicture(tree.Write(QStringLiteral("music/b.mp3")), TagFormats::More));
}

// Cuts at every length and single damaged bytes give the picture or none, never a crash.
TEST(FrontPicture, ADamagedWmaHeaderGivesNoneOrThePicture) {
    QFile file(Fixture("picture.wma"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    int found = 0;
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        QByteArray bytes = whole.left(cut);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CoverPicture picture;
        if (!ReadWmaFrontPicture(buffer, picture)) continue;
        EXPECT_EQ(PngWidth(picture.data), 8) << cut;
        ++found;
    }
    // The picture stands in the header: files cut after it still give it.
    EXPECT_GT(found, whole.size() / 2);
    for (qsizetype at = 0; at < 1200 && at < whole.size(); ++at) {
        QByteArray bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CoverPicture picture;
        ReadWmaFrontPicture(buffer, picture);
    }
}

}  // namespace
