#include "ui/program.h"

#include "base/malloc_thresholds.h"
#include "playback/audio_play.h"
#include "playback/framework_language.h"
#include "system/mpris_now_playing.h"
#include "system/mpris_service.h"
#include "text/file_status.h"
#include "text/language.h"
#include "ui/common/error_message_box.h"
#include "ui/main/file_menu.h"
#include "ui/main/help_menu.h"
#include "ui/main/now_playing_picture.h"
#include "ui/main/player_panel.h"
#include "ui/main/settings_file_items.h"
#include "ui/main/settings_menu.h"
#include "ui/main/start_up.h"
#include "ui/main/tprog.h"
#include "ui/windows/taddordner.h"
#include "ui/windows/tbugreport_de.h"
#include "ui/windows/tbugreport_en.h"
#include "ui/windows/tdateiinfo.h"
#include "ui/windows/tdateiquellen.h"
#include "ui/windows/teinstausgabe.h"
#include "ui/windows/teinstshortcuts.h"
#include "ui/windows/tfehler.h"
#include "ui/windows/tinfo.h"
#include "ui/windows/tlastfiles.h"
#include "ui/windows/tstart.h"
#include "ui/windows/tstartfenster.h"
#include "ui/windows/tsuchopt.h"
#include "ui/windows/ttxtexport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QMessageBox>

#include <chrono>

Program::Program(std::function<QSize()> desktopSize)
    : playback_(store_, recent_,
                [](AudioEngineOwner& owner, int device, const ReplayGainSettings& replayGain, const QString& file) -> std::unique_ptr<AudioEngine> {
                    return TcbAudioPlay::Create(owner, device, file, replayGain);
                }),
      // Unexpected errors of the tag readers are shown, and reading goes on.
      tagErrors_([this](const QString& message) { QMessageBox::critical(prog_.get(), QStringLiteral("Error"), message); }) {
    FixMallocThresholds();
    ApplyLibraryLanguages();
    // The windows, in the order they come to life.
    start_ = std::make_unique<Tstart>();
    prog_ = std::make_unique<Tprog>(store_, search_, searchOptions_, playback_, output_, columnSort_);
    suchopt_ = new Tsuchopt(searchOptions_, prog_.get());
    startfenster_ = new Tstartfenster(store_, prog_.get());
    addordner_ = new Taddordner(store_, prog_->StoreJobs(), prog_.get());
    lastfiles_ = new Tlastfiles(recent_, store_, playback_, prog_.get());
    info_ = new Tinfo(prog_.get());
    dateiinfo_ = new Tdateiinfo(store_, playback_, prog_.get());
    txtexport_ = new Ttxtexport(store_, textExport_, output_, prog_->StoreJobs(), prog_.get());
    fehler_ = new Tfehler(prog_.get());
    dateiquellen_ = new Tdateiquellen(store_, prog_.get());
    einstausgabe_ = new Teinstausgabe(output_, prog_.get());
    bugreport_de_ = new Tbugreport_de(prog_.get());
    bugreport_en_ = new Tbugreport_en(prog_.get());
    einstshortcuts_ = new Teinstshortcuts(prog_.get());

    store_.SetView(prog_.get());
    playback_.SetView(&prog_->Player());
    QObject::connect(&search_, &SongSearch::ForgetQueuedSong, &playback_, &PlaybackControl::ForgetNextSong);
    // A pattern that backtracks on every row stops instead of freezing the window.
    search_.TimeBudget = std::chrono::seconds(1);
    QObject::connect(prog_.get(), &Tprog::Suchoptionen1Click, suchopt_, &Tsuchopt::ShowWindow);
    QObject::connect(suchopt_, &Tsuchopt::Closed, prog_.get(), &Tprog::ShowSearchBar);
    QObject::connect(&prog_->Player(), &PlayerPanel::LogLineAppended, fehler_, &Tfehler::AppendLine);
    QObject::connect(prog_.get(), &Tprog::m_fehlerClick, fehler_, &Tfehler::ShowInFront);
    QObject::connect(prog_.get(), &Tprog::AddFolderWanted, addordner_, &Taddordner::Open);
    QObject::connect(addordner_, &Taddordner::FolderUnlisted, fehler_, &Tfehler::AppendLine);
    QObject::connect(prog_.get(), &Tprog::FormatsChanged, addordner_, &Taddordner::ShowTypes);
    QObject::connect(prog_->File().mtxtexport, &QAction::triggered, txtexport_, &Ttxtexport::Open);
    QObject::connect(prog_.get(), &Tprog::LanguageChosen, prog_.get(), [this](const QString& code) { SetLanguage(code); });
    ConnectStart(std::move(desktopSize));
    ConnectWindows();
    ConnectMpris();
}

