/*
 * Checks that output sent with -o to a pipe, a device or a descriptor equals what the same command
 * writes into a regular file. FileOutput produces that reference for each entry of Commands, and
 * the tests compare it with what ThroughPipe reads, what stdout received or what a redirected file
 * holds. They also check that the node keeps its type and that no sibling with an appended
 * extension appears. The last test holds the help text to the same rules.
 */
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// -o naming a named pipe, a device or a descriptor: the output goes into it
// as a stream, under that very name; the node stays what it was.
class CliOutputStreams : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are out of order, so sorting by artist has to swap them. The literal is split
        // after the byte order mark because B is a hexadecimal digit and would be taken into the
        // escape before it.
        tree.Write(QStringLiteral("list.qbl"), "\xEF\xBB\xBF" "B|Two|1:00||||||/m/b.mp3\r\nA|One|2:00||||||/m/a.mp3\r\n");
    }

    QByteArray Written(const QString& name) const {
        QFile file(tree.Abs(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static mode_t ModeOf(const QString& path) {
        // A path that cannot be examined gives 0, which is neither a pipe nor a device, so the
        // type checks fail for it.
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
    }

    // What the command writes into a named pipe, read on another thread.
    QByteArray ThroughPipe(const QStringList& arguments, CliResult* result) const {
        const QByteArray pipe = QFile::encodeName(tree.Abs(QStringLiteral("pipe")));
        QByteArray read;
        // The reader needs its own thread: opening a pipe for reading blocks until a writer opens
        // it, and the command in turn blocks until there is a reader.
        std::thread reader([&] {
            const int fd = ::open(pipe.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return;
            char buffer[4096];
            // The loop ends when read returns 0, which happens once the last writer has closed the
            // pipe.
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) read.append(buffer, got);
            ::close(fd);
        });
        *result = RunCli(arguments + QStringList{"-o", "pipe"}, tree.Path());
        // A command that never opened the pipe must not leave the reader waiting.
        if (const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) ::close(fd);
        // The thread appends to the buffer without a lock, so the buffer may be returned only
        // after the join.
        reader.join();
        return read;
    }

    TempTree tree;
};

const QStringList Commands[] = {
    {"sort", "--column", "artist", "list.qbl"},
    {"search", "list.qbl", ""},
    {"export", "list.qbl"},
    {"export", "--html", "list.qbl"},
    {"export-playlist", "--format", "xspf", "list.qbl"},
};

// What the command writes into a regular file, whose name gets no extension.
QByteArray FileOutput(const TempTree& tree, const QStringList& arguments) {
    // The name holds all three extensions that the commands might append, so one name serves every
    // command. Each call overwrites the file of the call before.
    const CliResult result = RunCli(arguments + QStringList{"-o", "out.qbl.txt.htm"}, tree.Path());
    QFile file(tree.Abs(QStringLiteral("out.qbl.txt.htm")));
    // The word "failed" keeps a failed reference run from matching a stream that stayed empty.
    return result.exitCode == 0 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("failed");
}

TEST_F(CliOutputStreams, ANamedPipeIsWrittenToAndStays) {
    // One pipe serves all commands in turn, so a command that replaced it with a regular file
    // would spoil the runs after it as well.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.Abs(QStringLiteral("pipe"))).constData(), 0600), 0);
    for (const QStringList& arguments : Commands) {
        const std::string name = arguments.join(u' ').toStdString();
        CliResult result{};
        const QByteArray read = ThroughPipe(arguments, &result);
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err.toStdString();
        EXPECT_EQ(read, FileOutput(tree, arguments)) << name;
        EXPECT_TRUE(S_ISFIFO(ModeOf(tree.Abs(QStringLiteral("pipe"))))) << name;
        for (const char* appended : {"pipe.qbl", "pipe.txt", "pipe.htm"}) {
            EXPECT_FALSE(QFile::exists(tree.Abs(QString::fromLatin1(appended)))) << name << " wrote " << appended;
        }
    }
}

TEST_F(CliOutputStreams, StandardOutputAndDevicesTakeTheOutput) {
    for (const QStringList& arguments : Commands) {
        const std::string name = arguments.join(u' ').toStdString();
        const QByteArray expected = FileOutput(tree, arguments);
        // These are three names for the same descriptor, number 1 of the program that is run.
        for (const char* stdoutName : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
            const CliResult result = RunCli(arguments + QStringList{"-o", QString::fromLatin1(stdoutName)}, tree.Path());
            EXPECT_EQ(result.exitCode, 0) << name << " " << stdoutName << ": " << result.err.toStdString();
            EXPECT_EQ(result.out, expected) << name << " " << stdoutName;
        }
        // stdout in a file: the output follows what was written to it before.
        const CliResult appended = RunCliWith(arguments + QStringList{"-o", "/dev/stdout"}, [] {
            // This writes through the descriptor that the command inherits, which leaves the file
            // position at 7. Output that started again at position 0, or truncated the file, would
            // lose the word "before".
            [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, "before\n", 7);
        }, tree.Abs(QStringLiteral("stdout.txt")), tree.Path());
        EXPECT_EQ(appended.exitCode, 0) << name << ": " << appended.err.toStdString();
        EXPECT_EQ(Written(QStringLiteral("stdout.txt")), "before\n" + expected) << name;

        const CliResult discarded = RunCli(arguments + QStringList{"-o", "/dev/null"}, tree.Path());
        EXPECT_EQ(discarded.exitCode, 0) << name << ": " << discarded.err.toStdString();
        // Writing a new file and renaming it over the target would leave a regular file here; the
        // device has to remain a character device.
        EXPECT_TRUE(S_ISCHR(ModeOf(QStringLiteral("/dev/null")))) << name;
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/null.qbl")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/stdout.qbl")));
}

TEST_F(CliOutputStreams, TheHelpOfOSaysWhenAnExtensionIsAppended) {
    // The help is wrapped: its words are compared.
    const auto help = [](const char* command) { return QString::fromUtf8(RunCli({command, "--help"}).out).simplified(); };
    const QString sort = help("sort");
    EXPECT_TRUE(sort.contains(u"\".qbl\" appended unless the name holds \".qbl\"")) << sort.toStdString();
    EXPECT_TRUE(sort.contains(u"/dev/stdout")) << sort.toStdString();
    const QString exported = help("export");
    EXPECT_TRUE(exported.contains(u"\".txt\" (--html: \".htm\") appended")) << exported.toStdString();
}

}  // namespace
