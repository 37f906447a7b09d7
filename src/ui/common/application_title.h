#pragma once

#include <QString>

// The program's title: the caption of its message boxes.
inline const QString ApplicationTitle = QStringLiteral("QVR Media Tunebarrow");

// Names the running application. It sets no display name: Qt would append
// one to every window title the desktop shows, and the windows' titles are
// to read exactly as the program sets them.
void NameApplication();