// The menu items and popup items that open the smaller windows.
void Program::ConnectWindows() {
    QObject::connect(prog_.get(), &Tprog::mw5Click, lastfiles_, &Tlastfiles::ShowWindow);
    QObject::connect(prog_.get(), &Tprog::mw6Click, dateiinfo_, &Tdateiinfo::mw6Click);
    QObject::connect(prog_.get(), &Tprog::p3Click, dateiinfo_, &Tdateiinfo::p3Click);
    QObject::connect(prog_.get(), &Tprog::akp1Click, dateiinfo_, &Tdateiinfo::akp1Click);
    QObject::connect(prog_->Settings().so, &QAction::triggered, einstausgabe_, &Teinstausgabe::ShowWindow);
    QObject::connect(prog_->Settings().m_einstshortcuts, &QAction::triggered, einstshortcuts_, &Teinstshortcuts::ShowWindow);
    QObject::connect(einstausgabe_, &Teinstausgabe::FormatHelpWanted, info_, &Tinfo::ShowEncodingsHelp);
    QObject::connect(einstshortcuts_, &Teinstshortcuts::HelpWanted, info_, [this] { info_->ShowPage(Tinfo::HelpPage); });
    const HelpMenu& help = prog_->Help();
    for (const auto& [item, page] : {std::pair{help.i1, Tinfo::HelpPage}, std::pair{help.i2, Tinfo::RegardsPage},
                                     std::pair{help.i3, Tinfo::DonatePage}, std::pair{help.i4, Tinfo::LicencePage}}) {
        // page gets a capture of its own by value, because a structured binding cannot be captured
        // by name before C++20 and the loop variable is gone when the item is clicked.
        QObject::connect(item, &QAction::triggered, info_, [this, page = page] { info_->ShowPage(page); });
    }
    for (QAction* item : {prog_->File().m_bug, help.m_bug_i}) {
        QObject::connect(item, &QAction::triggered, prog_.get(), [this] { ShowBugReport(); });
    }
}

// One window per language: the German one for "de", the English one for
// every other code.
void Program::ShowBugReport() {
    // The language is asked for at each call, so a switch takes effect at the next opening.
    BugReportWindow* report = bugreport_en_;
    if (Language::IsGerman()) report = bugreport_de_;
    report->ShowWindow();
}

// The splash brings up the main window; closing the main window closes the
// splash, the last window of the program, so the program ends.
void Program::ConnectStart(std::function<QSize()> desktopSize) {
    startUp_ = new StartUp(*prog_, *startfenster_, store_, std::move(desktopSize));
    QObject::connect(startUp_, &StartUp::AutoloadSettings, prog_.get(), [this] { prog_->SavedSettings().LoadAutomatically(); });
    QObject::connect(start_.get(), &Tstart::MainWindowWanted, prog_.get(), [this] {
        if (prog_->isVisible()) return;
        prog_->show();
        prog_->activateWindow();
    });
    QObject::connect(prog_.get(), &Tprog::Closed, start_.get(), &QWidget::close);
    QObject::connect(startfenster_, &Tstartfenster::OtherPlaylistWanted, prog_.get(), &Tprog::RunLoadPlaylist);
    QObject::connect(startfenster_, &Tstartfenster::FolderWanted, prog_.get(), &Tprog::RunAddFolder);
}

void Program::Start(const QStringList& arguments) {
    // The arguments have to be in place before the splash is shown, since showing it sets the
    // start in motion.
    startUp_->Arguments = arguments;
    start_->show();
}

void Program::End() {
    // A close that is under way already counts as done, so a second call
    // quits from inside its message box.
    if (prog_->close()) QCoreApplication::quit();
}

