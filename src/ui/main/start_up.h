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
    StartUp(Tprog& prog, Tstartfenster& startfenster, SongStore& store);

    // The command line after the program's own name.
    QStringList Arguments;
    // Size of the desktop, all screens together; tests give their own.
    std::function<QSize()> DesktopSize;
    // Loads the settings file at the first activation, when it asks for
    // that ("autoload"); empty until settings can be loaded.
    std::function<void()> AutoloadSettings;

    // The main window's Tag: 0 while it waits to be maximized because the
    // desktop is too small for it, 1 otherwise.
    int Tag = 1;
    bool FirstActivation = true;

private:
    void MainWindowShown();
    void MainWindowActivated();

    Tprog& prog_;
    Tstartfenster& startfenster_;
    SongStore& store_;
    bool shown_ = false;
};
