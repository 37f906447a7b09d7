#pragma once

#include <QString>

// Where the settings file "songcrate.ini" lives: in the program folder when
// the file is there or the folder may be written (a portable install),
// otherwise in the user's configuration folder,
// $XDG_CONFIG_HOME/tunebarrow/ (~/.config/tunebarrow/ when the variable is
// unset, empty or not absolute). The folder is made when the file is saved.
QString SettingsFileName(const QString& programFolder);
