/*
 * Runs the convert, detect and total commands on files in a temporary folder and compares exit
 * status, messages and output byte for byte. Convert is checked for text encodings, for pictures,
 * for wrong calls and for reads and writes that fail; detect for the code it prints; total for its
 * status line. Throughout, status 2 means a wrong call and 1 a file that could not be read or
 * written.
 */
#include "support/as_nobody.h"
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const QByteArray Utf8Marker("\xEF\xBB\xBF");

QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(CliConvert, WritesTheTextInTheEncodingNamedByCodeOrName) {
    struct Case { const char* encoding; QByteArray bytes; };
    // Each encoding comes twice, by name and by code, with the same bytes. In UTF-7 a plus sign is
    // written "+-", and U+00C4 becomes "+AMQ": its 16 bits and two zero bits of padding make the
    // values 0, 12 and 16. The UTF-16 and UTF-32 literals hold zero bytes and so need their
    // length: 2 + 5 * 2 = 12 and 4 + 5 * 4 = 24.
    const Case cases[] = {
        {"ansi", "a+\xC4\r\n"},
        {"0", "a+\xC4\r\n"},
        {"utf7", "+/v8-a+-+AMQ\r\n"},
        {"65000", "+/v8-a+-+AMQ\r\n"},
        {"utf7-ansi", "a+-+AMQ\r\n"},
        {"64999", "a+-+AMQ\r\n"},
        {"utf8", Utf8Marker + "a+\xC3\x84\r\n"},
        {"65001", Utf8Marker + "a+\xC3\x84\r\n"},
        {"utf16le", QByteArray("\xFF\xFE" "a\0+\0\xC4\0\r\0\n\0", 12)},
        {"1200", QByteArray("\xFF\xFE" "a\0+\0\xC4\0\r\0\n\0", 12)},
        {"utf16be", QByteArray("\xFE\xFF\0a\0+\0\xC4\0\r\0\n", 12)},
        {"1201", QByteArray("\xFE\xFF\0a\0+\0\xC4\0\r\0\n", 12)},
        {"utf32le", QByteArray("\xFF\xFE\0\0" "a\0\0\0+\0\0\0\xC4\0\0\0\r\0\0\0\n\0\0\0", 24)},
        {"65005", QByteArray("\xFF\xFE\0\0" "a\0\0\0+\0\0\0\xC4\0\0\0\r\0\0\0\n\0\0\0", 24)},
        {"utf32be", QByteArray("\0\0\xFE\xFF\0\0\0a\0\0\0+\0\0\0\xC4\0\0\0\r\0\0\0\n", 24)},
        {"65006", QByteArray("\0\0\xFE\xFF\0\0\0a\0\0\0+\0\0\0\xC4\0\0\0\r\0\0\0\n", 24)},
    };
    TempTree tree;
    tree.Write(QStringLiteral("in.txt"), Utf8Marker + "a+\xC3\x84\r\n");
    for (const Case& c : cases) {
        const CliResult result = RunCli({"convert", "--encoding", c.encoding, "in.txt", "out.txt"}, tree.Path());
        EXPECT_EQ(result.exitCode, 0) << c.encoding << result.err.toStdString();
        // Compared as hex, so that a failure shows zero bytes and markers readably.
        EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("out.txt"))).toHex(' '), c.bytes.toHex(' ')) << c.encoding;
    }
    // Without --encoding: UTF-8 with its marker; the input's encoding is detected.
    tree.Write(QStringLiteral("in16.txt"), QByteArray("\xFE\xFF\0a", 4));
    // The input starts with FE FF, the big-endian UTF-16 marker, so 00 61 is read as "a".
    EXPECT_EQ(RunCli({"convert", "in16.txt", "out.txt"}, tree.Path()).exitCode, 0);
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("out.txt"))), Utf8Marker + "a");
}

TEST(CliConvert, UsageErrorsWriteNothing) {
    TempTree tree;
    tree.Write(QStringLiteral("in.txt"), "a");
    // Covers an unknown name, an unknown code and an empty one, a font without a size or with size
    // 0, a colour that is not hex, and too few or too many files.
    const QStringList cases[] = {
        {"convert", "--encoding", "latin1", "in.txt", "out.txt"},
        {"convert", "--encoding", "65002", "in.txt", "out.txt"},
        {"convert", "--encoding", "", "in.txt", "out.txt"},
        {"convert", "--font", "Courier New", "in.txt", "out.bmp"},
        {"convert", "--font", "Mono,0", "in.txt", "out.bmp"},
        {"convert", "--font", "Mono,Bold,12", "in.txt", "out.bmp"},  // no family holds a comma
        {"convert", "--background", "#GGGGGG", "in.txt", "out.bmp"},
        {"convert", "in.txt"},
        {"convert", "in.txt", "out.txt", "more.txt"},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = RunCli(arguments, tree.Path());
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        // The error is exactly one line.
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        // Both names are looked for, since the cases aim at a text file or at a picture.
        EXPECT_FALSE(QFile::exists(tree.Abs(QStringLiteral("out.txt"))) || QFile::exists(tree.Abs(QStringLiteral("out.bmp"))));
    }
}

