/*
 * Checks a reversible mapping between file name bytes and QString: valid UTF-8 decodes as usual,
 * and a byte outside it, 0x80 to 0xFF, becomes the lone low surrogate 0xDC00 plus the byte. Encode
 * must undo Decode exactly, or a file could be listed but no longer opened. The later tests use
 * such strings on real files, folders and a working directory whose names are not UTF-8.
 */
#include "support/byte_named_files.h"
#include "support/qt_printers.h"
#include "text/file_name_bytes.h"
#include "text/file_status.h"
#include "text/path_names.h"


#include <QStringDecoder>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString Units(std::initializer_list<char16_t> units) { return QString(reinterpret_cast<const QChar*>(units.begin()), units.size()); }

TEST(FileNameBytes, EveryByteOutsideValidUtf8BecomesItsEscapeAndBack) {
    struct Case { QByteArray bytes; QString name; };
    // 0xE9 becomes 0xDC00 + 0xE9 = 0xDCE9. ED A0 80 would be the surrogate U+D800, which UTF-8
    // forbids, so its three bytes are escaped one by one.
    const Case cases[] = {
        {"caf\xE9", Units({'c', 'a', 'f', 0xDCE9})},
        {"bad\xFF", Units({'b', 'a', 'd', 0xDCFF})},
        {"lone\xED\xA0\x80surr", Units({'l', 'o', 'n', 'e', 0xDCED, 0xDCA0, 0xDC80, 's', 'u', 'r', 'r'})},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5", QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5")},
        {"\xC0\xAF", Units({0xDCC0, 0xDCAF})},                      // overlong "/"
        {"\xE0\x80\xAF", Units({0xDCE0, 0xDC80, 0xDCAF})},          // overlong, three bytes
        {"\xF4\x90\x80\x80", Units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})},  // above U+10FFFF
        {"a\xE2\x82", Units({'a', 0xDCE2, 0xDC82})},                // cut at the end
        {"\xE2\x82" "a", Units({0xDCE2, 0xDC82, 'a'})},             // cut before a letter
        {"\x80\xBF", Units({0xDC80, 0xDCBF})},                      // continuations alone
        {"\xED\x9F\xBF", QString(QChar(0xD7FF))},                   // last before the surrogates
        {"\xEE\x80\x80", QString(QChar(0xE000))},                   // first after them
        {"", QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameBytes::Decode(c.bytes), c.name) << c.bytes.toHex().toStdString();
        EXPECT_EQ(FileNameBytes::Encode(c.name), c.bytes) << c.bytes.toHex().toStdString();
    }
}

TEST(FileNameBytes, AnyTwoOrThreeBytesComeBackAndValidUtf8DecodesAsUtf8) {
    const auto check = [](const QByteArray& bytes) {
        const QString name = FileNameBytes::Decode(bytes);
        // ASSERT leaves just the lambda, so the loops below go on to the next bytes after a
        // failure.
        ASSERT_EQ(FileNameBytes::Encode(name), bytes) << bytes.toHex().toStdString();
        // Three bytes of valid UTF-8 cannot give a surrogate pair, so a unit in this range is an
        // escape here.
        const bool escaped = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; });
        // Qt's decoder, keeping a leading byte-order mark as a name does.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        const QString utf8 = decoder(bytes);
        if (escaped) {
            ASSERT_TRUE(utf8.contains(QChar::ReplacementCharacter)) << bytes.toHex().toStdString();
        } else {
            ASSERT_EQ(name, utf8) << bytes.toHex().toStdString();
        }
    };
    // Names hold no NUL.
    for (int first = 1; first < 256; ++first) {
        for (int second = 1; second < 256; ++second) {
            const QByteArray two = QByteArray(1, static_cast<char>(first)) + static_cast<char>(second);
            check(two);
            for (const char third : {'\x80', '\xBF', 'a'}) check(two + third);
        }
    }
}

TEST(FileNameBytes, TextsThatNoNameHoldsStillGiveBytes) {
    // A lone high surrogate (from a tag or a playlist) in its three-byte form;
    // a name with NUL gives nothing, which names no file.
    EXPECT_EQ(FileNameBytes::Encode(Units({'a', 0xD800, 'b'})), QByteArray("a\xED\xA0\x80" "b"));
    // 0xDC7F lies just below the escapes 0xDC80 to 0xDCFF, so it takes its three-byte form and
    // does not turn into byte 0x7F.
    EXPECT_EQ(FileNameBytes::Encode(Units({0xDC7F})), QByteArray("\xED\xB1\xBF"));
    EXPECT_EQ(FileNameBytes::Encode(Units({'a', 0, 'b'})), QByteArray());
    // Cut at the NUL, the path would be "/", which exists.
    EXPECT_FALSE(FileStatus::Exists(Units({'/', 0, 'x'})));
}

TEST(FileNameBytes, ArgumentsKeepTheirBytes) {
    const char* argv[] = {"tunebarrow-cli", "info", "/music/caf\xE9.mp3", "bad\xFF"};
    EXPECT_EQ(FileNameBytes::DecodeArguments(4, argv),
              (QStringList{"tunebarrow-cli", "info", "/music/caf" + Units({0xDCE9}) + ".mp3", "bad" + Units({0xDCFF})}));
}

TEST(FileStatus, FindsNamesThatAreNotUtf8) {
    ByteNamedTree tree;
    for (const QByteArray& name : NamesNotUtf8) {
        const QString file = WriteByteNamed(tree.Path(), name + ".mp3", "x");
        const QString folder = MakeByteNamedFolder(tree.Path(), name);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(FileStatus::IsFile(file) && FileStatus::Exists(file)) << name.toStdString();
        EXPECT_FALSE(FileStatus::IsFolder(file));
        EXPECT_TRUE(FileStatus::IsFolder(folder) && !FileStatus::IsFile(folder)) << name.toStdString();
        // The lossy form names nothing.
        EXPECT_FALSE(FileStatus::Exists(tree.Path() + u'/' + QString::fromUtf8(name)));
    }
    EXPECT_FALSE(FileStatus::Exists(tree.Path() + QStringLiteral("/missing")));
    EXPECT_FALSE(FileStatus::Exists(QString()));
}

TEST(PathNames, MakesAbsoluteInAWorkingDirectoryThatIsNotUtf8) {
    ByteNamedTree tree;
    const QString folder = MakeByteNamedFolder(tree.Path(), NamesNotUtf8[0]);
    // getcwd allocates the buffer, hence the free below. The bytes are kept raw for chdir, with no
    // conversion in between.
    char* previous = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(FileNameBytes::Encode(folder).constData()), 0);
    // Resolved while inside the folder. Nothing here creates x, so "x/.." has to be removed from
    // the text, not looked up on disk.
    const QString absolute = PathNames::MakeAbsolute(QStringLiteral("./x/../a.mp3"));
    const QStringList both = PathNames::MakeAbsolute(QStringList{"b.mp3", "/c.mp3"});
    ASSERT_EQ(::chdir(previous), 0);
    std::free(previous);
    EXPECT_EQ(absolute, folder + QStringLiteral("/a.mp3"));
    EXPECT_EQ(both, (QStringList{folder + QStringLiteral("/b.mp3"), QStringLiteral("/c.mp3")}));
}

}  // namespace
