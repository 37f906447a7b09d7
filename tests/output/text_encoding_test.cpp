/*
 * Checks the text writer and reader against exact bytes on disk. Text goes out through
 * WriteTextFile and comes back through ReadTextFile, with small helpers that put the file in a
 * temporary folder, so most tests are tables of text and bytes. The tables pin down both
 * directions separately, and a round trip then ties them together. The last tests cover failed and
 * repeated writes, where the old file must survive or be replaced whole. One of them lowers a
 * limit of the whole process and has to restore it before anything else is written.
 */
#include "output/text_file_writer.h"
#include "support/temp_tree.h"
#include "support/writing_in.h"
#include "text/code_page.h"
#include "text/text_encoding.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace TextEncoding;

// An unreadable file gives "<missing>" rather than empty bytes, so it cannot pass for a file that
// was written empty.
QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Uses EXPECT, since ASSERT cannot return from a function with a result. A failed write therefore
// still goes on to FileBytes, and the caller's comparison fails as well.
QByteArray Written(const QString& text, int encoding) {
    TempTree tree;
    const QString fileName = tree.Abs(QStringLiteral("out.txt"));
    QString error;
    EXPECT_TRUE(WriteTextFile(fileName, text, WritingIn(encoding), &error)) << error.toStdString();
    return FileBytes(fileName);
}

// The "<failed>" fallback keeps a refused read apart from a successful read of empty text, which
// several cases expect.
QString ReadBack(const QByteArray& bytes) {
    TempTree tree;
    const QString fileName = tree.Write(QStringLiteral("in.txt"), bytes);
    QString error;
    const std::optional<QString> text = ReadTextFile(fileName, &error);
    EXPECT_TRUE(text.has_value()) << error.toStdString();
    return text.value_or(QStringLiteral("<failed>"));
}

QString Units(std::initializer_list<char16_t> units) {
    QString text;
    for (const char16_t unit : units) text += QChar(unit);
    return text;
}

TEST(WriteTextFile, WritesTheMarkerAndTheBytesOfEachEncoding) {
    struct Case { const char* name; QString text; int encoding; QByteArray bytes; };
    // 0x1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, give 0xD834 and its lower ten,
    // 0x11E, give 0xDD1E.
    const QString clef = Units({0xD834, 0xDD1E});  // U+1D11E
    // Byte strings containing zeros need an explicit length, since QByteArray otherwise stops at
    // the first zero. Literals are split before letters such as a or b, which would be read as
    // further hex digits. In UTF-7, U+00C4 is 16 bits padded with two zeros to the groups 0, 12
    // and 16, hence "AMQ". The closing minus appears only where the next character could be taken
    // for part of the run, so not before a blank or at the end.
    const Case cases[] = {
        {"utf8 default line", QStringLiteral("a\r\n"), Utf8, QByteArray("\xEF\xBB\xBF" "a\r\n")},
        {"utf8 two and three bytes", QStringLiteral("\u00E4\u20AC"), Utf8, QByteArray("\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC")},
        {"utf8 pair as two sequences", clef, Utf8, QByteArray("\xEF\xBB\xBF\xED\xA0\xB4\xED\xB4\x9E")},
        {"utf16le", QStringLiteral("a"), Utf16LE, QByteArray("\xFF\xFE" "a\x00", 4)},
        {"utf16be", QStringLiteral("a"), Utf16BE, QByteArray("\xFE\xFF\x00" "a", 4)},
        {"utf32le pair", clef, Utf32LE, QByteArray("\xFF\xFE\x00\x00\x1E\xD1\x01\x00", 8)},
        {"utf32be pair", clef, Utf32BE, QByteArray("\x00\x00\xFE\xFF\x00\x01\xD1\x1E", 8)},
        {"utf32 lone low left out", Units({u'a', 0xDC00, u'b'}), Utf32LE,
         QByteArray("\xFF\xFE\x00\x00" "a\x00\x00\x00" "b\x00\x00\x00", 12)},
        {"utf32 lone high is ?", Units({0xD800}), Utf32LE, QByteArray("\xFF\xFE\x00\x00?\x00\x00\x00", 8)},
        {"utf32 high before high", Units({0xD800, 0xD834, 0xDD1E}), Utf32LE,
         QByteArray("\xFF\xFE\x00\x00?\x00\x00\x00\x1E\xD1\x01\x00", 12)},
        {"utf7 plus", QStringLiteral("a+b"), Utf7, QByteArray("+/v8-a+-b")},
        {"utf7 umlaut", QStringLiteral("\u00C4"), Utf7, QByteArray("+/v8-+AMQ")},
        {"utf7 run closed before base64", QStringLiteral("\u00C4a"), Utf7, QByteArray("+/v8-+AMQ-a")},
        {"utf7 run closed before -", QStringLiteral("\u00C4-"), Utf7, QByteArray("+/v8-+AMQ--")},
        {"utf7 run closed before +", QStringLiteral("\u00C4+"), Utf7, QByteArray("+/v8-+AMQ-+-")},
        {"utf7 run open before blank", QStringLiteral("\u00C4 "), Utf7, QByteArray("+/v8-+AMQ ")},
        {"utf7 one run, backslash and tilde", QStringLiteral("\\~\u00E4"), Utf7, QByteArray("+/v8-+AFwAfgDk")},
        {"utf7 set D and O direct", QStringLiteral("'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}"), Utf7,
         QByteArray("+/v8-'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}")},
        {"utf7 without marker", QStringLiteral("a+\u00C4"), Utf7Ansi, QByteArray("a+-+AMQ")},
        {"ansi", QStringLiteral("\u00E4\u20AC\u0100"), Ansi, QByteArray("\xE4\x80?")},
        {"empty utf8", QString(), Utf8, QByteArray("\xEF\xBB\xBF")},
    };
    for (const Case& c : cases) {
        // Comparing hex text keeps zeros and unprintable bytes legible when a case fails.
        EXPECT_EQ(Written(c.text, c.encoding).toHex(' '), c.bytes.toHex(' ')) << c.name;
    }
}

