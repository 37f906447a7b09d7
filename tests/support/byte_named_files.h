#pragma once

#include "text/file_name_bytes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <ftw.h>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// Names that are not UTF-8: a Latin-1 letter, a byte no UTF-8 holds, and an
// encoded surrogate (each of its three bytes is invalid).
inline const QList<QByteArray> NamesNotUtf8 = {"caf\xE9", "bad\xFF", "lone\xED\xA0\x80surr"};

// Files and folders named by the system's bytes: QFile and QDir would create
// the lossy UTF-8 form of such a name instead.
inline QString ByteNamedPath(const QString& folder, const QByteArray& name) {
    return folder + u'/' + FileNameBytes::Decode(name);
}

// Returns the file's path, or nothing when it could not be written.
inline QString WriteByteNamed(const QString& folder, const QByteArray& name, const QByteArray& contents = {}) {
    const QString path = ByteNamedPath(folder, name);
    const int fd = ::open(FileNameBytes::Encode(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {};
    const bool written = ::write(fd, contents.constData(), contents.size()) == contents.size();
    return ::close(fd) == 0 && written ? path : QString();
}

inline QString MakeByteNamedFolder(const QString& folder, const QByteArray& name) {
    const QString path = ByteNamedPath(folder, name);
    ::mkdir(FileNameBytes::Encode(path).constData(), 0755);
    return path;
}

// A temporary folder that removes what it holds by the entries' bytes
// (QTemporaryDir cannot remove an entry whose name is not UTF-8).
class ByteNamedTree {
public:
    ~ByteNamedTree() {
        ::nftw(FileNameBytes::Encode(Path()).constData(),
               [](const char* path, const struct stat*, int, FTW*) { return std::remove(path); }, 16, FTW_DEPTH | FTW_PHYS);
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
