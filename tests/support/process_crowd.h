#pragma once

#include "text/file_name_bytes.h"

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// How many starts the tests of many at once make: a launcher that starts
// the program once per file. Under the sanitizers too they take 2 s at most.
inline constexpr int ManyStartsAtOnce = 200;

// Many starts of one program at the same time, each with its stdout and
// stderr in files of its own: a QProcess apiece would hold three pipes each
// and use up this process's descriptors. Waiting runs the event loop, so
// this process can answer them meanwhile. Whoever still runs at the end is
// killed.
class ProcessCrowd {
public:
    ProcessCrowd(QString program, const QProcessEnvironment& environment, QString outputFolder)
        : program_(QFile::encodeName(program)), outputFolder_(std::move(outputFolder)) {
        for (const QString& entry : environment.toStringList()) environment_.push_back(entry.toLocal8Bit());
    }
    ~ProcessCrowd() {
        for (Member& member : members_) {
            if (member.ended) continue;
            ::kill(member.pid, SIGKILL);
            ::waitpid(member.pid, nullptr, 0);
        }
    }
    ProcessCrowd(const ProcessCrowd&) = delete;
    ProcessCrowd& operator=(const ProcessCrowd&) = delete;

    // Standard input from `input` when given, otherwise empty.
    bool Start(const QStringList& arguments, int input = -1) {
        const size_t index = members_.size();
        std::vector<QByteArray> argumentBytes{program_};
        for (const QString& argument : arguments) argumentBytes.push_back(FileNameBytes::Encode(argument));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        const QByteArray output = QFile::encodeName(FileOf(index, "out"));
        const QByteArray errors = QFile::encodeName(FileOf(index, "err"));
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int result = ::posix_spawn(&pid, program_.constData(), &actions, nullptr, Pointers(argumentBytes).data(), Pointers(environment_).data());
        posix_spawn_file_actions_destroy(&actions);
        if (result != 0) return false;
        members_.push_back({pid});
        return true;
    }

    size_t Size() const { return members_.size(); }
    size_t Ended() {
        Reap();
        size_t ended = 0;
        for (const Member& member : members_) ended += member.ended ? 1 : 0;
        return ended;
    }
    // Until at least `count` have ended.
    bool WaitUntilEnded(size_t count, int timeoutMs) {
        return QTest::qWaitFor([&] { return Ended() >= count; }, timeoutMs);
    }
    bool HasEnded(size_t index) {
        Reap();
        return members_[index].ended;
    }
    // The exit code, or -1 for one that a signal ended or that still runs.
    int ExitCode(size_t index) {
        const Member& member = members_[index];
        return HasEnded(index) && WIFEXITED(member.status) ? WEXITSTATUS(member.status) : -1;
    }
    QByteArray Output(size_t index) const { return Read(FileOf(index, "out")); }
    QByteArray Errors(size_t index) const { return Read(FileOf(index, "err")); }

private:
    struct Member {
        pid_t pid;
        bool ended = false;
        int status = 0;
    };

    void Reap() {
        for (Member& member : members_) {
            if (!member.ended && ::waitpid(member.pid, &member.status, WNOHANG) == member.pid) member.ended = true;
        }
    }
    QString FileOf(size_t index, const char* kind) const { return QStringLiteral("%1/%2.%3").arg(outputFolder_).arg(index).arg(QLatin1String(kind)); }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static std::vector<char*> Pointers(std::vector<QByteArray>& strings) {
        std::vector<char*> pointers;
        for (QByteArray& string : strings) pointers.push_back(string.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    QByteArray program_;
    QString outputFolder_;
    std::vector<QByteArray> environment_;
    std::vector<Member> members_;
};