TEST(ReadTextFile, DecodesEachEncodingByItsMarker) {
    struct Case { const char* name; QByteArray bytes; QString text; };
    // Broken UTF-8 counts as a successful read of empty text, even when good characters came
    // before the fault. The overlong pair C1 BC is accepted by its bits: 1 shifted left by six
    // plus 0x3C is 0x7C, the bar. Incomplete UTF-16 and UTF-32 units at the end are dropped
    // without losing the rest.
    const Case cases[] = {
        {"one byte is ansi", QByteArray("\xE4"), QStringLiteral("\u00E4")},
        {"empty file", QByteArray(), QString()},
        {"no marker is ansi", QByteArray("\xC3\xA4"), QStringLiteral("\u00C3\u00A4")},
        {"utf8 standard 2 and 3 bytes", QByteArray("\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC"), QStringLiteral("\u00E4\u20AC")},
        {"utf8 surrogates one by one", QByteArray("\xEF\xBB\xBF\xED\xA0\xB4\xED\xB4\x9E"), Units({0xD834, 0xDD1E})},
        {"utf8 four-byte sequence empties all", QByteArray("\xEF\xBB\xBF" "ab\xF0\x9D\x84\x9E" "cd"), QString()},
        {"utf8 bad follow byte empties all", QByteArray("\xEF\xBB\xBF" "ab\xC3" "A"), QString()},
        {"utf8 cut off at the end empties all", QByteArray("\xEF\xBB\xBF" "ab\xE2\x82"), QString()},
        {"utf8 overlong kept as its bits", QByteArray("\xEF\xBB\xBF\xC1\xBC"), QStringLiteral("|")},
        {"utf16le odd byte ignored", QByteArray("\xFF\xFE" "a\x00" "b", 5), QStringLiteral("a")},
        {"utf16le one byte after marker", QByteArray("\xFF\xFE" "a", 3), QString()},
        {"utf16be", QByteArray("\xFE\xFF\x00" "a\x00" "b", 6), QStringLiteral("ab")},
        {"utf32le pair", QByteArray("\xFF\xFE\x00\x00\x1E\xD1\x01\x00", 8), Units({0xD834, 0xDD1E})},
        {"utf32be incomplete group ignored", QByteArray("\x00\x00\xFE\xFF\x00\x00\x00" "a\x00\x00", 10), QStringLiteral("a")},
        {"utf32 surrogate and too large are ?",
         QByteArray("\xFF\xFE\x00\x00\x00\xD8\x00\x00\x00\x00\x11\x00", 12), QStringLiteral("??")},
        {"utf7", QByteArray("+/v8-a+-b+AMQ-c"), QStringLiteral("a+b\u00C4c")},
        {"utf7 run ended by other char", QByteArray("+/v8-+AMQ."), QStringLiteral("\u00C4.")},
        {"utf7 marker only", QByteArray("+/v8"), QString()},
        {"utf7 without marker read as ansi", QByteArray("a+-b"), QStringLiteral("a+-b")},
        {"ff fe 00 00 is utf32", QByteArray("\xFF\xFE\x00\x00" "a\x00\x00\x00", 8), QStringLiteral("a")},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadBack(c.bytes), c.text) << c.name;
}

TEST(ReadTextFile, RefusesBrokenUtf7WithTheFileName) {
    // In order: a byte outside ASCII, leftover bits that are not zero (R is 17, so 01 remains
    // after U+00C4, where Q leaves 00), a plus followed by no base64, and a plus at the very end.
    const QByteArray broken[] = {QByteArray("+/v8-a\xC4"), QByteArray("+/v8-+AMR"), QByteArray("+/v8-+."),
                                 QByteArray("+/v8-a+")};
    for (const QByteArray& bytes : broken) {
        TempTree tree;
        const QString fileName = tree.Write(QStringLiteral("broken.txt"), bytes);
        QString error;
        EXPECT_FALSE(ReadTextFile(fileName, &error).has_value()) << bytes.toStdString();
        // Unlike broken UTF-8, broken UTF-7 is an error, and the message must tell the user which
        // file it is in.
        EXPECT_TRUE(error.contains(u"Invalid UTF7")) << error.toStdString();
        EXPECT_TRUE(error.contains(fileName)) << error.toStdString();
    }
}

