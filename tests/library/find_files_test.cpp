#include "library/find_files.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QStringList AudioExtensions = {".mp3", ".wav", ".ogg", ".wma"};

QStringList Relative(const TempTree& tree, const QStringList& paths) {
    QStringList relative;
    for (const QString& path : paths) relative << path.mid(tree.Path().size() + 1);
    return relative;
}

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

    QStringList flat{"kept"};
    WideFindFiles(flat, tree.Abs(QStringLiteral("top/")), {".wav"}, false);
    EXPECT_EQ(Relative(tree, flat.mid(1)), (QStringList{"top/a.wav"}));
    EXPECT_EQ(flat.first(), u"kept");
}

TEST(WideFindFiles, UnlistableOrMissingFoldersAddNothing) {
    TempTree tree;
    tree.Write(QStringLiteral("closed/a.mp3"));
    QFile::setPermissions(tree.Abs(QStringLiteral("closed")), {});
    QStringList found;
    WideFindFiles(found, tree.Abs(QStringLiteral("closed")), AudioExtensions, true);
    WideFindFiles(found, tree.Abs(QStringLiteral("missing")), AudioExtensions, true);
    WideFindFiles(found, QString(), AudioExtensions, false);
    QFile::setPermissions(tree.Abs(QStringLiteral("closed")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root can list anything; the point is that nothing crashes and no foreign files appear.
    for (const QString& path : found) EXPECT_TRUE(path.endsWith(u"closed/a.mp3")) << path.toStdString();
}

TEST(WideFindFiles, EntersAFolderReachedTwiceOnlyOnce) {
    TempTree tree;
    tree.Write(QStringLiteral("loop/a.mp3"));
    QFile::link(tree.Abs(QStringLiteral("loop")), tree.Abs(QStringLiteral("loop/again")));
    QStringList found;
    WideFindFiles(found, tree.Abs(QStringLiteral("loop")), AudioExtensions, true);
    EXPECT_EQ(Relative(tree, found), (QStringList{"loop/a.mp3"}));
}

}  // namespace
