#pragma once

#include "library/song_store.h"
#include "library/song_store_view.h"
#include "output/output_settings.h"

#include <QMainWindow>

class PlayerPanel;
class PlaylistMenu;
class QLabel;
class QTableView;
class SongTableModel;

// The main window: the playlist view over the store and the status line.
class Tprog : public QMainWindow, public SongStoreView {
    Q_OBJECT
public:
    explicit Tprog(QWidget* parent = nullptr);
    ~Tprog() override;

    SongStore& Store() { return store_; }
    OutputSettings& Output() { return output_; }
    PlayerPanel& Player() { return *player_; }
    // Arguments of a start (files, folders, playlists), in order; relative ones are
    // taken against the working directory.
    void HandleCommandLine(const QStringList& arguments);
    // Applies the current language to every text of the window.
    void sprache();

    void SetRowCount(int count) override;
    void SetStatusText(const QString& text) override;
    void SetBusy(bool busy) override;

private:
    SongStore store_;
    OutputSettings output_;
    SongTableModel* model_ = nullptr;
    QTableView* lv_ = nullptr;
    QLabel* status_ = nullptr;
    PlayerPanel* player_ = nullptr;
    PlaylistMenu* playlistMenu_ = nullptr;
};
