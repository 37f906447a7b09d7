/*
 * Checks MemoryRoom against small copies of /proc and /sys built in a temporary folder. Each case
 * lists its files and the bytes expected; the loop writes them below a fresh root, passes that
 * root to MemoryRoom and compares. No case sees the machine's real memory or another case's files.
 */
#include "base/memory_room.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int64_t MiB = int64_t(1) << 20;
constexpr int64_t NoLimit = std::numeric_limits<int64_t>::max();

// A folder standing for "/": the files of /proc and /sys a case gives.
struct Case {
    const char* name;
    // Paths are relative to the root folder, without a leading slash, each with the whole contents
    // of its file.
    std::vector<std::pair<const char*, QByteArray>> files;
    int64_t room;
};

TEST(MemoryRoom, TheLeastOfFreeMemoryAndTheLimitsOfTheGroupAndItsParents) {
    // Available memory plus free swap is 2097152 + 1048576 kB, that is 2048 + 1024 = 3072 MiB. A
    // group changes the result only where it leaves less than this.
    const QByteArray meminfo = "MemTotal:       24678068 kB\nMemAvailable:    2097152 kB\nSwapFree:        1048576 kB\n";
    // A group's room is its limit less its usage: 2048 - 1536 = 512 MiB for the first v2 case,
    // 1024 - 768 = 256 MiB from the parent, 1024 - 256 = 768 MiB for v1. Usage of 200 against a
    // limit of 100 gives 0, not -100.
    const Case cases[] = {
        {"available memory and free swap", {{"proc/meminfo", meminfo}}, 3072 * MiB},
        {"nothing to ask", {}, NoLimit},
        {"v2: the group's limit", {{"proc/meminfo", meminfo}, {"proc/self/cgroup", "0::/user/app\n"},
                                   {"sys/fs/cgroup/cgroup.controllers", "memory"},
                                   {"sys/fs/cgroup/user/app/memory.max", "2147483648\n"},
                                   {"sys/fs/cgroup/user/app/memory.current", "1610612736\n"}}, 512 * MiB},
        {"v2: a parent's limit, the group's own is max", {{"proc/meminfo", meminfo}, {"proc/self/cgroup", "0::/user/app\n"},
                                   {"sys/fs/cgroup/cgroup.controllers", "memory"},
                                   {"sys/fs/cgroup/user/app/memory.max", "max\n"},
                                   {"sys/fs/cgroup/user/app/memory.current", "100\n"},
                                   {"sys/fs/cgroup/user/memory.max", "1073741824\n"},
                                   {"sys/fs/cgroup/user/memory.current", "805306368\n"}}, 256 * MiB},
        {"v2 beside v1 controllers, below cgroup/unified", {{"proc/meminfo", meminfo}, {"proc/self/cgroup", "1:cpu:/\n0::/app\n"},
                                   {"sys/fs/cgroup/unified/cgroup.controllers", "memory"},
                                   {"sys/fs/cgroup/unified/app/memory.max", "1073741824\n"},
                                   {"sys/fs/cgroup/unified/app/memory.current", "0\n"}}, 1024 * MiB},
        {"v1: the memory controller's limit", {{"proc/meminfo", meminfo}, {"proc/self/cgroup", "5:cpuacct,memory:/job\n3:cpu:/\n"},
                                   {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", "1073741824\n"},
                                   {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", "268435456\n"},
                                   {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}}, 768 * MiB},
        {"a group over its limit has no room", {{"proc/self/cgroup", "0::/app\n"},
                                   {"sys/fs/cgroup/cgroup.controllers", "memory"},
                                   {"sys/fs/cgroup/app/memory.max", "100\n"},
                                   {"sys/fs/cgroup/app/memory.current", "200\n"}}, 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (const auto& [path, contents] : c.files) {
            const QString file = root.filePath(QString::fromLatin1(path));
            // Opening a QFile for writing does not create folders, so the path down to the file
            // has to exist first.
            QDir().mkpath(QFileInfo(file).absolutePath());
            // Declared inside the loop: its destructor flushes and closes the file before
            // MemoryRoom reads it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size()) << c.name;
        }
        EXPECT_EQ(MemoryRoom(root.path()), c.room) << c.name;
    }
}

}  // namespace
