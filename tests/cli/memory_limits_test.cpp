#include "support/temp_tree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Limited {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    long peakKiB = 0;  // the largest resident size the command reached
    QByteArray err;
};

// Runs tunebarrow-cli in `folder` with stdout thrown away, after `setUp` in
// the child; waits for that very child, so its peak size is its own.
Limited RunLimited(const QStringList& arguments, const QString& folder, const std::function<void()>& setUp) {
    QList<QByteArray> bytes{QByteArrayLiteral(TB_BIN_DIR "/tunebarrow-cli")};
    for (const QString& argument : arguments) bytes << QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& argument : bytes) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray errFile = QFile::encodeName(folder + QStringLiteral("/err.txt"));
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open("/dev/null", O_WRONLY);
        const int err = ::open(errFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(where.constData()) != 0) ::_exit(127);
        setUp();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Limited result;
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return result;
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.peakKiB = usage.ru_maxrss;
    QFile err(folder + QStringLiteral("/err.txt"));
    if (err.open(QIODevice::ReadOnly)) result.err = err.readAll();
    return result;
}

std::function<void()> AddressSpace(rlim_t bytes) {
    return [bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    };
}

QByteArray TooLargeLine(const QString& file) {
    return QStringLiteral("Cannot read file \"%1\". Too large to be held in memory\n").arg(file).toUtf8();
}

// A playlist of 1,000,000 rows, about 100 MB.
QString MillionRows(const TempTree& tree) {
    QFile file(tree.Abs(QStringLiteral("million.qbl")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray chunk;
    chunk.reserve(2 << 20);
    for (int row = 0; row < 1'000'000; ++row) {
        char line[160];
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
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(450) << 20));
    sparse.close();
    for (const QStringList& arguments : {QStringList{"total", "one line.qbl"}, QStringList{"sort", "--column", "1", "one line.qbl"}}) {
        const Limited result = RunLimited(arguments, tree.Path(), AddressSpace(rlim_t(1) << 30));
        const std::string name = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 1) << name << ", signal " << result.signal;
        EXPECT_EQ(result.err, TooLargeLine(sparse.fileName())) << name;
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
    for (const rlim_t kiB : {rlim_t(500'000), rlim_t(650'000), rlim_t(800'000), rlim_t(1'200'000)}) {
        for (const QStringList& arguments : {QStringList{"sort", "--column", "title", "million.qbl"},
                                             QStringList{"export", "million.qbl"},
                                             QStringList{"search", "million.qbl", "Artist 1"}}) {
            const Limited result = RunLimited(arguments, tree.Path(), AddressSpace(kiB * 1024));
            const std::string name = arguments.join(u' ').toStdString() + " in " + std::to_string(kiB) + " KiB";
            ASSERT_TRUE(result.exited) << name << ": signal " << result.signal;
            if (result.exitCode == 0) continue;
            EXPECT_EQ(result.exitCode, 1) << name;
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
            if (line.startsWith("0::")) own = line.mid(3);
        }
    }
    const QString mount = QStringLiteral("/sys/fs/cgroup");
    QFile controllers(mount + QString::fromUtf8(own) + QStringLiteral("/cgroup.controllers"));
    if (own.isEmpty() || !QFile::exists(mount + QStringLiteral("/cgroup.controllers")) ||
        !controllers.open(QIODevice::ReadOnly) || !controllers.readAll().contains("memory")) {
        GTEST_SKIP() << "no cgroup v2 with the memory controller for this process";
    }
    const QString group = mount + QString::fromUtf8(own) + QStringLiteral("/tunebarrow-test-%1").arg(::getpid());
    if (!QDir().mkdir(group)) GTEST_SKIP() << "cannot make a control group below " << own.toStdString();
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    };
    if (!write(group + QStringLiteral("/memory.max"), "314572800")) {
        QDir().rmdir(group);
        GTEST_SKIP() << "the memory controller is not enabled for a group below " << own.toStdString();
    }
    TempTree tree;
    QFile sparse(tree.Abs(QStringLiteral("one line.qbl")));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(200) << 20));
    sparse.close();
    const QByteArray procs = QFile::encodeName(group + QStringLiteral("/cgroup.procs"));
    const Limited result = RunLimited({"total", "one line.qbl"}, tree.Path(), [procs] {
        const int fd = ::open(procs.constData(), O_WRONLY);
        const QByteArray pid = QByteArray::number(::getpid());
        if (fd < 0 || ::write(fd, pid.constData(), pid.size()) != pid.size()) ::_exit(126);
        ::close(fd);
    });
    QDir().rmdir(group);
    if (result.exitCode == 126) GTEST_SKIP() << "cannot move a process into " << group.toStdString();
    EXPECT_EQ(result.exitCode, 1) << "signal " << result.signal;
    EXPECT_EQ(result.err, TooLargeLine(sparse.fileName()));
}

}  // namespace
