#pragma once

#include <QObject>

class PlaybackControl;
class QAction;
class QWidget;
class SongListView;
class SongStore;
class StoreJobRunner;

// The items that hand a song's file to the desktop: to the clipboard, to
// the file manager (its folder, its properties), and the files of the
// clipboard into the list. The list's items act on the selected rows, each
// path resolved with DateiFinden; the bottom panel's on the player's song,
// and only while the player holds one.
class FileActions : public QObject {
    Q_OBJECT
public:
    struct Items {
        QAction& p_copyfile;
        QAction& mp10;
        QAction& mp11;
        QAction& p5;
        QAction& p6;
        QAction& akp2;
        QAction& akp3;
        QAction& akp4;
    };

    FileActions(SongStore& store, SongListView& lv, StoreJobRunner& jobs, const PlaybackControl& playback, const Items& items,
                QWidget& window);

    // The selected rows' files in row order: one only when it exists,
    // several all.
    void p_copyfileClick();
    // The clipboard's files, folders and playlists, as a drop adds them.
    void mp11Click();
    void p5Click();
    void p6Click();
    void akp2Click();
    void akp3Click();
    void akp4Click();

private:
    // The first selected row becomes CurrentIndex; its resolved path, empty
    // without a selected row or when that file does not exist.
    QString FirstSelectedFile();
    // The player's song when it is an existing file, else empty.
    QString PlayingFile() const;

    SongStore& store_;
    SongListView& lv_;
    StoreJobRunner& jobs_;
    const PlaybackControl& playback_;
    QWidget& window_;
};
