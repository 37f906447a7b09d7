#pragma once

#include "library/audio_file_types.h"
#include "library/find_files.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class SongStore;

// The options of the add-folder dialog that a run reads. The options
// `relativ` and the cancel flag are the store's (SongStore::FolderOptions),
// and so is the choice of formats (SongStore::Formats): under Classic the
// further types are not scanned, whether ticked or not.
struct TAddFolderSettings {
    QString location;         // ed_ort: the folder to scan
    bool subfolders = true;   // "Auch alle Unterverzeichnisse durchsuchen"
    bool onlyNew = true;      // "Nur hinzufügen wenn Datei noch nicht in Playlist enthalten"
    // The ticked type boxes, by name (library/audio_file_types.h); all at start.
    QStringList types = AudioFileTypeNames(TagFormats::More);
};

// What the dialog shows of a run.
struct TAddFolderProgress {
    int found = 0;         // "Gefundene Dateien:"
    int read = 0;          // "Gelesene Dateien:"
    int added = 0;         // "Hinzugefügte Dateien:", the rows really appended
    int position = 0;      // progress bar
    int maximum = 0;
};

// One run of the add-folder dialog: scans the location for audio files of
// the chosen types and appends them to the playlist, all of them in scan
// order or only those not in it yet, ordered by SortKey. The callback gets
// the counters before every entry the scan takes and every seventh file
// added; it may let the event loop run, where the dialog's cancel button sets
// the store's cancel flag, which the run checks before every entry it scans
// and every file it adds.
class TAddFolderRun {
public:
    using ProgressCallback = std::function<void(const TAddFolderProgress&)>;

    TAddFolderRun(SongStore& store, ProgressCallback progress);

    // Scans and adds; the main window is disabled meanwhile and the list
    // refreshed at the end. Returns the final counters.
    TAddFolderProgress Run(const TAddFolderSettings& settings);
    // The folders the last run could not list (the location among them).
    const QList<UnlistedFolder>& Unlisted() const { return unlisted_; }

private:
    QStringList Scan(const TAddFolderSettings& settings);
    void AddAll(const QStringList& found);
    void AddOnlyNew(QStringList found, const QSet<QString>& inPlaylist);
    void AddIfFile(const QString& path);
    void ShowRead(int handled);

    SongStore& store_;
    ProgressCallback progress_;
    TAddFolderProgress counters_;
    QList<UnlistedFolder> unlisted_;
};
