#pragma once

#include "tools/settings_record.h"

#include <QString>

#include <optional>

// The settings file "songcrate.ini": saves a SettingsRecord and loads one,
// key by key, leaving what the file does not hold as it was.
class SettingsFile {
public:
    explicit SettingsFile(QString fileName) : fileName_(std::move(fileName)) {}
    const QString& FileName() const { return fileName_; }

    // Reads every key in the file's order into `settings` and returns the
    // keys it read; a key that is missing or whose value cannot be read
    // leaves its setting alone. Booleans are whole numbers (other than 0 is
    // true), integers decimal. Nullopt when nothing was loaded: the file
    // does not exist, or it cannot be read and `error` names it.
    std::optional<SettingKeys> Load(SettingsRecord& settings, QString* error = nullptr) const;
    // The load at the first activation of the main window: only when the
    // file exists and its "autoload" is true, `settings.autoload` standing
    // in for a missing one. Nullopt when nothing was loaded, as for Load.
    std::optional<SettingKeys> LoadAutomatically(SettingsRecord& settings, QString* error = nullptr) const;
    // Writes every setting in the file's order into the file, keeping its
    // other sections, keys and lines; a maximized window keeps the stored
    // size and position. Creates the file and its folder. False with
    // "Unable to write to " and the path.
    bool Save(const SettingsRecord& settings, QString* error) const;

private:
    QString fileName_;
};
