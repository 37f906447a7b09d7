/*
 * Routes menu actions and the list's double click to the store, the player, the undo and the file
 * dialog. Actions with the same effect share one handler. Clearing and deleting go to the undo
 * object rather than straight to the store, and the wish to add a folder is only passed on as a
 * signal.
 */
#include "ui/main/list_actions.h"

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "ui/main/file_menu.h"
#include "ui/main/list_undo.h"
#include "ui/main/open_audio_files.h"
#include "ui/main/song_list_menu.h"
#include "ui/main/song_list_view.h"
#include "ui/common/store_job_runner.h"

#include <QAction>

ListActions::ListActions(SongStore& store, SongListView& lv, StoreJobRunner& jobs, PlaybackControl& playback, FileMenu& file,
                         SongListMenu& items, QAction& p4, ListUndo& undo, QWidget& window)
    : QObject(&window), store_(store), lv_(lv), playback_(playback), file_(file), undo_(undo) {
    open_ = new OpenAudioFiles(window, store, jobs, lv, file.AudioFilter);
    connect(file.m_opendatei, &QAction::triggered, open_, &OpenAudioFiles::m_opendateiClick);
    // Connected signal to signal, so a click here emits AddFolderWanted with no slot in between.
    connect(file.m_openordner, &QAction::triggered, this, &ListActions::AddFolderWanted);
    connect(items.mp4, &QAction::triggered, this, &ListActions::AddFolderWanted);
    connect(items.mp5, &QAction::triggered, this, [this] { store_.ShowAll(); });
    connect(items.mp6, &QAction::triggered, this, [this] { store_.HideAll(); });
    connect(items.mp7, &QAction::triggered, this, [this] { undo_.Clear(); });
    connect(items.mp8, &QAction::triggered, this, &ListActions::mp8Click);
    connect(&p4, &QAction::triggered, this, &ListActions::mp8Click);
    jobs.Guard(p4);
    connect(&lv, &SongListView::DoubleClicked, this, &ListActions::lvDblClick);
}

void ListActions::lvDblClick() {
    const int row = lv_.FirstSelectedRow();
    // Row 0 is a valid first row; a negative one means that nothing is selected.
    if (row >= 0) {
        playback_.lvDblClick(row);
    } else {
        // As the menu item: not while store work runs.
        file_.m_opendatei->trigger();
    }
}

void ListActions::mp8Click() {
    const RowRanges selected = lv_.SelectedRanges();
    // Without a selection nothing is handed on, so the undo gets no empty deletion.
    if (selected.empty()) return;
    undo_.Delete(selected);
}
