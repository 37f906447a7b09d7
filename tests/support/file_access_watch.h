#pragma once

#include <QFile>
#include <QString>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

// Waits for another process to open or read a file (inotify), the event a
// test can wait for where the process shows nothing else.
class FileAccessWatch {
public:
    // `events`: IN_OPEN, IN_CLOSE_NOWRITE, ...; the file must exist.
    FileAccessWatch(const QString& path, uint32_t events) : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (descriptor_ >= 0) watching_ = ::inotify_add_watch(descriptor_, QFile::encodeName(path).constData(), events) >= 0;
    }
    ~FileAccessWatch() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileAccessWatch(const FileAccessWatch&) = delete;
    FileAccessWatch& operator=(const FileAccessWatch&) = delete;

    bool IsWatching() const { return watching_; }
    // Until one of the events has happened since the watch began.
    bool Wait(int timeoutMs) {
        return watching_ && QTest::qWaitFor(
                                [this] {
                                    alignas(inotify_event) char buffer[4096];
                                    return ::read(descriptor_, buffer, sizeof buffer) > 0;
                                },
                                timeoutMs);
    }

private:
    int descriptor_;
    bool watching_ = false;
};
