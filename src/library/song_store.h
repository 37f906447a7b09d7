#pragma once

#include "library/found_list.h"
#include "library/row_ranges.h"
#include "library/song.h"
#include "library/song_rows.h"
#include "tags/more_formats.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class SongStoreEvents;
class SongStoreView;
class TAudioInfo;

// State of an add-folder run that the add-folder dialog binds to.
struct AddFolderOptions {
    bool relativ = false;  // "Dateipfad relativ zum Programmpfad (wenn möglich)": store paths relative to the program folder
    bool cancelled = false;
};

// The playlist store: every song the program knows, the search result, and
// the operations every source of files ends in.
class SongStore {
public:
    // `events`, when given, hears of the store's changes and outlives it.
    explicit SongStore(SongStoreEvents* events = nullptr);
    // FoundList refers to SongList by row number.
    SongStore(const SongStore&) = delete;
    SongStore& operator=(const SongStore&) = delete;

    TWideSongArray SongList;       // the playlist, in the order added or sorted into
    TFoundList FoundList{SongList};  // the rows the last search found
    bool SearchMode = false;   // FoundList, not SongList, is the shown list
    int CurrentIndex = 0;      // row of the shown list that playback or a row action last took
    bool StatusShowsSong = false;  // the status line shows the current song instead of the count
    QString LoadedSuffix;      // follows the count in the status line: " Dateien geladen" / " Files Loaded"
    // Folders of every playlist loaded so far, each with a trailing "/", in
    // load order, duplicates kept.
    QStringList FileSources;
    AddFolderOptions FolderOptions;
    // "Weitere Formate": which readers every tag read of the store, and of
    // the window over it, uses, and whether folder scans take the further
    // types. Classic is exactly the four formats of old.
    TagFormats Formats = TagFormats::More;

    void SetView(SongStoreView* view) { view_ = view; }
    SongStoreEvents* Events() const { return events_; }
    const QString& ProgramFolder() const { return programFolder_; }
    void SetProgramFolder(const QString& folder);

    SongRows ShownList() const { return SearchMode ? FoundList.Rows() : SongRows(SongList); }
    // Puts the shown list into `order` (row j becomes row order[j] of before).
    void ApplyShownOrder(const std::vector<uint32_t>& order);

    // Appends the row of one file's values, read with Formats; `relative`
    // stores the path relative to the program folder where it lies below it.
    void AddFile(const QString& path, bool relative);
    // The row AddFile appends for values a reader delivered.
    void AddFileFromInfo(const TAudioInfo& info, const QString& path, bool relative);
    // Appends a finished row.
    void AppendSong(TWideSong song);
    // Appends `count` empty rows and returns the first, for rows whose play
    // time is `seconds` that the caller moves there before the list is read.
    TWideSong* AppendEmptyRows(size_t count, int64_t seconds);
    // Drops the rows from `rows` on (a read that failed half-way).
    void TruncateSongList(size_t rows);
    // Appends every audio file of the folder tree (a folder dropped on the
    // list), with FolderOptions, then RefreshList.
    void AddFolder(const QString& folder);
    // Removes the selected rows of the shown list ("Markierten Titel
    // Löschen"); CurrentIndex becomes the first of them. Ranges may come in
    // any order and overlap; rows outside the list are ignored.
    void LVDeleteSelected(const RowRanges& selected);
    void Clear();
    void ShowAll();
    void HideAll();
    // Gives the view the shown list's length and the status line the count text.
    void RefreshList();
    // Sets the view's count to 0 and then to the length of the shown list.
    void ResetViewCount();
    // Count text of the status line: count + LoadedSuffix + " " + total time.
    QString CountText() const;
    // The same for `count` rows, followed by the total of `seconds` (none: empty).
    QString CountTextOf(size_t count, std::optional<int64_t> seconds) const;
    // Play time of SongList and of FoundList in seconds, kept up to date as
    // rows are added, deleted and cleared, so the count text takes no pass
    // over the rows. Code that fills FoundList itself hands its time over.
    int64_t SongListSeconds() const { return songListSeconds_; }
    int64_t ShownListSeconds() const { return SearchMode ? foundListSeconds_ : songListSeconds_; }
    void SetFoundListSeconds(int64_t seconds) { foundListSeconds_ = seconds; }

    // For work on a worker thread that builds a new SongList in a store of
    // its own (see library/store_job.h): makes this store's SongList a copy
    // of `other`'s to append to ...
    void CopySongListFrom(const SongStore& other);
    // ... and, on the GUI thread, swaps SongList and its play time between
    // the two stores in one step. The other's list starts with this one's
    // rows, so FoundList's row numbers stay valid.
    void SwapSongList(SongStore& other);
    // The existing file a stored path names: below the program folder first,
    // then below the folders of all loaded playlists, the last match winning;
    // the stored path itself when none holds it.
    QString DateiFinden(const QString& name) const;
    // Both lists and the search state as they were, for taking the user's
    // last change back ("Rückgängig").
    struct ListState {
        // SongList; or, with `removedAt`, only the rows a deletion took
        // from the places it names.
        TWideSongArray songList;
        std::optional<RowRanges> removedAt;
        TFoundList::State foundList;
        int64_t songListSeconds = 0;
        int64_t foundListSeconds = 0;
        bool searchMode = false;
        int currentIndex = 0;
    };
    // A copy, whose rows share their texts with the list's: 56 bytes a row
    // and a reference counted each.
    ListState CopyListState() const;
    // LVDeleteSelected and Clear, giving the state before with the rows
    // they take instead of a copy of SongList; found rows that are numbers
    // into SongList are copied, 4 bytes each. On two cores, Del of half of
    // a million rows stalled 47-83 ms with a copy, 12-19 ms so
    // (window_actions_bench).
    ListState DeleteSelectedForUndo(const RowRanges& selected);
    ListState ClearForUndo();
    // Puts a copied state back in one step, with one reset of the view's
    // count; the lists it replaces are freed in the background.
    void RestoreListState(ListState state);
    // Counts the changes of SongList and FoundList made through this store,
    // so that a kept state can tell whether the list changed since.
    uint64_t ListChanges() const { return listChanges_; }
    // Command-line arguments (already absolute), each followed by RefreshList:
    // playlists (".qbl") are read, folders and files added. Returns the
    // message of each playlist that could not be read.
    QStringList AddArguments(const QStringList& arguments);
    // Playlists by their extension, exact case: 'x.QBL' is added as a file.
    static bool IsPlaylistArgument(const QString& argument);
    // An argument that is no playlist: a folder, or a name that names
    // nothing, is added as a folder tree, any other name as a file.
    void AddFileOrFolderArgument(const QString& argument);
    // Takes LoadedSuffix from the current language; other codes change nothing.
    void ApplyLanguage();
    void SetStatusText(const QString& text);
    void AppendLogLine(const QString& line);
    // Disables the window while a folder tree is added, and enables it again.
    void SetBusy(bool busy);

    static QString NoFilesLoadedText();

private:
    void ChangingSongList();
    // Everything of ListState but SongList's rows.
    ListState StateBesidesSongList() const;
    // With `taken`, the removed rows go there instead of being freed.
    // Returns the removed rows' places, joined.
    RowRanges DeleteSelected(const RowRanges& selected, TWideSongArray* taken);
    // Clear; returns the rows SongList held.
    TWideSongArray ClearTakingRows();

    SongStoreEvents* const events_;
    SongStoreView* view_ = nullptr;
    QString programFolder_;
    int64_t songListSeconds_ = 0;
    int64_t foundListSeconds_ = 0;
    uint64_t listChanges_ = 0;
};
