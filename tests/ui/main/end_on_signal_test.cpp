// The built program ended by a signal, as the session or `kill` ends it.
#include "support/file_access_watch.h"
#include "support/qt_printers.h"
#include "system/one_instance_func.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// It ends the way its window closes: the settings are written when the
// user asked for it, and the socket file goes; the handler is in place
// before the socket exists.
TEST(EndOnSignal, TermIntAndHupEndTheProgramAsClosingItsWindowDoes) {
    const struct {
        const char* name;
        int signalNumber;
        bool saveSettings;
    } cases[] = {
        {"SIGTERM, saving settings", SIGTERM, true},
        {"SIGINT, while starting", SIGINT, false},
        {"SIGHUP, while starting", SIGHUP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir programFolder;
        QTemporaryDir runtime;
        // Not the program's folder, whose files the window's file dialogs
        // would open at start.
        QTemporaryDir workingFolder;
        ASSERT_TRUE(programFolder.isValid() && runtime.isValid() && workingFolder.isValid());
        const QString programCopy = programFolder.filePath(QStringLiteral("tunebarrow"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TB_BIN_DIR "/tunebarrow"), programCopy));
        // Read at the first activation; its other keys are written on close.
        const QString settings = programFolder.filePath(QStringLiteral("songcrate.ini"));
        const QByteArray asked = c.saveSettings ? "[einstellungen]\r\nautosave=1\r\n" : "[einstellungen]\r\nautosave=0\r\n";
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(asked);
        }
        FileAccessWatch settingsRead(settings, IN_CLOSE_NOWRITE);
        ASSERT_TRUE(settingsRead.IsWatching());

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(workingFolder.path());
        program.start(programCopy, {});
        ASSERT_TRUE(program.waitForStarted(5000));
        const QString socket = OneInstanceFunc::ServerName(runtime.path(), programCopy);
        // The others end while the program is still starting.
        if (c.saveSettings) {
            ASSERT_TRUE(settingsRead.Wait(30000)) << "the main window came up and read its settings";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000));

        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), c.signalNumber), 0);
        ASSERT_TRUE(program.waitForFinished(30000)) << program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(socket));
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        if (c.saveSettings) {
            EXPECT_TRUE(written.contains("spalte_num=")) << written.toStdString();
        } else {
            EXPECT_EQ(written, asked);
        }
    }
}

}  // namespace