TEST(CliConvert, PicturesByTheExtensionInAnyCaseInTheGivenFontAndBackground) {
    TempTree tree;
    tree.Write(QStringLiteral("in.txt"), "Artist|Title\r\nsecond line\r\n");
    struct Case { const char* name; QByteArray format; };
    const Case cases[] = {{"out.BMP", "bmp"}, {"out.gif", "gif"}, {"out.Jpg", "jpeg"}, {"out.jpeg", "jpeg"}};
    for (const Case& c : cases) {
        // An encoding given for a picture is accepted without a message, as the empty error output
        // shows.
        const CliResult result = RunCli({"convert", "--encoding", "utf16le", "in.txt", c.name}, tree.Path());
        ASSERT_EQ(result.exitCode, 0) << c.name << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        QImageReader reader(tree.Abs(QString::fromLatin1(c.name)));
        EXPECT_EQ(reader.format(), c.format) << c.name;
        EXPECT_FALSE(reader.read().isNull()) << c.name;
    }
    // The picture in the default font is the measure for the one in 22 points below.
    const QImage small(tree.Abs(QStringLiteral("out.BMP")));
    ASSERT_EQ(RunCli({"convert", "--font", "Courier New,22", "--background", "#102030", "in.txt", "big.bmp"}, tree.Path()).exitCode, 0);
    const QImage big(tree.Abs(QStringLiteral("big.bmp")));
    // The corner pixel lies outside the text, so it shows the background: white unless one is
    // given.
    EXPECT_EQ(small.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(big.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    // The margins keep small differences between the fonts installed from deciding the test.
    EXPECT_GT(big.width(), small.width() + 50);
    EXPECT_GT(big.height(), small.height() + 20);
}

TEST(CliConvert, InputThatCannotBeReadExitsOneNamingTheFile) {
    TempTree tree;
    // The last character breaks the UTF-7: "AMR" holds 18 bits, 16 for the character and two of
    // padding, which must be zero. Q (16) ends in 00, but R (17) ends in 01.
    tree.Write(QStringLiteral("broken.txt"), "+/v8-a+AMR");
    const CliResult broken = RunCli({"convert", "broken.txt", "out.txt"}, tree.Path());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, QStringLiteral("Cannot read file \"%1\". Invalid UTF7\n").arg(tree.Abs(QStringLiteral("broken.txt"))).toUtf8());
    const CliResult missing = RunCli({"convert", "missing.txt", "out.txt"}, tree.Path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, QStringLiteral("Cannot open file \"%1\". No such file or directory\n").arg(tree.Abs(QStringLiteral("missing.txt"))).toUtf8());
    // Neither failed read leaves an output file behind.
    EXPECT_FALSE(QFile::exists(tree.Abs(QStringLiteral("out.txt"))));
}

TEST(CliConvert, AFailedWriteKeepsTheOldFileAndNamesIt) {
    TempTree tree;
    const QString input = tree.Write(QStringLiteral("in.txt"), QByteArray(200000, 'x'));
    const QString missingFolder = tree.Abs(QStringLiteral("missing/out.txt"));
    const CliResult missing = RunCli({"convert", input, missingFolder});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, QStringLiteral("Cannot create file \"%1\". No such file or directory\n").arg(missingFolder).toUtf8());

    // The system refuses the write half-way (a file size limit stands in for a full disk).
    const QString lines = tree.Write(QStringLiteral("lines.txt"), QByteArray("some line of text\r\n").repeated(30));
    // Once as text and once as a picture.
    for (const char* name : {"old.txt", "old.gif"}) {
        const QString old = tree.Write(QString::fromLatin1(name), "old contents");
        const CliResult limited = RunCliWith({"convert", lines, old}, [] {
            // By default this signal ends the process. Ignored, it lets the write fail with an
            // error that the command can report.
            std::signal(SIGXFSZ, SIG_IGN);
            // 64 bytes are far fewer than the 30 * 19 = 570 bytes of text to be written.
            const rlimit small{64, 64};
            setrlimit(RLIMIT_FSIZE, &small);
        });
        EXPECT_EQ(limited.exitCode, 1) << name;
        EXPECT_TRUE(limited.err.startsWith(QStringLiteral("Cannot write file \"%1\".").arg(old).toUtf8())) << limited.err.toStdString();
        // The old contents survive even though the write had begun.
        EXPECT_EQ(FileBytes(old), "old contents") << name;
    }

    // A read-only folder, written by a user other than root, who may write anywhere.
    const QString folder = tree.MakeDir(QStringLiteral("readonly"));
    const QString old = tree.Write(QStringLiteral("readonly/list.txt"), "old contents");
    // Other users need to read and enter the temporary folder, or the command would fail before it
    // reached the read-only one.
    QFile::setPermissions(tree.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(input, QFile::ReadOwner | QFile::ReadOther);
    // Everyone may write the old file itself, so the refusal comes from the folder, where the
    // command has to create a new file.
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const CliResult readOnly = RunCliWith({"convert", input, old}, BecomeNobodyIfRoot);
    // Deleting a file needs write permission on its folder, so this is given back before the tree
    // goes.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readOnly.exitCode, 1) << readOnly.err.toStdString();
    EXPECT_EQ(readOnly.err, QStringLiteral("Cannot create file \"%1\". Permission denied\n").arg(old).toUtf8());
    EXPECT_EQ(FileBytes(old), "old contents");
}

TEST(CliDetect, PrintsTheCodeOfTheFirstBytes) {
    struct Case { QByteArray bytes; const char* code; };
    // FF FE 00 00 also begins with the UTF-16 marker FF FE, so the longer marker must win; FF FE
    // followed by "a" is 1200. A lone FF, an empty file and UTF-7 text without its marker all give
    // 0.
    const Case cases[] = {
        {QByteArray(), "0"}, {QByteArray("\xFF"), "0"}, {Utf8Marker + "a", "65001"}, {"+/v8-", "65000"},
        {QByteArray("\xFF\xFE\0\0", 4), "65005"}, {QByteArray("\0\0\xFE\xFF", 4), "65006"},
        {QByteArray("\xFF\xFE" "a", 3), "1200"}, {QByteArray("\xFE\xFF", 2), "1201"}, {"a+-b", "0"},
    };
    for (const Case& c : cases) {
        TempTree tree;
        tree.Write(QStringLiteral("f"), c.bytes);
        const CliResult result = RunCli({"detect", "f"}, tree.Path());
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, QByteArray(c.code) + '\n') << c.bytes.toHex().toStdString();
    }
    const CliResult missing = RunCli({"detect", "/nonexistent/f"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("/nonexistent/f"));
}

TEST(CliTotal, PrintsTheStatusLineAfterLoading) {
    TempTree tree;
    // Two rows count: 3:05 + 1:02:05 = 1:05:10. Row C lacks the file field and row D has one field
    // too many, so neither is loaded.
    const QByteArray lines = "A|a|3:05|Al|1|2000|G|a.mp3\r\nB|b|1:02:05|Al|2|2000|G|b.mp3\r\nC|c|1:00|Al|3|2000|G\r\n"
                             "D|d|1:00|Al|3|2000|G|d.mp3|x\r\n";
    tree.Write(QStringLiteral("list.qbl"), Utf8Marker + lines);
    // The same rows ended by LF alone. A plain load finds no row in them, while one with --dropped
    // finds both valid ones.
    QByteArray lfOnly = Utf8Marker + lines;
    lfOnly.replace("\r\n", "\n");
    tree.Write(QStringLiteral("lf.qbl"), lfOnly);
    tree.Write(QStringLiteral("empty.qbl"), "");
    struct Case { QStringList arguments; QByteArray out; };
    // With no rows the line has no time, but the space before it stays.
    const Case cases[] = {
        {{"total", "list.qbl"}, "2 Files Loaded (1h 5min 10sec)\n"},
        {{"total", "--lang", "de", "list.qbl"}, "2 Dateien geladen (1h 5min 10sec)\n"},
        {{"total", "lf.qbl"}, "0 Files Loaded \n"},
        {{"total", "lf.qbl", "--dropped"}, "2 Files Loaded (1h 5min 10sec)\n"},
        {{"total", "empty.qbl"}, "0 Files Loaded \n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments, tree.Path());
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, c.out) << c.arguments.join(' ').toStdString();
    }
    const CliResult missing = RunCli({"total", "missing.qbl"}, tree.Path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, QStringLiteral("Cannot open file \"%1\". No such file or directory\n").arg(tree.Abs(QStringLiteral("missing.qbl"))).toUtf8());
    // A language other than those known is a wrong call, not a fallback to the default.
    EXPECT_EQ(RunCli({"total", "--lang", "fr", "list.qbl"}, tree.Path()).exitCode, 2);
}

}  // namespace
