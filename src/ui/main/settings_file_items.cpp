/*
 * Connects the two menu items for saving and loading settings with the settings file and the
 * window's controls. Saving writes a fresh record of the controls; both ways of loading share Load
 * and differ only in the SettingsFile method they hand to it. Errors are shown in a message over
 * the window.
 */
#include "ui/main/settings_file_items.h"

#include "library/settings_location.h"
#include "library/song_store.h"
#include "ui/common/error_message_box.h"
#include "ui/main/settings_menu.h"

#include <QAction>
#include <QWidget>

SettingsFileItems::SettingsFileItems(SettingsControls controls, const SongStore& store, QWidget& window)
    : QObject(&window), controls_(std::move(controls)), store_(store), window_(window) {
    connect(controls_.settings.einstsave, &QAction::triggered, this, &SettingsFileItems::einstsaveClick);
    connect(controls_.settings.einstload, &QAction::triggered, this, &SettingsFileItems::einstloadClick);
}

SettingsFile SettingsFileItems::File() const { return SettingsFile(SettingsFileName(store_.ProgramFolder())); }

bool SettingsFileItems::einstsaveClick() {
    QString error;
    if (File().Save(controls_.Record(), &error)) return true;
    ShowFileError(&window_, error);
    return false;
}

void SettingsFileItems::einstloadClick() { Load(&SettingsFile::Load); }

void SettingsFileItems::LoadAutomatically() { Load(&SettingsFile::LoadAutomatically); }

// The controls' own state stands in for every key the file lacks.
void SettingsFileItems::Load(LoadFunction load) {
    SettingsRecord record = controls_.Record();
    QString error;
    // An empty result with no error text means that nothing was loaded, and the controls stay
    // untouched without a message.
    if (const std::optional<SettingKeys> read = (File().*load)(record, &error)) {
        controls_.Apply(record, *read);
    } else if (!error.isEmpty()) {
        ShowFileError(&window_, error);
    }
}

// With the mark off, the right side is not evaluated: nothing is written and closing may go on.
bool SettingsFileItems::SaveBeforeClose() { return !controls_.settings.einstautosave->isChecked() || einstsaveClick(); }
