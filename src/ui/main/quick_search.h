#pragma once

#include <QList>
#include <QObject>

#include <functional>

class PlaybackControl;
class QAction;
class QMenu;
class QWidget;
class SearchMenu;
class SongSearch;
class SongStore;

// The quick searches of the window's two popup menus: "Songs von diesem
// Interpreten.." and the seven others search the songs that share one value
// with the selected row (`pss0`..`pss7` in the list's popup) or with the
// song the player holds (`akp5`..`akp12` in the status line's popup). The
// search bar shows the value afterwards; the user's criteria stay.
class QuickSearchItems : public QObject {
    Q_OBJECT
public:
    QuickSearchItems(SongSearch& search, SongStore& store, const PlaybackControl& playback, SearchMenu& searchMenu, QWidget& window);

    // Appends pss0..pss7, which search with the selected row.
    void AddListItems(QMenu& popup, std::function<int()> selectedRow);
    // Appends akp5..akp12, which search with the song the player holds.
    void AddStatusItems(QMenu& akpopup);
    // Texts of the items in German or English.
    void sprache(bool german);
    // Every quick-search item of both popups.
    const QList<QAction*>& Items() const { return items_; }

    // Column 0..7 of a row of the shown list; 7 is the folder of its file.
    // Without a selected row (-1) nothing happens.
    void SongsSuchen(int column, int selectedRow);
    // The same with the values of the playing song's file, read anew.
    void AkSongsSuchen(int column);

private:
    void AddItems(QMenu& menu, const char* prefix, int firstNumber, const std::function<void(int column)>& run);
    void Search(int column, const QString& value);

    SongSearch& search_;
    SongStore& store_;
    const PlaybackControl& playback_;
    SearchMenu& searchMenu_;
    QWidget& window_;
    // pss0..pss7 and akp5..akp12, each eight in column order.
    QList<QAction*> items_;
};
