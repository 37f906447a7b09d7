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

// A file that cannot be opened gives empty bytes, so a missing file shows up as a failed check of
// its contents.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// atEnd() turns true at the end of the document and also at the first error, so the loop ends for
// broken text too. Empty text counts as an error. Only the syntax is checked, not a schema.
bool IsWellFormedXml(const QByteArray& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) reader.readNext();
    return !reader.hasError();
}

// Stages the component below `stage` as installed into `prefix`.
void StageInstall(const QString& stage, const QString& prefix) {
    // The ASSERT macros return from the function they stand in, which is why this one returns void
    // and reports through GoogleTest alone.
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR before the absolute install paths: with the prefix /usr, the player lands
    // in <stage>/usr/bin, while the installed files still speak of /usr.
    environment.insert(QStringLiteral("DESTDIR"), stage);
    // The record of the install, beside the stage's root.
    environment.insert(QStringLiteral("TUNEBARROW_INSTALL_RECORD"), stage + QStringLiteral("/install_record.txt"));
    install.setProcessEnvironment(environment);
    // With both channels merged, the message of the exit code check below also shows what CMake
    // wrote to stderr.
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The component has a manifest of its own, so the build's
    // install_manifest.txt of a real install stays as it is.
    install.start(QStringLiteral(TB_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(TB_BIN_DIR "/.."), QStringLiteral("--prefix"), prefix,
                                                   QStringLiteral("--component"), QStringLiteral("tunebarrow")});
    // False on a timeout and also when CMake could not be started; the exit code means something
    // only after this.
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
}

// GoogleTest makes a new fixture for each test, so each one gets an install of its own, deleted
// along with stage_. If SetUp fails fatally, the test body does not run.
class Install : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage_.isValid());
        StageInstall(stage_.path(), QStringLiteral("/usr"));
    }
    // Joined as plain text because the paths start with a slash, and QTemporaryDir::filePath takes
    // no absolute paths.
    QString Staged(const QString& path) const { return stage_.path() + path; }

    QTemporaryDir stage_;
};