TEST(ReadTextFile, ReportsAFileThatCannotBeOpened) {
    TempTree tree;
    QString error;
    EXPECT_FALSE(ReadTextFile(tree.Abs(QStringLiteral("missing.txt")), &error).has_value());
    EXPECT_EQ(error, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(tree.Abs(QStringLiteral("missing.txt"))));
    EXPECT_FALSE(DetectEncoding(tree.Abs(QStringLiteral("missing.txt")), &error).has_value());
}

TEST(TextEncodings, EveryEncodingReadsBackWhatItWrote) {
    QString everything = QStringLiteral("Plain line\r\nA+B-C~D\\E \t'\"(x)|y\r\n\u00C4\u00D6\u00DC\u00DF\u00E9\u20AC\u2122 ");
    // Puts a minus and pluses right after characters that need base64, the places where a UTF-7
    // run must be closed correctly.
    everything += Units({0xD834, 0xDD1E, u'-', 0x4E2D, 0x6587, u'+', u'+', 0xFFFF, u'a', 0x0000, u'z'});
    const QString ansiText = QStringLiteral("ANSI: \u00E4\u00F6\u00FC \u20AC \u0160\u017D \u0081\u00FF\r\n|+");
    // ANSI gets its own text because its code page cannot hold all of the other one. Utf7Ansi is
    // left out, as it cannot round-trip.
    for (const int encoding : {Ansi, Utf7, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE}) {
        const QString text = encoding == Ansi ? ansiText : everything;
        EXPECT_EQ(ReadBack(Written(text, encoding)), text) << encoding;
    }
    // Written without a marker, UTF-7 reads back as its own text.
    EXPECT_EQ(ReadBack(Written(QStringLiteral("a\u00C4"), Utf7Ansi)), QStringLiteral("a+AMQ"));
}

TEST(DetectEncoding, DecidesByTheFirstBytesInOrder) {
    struct Case { QByteArray bytes; int code; };
    // The longer marker has to be tried first: FF FE 00 00 is UTF-32LE, while FF FE with a single
    // zero is still UTF-16LE. A marker cut short falls back to ANSI.
    const Case cases[] = {
        {QByteArray(), Ansi},
        {QByteArray("\xFF"), Ansi},
        {QByteArray("\xEF\xBB\xBF"), Utf8},
        {QByteArray("\xEF\xBB"), Ansi},
        {QByteArray("+/v8"), Utf7},
        {QByteArray("+/v9"), Ansi},
        {QByteArray("\xFF\xFE\x00\x00", 4), Utf32LE},
        {QByteArray("\xFF\xFE\x00", 3), Utf16LE},
        {QByteArray("\x00\x00\xFE\xFF", 4), Utf32BE},
        {QByteArray("\xFF\xFE", 2), Utf16LE},
        {QByteArray("\xFE\xFF", 2), Utf16BE},
        {QByteArray("ab"), Ansi},
    };
    for (const Case& c : cases) {
        TempTree tree;
        QString error;
        // An empty result never equals a code, so a failed open fails here too.
        EXPECT_EQ(DetectEncoding(tree.Write(QStringLiteral("f"), c.bytes), &error), c.code) << c.bytes.toHex().toStdString();
    }
}

TEST(WriteTextFile, AFailedWriteKeepsTheOldFileAndNamesIt) {
    TempTree tree;
    QString error;
    const QString missing = tree.Abs(QStringLiteral("no folder/out.txt"));
    EXPECT_FALSE(WriteTextFile(missing, QStringLiteral("x"), WritingIn(Utf8), &error));
    EXPECT_EQ(error, QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(missing));

    // A write the system refuses half-way (here: the file size limit) leaves
    // the old file as it was, for texts below and above any write buffer.
    for (const int size : {1000, 100000}) {
        const QString fileName = tree.Write(QStringLiteral("old.txt"), "old contents");
        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with "File too
        // large" instead.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // Only the soft limit is lowered, because an ordinary process may raise that again up to
        // the hard one. At 64 bytes it lies below both text sizes.
        small.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = WriteTextFile(fileName, QString(size, u'x'), WritingIn(Utf8), &error);
        // Restored before any check runs, since the limit would also hit test output redirected to
        // a file and the next pass.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(error.toStdString(), QStringLiteral("Cannot write file \"%1\". File too large").arg(fileName).toStdString()) << size;
        EXPECT_EQ(FileBytes(fileName), "old contents") << size;
        EXPECT_EQ(QDir(tree.Path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")}) << size;
    }
}

TEST(WriteTextFile, ReplacesAnExistingFileWhole) {
    TempTree tree;
    // The old file is much longer than the new text, so a write without truncation would leave a
    // tail of x. ANSI adds no marker, which makes the expected file exactly one byte.
    const QString fileName = tree.Write(QStringLiteral("list.txt"), QByteArray(1000, 'x'));
    QString error;
    ASSERT_TRUE(WriteTextFile(fileName, QStringLiteral("a"), WritingIn(Ansi), &error));
    EXPECT_EQ(FileBytes(fileName), "a");
}

}  // namespace
