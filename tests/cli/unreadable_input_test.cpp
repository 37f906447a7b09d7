#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Input files that are no regular files, or larger than the memory the
// command may use: exit 1 at once, one line naming the file, nothing written.
class CliUnreadableInput : public ::testing::Test {
protected:
    void SetUp() override {
        fifo = tree.Abs(QStringLiteral("fifo.qbl"));
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        tree.MakeDir(QStringLiteral("music"));
    }

    // Runs the command with the address space limited to 1 GiB.
    CliResult RunInGiB(const QStringList& arguments) const {
        return RunCliWith(arguments, [] {
            const rlimit oneGiB{rlim_t{1} << 30, rlim_t{1} << 30};
            setrlimit(RLIMIT_AS, &oneGiB);
        }, {}, tree.Path());
    }

    // An empty file of `bytes` that takes no room on the disk.
    QString Sparse(const QString& name, qint64 bytes) const {
        QFile file(tree.Abs(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bytes));
        return file.fileName();
    }

    void ExpectRefused(const CliResult& result, const QByteArray& line, const QStringList& arguments) const {
        const std::string name = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(result.err, line) << name;
        EXPECT_EQ(result.out, "") << name;
        EXPECT_FALSE(QFile::exists(tree.Abs(QStringLiteral("out.txt")))) << name;
    }

    TempTree tree;
    QString fifo;
};

TEST_F(CliUnreadableInput, ANamedPipeOrADeviceIsNotRead) {
    const QByteArray pipeLine = QStringLiteral("Cannot open file \"%1\". not a regular file\n").arg(fifo).toUtf8();
    const QByteArray zeroLine = "Cannot open file \"/dev/zero\". not a regular file\n";
    struct Case { QStringList arguments; QByteArray line; };
    const Case cases[] = {
        {{"total", "fifo.qbl"}, pipeLine},
        {{"sort", "--column", "title", "fifo.qbl"}, pipeLine},
        {{"search", "fifo.qbl", "a"}, pipeLine},
        {{"export", "--dropped", "fifo.qbl"}, pipeLine},
        {{"scan", "--append", "fifo.qbl", "music"}, pipeLine},
        {{"convert", "fifo.qbl", "out.txt"}, pipeLine},
        {{"detect", "fifo.qbl"}, pipeLine},
        {{"total", "/dev/zero"}, zeroLine},
        {{"convert", "/dev/zero", "out.txt"}, zeroLine},
    };
    for (const Case& c : cases) ExpectRefused(RunCli(c.arguments, tree.Path()), c.line, c.arguments);
}

TEST_F(CliUnreadableInput, AFileLargerThanTheMemoryIsRefused) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // 16 GiB: refused by its size before any byte is read. 600 MiB: the
    // reading runs out of memory on the way.
    for (const qint64 size : {qint64(16) << 30, qint64(600) << 20}) {
        const QString big = Sparse(QStringLiteral("big.qbl"), size);
        const QByteArray line = QStringLiteral("Cannot read file \"%1\". Too large to be held in memory\n").arg(big).toUtf8();
        for (const QStringList& arguments : {QStringList{"total", "big.qbl"}, QStringList{"sort", "--column", "1", "big.qbl"},
                                             QStringList{"convert", "big.qbl", "out.txt"}}) {
            ExpectRefused(RunInGiB(arguments), line, arguments);
        }
    }
}

}  // namespace