TEST_F(Install, TheProgramsAndTheirDesktopFilesAreInstalled) {
    MprisService mpris(MprisActions{});
    // The name is taken from what the player tells the desktop over MPRIS, so the test fails when
    // the installed file is called something else. No bus is needed to ask the adaptor directly.
    const QString desktopEntry = mpris.findChild<MprisRootAdaptor*>()->DesktopEntry();
    const QString desktopFile = Staged(QStringLiteral("/usr/share/applications/") + desktopEntry + QStringLiteral(".desktop"));
    for (const QString& file : {Staged(QStringLiteral("/usr/bin/tunebarrow")), Staged(QStringLiteral("/usr/bin/tunebarrow-cli")),
                                Staged(QStringLiteral("/usr/libexec/tunebarrow/tunebarrow-picture")), desktopFile,
                                Staged(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/tunebarrow.svg")),
                                Staged(QStringLiteral("/usr/share/mime/packages/tunebarrow.xml")),
                                Staged(QStringLiteral("/usr/share/man/man1/tunebarrow.1.gz")), Staged(QStringLiteral("/usr/share/man/man1/tunebarrow-cli.1.gz")),
                                Staged(QStringLiteral("/usr/share/bash-completion/completions/tunebarrow-cli"))}) {
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }

    const QByteArray entry = Contents(desktopFile);
    const QString group = QStringLiteral("Desktop Entry");
    // Installed with the system's programs, the entry finds the player on the PATH.
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("Exec")), u"tunebarrow %F");
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("TryExec")), u"tunebarrow");
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("Icon")), u"tunebarrow");
    EXPECT_EQ(DesktopEntry::Value(entry, group, QStringLiteral("Categories")), u"AudioVideo;Audio;Player;");
    // Split so that a type has to match a whole entry: in the joined text, "audio/mp4" would also
    // be found inside "audio/mp4a-latm". A closing semicolon merely adds an empty item.
    const QStringList types = DesktopEntry::Value(entry, group, QStringLiteral("MimeType"))->split(u';');
    for (const char* type : {ShellRegistration::PlaylistMimeType, "audio/mpeg", "audio/ogg", "audio/x-ms-wma", "audio/x-wav", "audio/flac", "audio/x-opus+ogg",
                             "audio/mp4", "audio/x-aiff"}) {
        EXPECT_TRUE(types.contains(QString::fromLatin1(type))) << type;
    }
    // Only the presence of these keys is checked, so their wording and the German translation can
    // change freely.
    for (const QString& key : {QStringLiteral("GenericName"), QStringLiteral("GenericName[de]"), QStringLiteral("Keywords"), QStringLiteral("Keywords[de]")}) {
        EXPECT_TRUE(DesktopEntry::Value(entry, group, key)) << key.toStdString();
    }
    // execute() returns the tool's exit code, or -2 when it cannot be started, so this test also
    // fails where the validator is not installed.
    EXPECT_EQ(QProcess::execute(QStringLiteral("desktop-file-validate"), {desktopFile}), 0);

    const QString metainfo = Staged(QStringLiteral("/usr/share/metainfo/") + desktopEntry + QStringLiteral(".metainfo.xml"));
    // With --no-net the result does not depend on web addresses being reachable.
    EXPECT_EQ(QProcess::execute(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo}), 0);
    // The launchable entry is what links the software centre's description to the desktop file
    // checked above.
    EXPECT_TRUE(Contents(metainfo).contains("<launchable type=\"desktop-id\">" + desktopEntry.toUtf8() + ".desktop</launchable>"));

    const QByteArray mime = Contents(Staged(QStringLiteral("/usr/share/mime/packages/tunebarrow.xml")));
    EXPECT_TRUE(IsWellFormedXml(mime));
    // The type defined here has to be the one the desktop entry lists, or playlists would not be
    // matched with the player.
    EXPECT_TRUE(mime.contains(QByteArray("<mime-type type=\"") + ShellRegistration::PlaylistMimeType + "\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.qbl\"/>"));
    const QByteArray icon = Contents(Staged(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/tunebarrow.svg")));
    EXPECT_TRUE(IsWellFormedXml(icon));
    // Being well-formed would hold for other XML as well, so the root element is looked for too.
    EXPECT_TRUE(icon.contains("<svg"));
}

// Outside the system folders the entry names the program by its path,
// quoted and escaped as the program's own registration writes it, whatever
// the prefix holds.
TEST(InstallElsewhere, TheDesktopEntryNamesTheProgramByItsPathOutsideTheSystemFolders) {
    // The second prefix holds characters that are special in an Exec value: the percent sign
    // starts a field code such as %F, and the space, quotes, dollar sign and backticks need
    // quoting. QProcess passes it on without a shell, so it reaches CMake unchanged.
    for (const QString& prefix : {QStringLiteral("/opt/tunebarrow"), QStringLiteral("/opt/my \"odd\" 100% $HOME `x` dir")}) {
        QTemporaryDir stage;
        StageInstall(stage.path(), prefix);
        const QString desktopFile = stage.path() + prefix + QStringLiteral("/share/applications/" TUNEBARROW_APP_ID ".desktop");
        const QByteArray entry = Contents(desktopFile);
        const QString program = prefix + QStringLiteral("/bin/tunebarrow");
        EXPECT_EQ(DesktopEntry::Value(entry, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")), DesktopEntry::ExecValue(program));
        // TryExec holds a bare path, without the quotes and the %F of Exec.
        EXPECT_EQ(DesktopEntry::Value(entry, QStringLiteral("Desktop Entry"), QStringLiteral("TryExec")), program);
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // The comparisons above stand on their own, so a missing validator just leaves out this
        // extra check.
        if (!validator.isEmpty()) {
            EXPECT_EQ(QProcess::execute(validator, {desktopFile}), 0) << prefix.toStdString();
        }
    }
    // The loop compares the installed entry with ExecValue itself; this fixed text pins down what
    // ExecValue has to give.
    EXPECT_EQ(DesktopEntry::ExecValue(QStringLiteral("/opt/tunebarrow/bin/tunebarrow")), u"\"/opt/tunebarrow/bin/tunebarrow\" %F");
}

TEST_F(Install, TheInstalledProgramsStart) {
    QProcess cli;
    cli.start(Staged(QStringLiteral("/usr/bin/tunebarrow-cli")), {QStringLiteral("--help")});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0);

    // The installed command line finds the installed picture helper.
    QTemporaryDir pictures;
    QFile text(pictures.filePath(QStringLiteral("in.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("a line\r\n");
    // Closing writes out the buffered text before the other process reads the file.
    text.close();
    // The same QProcess can start again because the ASSERT above made sure its first run has
    // ended.
    cli.start(Staged(QStringLiteral("/usr/bin/tunebarrow-cli")),
              {QStringLiteral("convert"), text.fileName(), pictures.filePath(QStringLiteral("out.gif"))});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // The two GIF signatures, GIF87a and GIF89a, both begin this way.
    EXPECT_TRUE(Contents(pictures.filePath(QStringLiteral("out.gif"))).startsWith("GIF8"));

    // Up and running, the player listens for later starts.
    QTemporaryDir home;
    // A fresh runtime folder keeps the player from meeting one that already runs, and a socket
    // found there can only come from this start.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // GStreamer's fakesink discards the sound, and sync=true makes it keep to the clock, so no
    // sound device is needed.
    environment.insert(QStringLiteral("TUNEBARROW_AUDIO_SINK"), QStringLiteral("fakesink sync=true"));
    QProcess player;
    player.setProcessEnvironment(environment);
    player.setWorkingDirectory(home.path());
    player.start(Staged(QStringLiteral("/usr/bin/tunebarrow")));
    ASSERT_TRUE(player.waitForStarted(10000));
    // Sockets are listed only with QDir::System. The wait ends as soon as one appears, and 20 s is
    // the limit for a slow start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QDir(runtime.path()).entryList({QStringLiteral("tunebarrow-*")}, QDir::System).isEmpty(); }, 20000));
    // The socket's file could outlast a player that has crashed, so the process itself is checked
    // too.
    EXPECT_EQ(player.state(), QProcess::Running) << player.readAllStandardError().toStdString();
    player.kill();
    // Waits for the end of the player before its home and runtime folders are deleted.
    player.waitForFinished(5000);
}

}  // namespace
