/*
 * Takes the program's path from the /proc/self/exe link, with Qt's own path as the fallback.
 */
#include "system/program_path.h"

#include "text/file_name_bytes.h"

#include <QCoreApplication>

#include <climits>
#include <unistd.h>

QString ProgramPath() {
    char bytes[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", bytes, sizeof bytes);
    // readlink cuts a long path without an error, so a full buffer counts as failure.
    if (length <= 0 || length == static_cast<ssize_t>(sizeof bytes)) return QCoreApplication::applicationFilePath();
    return FileNameBytes::Decode(QByteArrayView(bytes, length));
}
