#include "text/file_status.h"

#include "text/file_name_bytes.h"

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

}  // namespace FileStatus
