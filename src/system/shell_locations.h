#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where the desktop registrations go: per user under $XDG_DATA_HOME and
// $XDG_CONFIG_HOME (~/.local/share and ~/.config without them), for the
// administrator (effective user 0) system-wide, /usr/local/share and
// /etc/xdg.
struct ShellLocations {
    QString dataFolder;    // applications/, mime/, kio/servicemenus/, Thunar/sendto/, nautilus/scripts/
    QString configFolder;  // mimeapps.list
    bool perUser = true;   // file-manager scripts exist per user only

    static ShellLocations For(unsigned effectiveUser, const QProcessEnvironment& environment);
    static ShellLocations Current();
};
