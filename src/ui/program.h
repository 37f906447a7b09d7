#pragma once

#include "library/column_sort.h"
#include "library/song_store.h"
#include "output/output_settings.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "search/song_search.h"
#include "tags/tag_errors.h"
#include "tools/text_export.h"

#include <memory>

class MprisService;
class Tfehler;
class Tprog;

// The running program: the core objects, the windows over them in the
// order they are created, and every connection between the two. The core
// comes first, so it outlives the windows.
class Program {
public:
    // Creates the windows in the current language; none is shown yet.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    SongStore& Store() { return store_; }
    SongSearch& Search() { return search_; }
    RecentSongs& Recent() { return recent_; }
    PlaybackControl& Playback() { return playback_; }
    TTextExport& TextExport() { return textExport_; }
    TColumnSort& ColumnSort() { return columnSort_; }
    OutputSettings& Output() { return output_; }
    MprisService& Mpris() { return *mpris_; }

    Tprog& MainWindow() { return *prog_; }
    Tfehler& ErrorLog() { return *fehler_; }

    // Makes `code` the current language and switches every window to it,
    // the main window first.
    void SetLanguage(const QString& code);

private:
    void ConnectMpris();

    SongStore store_;
    SongSearch search_{store_};
    RecentSongs recent_;
    PlaybackControl playback_;
    TTextExport textExport_;
    TColumnSort columnSort_;
    OutputSettings output_;

    // The main window; the other windows are its children and end with it.
    std::unique_ptr<Tprog> prog_;
    Tfehler* fehler_ = nullptr;
    std::unique_ptr<MprisService> mpris_;
    TagErrors::ReporterScope tagErrors_;
};
