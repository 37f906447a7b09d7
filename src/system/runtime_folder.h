#pragma once

#include <QString>

// The folder for this user's sockets: $XDG_RUNTIME_DIR when it names one.
// Without it, a folder of this user's own in the temporary folder, named
// "runtime-" and the user's name as Qt's own fallback is, made 0700 when
// missing; as anyone may make that name first (to put a socket of his own in
// the way), it is refused when it is not a folder of this user's that only
// this user may enter.
struct RuntimeFolder {
    QString path;  // empty when refused
    // Why it was refused, naming the folder.
    QString problem;
};

RuntimeFolder FindRuntimeFolder();
