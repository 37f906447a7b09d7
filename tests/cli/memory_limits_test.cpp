/*
 * Runs the program under a limited address space or inside a small control group and checks that
 * it ends with a one-line message instead of a crash. The limits are set by a callback handed to
 * RunCliWithBytes, so they bind the program that is run and not the test. Sparse files stand for
 * input refused by its size, and MillionRows writes real rows for runs that get further before
 * memory runs out. Machines that cannot provide the conditions skip the test.
 */
#include "support/run_cli_bytes.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// The callback limits the process that calls it, so it must not be called in the test process
// itself. Soft and hard limit are equal, so an unprivileged program cannot raise its own limit
// again.
std::function<void()> AddressSpace(rlim_t bytes) {
    return [bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    };
}

// The line feed is part of the text: comparing all of stderr with it also proves that nothing else
// was printed.
QByteArray TooLargeLine(const QString& file) {
    return QStringLiteral("Cannot read file \"%1\". Too large to be held in memory\n").arg(file).toUtf8();
}

// A playlist of 1,000,000 rows, about 100 MB.
QString MillionRows(const TempTree& tree) {
    QFile file(tree.Abs(QStringLiteral("million.qbl")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray chunk;
    // A chunk is written once it passes 1 MiB, so it never grows beyond that by more than one row
    // and the 2 MiB reserved here are enough.
    chunk.reserve(2 << 20);
    for (int row = 0; row < 1'000'000; ++row) {
        char line[160];
        // The titles come out scattered, so sorting by title has real work to do: row 1 gives
        // 7919, row 126 gives 997794 and row 127 wraps to 5710. As 1000003 is prime, no title
        // repeats. The product reaches about 7.9 billion, which is why it is computed in 64 bits.
        // The longest row has 88 characters and fits the buffer.
        const int length = std::snprintf(line, sizeof line, "Artist %d|Title %d|3:05|Album %d|1|1999|Pop|/music/some/folder/file %d.mp3\r\n",
                                         row % 5000, int((int64_t(row) * 7919) % 1000003), row % 900, row);
        chunk.append(line, length);
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.resize(0);
        }
    }
    file.write(chunk);
    return file.fileName();
}

// A file without a line break costs about three times its size while it is
// read: refused before a byte of it is read, when that cannot be had.
TEST(CliMemoryLimits, AFileWithoutLineBreaksIsRefusedBeforeItIsRead) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    TempTree tree;
    QFile sparse(tree.Abs(QStringLiteral("one line.qbl")));
    // Resizing makes 450 MiB of zero bytes, hence no line break, without writing them. The file
    // alone would fit into the 1 GiB allowed below, but three times its size, 1350 MiB, does not.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(450) << 20));
    sparse.close();
    for (const QStringList& arguments : {QStringList{"total", "one line.qbl"}, QStringList{"sort", "--column", "1", "one line.qbl"},
                                         QStringList{"convert", "one line.qbl", "out.txt"}}) {
        const CliResult result = RunCliWithBytes(arguments, tree.Path(), AddressSpace(rlim_t(1) << 30));
        const std::string name = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(result.err, TooLargeLine(sparse.fileName())) << name;
        // The peak has to stay under 150 MiB, a third of the file, which a run that held the file
        // in memory would exceed.
        EXPECT_LT(result.peakKiB, 150 * 1024) << name << ": the file was read";
    }
}

