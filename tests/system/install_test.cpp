// make install, staged in a folder of the test's own with DESTDIR.
#include "support/qt_printers.h"
#include "system/desktop_entry.h"
#include "system/mpris_adaptors.h"
#include "system/mpris_service.h"
#include "system/shell_registration.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsWellFormedXml(const QByteArray& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) reader.readNext();
    return !reader.hasError();
}

// Installs the build below `stage` for `prefix`; the record goes to
// `record`. Empty when it worked, else what the install printed.
QString InstallStaged(const QString& stage, const QString& prefix, const QString& record) {
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage);
    environment.insert(QStringLiteral("TUNEBARROW_INSTALL_RECORD"), record);
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The component has a manifest of its own, so the build's
    // install_manifest.txt of a real install stays as it is.
    install.start(QStringLiteral(TB_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(TB_BIN_DIR "/.."), QStringLiteral("--prefix"),
                                                   prefix, QStringLiteral("--component"), QStringLiteral("tunebarrow")});
    if (!install.waitForFinished(60000)) return QStringLiteral("the install did not end");
    return install.exitCode() == 0 ? QString() : QString::fromLocal8Bit(install.readAll()) + QStringLiteral("(failed)");
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage_.isValid());
        const QString failure = InstallStaged(stage_.path(), QStringLiteral("/usr"), stage_.filePath(QStringLiteral("record.txt")));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
    QString Staged(const QString& path) const { return stage_.path() + path; }

    QTemporaryDir stage_;
};

TEST_F(Install, TheProgramsAndTheirDesktopFilesAreInstalled) {
    MprisService mpris(MprisActions{});
    const QString desktopEntry = mpris.findChild<MprisRootAdaptor*>()->DesktopEntry();
    const QString desktopFile = Staged(QStringLiteral("/usr/share/applications/") + desktopEntry + QStringLiteral(".desktop"));
    for (const QString& file : {Staged(QStringLiteral("/usr/bin/tunebarrow")), Staged(QStringLiteral("/usr/bin/tunebarrow-cli")), desktopFile,
                                Staged(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/tunebarrow.svg")),
                                Staged(QStringLiteral("/usr/share/mime/packages/tunebarrow.xml"))}) {
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }

    const QByteArray entry = Contents(desktopFile);
    const QString group = QStringLiteral("Desktop Entry");
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("Exec")), u"\"/usr/bin/tunebarrow\" %F") << "the installed program, not the staged one";
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("Icon")), u"tunebarrow");
    EXPECT_TRUE(DesktopEntry::Value(entry, group, QStringLiteral("MimeType"))->split(u';').contains(QString::fromLatin1(ShellRegistration::PlaylistMimeType)));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        EXPECT_EQ(QProcess::execute(validator, {desktopFile}), 0);
    }

    const QByteArray mime = Contents(Staged(QStringLiteral("/usr/share/mime/packages/tunebarrow.xml")));
    EXPECT_TRUE(IsWellFormedXml(mime));
    EXPECT_TRUE(mime.contains(QByteArray("<mime-type type=\"") + ShellRegistration::PlaylistMimeType + "\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.qbl\"/>"));
    const QByteArray icon = Contents(Staged(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/tunebarrow.svg")));
    EXPECT_TRUE(IsWellFormedXml(icon));
    EXPECT_TRUE(icon.contains("<svg"));
}

TEST_F(Install, TheInstalledProgramsStart) {
    QProcess cli;
    cli.start(Staged(QStringLiteral("/usr/bin/tunebarrow-cli")), {QStringLiteral("--help")});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0);

    // Up and running, the player listens for later starts.
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TUNEBARROW_AUDIO_SINK"), QStringLiteral("fakesink sync=true"));
    QProcess player;
    player.setProcessEnvironment(environment);
    player.setWorkingDirectory(home.path());
    player.start(Staged(QStringLiteral("/usr/bin/tunebarrow")));
    ASSERT_TRUE(player.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QDir(runtime.path()).entryList({QStringLiteral("tunebarrow-*")}, QDir::System).isEmpty(); }, 20000));
    EXPECT_EQ(player.state(), QProcess::Running) << player.readAllStandardError().toStdString();
    player.kill();
    player.waitForFinished(5000);
}

// The prefix goes into the entry's Exec and TryExec as the program's own
// registration writes a path: quoted and escaped, whatever it holds.
TEST(InstallPrefix, TheDesktopEntryQuotesThePrefixAsTheProgramDoes) {
    QTemporaryDir stage;
    const QString prefix = QStringLiteral("/opt/my \"odd\" 100% $HOME `x` dir");
    const QString failure = InstallStaged(stage.path(), prefix, stage.filePath(QStringLiteral("record.txt")));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QString desktopFile = stage.path() + prefix + QStringLiteral("/share/applications/tunebarrow.desktop");
    const QByteArray entry = Contents(desktopFile);
    const QString group = QStringLiteral("Desktop Entry");
    const QString program = prefix + QStringLiteral("/bin/tunebarrow");
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("Exec")), DesktopEntry::ExecValue(program));
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("TryExec")), program);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        EXPECT_EQ(QProcess::execute(validator, {desktopFile}), 0);
    }
}

}  // namespace
