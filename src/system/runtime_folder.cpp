/*
 * Picks the folder for this user's sockets: the one the environment names, else one under the
 * temporary folder that OwnFolder makes or checks. A refusal comes back as an empty path with the
 * reason in `problem`.
 */
#include "system/runtime_folder.h"

#include "text/file_name_bytes.h"
#include "text/path_names.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString UserName() {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // The call also returns 0 when the user has no entry, with `found` null; the numeric id then
    // serves as the name.
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name[0] != '\0') {
        return FileNameBytes::Decode(found->pw_name);
    }
    return QString::number(::geteuid());
}

RuntimeFolder Refused(const QString& folder, const QString& reason) { return {{}, QStringLiteral("%1 %2").arg(folder, reason)}; }

// The folder itself, not a link that someone could point elsewhere.
RuntimeFolder OwnFolder(const QString& folder) {
    const QByteArray bytes = FileNameBytes::Encode(folder);
    // Making it without looking first leaves no gap between check and creation; a folder that
    // exists already has to pass the checks below.
    if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST) {
        return Refused(folder, QStringLiteral("cannot be made: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat status{};
    if (::lstat(bytes.constData(), &status) != 0) {
        return Refused(folder, QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (!S_ISDIR(status.st_mode)) return Refused(folder, QStringLiteral("is not a folder"));
    if (status.st_uid != ::geteuid()) return Refused(folder, QStringLiteral("belongs to another user"));
    // Any bit for group or others refuses it: 0700 passes, 0750 leaves 050 and is reported as mode
    // 0750.
    if ((status.st_mode & 077) != 0) {
        return Refused(folder, QStringLiteral("is open to other users (mode %1)").arg(status.st_mode & 07777, 4, 8, QChar(u'0')));
    }
    return {folder, {}};
}

}  // namespace

RuntimeFolder FindRuntimeFolder() {
    const QString runtime = FileNameBytes::Decode(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.startsWith(u'/') && QFileInfo(runtime).isDir()) return {runtime, {}};
    return OwnFolder(PathNames::WithTrailingDelimiter(QDir::tempPath()) + QStringLiteral("runtime-") + UserName());
}
