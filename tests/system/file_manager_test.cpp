/*
 * Checks that showing a file, or its properties, calls the desktop's file manager over D-Bus, and
 * that the containing folder is opened as a URL when no file manager answers. Each test runs both
 * actions from one table on a private bus, with a fake service recording the D-Bus calls and a URL
 * handler catching what would otherwise open on the desktop.
 */
#include "support/private_bus.h"
#include "support/qt_printers.h"
#include "system/file_manager.h"
#include "text/file_uri.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A file manager on the test's bus, recording what it is asked.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList calls;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString&) { calls << QStringLiteral("ShowItems ") + uris.join(u' '); }
    void ShowItemProperties(const QStringList& uris, const QString&) { calls << QStringLiteral("ShowItemProperties ") + uris.join(u' '); }
};

// What QDesktopServices is asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name, so Open has to be a slot. The registration holds for the
    // whole process, hence its removal in the destructor.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public Q_SLOTS:
    void Open(const QUrl& url) { urls << url; }
};

using Action = void (*)(const QString&, QDBusConnection);

const struct {
    const char* method;
    Action action;
} actions[] = {
    {"ShowItems", FileManager::OpenContainingFolder},
    {"ShowItemProperties", FileManager::ShowFileProperties},
};

const QString Song = QStringLiteral("/music/the band/caf") + QChar(0xDCE4) + QStringLiteral(".mp3");

TEST(FileManager, TheFileManagerIsAskedForTheFile) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    QDBusConnection fileManagerSide = bus.Connect(QStringLiteral("filemanager"));
    FakeFileManager fileManager;
    // The object is registered before the service name, so whoever finds the name also finds the
    // object.
    ASSERT_TRUE(fileManagerSide.registerObject(QString::fromLatin1(FileManager::ObjectPath), &fileManager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(fileManagerSide.registerService(QString::fromLatin1(FileManager::ServiceName)));
    const OpenedUrls opened;

    for (const auto& action : actions) {
        fileManager.calls.clear();
        action.action(Song, bus.Connect(QStringLiteral("player")));
        // The fake lives in this same thread and gets its call only while events are processed,
        // which qWaitFor does.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fileManager.calls.isEmpty(); }, 10000)) << action.method;
        EXPECT_EQ(fileManager.calls, QStringList{QString::fromLatin1(action.method) + u' ' + QString::fromLatin1(FileUri::Of(Song))});
    }
    // A folder opened in addition could arrive late, so events run a little longer before the
    // check that none was.
    QTest::qWait(100);
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST(FileManager, WithoutAFileManagerTheFolderOpens) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    for (const auto& action : actions) {
        for (const bool withBus : {true, false}) {
            const OpenedUrls opened;
            // No connection was ever made under the name "no bus", so this one is not connected.
            // The other case has a working bus on which nobody owns the file manager's name.
            action.action(Song, withBus ? bus.Connect(QStringLiteral("player")) : QDBusConnection(QStringLiteral("no bus")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.urls.isEmpty(); }, 10000)) << action.method << (withBus ? " on a bus" : " without a bus");
            EXPECT_EQ(opened.urls, QList<QUrl>{FileUri::UrlOf(QStringLiteral("/music/the band"))}) << action.method;
        }
    }
}

}  // namespace

#include "file_manager_test.moc"
