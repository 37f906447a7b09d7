/*
 * Answers each question about a path from its file mode, where a failed stat counts as mode 0,
 * which matches no file type, so a missing path needs no case of its own.
 */
#include "text/file_status.h"

#include "text/file_name_bytes.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The mode of what the path names, 0 when there is nothing or it cannot be
// asked.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    if (::stat(FileNameBytes::Encode(path).constData(), &status) != 0) return 0;
    return status.st_mode;
}

}  // namespace

namespace FileStatus {

bool Exists(const QString& path) { return ModeOf(path) != 0; }

bool IsFile(const QString& path) { return S_ISREG(ModeOf(path)); }

bool IsFolder(const QString& path) { return S_ISDIR(ModeOf(path)); }

bool IsStream(const QString& path) {
    const mode_t mode = ModeOf(path);
    return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISSOCK(mode) || DescriptorNamed(path) >= 0;
}

int DescriptorNamed(const QString& path) {
    // At most nine digits, so toInt cannot overflow: 999999999 still fits an int.
    static const QRegularExpression descriptorName(QStringLiteral("^/(?:dev/fd|proc/self/fd)/(\\d{1,9})$"));
    int descriptor = -1;
    if (path == u"/dev/stdout") {
        descriptor = 1;
    } else if (path == u"/dev/stderr") {
        descriptor = 2;
    } else if (const QRegularExpressionMatch match = descriptorName.match(path); match.hasMatch()) {
        descriptor = match.captured(1).toInt();
    }
    // A name of the right form counts only while its descriptor is open: /dev/fd/7 gives 7, or -1
    // when F_GETFD fails on it.
    return descriptor >= 0 && ::fcntl(descriptor, F_GETFD) != -1 ? descriptor : -1;
}

}  // namespace FileStatus
