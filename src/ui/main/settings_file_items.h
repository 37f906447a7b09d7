#pragma once

#include "tools/settings_file.h"
#include "ui/main/settings_controls.h"

#include <QObject>

class SettingsMenu;
class SongStore;
class QWidget;

// The settings file of the main window: the items "Einstellungen jetzt
// speichern" and "Einstellungen jetzt laden", the load at the first
// activation and the save before closing. The file lies where the program
// folder says (library/settings_location.h), looked up at each use.
class SettingsFileItems : public QObject {
    Q_OBJECT
public:
    SettingsFileItems(SettingsControls controls, const SongStore& store, QWidget& window);

    // "Einstellungen jetzt speichern": false, with the message shown over
    // the window, when the file cannot be written.
    bool einstsaveClick();
    // "Einstellungen jetzt laden"; a file that does not exist loads nothing.
    void einstloadClick();
    // At the first activation: only when the file's "autoload" is true, the
    // mark of "Einstellungen automatisch laden" standing in for a missing one.
    void LoadAutomatically();
    // Before the window closes: saves when "Einstellungen automatisch
    // speichern" is checked. False when that failed; the window stays open.
    bool SaveBeforeClose();

private:
    using LoadFunction = std::optional<SettingKeys> (SettingsFile::*)(SettingsRecord&, QString*) const;
    void Load(LoadFunction load);
    SettingsFile File() const;

    SettingsControls controls_;
    const SongStore& store_;
    QWidget& window_;
};
