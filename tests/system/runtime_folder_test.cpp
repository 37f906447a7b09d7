/*
 * Tests how the folder for sockets and locks is chosen. A usable XDG_RUNTIME_DIR is taken
 * unchanged; otherwise a folder named after the user in the temporary folder is made, or accepted
 * if it belongs to this user and is private. Each case prepares that name in a fresh temporary
 * folder, asks for the runtime folder, and then looks at the path, the problem text and the mode
 * left behind.
 */
#include "support/qt_printers.h"
#include "support/scoped_environment.h"
#include "system/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat() does not follow links, so for a link this is the mode of the link itself. The mask keeps
// the sticky bit, which 01777 needs. A name that does not exist gives 0.
mode_t ModeOf(const QString& path) {
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Follows the naming rule of the tested code: the login name, or the user id as a number when the
// user has no passwd record.
QString PrivateFolderIn(const QString& temp) {
    const passwd* user = ::getpwuid(::geteuid());
    return temp + QStringLiteral("/runtime-") + (user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid()));
}

TEST(RuntimeFolder, TheSystemsFolderIsTakenAsItIs) {
    QTemporaryDir runtime;
    const ScopedEnvironment xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const RuntimeFolder folder = FindRuntimeFolder();
    EXPECT_EQ(folder.path, runtime.path());
    EXPECT_TRUE(folder.problem.isEmpty());
}

// Without $XDG_RUNTIME_DIR (or with one that names no folder) the folder is
// this user's own in the temporary folder; someone else may have made that
// name first.
TEST(RuntimeFolder, WithoutTheSystemsFolderOnlyAPrivateFolderOfThisUsersIsTaken) {
    const struct {
        const char* name;
        const char* xdgRuntimeDir;  // null: not set
        // Gets the path that will be looked for and puts something there, or nothing; false means
        // the case could not be set up.
        std::function<bool(const QString& folder)> prepare;
        const char16_t* problem;  // after the folder's name; null: taken
        mode_t mode;              // the folder's mode afterwards; 0: not checked
    } cases[] = {
        {"missing: made", nullptr, [](const QString&) { return true; }, nullptr, 0700},
        {"a relative runtime folder counts as none", "relative/folder", [](const QString&) { return true; }, nullptr, 0700},
        {"this user's, private", nullptr, [](const QString& folder) { return ::mkdir(QFile::encodeName(folder), 0700) == 0; }, nullptr, 0700},
        {"this user's, open to others", nullptr,
         [](const QString& folder) { return ::mkdir(QFile::encodeName(folder), 0700) == 0 && ::chmod(QFile::encodeName(folder), 0755) == 0; },
         u" is open to other users (mode 0755)", 0755},
        {"this user's, others may write", nullptr,
         [](const QString& folder) { return ::mkdir(QFile::encodeName(folder), 0700) == 0 && ::chmod(QFile::encodeName(folder), 01777) == 0; },
         u" is open to other users (mode 1777)", 01777},
        {"a link to a private folder", nullptr,
         [](const QString& folder) {
             // The target itself would be acceptable, so the refusal can only come from the link.
             return QDir().mkpath(folder + QStringLiteral("-real")) && ::chmod(QFile::encodeName(folder + QStringLiteral("-real")), 0700) == 0 &&
                    QFile::link(folder + QStringLiteral("-real"), folder);
         },
         u" is not a folder", 0777},
        {"a file", nullptr, [](const QString& folder) { return QFile(folder).open(QIODevice::WriteOnly); }, u" is not a folder", 0},
        {"another user's", nullptr,
         [](const QString& folder) {
             // Without root the folder cannot be given away. It is made all the same, so that the
             // preparation succeeds and the loop gets as far as the skip.
             if (::geteuid() != 0) return ::mkdir(QFile::encodeName(folder), 0700) == 0;
             return ::mkdir(QFile::encodeName(folder), 0700) == 0 && ::chown(QFile::encodeName(folder), 65534, 65534) == 0;
         },
         u" belongs to another user", 0700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder in each round keeps the name free of what the round before has put there.
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const ScopedEnvironment tmpdir("TMPDIR", QFile::encodeName(temp.path()));
        const ScopedEnvironment xdg("XDG_RUNTIME_DIR", c.xdgRuntimeDir ? QByteArray(c.xdgRuntimeDir) : QByteArray());
        const QString expected = PrivateFolderIn(temp.path());
        ASSERT_TRUE(c.prepare(expected));
        // GTEST_SKIP leaves the whole test and not just this round, so this case has to stay last
        // in the table.
        if (std::u16string_view(c.problem ? c.problem : u"") == u" belongs to another user" && ::geteuid() != 0) {
            GTEST_SKIP() << "needs root to give a folder to another user";
        }

        const RuntimeFolder folder = FindRuntimeFolder();
        if (c.problem) {
            EXPECT_TRUE(folder.path.isEmpty());
            EXPECT_EQ(folder.problem, expected + QString::fromUtf16(c.problem));
        } else {
            EXPECT_EQ(folder.path, expected);
            EXPECT_EQ(folder.problem, QString());
        }
        // Shows that a refused folder is not repaired: one found with mode 0755 still has 0755
        // afterwards.
        if (c.mode != 0) {
            EXPECT_EQ(ModeOf(expected), c.mode) << "the folder is left as it was";
        }
    }
}

}  // namespace