// The player is released before the windows it reports to go.
Program::~Program() {
    // What it tells ends before playback: the panel and the media service.
    QObject::disconnect(&playback_, &PlaybackControl::PlayerChanged, nullptr, nullptr);
    playback_.ClosePlayer();
    playback_.SetView(nullptr);
    store_.SetView(nullptr);
}

// The desktop's media controls run the commands of the buttons and menu
// items, with their errors shown over the main window.
void Program::ConnectMpris() {
    const auto run = [this](void (PlaybackControl::*command)()) {
        return [this, command] { ShowingErrors(prog_.get(), [this, command] { (playback_.*command)(); }); };
    };
    const auto nowPlaying = std::make_shared<MprisNowPlaying>(playback_, store_);
    mpris_ = std::make_unique<MprisService>(MprisActions{
        run(&PlaybackControl::weiterClick),
        run(&PlaybackControl::zurueckClick),
        run(&PlaybackControl::mw2Click),
        run(&PlaybackControl::mw1Click),
        [this] {
            prog_->show();
            prog_->raise();
            prog_->activateWindow();
        },
        [nowPlaying] { return nowPlaying->Status(); },
        [nowPlaying] { return nowPlaying->Metadata(); },
        [nowPlaying] { return nowPlaying->PositionMicroseconds(); },
        [this] { prog_->close(); },
        [this](const QString& path) {
            if (!FileStatus::IsFile(path)) return false;
            prog_->AddAndPlay(path);
            return true;
        },
        [nowPlaying](qlonglong microseconds) { nowPlaying->SeekTo(microseconds); },
        [nowPlaying] { return nowPlaying->Volume(); },
        [nowPlaying](double volume) { nowPlaying->SetVolume(volume); },
        [this] { return playback_.zufall; },
        [this](bool on) { playback_.SetRandom(on); },
        [this] { return playback_.Wiederholen; },
        [this](bool on) { playback_.SetRepeat(on); },
        [nowPlaying] { return nowPlaying->Abilities(); },
    });
    auto* picture = new NowPlayingPicture(playback_, store_, prog_->Player(), *prog_);
    QObject::connect(picture, &NowPlayingPicture::ArtFileChanged, mpris_.get(), [this, nowPlaying](const QString& songPath, const QString& artFile) {
        nowPlaying->SetArtFile(songPath, artFile);
        mpris_->PlayerChanged();
    });
    QObject::connect(&playback_, &PlaybackControl::PlayerChanged, mpris_.get(), &MprisService::PlayerChanged);
    QObject::connect(&playback_, &PlaybackControl::PlayerChanged, picture, &NowPlayingPicture::SongMaybeChanged);
    QObject::connect(&playback_, &PlaybackControl::PositionJumped, mpris_.get(), [this](int64_t position) {
        if (playback_.TimeFormatIsMediaTime) mpris_->PositionJumped(position / 10);
    });
    // The next song and what the commands can do change with the list.
    QObject::connect(&storeEvents_, &SongStoreEvents::ShownListChanged, &playback_, [this] {
        playback_.PlanNextSong();
        Q_EMIT playback_.PlayerChanged();
    });
    mpris_->Register(QDBusConnection::sessionBus());
}

// Qt's and GStreamer's own texts follow the program's language; a code of
// neither language changes them no more than it changes the windows.
void Program::ApplyLibraryLanguages() {
    const QString code = Language::Code();
    if (code != u"de" && code != u"en") return;
    qtTranslation_.Apply(code == u"de");
    SetFrameworkLanguage(code == u"de");
}

void Program::SetLanguage(const QString& code) {
    Language::SetCode(code);
    ApplyLibraryLanguages();
    start_->MirrorLanguageCode();
    prog_->sprache();
    // The error log's title belongs to the main window's texts.
    fehler_->ApplyLanguage();
    addordner_->LocalSpr();
    lastfiles_->LocalSpr();
    suchopt_->LocalSpr();
    dateiinfo_->LocalSpr();
    txtexport_->LocalSpr();
    startfenster_->sprache();
    einstausgabe_->Sprache();
    einstshortcuts_->Sprache();
    info_->ShowLanguagePanel();
}
