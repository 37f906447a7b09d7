// make uninstall and make configure, run on build folders of the test's own.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that is missing or can't be opened gives an empty array, just as an empty file does.
// Comparing the result with non-empty text therefore also checks that the file still exists.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The default mode truncates an existing file, while QIODevice::Append keeps its bytes. A failed
// ASSERT_TRUE returns from this helper only, so the calling test is marked failed but runs on.
void WriteFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(mode) && file.write(bytes) == bytes.size()) << path.toStdString();
}

struct MakeResult {
    int exitCode;
    QString err;
};

MakeResult Make(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess make;
    make.setProcessEnvironment(environment);
    make.start(QStringLiteral("make"), QStringList{QStringLiteral("-s"), QStringLiteral("-C"), QStringLiteral(TB_SOURCE_DIR)} + arguments);
    // waitForFinished is also false when make could not be started. The -1 would satisfy a test
    // that only expects a nonzero exit code, so such tests check the error text as well.
    if (!make.waitForFinished(120000)) return {-1, QStringLiteral("make did not end")};
    return {make.exitCode(), QString::fromLocal8Bit(make.readAllStandardError())};
}

// A staged install (DESTDIR) of the build into `stage` for a prefix that
// stands for the real system, with its record in a build folder of the test.
class Uninstall : public ::testing::Test {
protected:
    void SetUp() override {
        prefix = system.filePath(QStringLiteral("usr"));
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), stage.path());
        // The variables go into a copy of the environment given to the child process, so the
        // test's own environment stays unchanged.
        environment.insert(QStringLiteral("TUNEBARROW_INSTALL_RECORD"), Record());
        install.setProcessEnvironment(environment);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(TB_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(TB_BIN_DIR "/.."), QStringLiteral("--prefix"),
                                                       prefix, QStringLiteral("--component"), QStringLiteral("tunebarrow")});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-made install.
        ASSERT_TRUE(install.waitForFinished(60000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
        ASSERT_TRUE(QFile::exists(Record()));
    }

    QString Record() const { return build.filePath(QStringLiteral("install_record.txt")); }
    // The prefix is an absolute path, so plain joining works: stage /tmp/a and prefix /tmp/b/usr
    // give /tmp/a/tmp/b/usr/bin/tunebarrow for "/bin/tunebarrow".
    QString Staged(const QString& path) const { return stage.path() + prefix + path; }
    QString Real(const QString& path) const { return prefix + path; }
    MakeResult UninstallWith(const QString& destdir = {}) const {
        QStringList arguments{QStringLiteral("uninstall"), QStringLiteral("BUILD_DIR=") + build.path()};
        if (!destdir.isEmpty()) arguments << QStringLiteral("DESTDIR=") + destdir;
        return Make(arguments);
    }

    // Each test gets a new fixture object and so four new folders, which are deleted with it.
    QTemporaryDir build, stage, system, elsewhere;
    QString prefix;
};

TEST_F(Uninstall, RemovesOnlyTheUnchangedFilesItInstalledWhereItInstalledThem) {
    // The real system holds the program already, not from this build.
    const QString realProgram = Real(QStringLiteral("/bin/tunebarrow"));
    WriteFile(realProgram, "installed by another build");
    // A line in the manifest and one in the record that this install never wrote.
    const QString foreign = elsewhere.filePath(QStringLiteral("passwd"));
    WriteFile(foreign, "root:x:0:0\n");
    WriteFile(build.filePath(QStringLiteral("install_manifest.txt")), (foreign + u'\n').toUtf8());
    // The sum is the file's true one, so a check for changed content would let it be removed. Only
    // its place outside the install can keep it.
    const QByteArray sum = QCryptographicHash::hash(Contents(foreign), QCryptographicHash::Sha256).toHex();
    // Append matters here: the default mode would wipe the lines the install wrote, and the
    // uninstall would then have none of its own files to remove.
    WriteFile(Record(), "file\t" + sum + '\t' + foreign.toUtf8() + '\n', QIODevice::Append);
    // A file changed since the install.
    const QString icon = Staged(QStringLiteral("/share/icons/hicolor/scalable/apps/tunebarrow.svg"));
    WriteFile(icon, "<svg/>");

    // This refused run has to come before the plain one, which takes the record away.
    const MakeResult wrongStage = UninstallWith(elsewhere.path());
    EXPECT_NE(wrongStage.exitCode, 0);
    EXPECT_TRUE(wrongStage.err.contains(QStringLiteral("nothing removed"))) << wrongStage.err.toStdString();
    EXPECT_TRUE(QFile::exists(Staged(QStringLiteral("/bin/tunebarrow"))));

    // A plain uninstall after the staged install.
    const MakeResult run = UninstallWith();
    // Files that are kept are reported on the error output but do not make the run fail.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* removed : {"/bin/tunebarrow", "/bin/tunebarrow-cli", "/share/applications/" TUNEBARROW_APP_ID ".desktop",
                                "/share/mime/packages/tunebarrow.xml"}) {
        EXPECT_FALSE(QFile::exists(Staged(QString::fromLatin1(removed)))) << removed;
    }
    EXPECT_EQ(Contents(realProgram), "installed by another build");
    EXPECT_EQ(Contents(foreign), "root:x:0:0\n");
    EXPECT_EQ(Contents(icon), "<svg/>");
    EXPECT_TRUE(run.err.contains(QStringLiteral("kept ") + icon + QStringLiteral(": changed since it was installed"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("kept ") + foreign + QStringLiteral(": not below"))) << run.err.toStdString();
    // The record goes even though two of the files it lists were kept, which is why the next run
    // finds nothing installed.
    EXPECT_FALSE(QFile::exists(Record()));

    const MakeResult again = UninstallWith();
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.err.contains(QStringLiteral("nothing was installed"))) << again.err.toStdString();
}

// make install runs make's configure step first: on a build folder of
// another type it must not switch it to RelWithDebInfo (and rebuild all).
TEST(MakeConfigure, AnExistingBuildFolderKeepsItsBuildType) {
    QTemporaryDir build;
    QProcess configure;
    configure.start(QStringLiteral(TB_CMAKE_COMMAND), {QStringLiteral("-S"), QStringLiteral(TB_SOURCE_DIR), QStringLiteral("-B"), build.path(),
                                                     QStringLiteral("-G"), QStringLiteral("Ninja"), QStringLiteral("-DCMAKE_BUILD_TYPE=Release")});
    ASSERT_TRUE(configure.waitForFinished(120000));
    ASSERT_EQ(configure.exitCode(), 0) << configure.readAllStandardError().toStdString();
    // setup (the packages) counts as done: -o.
    const MakeResult run = Make({QStringLiteral("-o"), QStringLiteral("setup"), QStringLiteral("configure"), QStringLiteral("BUILD_DIR=") + build.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The line breaks on both sides make this match the whole cache line, not a longer value that
    // starts with Release. An unreadable cache gives an empty array and fails too.
    EXPECT_TRUE(Contents(build.filePath(QStringLiteral("CMakeCache.txt"))).contains("\nCMAKE_BUILD_TYPE:STRING=Release\n"));
}

}  // namespace
