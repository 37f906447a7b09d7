#pragma once

#include "tools/settings_record.h"

#include <QString>

#include <functional>

class PlaybackControl;
class QAction;
class PlaybackMenu;
class QTableView;
class QWidget;
class SearchMenu;
class SearchOptions;
class SettingsMenu;

// The main window's controls that the settings file keeps, copied into a
// SettingsRecord and back; what the values mean is the record's business.
struct SettingsControls {
    QWidget& window;
    QTableView& lv;
    PlaybackControl& playback;
    PlaybackMenu& playbackMenu;
    SearchMenu& search;
    SearchOptions& options;
    SettingsMenu& settings;
    QAction& listFollows;  // "Liste folgt der Wiedergabe"
    // Switches every window to a language, as the menu "Sprache" does.
    const std::function<void(const QString& code)> setLanguage;

    // The state of every control; for a maximized window the size and
    // position it has when restored.
    SettingsRecord Record() const;
    // Gives the controls what a load left in `record`, in the file's order,
    // and updates the status line as a click on it does. The search bar and
    // the panel change only when their keys were read, since hiding the bar
    // also leaves search mode.
    void Apply(const SettingsRecord& record, const SettingKeys& read) const;
};
