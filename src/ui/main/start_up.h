#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>

class SongStore;
class Tprog;
class Tstartfenster;

// What happens when the main window first comes on screen (the command line,
// or the playlists that lie beside the program, and the check for a small
// desktop) and each time it becomes the active window.
class StartUp : public QObject {
    Q_OBJECT
public:
    // `desktopSize` tells the size of the desktop, all screens together;
    // tests give their own.
    StartUp(Tprog& prog, Tstartfenster& startfenster, SongStore& store, std::function<QSize()> desktopSize = &DesktopSize);

    // The desktop of all screens together, as the primary screen tells it.
    static QSize DesktopSize();

    // The command line after the program's own name.
    QStringList Arguments;

    // The main window's Tag: 0 while it waits to be maximized because the
    // desktop is too small for it, 1 otherwise.
    int Tag = 1;
    bool FirstActivation = true;

Q_SIGNALS:
    // The first activation: the settings file is loaded when it asks for
    // that ("autoload").
    void AutoloadSettings();

private:
    void MainWindowShown();
    void MainWindowActivated();

    Tprog& prog_;
    Tstartfenster& startfenster_;
    SongStore& store_;
    const std::function<QSize()> desktopSize_;
    bool shown_ = false;
};
