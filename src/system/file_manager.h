#pragma once

#include <QDBusConnection>
#include <QString>

// The file manager's own views of a file, asked over D-Bus of whichever
// file manager offers org.freedesktop.FileManager1 (started by the bus when
// it can be). When none answers, the file's folder is opened through
// QDesktopServices instead. Both return at once; the answer is waited for
// in the event loop.
namespace FileManager {

inline constexpr const char* ServiceName = "org.freedesktop.FileManager1";
inline constexpr const char* ObjectPath = "/org/freedesktop/FileManager1";

// The folder of `absolutePath` with the file selected (ShowItems).
void OpenContainingFolder(const QString& absolutePath, QDBusConnection bus = QDBusConnection::sessionBus());
// The file's properties dialog (ShowItemProperties).
void ShowFileProperties(const QString& absolutePath, QDBusConnection bus = QDBusConnection::sessionBus());

}  // namespace FileManager
