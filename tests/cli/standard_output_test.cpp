/*
 * Runs commands with a stdout that fails and checks their exit code and stderr. Two tests walk the
 * Commands table and pass each result to Expect: one prints to /dev/full, the other to a file
 * under a size limit, after an unlimited run has measured the output. The last test closes
 * descriptor 1 instead and picks its own two commands. The commands name their input relative to
 * tree.Path(), which SetUp fills.
 */
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Every command that prints, with stdout on a device that takes nothing or
// in a file that may grow only a few bytes: exit 1, the reason once on
// stderr, and no status line telling of success.
class CliStandardOutput : public ::testing::Test {
protected:
    void SetUp() override {
        QByteArray rows = "\xEF\xBB\xBF";
        // A row is about 49 bytes, so 2000 of them make the roughly 100 KB that the 10,000-byte
        // limit below relies on.
        for (int i = 0; i < 2000; ++i) rows += "Artist " + QByteArray::number(i) + "|Title|3:05|Album|1|2000|Pop|/m/a.mp3\r\n";
        tree.Write(QStringLiteral("list.qbl"), rows);
        tree.Write(QStringLiteral("music/Artist - Title.mp3"));
    }

    static void Expect(const CliResult& result, const QStringList& arguments, const QByteArray& reason,
                       const char* statusLine) {
        const std::string name = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 1) << name;
        const QByteArray message = "tunebarrow-cli: standard output: " + reason + '\n';
        EXPECT_TRUE(result.err.endsWith(message)) << name << ": " << result.err.toStdString();
        // endsWith alone would accept a message printed twice, once by the failed write and again
        // by the final flush.
        EXPECT_EQ(result.err.count(message), 1) << name;
        if (statusLine) {
            EXPECT_FALSE(result.err.contains(statusLine)) << name << ": " << result.err.toStdString();
        }
    }

    TempTree tree;
};

struct Case {
    QStringList arguments;
    const char* statusLine;  // what stderr shows after a success
};

const Case Commands[] = {
    {{"sort", "--column", "title", "list.qbl"}, nullptr},
    {{"search", "list.qbl", "artist"}, "Files Found"},
    {{"search", "list.qbl", ""}, "Files Loaded"},
    {{"export", "list.qbl"}, nullptr},
    {{"scan", "music"}, "found "},
    {{"total", "list.qbl"}, nullptr},
    {{"detect", "list.qbl"}, nullptr},
    {{"info", "music/Artist - Title.mp3"}, nullptr},
    {{"info", "--raw", "music/Artist - Title.mp3"}, nullptr},
    {{"--help"}, nullptr},
    {{"--version"}, nullptr},
    {{"sort", "--help"}, nullptr},
};

TEST_F(CliStandardOutput, ADeviceThatTakesNothingFailsTheCommand) {
    for (const Case& c : Commands) {
        Expect(RunCliWith(c.arguments, [] {}, QStringLiteral("/dev/full"), tree.Path()), c.arguments,
               "No space left on device", c.statusLine);
    }
}

TEST_F(CliStandardOutput, AFileThatCannotGrowFailsTheCommand) {
    const QString out = tree.Abs(QStringLiteral("out"));
    for (const Case& c : Commands) {
        // The unlimited run proves that the command works here, so a later exit 1 comes from the
        // limit, and it leaves the full output to be measured.
        ASSERT_EQ(RunCliWith(c.arguments, [] {}, out, tree.Path()).exitCode, 0);
        const qint64 wholeOutput = QFileInfo(out).size();
        // 4 bytes: the output fails when it is flushed at the end; 10,000
        // bytes: a write on the way fails (the playlists print about 100 KB).
        for (const rlim_t limit : {rlim_t{4}, rlim_t{10000}}) {
            // Output that fits the limit would succeed: one of 3,000 bytes is tried with 4 bytes
            // but not with 10,000.
            if (wholeOutput <= qint64(limit)) continue;
            const CliResult result = RunCliWith(c.arguments, [limit] {
                // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write
                // fail with EFBIG, which is the reason text expected below.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit small{limit, limit};
                setrlimit(RLIMIT_FSIZE, &small);
            }, out, tree.Path());
            Expect(result, c.arguments, "File too large", c.statusLine);
        }
    }
}

TEST_F(CliStandardOutput, AClosedStdoutIsNoFailureForACommandThatPrintsNothing) {
    const CliResult result = RunCliWith({"sort", "--column", "title", "-o", "sorted.qbl", "list.qbl"}, [] { ::close(1); },
                                        {}, tree.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, "");
    // The same closed descriptor does fail a command that prints. The reason after the prefix is
    // left open here.
    const CliResult printing = RunCliWith({"total", "list.qbl"}, [] { ::close(1); }, {}, tree.Path());
    EXPECT_EQ(printing.exitCode, 1);
    EXPECT_TRUE(printing.err.startsWith("tunebarrow-cli: standard output: ")) << printing.err.toStdString();
}

}  // namespace
