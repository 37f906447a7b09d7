#include "base/memory_room.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int64_t NoLimit = std::numeric_limits<int64_t>::max();

QByteArray Contents(const QString& path) {
    QFile file(path);
    // Files of /proc and /sys report no size: read until they end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A number of bytes in the file; nothing (NoLimit) for "max" or no file.
int64_t BytesIn(const QString& path) {
    bool ok = false;
    const qlonglong value = Contents(path).trimmed().toLongLong(&ok);
    return ok && value >= 0 ? value : NoLimit;
}

int64_t Left(int64_t limit, int64_t used) {
    if (limit == NoLimit) return NoLimit;
    return used == NoLimit ? limit : std::max<int64_t>(0, limit - used);
}

// MemAvailable plus SwapFree of /proc/meminfo.
int64_t SystemRoom(const QString& root) {
    int64_t available = -1;
    int64_t swapFree = 0;
    for (const QByteArray& line : Contents(root + QStringLiteral("/proc/meminfo")).split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2) continue;
        const int64_t bytes = words[1].toLongLong() * 1024;
        if (words[0] == "MemAvailable:") available = bytes;
        if (words[0] == "SwapFree:") swapFree = bytes;
    }
    return available < 0 ? NoLimit : available + swapFree;
}

// The room below the limits of the process's group and the groups above it.
int64_t GroupRoom(const QString& root) {
    int64_t room = NoLimit;
    const QString groups = root + QStringLiteral("/sys/fs/cgroup");
    for (const QByteArray& line : Contents(root + QStringLiteral("/proc/self/cgroup")).split('\n')) {
        // "0::/path" (v2) or "4:memory:/path" (v1, maybe with more controllers).
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3) continue;
        const bool unified = fields[0] == "0" && fields[1].isEmpty();
        const bool memory = fields[1].split(',').contains("memory");
        if (!unified && !memory) continue;
        QString path = QString::fromUtf8(fields.mid(2).join(':'));
        const QString mount = unified ? groups : groups + QStringLiteral("/memory");
        // The unified tree may be mounted below cgroup/unified beside v1 controllers.
        const QString base = unified && !QFile::exists(mount + QStringLiteral("/cgroup.controllers")) &&
                                     QFile::exists(groups + QStringLiteral("/unified/cgroup.controllers"))
                                 ? groups + QStringLiteral("/unified")
                                 : mount;
        for (;;) {
            const QString folder = base + (path == u"/" ? QString() : path);
            room = std::min(room, unified ? Left(BytesIn(folder + QStringLiteral("/memory.max")),
                                                 BytesIn(folder + QStringLiteral("/memory.current")))
                                          : Left(BytesIn(folder + QStringLiteral("/memory.limit_in_bytes")),
                                                 BytesIn(folder + QStringLiteral("/memory.usage_in_bytes"))));
            if (path.isEmpty() || path == u"/") break;
            path.truncate(std::max<qsizetype>(path.lastIndexOf(u'/'), 1));
        }
    }
    return room;
}

// The room left below RLIMIT_AS and RLIMIT_DATA.
int64_t ProcessRoom() {
    int64_t room = NoLimit;
    // Pages: the whole mapping first, then its data (and stack) part.
    const QList<QByteArray> pages = Contents(QStringLiteral("/proc/self/statm")).split(' ');
    const int64_t pageSize = sysconf(_SC_PAGESIZE);
    const auto used = [&](qsizetype field) { return pages.size() > field ? pages[field].toLongLong() * pageSize : int64_t(0); };
    for (const auto& [resource, usedBytes] : {std::pair{RLIMIT_AS, used(0)}, std::pair{RLIMIT_DATA, used(5)}}) {
        struct rlimit limit {};
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
            room = std::min(room, Left(int64_t(std::min<rlim_t>(limit.rlim_cur, rlim_t(NoLimit - 1))), usedBytes));
        }
    }
    return room;
}

}  // namespace

int64_t MemoryRoom(const QString& root) {
    const int64_t room = std::min(SystemRoom(root), GroupRoom(root));
    return root.isEmpty() ? std::min(room, ProcessRoom()) : room;
}

bool MemoryCanHold(int64_t bytes) { return bytes <= MemoryRoom(); }
