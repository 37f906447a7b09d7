/*
 * Runs the command-line program on small files in a temporary tree and compares exit code, stdout
 * and stderr with literal expectations. The JSON output is compared as a whole, so the order of
 * the keys, the escapes and the final line feed are all held fixed. Names that are not UTF-8 need
 * their expected text computed, which JsonName does. The last test leaves the info rows and covers
 * the exit codes and the split between stdout and stderr.
 */
#include "support/byte_named_files.h"
#include "support/run_cli.h"
#include "support/run_cli_bytes.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(CliInfo, PrintsTheSongRowOfEachFileAsJsonLines) {
    TempTree tree;
    tree.Write(QStringLiteral("Artist - Title.wav"));
    const CliResult result = RunCli({QStringLiteral("info"), QStringLiteral("Artist - Title.wav"),
                                     QStringLiteral("missing \"q\".mp3")}, tree.Path());
    // A file that does not exist is no error here: it still gets its row, with empty tags and the
    // length 0:00.
    EXPECT_EQ(result.exitCode, 0);
    // The arguments are relative but the rows hold absolute paths, hence tree.Abs. The quotes in
    // the second name are escaped by hand, while the tree's own path goes in as it is and so must
    // hold nothing that JSON escapes.
    const QByteArray expected =
        "{\"artist\":\"Artist\",\"title\":\"Title\",\"length\":\"0:00\",\"album\":\"\",\"track\":\"\","
        "\"year\":\"\",\"genre\":\"\",\"path\":\"" + tree.Abs(QStringLiteral("Artist - Title.wav")).toUtf8() + "\"}\n"
        "{\"artist\":\"\",\"title\":\"\",\"length\":\"0:00\",\"album\":\"\",\"track\":\"\","
        "\"year\":\"\",\"genre\":\"\",\"path\":\"" + tree.Abs(QStringLiteral("missing \\\"q\\\".mp3")).toUtf8() + "\"}\n";
    EXPECT_EQ(result.out, expected);
}

TEST(CliInfo, RawPrintsTheReadersSevenValues) {
    TempTree tree;
    const QString file = tree.Write(QStringLiteral("Ärzte - Lied.wav"));
    const CliResult result = RunCli({QStringLiteral("info"), file, QStringLiteral("--raw")});
    EXPECT_EQ(result.exitCode, 0);
    // Unlike the length of the normal row, Seconds is a bare number, not a string.
    EXPECT_EQ(QString::fromUtf8(result.out),
              u"{\"Artist\":\"Ärzte\",\"Title\":\"Lied\",\"Album\":\"\",\"Year\":\"\",\"Genre\":\"\","
              u"\"Track\":\"\",\"Seconds\":0}\n");
}

// The further readers by default; --classic-formats reads a FLAC file by its name.
TEST(CliInfo, ClassicFormatsReadTheFurtherContainersByTheirNames) {
    TempTree tree;
    QFile fixture(QStringLiteral(TB_FIXTURES_DIR "/pictures/picture.flac"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The tags inside the file and the name given here disagree on purpose: the printed artist
    // tells which of the two was read.
    const QString file = tree.Write(QStringLiteral("Band - Song.flac"), fixture.readAll());
    struct Case { QStringList options; const char* line; };
    const Case cases[] = {
        {{}, "{\"Artist\":\"Flac Artist\",\"Title\":\"Flac Title\",\"Album\":\"Flac Album\",\"Year\":\"2020\",\"Genre\":\"Folk\","
             "\"Track\":\"4\",\"Seconds\":2}\n"},
        {{"--classic-formats"},
         "{\"Artist\":\"Band\",\"Title\":\"Song\",\"Album\":\"\",\"Year\":\"\",\"Genre\":\"\",\"Track\":\"\",\"Seconds\":0}\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{QStringLiteral("info"), QStringLiteral("--raw"), file} + c.options);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, QByteArray(c.line)) << c.options.join(u' ').toStdString();
    }
}

// A name in JSON: each byte that is not UTF-8 as the escape of its lone surrogate.
QByteArray JsonName(const QByteArray& name) {
    QByteArray json;
    for (const char byte : name) {
        json += static_cast<unsigned char>(byte) < 0x80 ? QByteArray(1, byte) : "\\udc" + QByteArray::number(static_cast<unsigned char>(byte), 16);
    }
    return json;
}

TEST(CliInfo, NamesThatAreNotUtf8GiveTheRowOfTheirFile) {
    ByteNamedTree tree;
    for (const QByteArray& name : NamesNotUtf8) {
        // Given relative to a working directory that is not UTF-8 either.
        const QString folder = MakeByteNamedFolder(tree.Path(), name);
        WriteByteNamed(folder, name + " - Song.wav");
        const CliResult result = RunCliWithBytes({"info", FileNameBytes::Decode(name + " - Song.wav")}, folder);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, "{\"artist\":\"" + JsonName(name) + "\",\"title\":\"Song\",\"length\":\"0:00\",\"album\":\"\","
                              "\"track\":\"\",\"year\":\"\",\"genre\":\"\",\"path\":\"" + tree.Path().toUtf8() + '/' +
                              JsonName(name) + '/' + JsonName(name) + " - Song.wav\"}\n");
    }
}

TEST(CliGeneral, ExitCodesForHelpVersionAndUsageErrors) {
    struct Case { QStringList arguments; int exitCode; const char* outPrefix; };
    const Case cases[] = {
        {{"--version"}, 0, "tunebarrow-cli "},
        {{"--help"}, 0, "Usage: tunebarrow-cli"},
        {{"info", "--help"}, 0, "Usage: tunebarrow-cli info"},
        {{}, 2, ""},
        {{"nosuchcommand"}, 2, ""},
        {{"info"}, 2, ""},
        {{"info", "--bogus", "x.mp3"}, 2, ""},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.startsWith(c.outPrefix)) << result.out.toStdString();
        // An empty prefix matches whatever was printed, so usage errors get their own check: one
        // line on stderr and nothing on stdout.
        if (c.exitCode == 2) {
            EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
            EXPECT_TRUE(result.out.isEmpty());
        }
    }
}

}  // namespace
