/*
 * Runs the main window's start in two steps, driven by its signals Shown and Activated. The first
 * showing picks what to open and sets Tag to 0 on a small desktop; activation then has the
 * settings loaded and maximizes the window, in that order, so a loaded size does not undo the
 * maximizing.
 */
#include "ui/main/start_up.h"

#include "library/find_files.h"
#include "library/song_store.h"
#include "ui/main/tprog.h"
#include "ui/windows/tstartfenster.h"

#include <QGuiApplication>
#include <QScreen>

StartUp::StartUp(Tprog& prog, Tstartfenster& startfenster, SongStore& store, std::function<QSize()> desktopSize)
    : QObject(&prog), prog_(prog), startfenster_(startfenster), store_(store), desktopSize_(std::move(desktopSize)) {
    connect(&prog_, &Tprog::Shown, this, &StartUp::MainWindowShown);
    connect(&prog_, &Tprog::Activated, this, &StartUp::MainWindowActivated);
}

QSize StartUp::DesktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize();
}

// The command line and the playlists are taken at the first showing only.
void StartUp::MainWindowShown() {
    if (shown_) return;
    shown_ = true;
    QStringList& playlists = startfenster_.StartPlaylists;
    WideFindFiles(playlists, store_.ProgramFolder(), {QStringLiteral(".qbl")}, false);
    if (!Arguments.isEmpty()) {
        prog_.HandleCommandLine(Arguments);
        // Emptied so that the next activation does not bring up the start window for them.
        playlists.clear();
    } else if (playlists.size() == 1) {
        startfenster_.EinzigeLaden();
    } else if (playlists.size() > 1) {
        startfenster_.ShowInFront();
    }
    // The window's own size, before any settings change it.
    const QSize desktop = desktopSize_();
    // A window 600 high needs a desktop at least 650 high. Without a primary screen the size is -1
    // by -1, which also counts as too small.
    if (desktop.height() < prog_.height() + 50 || desktop.width() < prog_.width() + 50) Tag = 0;
}

void StartUp::MainWindowActivated() {
    if (FirstActivation) {
        Q_EMIT AutoloadSettings();
        FirstActivation = false;
    }
    if (!startfenster_.StartPlaylists.isEmpty()) startfenster_.ShowInFront();
    if (Tag == 0) {
        prog_.showMaximized();
        Tag = 1;
    }
}
