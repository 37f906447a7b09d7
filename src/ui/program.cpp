#include "ui/program.h"

#include "playback/audio_play.h"
#include "system/mpris_now_playing.h"
#include "system/mpris_service.h"
#include "text/language.h"
#include "ui/common/error_message_box.h"
#include "ui/main/player_panel.h"
#include "ui/main/tprog.h"
#include "ui/windows/tfehler.h"

#include <QDBusConnection>
#include <QMessageBox>

Program::Program()
    : playback_(store_, recent_, [](AudioEngineOwner& owner, int device, const QString& file) -> std::unique_ptr<AudioEngine> {
          return TcbAudioPlay::Create(owner, device, file);
      }),
      // Unexpected errors of the tag readers are shown, and reading goes on.
      tagErrors_([this](const QString& message) { QMessageBox::critical(prog_.get(), QStringLiteral("Error"), message); }) {
    // The windows, in the order they come to life.
    prog_ = std::make_unique<Tprog>(store_, playback_, output_);
    fehler_ = new Tfehler(prog_.get());

    store_.SetView(prog_.get());
    playback_.SetView(&prog_->Player());
    search_.ForgetQueuedSong = [this] { playback_.ForgetNextSong(); };
    QObject::connect(&prog_->Player(), &PlayerPanel::LogLineAppended, fehler_, &Tfehler::AppendLine);
    QObject::connect(prog_.get(), &Tprog::m_fehlerClick, fehler_, &Tfehler::ShowInFront);
    ConnectMpris();
}

// The player is released before the windows it reports to go.
Program::~Program() {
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
    });
    playback_.PlayerChanged = [this] { mpris_->PlayerChanged(); };
    mpris_->Register(QDBusConnection::sessionBus());
}

void Program::SetLanguage(const QString& code) {
    Language::SetCode(code);
    prog_->sprache();
    // The error log's title belongs to the main window's texts.
    fehler_->ApplyLanguage();
}