// Too little address space for the rows, the sort or the threads, wherever
// it runs out: one line and exit 1, never an abort; with enough, the rows.
TEST(CliMemoryLimits, RunningOutOfMemoryOnAnyThreadEndsInOneLine) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    TempTree tree;
    const QString list = MillionRows(tree);
    // The steps make memory run out at different stages of the work. Which limit is enough is left
    // open, since that depends on the machine.
    for (const rlim_t kiB : {rlim_t(500'000), rlim_t(650'000), rlim_t(800'000), rlim_t(1'200'000)}) {
        for (const QStringList& arguments : {QStringList{"sort", "--column", "title", "million.qbl"},
                                             QStringList{"export", "million.qbl"},
                                             QStringList{"search", "million.qbl", "Artist 1"}}) {
            const CliResult result = RunCliWithBytes(arguments, tree.Path(), AddressSpace(kiB * 1024));
            const std::string name = arguments.join(u' ').toStdString() + " in " + std::to_string(kiB) + " KiB";
            ASSERT_NE(result.exitCode, -1) << name << ": ended by a signal";
            if (result.exitCode == 0) continue;
            EXPECT_EQ(result.exitCode, 1) << name;
            // Both messages are accepted: the file may be refused up front, or memory may run out
            // later, which is reported under the command's name, as in "tunebarrow-cli sort: Out
            // of memory".
            const QByteArray outOfMemory = "tunebarrow-cli " + arguments.first().toUtf8() + ": Out of memory\n";
            EXPECT_TRUE(result.err == TooLargeLine(list) || result.err == outOfMemory) << name << ": " << result.err.toStdString();
        }
    }
}

// In a control group of 300 MB (cgroup v2, where this machine lets the test
// make one below its own): a playlist that cannot fit is refused, not
// killed by the kernel.
TEST(CliMemoryLimits, AControlGroupsLimitCounts) {
    QFile cgroupFile(QStringLiteral("/proc/self/cgroup"));
    QByteArray own;
    if (cgroupFile.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : cgroupFile.readAll().split('\n')) {
            // The cgroup v2 entry has the form "0::/some/group"; cutting three characters leaves
            // the path with its leading slash. Without such an entry the path stays empty and the
            // test is skipped.
            if (line.startsWith("0::")) own = line.mid(3);
        }
    }
    const QString mount = QStringLiteral("/sys/fs/cgroup");
    QFile controllers(mount + QString::fromUtf8(own) + QStringLiteral("/cgroup.controllers"));
    if (own.isEmpty() || !QFile::exists(mount + QStringLiteral("/cgroup.controllers")) ||
        !controllers.open(QIODevice::ReadOnly) || !controllers.readAll().contains("memory")) {
        GTEST_SKIP() << "no cgroup v2 with the memory controller for this process";
    }
    // The process id keeps test runs going on at the same time out of each other's group.
    const QString group = mount + QString::fromUtf8(own) + QStringLiteral("/tunebarrow-test-%1").arg(::getpid());
    if (!QDir().mkdir(group)) GTEST_SKIP() << "cannot make a control group below " << own.toStdString();
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        // QFile buffers the text, so a refusal by the kernel shows only at the flush.
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    };
    // This is 300 MiB in bytes. The 200 MiB file below would fit, but not the three times its size
    // that reading takes.
    if (!write(group + QStringLiteral("/memory.max"), "314572800")) {
        QDir().rmdir(group);
        GTEST_SKIP() << "the memory controller is not enabled for a group below " << own.toStdString();
    }
    TempTree tree;
    QFile sparse(tree.Abs(QStringLiteral("one line.qbl")));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(200) << 20));
    sparse.close();
    const QByteArray procs = QFile::encodeName(group + QStringLiteral("/cgroup.procs"));
    const CliResult result = RunCliWithBytes({"total", "one line.qbl"}, tree.Path(), [procs] {
        const int fd = ::open(procs.constData(), O_WRONLY);
        const QByteArray pid = QByteArray::number(::getpid());
        // The callback moves its own process into the group, so the limit already holds when the
        // program starts. Exit code 126 reports that the move failed, and the test turns it into a
        // skip.
        if (fd < 0 || ::write(fd, pid.constData(), pid.size()) != pid.size()) ::_exit(126);
        ::close(fd);
    });
    // A group can be removed only once no process is left in it, so this comes after the run; it
    // comes before the skip so that the group goes in that case too.
    QDir().rmdir(group);
    if (result.exitCode == 126) GTEST_SKIP() << "cannot move a process into " << group.toStdString();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, TooLargeLine(sparse.fileName()));
}

}  // namespace
