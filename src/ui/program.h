#pragma once

#include "library/column_sort.h"
#include "library/song_store.h"
#include "library/song_store_events.h"
#include "output/output_settings.h"
#include "playback/audio_warm_up.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "search/search_options.h"
#include "search/song_search.h"
#include "tags/tag_errors.h"
#include "tools/text_export.h"
#include "ui/common/qt_translation.h"
#include "ui/main/start_up.h"

#include <memory>

class MprisService;
class Taddordner;
class Tbugreport_de;
class Tbugreport_en;
class Tdateiinfo;
class Tdateiquellen;
class Teinstausgabe;
class Teinstshortcuts;
class Tfehler;
class Tinfo;
class Tlastfiles;
class Tprog;
class Tstart;
class Tstartfenster;
class Tsuchopt;
class Ttxtexport;

// The running program: the core objects, the windows over them in the
// order they are created, and every connection between the two. The core
// comes first, so it outlives the windows.
class Program {
public:
    // Creates the windows in the current language; none is shown yet.
    // `desktopSize` is the size the start checks the window against.
    explicit Program(std::function<QSize()> desktopSize = &StartUp::DesktopSize);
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

    // Shows the splash, which brings up the main window; `arguments` (the
    // command line after the program's name) are handled once it is shown.
    void Start(const QStringList& arguments);
    // Ends the program as closing the main window does (settings written
    // when the user asked for it); a window kept open because its settings
    // cannot be written keeps the program running. Called again while that
    // close is still asking, it ends the program at once.
    void End();

    Tstart& Splash() { return *start_; }
    Tprog& MainWindow() { return *prog_; }
    Tstartfenster& StartWindow() { return *startfenster_; }
    StartUp& Starting() { return *startUp_; }
    Tfehler& ErrorLog() { return *fehler_; }
    Tsuchopt& SearchOptionsWindow() { return *suchopt_; }

    // Makes `code` the current language and switches every window to it,
    // the main window first.
    void SetLanguage(const QString& code);

private:
    void ConnectStart(std::function<QSize()> desktopSize);
    void ConnectWindows();
    void ShowBugReport();
    void ConnectMpris();
    void ApplyLibraryLanguages();

    // Started first, so GStreamer is ready by the time a song is chosen.
    AudioWarmUp audioWarmUp_;
    SongStoreEvents storeEvents_;
    SongStore store_{&storeEvents_};
    SongSearch search_{store_};
    // The search criteria as the options panel and window show them.
    SearchOptions searchOptions_{search_.Criteria};
    RecentSongs recent_;
    PlaybackControl playback_;
    TTextExport textExport_;
    TColumnSort columnSort_;
    OutputSettings output_;

    // The splash and the main window; the other windows are the main
    // window's children and end with it.
    // Before the windows, so they are made in the start language's texts.
    QtTranslation qtTranslation_;
    std::unique_ptr<Tstart> start_;
    std::unique_ptr<Tprog> prog_;
    Tsuchopt* suchopt_ = nullptr;
    Tstartfenster* startfenster_ = nullptr;
    Taddordner* addordner_ = nullptr;
    Tlastfiles* lastfiles_ = nullptr;
    Tinfo* info_ = nullptr;
    Tdateiinfo* dateiinfo_ = nullptr;
    Ttxtexport* txtexport_ = nullptr;
    Tfehler* fehler_ = nullptr;
    Tdateiquellen* dateiquellen_ = nullptr;
    Teinstausgabe* einstausgabe_ = nullptr;
    Tbugreport_de* bugreport_de_ = nullptr;
    Tbugreport_en* bugreport_en_ = nullptr;
    Teinstshortcuts* einstshortcuts_ = nullptr;
    StartUp* startUp_ = nullptr;
    std::unique_ptr<MprisService> mpris_;
    TagErrors::ReporterScope tagErrors_;
};
