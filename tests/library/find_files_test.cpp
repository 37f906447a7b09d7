/*
 * Exercises WideFindFiles on small trees made for each test: the order of its results, folders it
 * cannot list, names that are not UTF-8, and a link that leads back to its own folder. The
 * function appends the paths to the caller's list and returns the folders it could not list, so
 * the tests check both. The permission checks run in a child process that has given up root,
 * because root could list the closed folder.
 */
#include "library/find_files.h"
#include "support/as_nobody.h"
#include "support/byte_named_files.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/file_status.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The order counts as well as the content: within a folder the results are grouped in this order,
// so z.mp3 comes before a.wav, and a.wav before c.Ogg.
const QStringList AudioExtensions = {".mp3", ".wav", ".ogg", ".wma"};

// Cuts the tree's path and the slash after it by length, so each path passed in must lie below the
// tree.
QStringList Relative(const TempTree& tree, const QStringList& paths) {
    QStringList relative;
    for (const QString& path : paths) relative << path.mid(tree.Path().size() + 1);
    return relative;
}

// The names mix cases on purpose: B.MP3 and c.Ogg must match the lower-case extensions. The hidden
// file counts as a match, readme.txt does not.
TEST(WideFindFiles, SubFoldersFirstThenFilesGroupedByExtension) {
    TempTree tree;
    for (const char* name : {"top/z.mp3", "top/a.wav", "top/B.MP3", "top/b.mp3", "top/c.Ogg", "top/readme.txt",
                             "top/sub2/x.wma", "top/Sub1/deep/y.mp3", "top/Sub1/w.wav", "top/.hidden.mp3"}) {
        tree.Write(QString::fromUtf8(name));
    }
    QStringList found;
    WideFindFiles(found, tree.Abs(QStringLiteral("top")), AudioExtensions, true);
    EXPECT_EQ(Relative(tree, found),
              (QStringList{"top/Sub1/deep/y.mp3", "top/Sub1/w.wav", "top/sub2/x.wma", "top/.hidden.mp3",
                           "top/B.MP3", "top/b.mp3", "top/z.mp3", "top/a.wav", "top/c.Ogg"}));

    // The list starts with an entry to show that the call appends and does not clear. The trailing
    // slash must not double in the result, and without recursion the two sub-folders add nothing.
    QStringList flat{"kept"};
    WideFindFiles(flat, tree.Abs(QStringLiteral("top/")), {".wav"}, false);
    EXPECT_EQ(Relative(tree, flat.mid(1)), (QStringList{"top/a.wav"}));
    EXPECT_EQ(flat.first(), u"kept");
}

// What a scan as a user whom permissions stop makes of folders it cannot
// list; empty when it reports them and goes on.
QString ScanOfUnlistableFolders() {
    TempTree tree;
    tree.Write(QStringLiteral("top/a.mp3"));
    tree.Write(QStringLiteral("top/closed/b.mp3"));
    tree.Write(QStringLiteral("top/open/c.mp3"));
    const QString closed = tree.Abs(QStringLiteral("top/closed"));
    // No permission bits at all, so that listing the folder fails for its owner too.
    QFile::setPermissions(closed, {});

    QString wrong;
    // Collects differences as text instead of using EXPECT, because this runs in a child process
    // whose outcome reaches the parent through its exit code.
    const auto expect = [&](const QList<UnlistedFolder>& unlisted, const QStringList& paths, const char* what) {
        QStringList got;
        for (const UnlistedFolder& folder : unlisted) got << folder.path + u' ' + folder.reason;
        if (got != paths) wrong += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(what), got.join(u'|'));
    };
    QStringList found;
    expect(WideFindFiles(found, tree.Abs(QStringLiteral("top")), AudioExtensions, true),
           {closed + QStringLiteral(" Permission denied")}, "sub-folder");
    if (Relative(tree, found) != QStringList({"top/open/c.mp3", "top/a.mp3"})) wrong += found.join(u'|') + u'\n';
    expect(WideFindFiles(found, tree.Abs(QStringLiteral("top/closed")), AudioExtensions, true),
           {closed + QStringLiteral(" Permission denied")}, "folder");
    expect(WideFindFiles(found, tree.Abs(QStringLiteral("missing")), AudioExtensions, true),
           {tree.Abs(QStringLiteral("missing")) + QStringLiteral(" No such file or directory")}, "missing");
    expect(WideFindFiles(found, tree.Abs(QStringLiteral("top/a.mp3")), AudioExtensions, true),
           {tree.Abs(QStringLiteral("top/a.mp3")) + QStringLiteral(" Not a directory")}, "file");
    // Without recursion a closed sub-folder is not asked.
    expect(WideFindFiles(found, tree.Abs(QStringLiteral("top")), AudioExtensions, false), {}, "flat");
    // The list is shared by all the calls: the first adds two paths, the three that fail add none,
    // and the flat scan adds top/a.mp3, which makes three.
    if (found.size() != 3) wrong += found.join(u'|') + u'\n';
    // Without the permissions back, a user other than root could not empty the folder when the
    // tree is cleaned up.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return wrong;
}

TEST(WideFindFiles, FoldersThatCannotBeListedAreReportedAndTheScanGoesOn) {
    // The threadsafe style runs the test program anew for the child, which is sounder than a bare
    // fork once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The change of user must stay in the child, or the tests that follow would lose their rights.
    // The empty pattern accepts whatever the child prints, so the exit code decides.
    EXPECT_EXIT(
        {
            BecomeNobodyIfRoot();
            const QString wrong = ScanOfUnlistableFolders();
            std::fputs(qPrintable(wrong), stderr);
            std::_Exit(wrong.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(WideFindFiles, FindsNamesThatAreNotUtf8) {
    ByteNamedTree tree;
    QList<QByteArray> inNameOrder = NamesNotUtf8;
    // Sorted by bytes, as the scan is expected to return them.
    std::sort(inNameOrder.begin(), inNameOrder.end());
    QStringList expected;
    for (const QByteArray& name : inNameOrder) {
        const QString folder = MakeByteNamedFolder(tree.Path(), name);
        expected << WriteByteNamed(folder, name + " - Song.mp3");
    }
    // A second loop, because the files of the top folder come after those of all its sub-folders.
    for (const QByteArray& name : inNameOrder) expected << WriteByteNamed(tree.Path(), name + " - Song.mp3");
    QStringList found;
    EXPECT_TRUE(WideFindFiles(found, tree.Path(), AudioExtensions, true).isEmpty());
    EXPECT_EQ(found, expected);
    // A path that merely looks right is not enough: it must still lead to the file, so the odd
    // bytes have to survive the way back to the system.
    for (const QString& path : found) EXPECT_TRUE(FileStatus::IsFile(path)) << path.toStdString();
}

TEST(WideFindFiles, EntersAFolderReachedTwiceOnlyOnce) {
    TempTree tree;
    tree.Write(QStringLiteral("loop/a.mp3"));
    // The link points to the folder that holds it. Followed blindly, it would give
    // loop/again/a.mp3, loop/again/again/a.mp3 and so on.
    QFile::link(tree.Abs(QStringLiteral("loop")), tree.Abs(QStringLiteral("loop/again")));
    QStringList found;
    WideFindFiles(found, tree.Abs(QStringLiteral("loop")), AudioExtensions, true);
    EXPECT_EQ(Relative(tree, found), (QStringList{"loop/a.mp3"}));
}

}  // namespace
