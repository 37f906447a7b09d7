/*
 * Sends the file manager an asynchronous D-Bus call about one file and opens the file's folder if
 * the call fails. Both public functions differ only in the method name they pass to Call.
 */
#include "system/file_manager.h"

#include "text/file_uri.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>

namespace FileManager {

namespace {

void OpenFolder(const QString& absolutePath) {
    // "/music/a.mp3" is cut at 6 to "/music". For "/a.mp3" the slash is at 0, and the minimum of 1
    // keeps the root "/".
    QDesktopServices::openUrl(FileUri::UrlOf(absolutePath.left(qMax<qsizetype>(absolutePath.lastIndexOf(u'/'), 1))));
}

void Call(const char* method, const QString& absolutePath, QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(ServiceName), QString::fromLatin1(ObjectPath), QString::fromLatin1(ServiceName),
                                                       QString::fromLatin1(method));
    // The methods take a list of URIs and a startup id, which is left empty.
    call << QStringList{QString::fromLatin1(FileUri::Of(absolutePath))} << QString();
    const QDBusPendingCall pending = bus.asyncCall(call);
    // Without a bus the call has failed already, and a watcher would not
    // tell.
    if (pending.isFinished()) {
        if (pending.isError()) OpenFolder(absolutePath);
        return;
    }
    // The watcher must outlive this function, so the application owns it until the answer arrives
    // and deleteLater removes it. The lambda holds its own copy of the path for the same reason.
    auto* watcher = new QDBusPendingCallWatcher(pending, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [absolutePath](QDBusPendingCallWatcher* finished) {
        if (finished->isError()) OpenFolder(absolutePath);
        finished->deleteLater();
    });
}

}  // namespace

void OpenContainingFolder(const QString& absolutePath, QDBusConnection bus) { Call("ShowItems", absolutePath, bus); }

void ShowFileProperties(const QString& absolutePath, QDBusConnection bus) { Call("ShowItemProperties", absolutePath, bus); }

}  // namespace FileManager
