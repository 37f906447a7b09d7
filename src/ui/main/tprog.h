#pragma once

#include "library/song_store_view.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>

class FileMenu;
class FirstPaint;
class HelpMenu;
class ListActions;
class ListCare;
class ListPopup;
class ListUndo;
class OutputSettings;
class PlaybackControl;
class PlaybackMenu;
class PlayerPanel;
class PlayingRow;
class PlaylistMenu;
class QAction;
class QMenu;
class QuickSearchItems;
class SearchMenu;
class SearchOptions;
class SettingsFileItems;
class SettingsMenu;
class SongListMenu;
class SongListView;
class SongSearch;
class SongStore;
class SongTableModel;
class StatusPopup;
class StoreJob;
class StoreJobRunner;
class TColumnSort;

// The main window: the playlist view `lv` over the store, the bottom panel
// with the player and the status line, and the menu bar. It shows the store
// and hands media keys and its closing to playback.
class Tprog : public QMainWindow, public SongStoreView {
    Q_OBJECT
public:
    Tprog(SongStore& store, SongSearch& search, SearchOptions& searchOptions, PlaybackControl& playback, const OutputSettings& output,
          TColumnSort& columnSort, QWidget* parent = nullptr);

    PlayerPanel& Player() { return *player_; }
    // Long store work, one job at a time (library/store_job.h).
    StoreJobRunner& StoreJobs() { return *jobs_; }
    void RunStoreJob(std::unique_ptr<StoreJob> job);
    // Sets the mark of "Suche", shows the search bar and puts the focus into
    // the search word (the options window closed).
    void ShowSearchBar();
    FileMenu& File() { return *fileMenu_; }
    SongListMenu& SongListItems() { return *songListMenu_; }
    SettingsMenu& Settings() { return *settingsMenu_; }
    // The settings file: its items, the load at the first activation.
    SettingsFileItems& SavedSettings() { return *settingsFile_; }
    HelpMenu& Help() { return *helpMenu_; }
    // "Playlist Laden" and "Ordner Hinzufügen", as the start window offers them.
    void RunLoadPlaylist();
    void RunAddFolder();
    // Arguments of a start (files, folders, playlists), in order; relative ones are
    // taken against the working directory. Playlists are read in the
    // background, once the window has been painted.
    void HandleCommandLine(const QStringList& arguments);
    // A file the desktop opened: added once store work is done, and played.
    void AddAndPlay(const QString& path);
    // Applies the current language to every text of the window; codes other
    // than "de" and "en" change nothing.
    void sprache();

    void SetRowCount(int count) override;
    void SetStatusText(const QString& text) override;
    void SetBusy(bool busy) override;
    void AppendLogLine(const QString& line) override;

Q_SIGNALS:
    // "Fehlermeldungen..": show the error log.
    void m_fehlerClick();
    // "Suchoptionen (in neuem Fenster)": show the options window.
    void Suchoptionen1Click();
    // "Letzte Stücke Anzeigen..": show the recent songs.
    void mw5Click();
    // "Infos über aktuellen Song..": the file information of the current song.
    void mw6Click();
    // "Informationen über Datei anzeigen" of the list (the first selected
    // row) and of the bottom panel (the player's song).
    void p3Click(int selectedRow);
    void akp1Click();
    // "Ordner durchsuchen.." or "Ordner Hinzufügen": open the add-folder dialog.
    void AddFolderWanted();
    // "Weitere Formate" was switched; the store's Formats hold the new choice.
    void FormatsChanged();
    // "Deutsch" or "English" was chosen ("de" or "en"), or a loaded
    // settings file named another language than the current one.
    void LanguageChosen(const QString& code);
    // The window came on screen, or became the active window.
    void Shown();
    void Activated();
    // The window has closed; the player is released.
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QMenu* AddMenu(const char* name);
    void BuildMenuBar();
    void Run(const std::function<void()>& command);
    bool HandleMediaKey(int key);
    // A later start's command line: its entries after the program's path,
    // as the command line of a start; then the window comes to the front.
    void OneInstanceNewInstance(QObject* Sender, uint32_t ProcessId, const QStringList& Params, bool& Allow);
    void ForceForegroundWindow();

    SongStore& store_;
    PlaybackControl& playback_;
    const OutputSettings& output_;
    SongTableModel* model_ = nullptr;
    SongListView* lv = nullptr;        // the playlist
    PlayerPanel* player_ = nullptr;    // the bottom panel
    QMenu* popup = nullptr;            // popup menu of the playlist
    QMenu* mdatei = nullptr;           // "Datei"
    QMenu* mwiedergabe = nullptr;      // "Wiedergabe"
    QMenu* mp0 = nullptr;              // "Playlist"
    QMenu* Suche1 = nullptr;           // "Suche"
    QMenu* Einstellungen1 = nullptr;   // "Einstellungen"
    QMenu* Info1 = nullptr;            // "Hilfe und Info"
    FileMenu* fileMenu_ = nullptr;
    PlaybackMenu* playbackMenu_ = nullptr;
    PlaylistMenu* playlistMenu_ = nullptr;
    StoreJobRunner* jobs_ = nullptr;
    FirstPaint* firstPaint_ = nullptr;
    SearchMenu* searchMenu_ = nullptr;
    QuickSearchItems* quickSearch_ = nullptr;
    ListPopup* listPopup_ = nullptr;
    StatusPopup* statusPopup_ = nullptr;
    SongListMenu* songListMenu_ = nullptr;
    ListActions* listActions_ = nullptr;
    ListUndo* listUndo_ = nullptr;
    ListCare* listCare_ = nullptr;
    PlayingRow* playingRow_ = nullptr;
    SettingsMenu* settingsMenu_ = nullptr;
    SettingsFileItems* settingsFile_ = nullptr;
    HelpMenu* helpMenu_ = nullptr;
};
