/*
 * Lays out the bottom panel and connects it to the playback control it owns. Commands come in from
 * the buttons, the position bar, the timer, the list, media keys and MPRIS; the control answers
 * through the PlaybackView methods, which update the widgets. Run shows the errors of a command
 * over the window. Event filters on the list, the status label and the window catch the keys,
 * clicks and the closing that are not taken from signals. The window needs its central widget
 * before the panel is constructed.
 */
#include "ui/player_panel.h"

#include "library/song_store.h"
#include "playback/audio_play.h"
#include "system/mpris_service.h"
#include "ui/error_message_box.h"
#include "ui/playback_menu.h"
#include "ui/position_bar.h"
#include "ui/tfehler.h"

#include <QDBusConnection>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The buttons share the width of four "<" plus 16 pixels, so switching BtPlay between ">" and "X"
// does not move the row. With tab focus only, a click leaves the keyboard focus where it was.
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("<<<<")) + 16);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* TimeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

// recent_ is declared before control_ and so is constructed when control_ receives it; the order
// of the two fields must stay.
PlayerPanel::PlayerPanel(QMainWindow& window, SongStore& store, QTableView& lv, QLabel& status)
    : QWidget(&window),
      window_(window),
      lv_(lv),
      status_(status),
      control_(store, recent_, [](AudioEngineOwner& owner, int device, const QString& file) -> std::unique_ptr<AudioEngine> {
          return TcbAudioPlay::Create(owner, device, file);
      }) {
    setObjectName(QStringLiteral("pa_unten"));
    control_.SetView(this);
    errorLog_ = new Tfehler(&window);

    zurueck = Button("zurueck", "<<", this);
    BtPlay = Button("BtPlay", ">", this);
    weiter = Button("weiter", ">>", this);
    stelle = new PositionBar(this);
    lblPosition = TimeLabel("lblPosition", "00:00:00:000", this);
    Label1 = TimeLabel("Label1", "/", this);
    lblDuration = TimeLabel("lblDuration", "00:00:00:000", this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);

    // The time labels end at the list's right edge, 5 pixels apart.
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 4, 0);
    controls->setSpacing(4);
    controls->addWidget(zurueck);
    controls->addWidget(BtPlay);
    controls->addWidget(weiter);
    controls->addWidget(stelle, 1);
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    status_.setParent(this);
    // Plain text keeps Qt from reading angle brackets in the status as rich text.
    status_.setTextFormat(Qt::PlainText);
    line->addWidget(&status_, 1);
    line->addWidget(lblPosition);
    line->addWidget(Label1);
    line->addWidget(lblDuration);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 0, 2);
    rows->setSpacing(2);
    rows->addLayout(controls);
    rows->addLayout(line);

    auto* central = new QWidget(&window);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // takeCentralWidget releases the old central widget without deleting it, while
    // setCentralWidget alone would delete it. The stretch of 1 gives it the height the panel does
    // not need.
    stack->addWidget(window.takeCentralWidget(), 1);
    stack->addWidget(this);
    window.setCentralWidget(central);

    menu_ = new PlaybackMenu(control_, *errorLog_, lv_, [this] { return SelectedRow(); }, &window);
    window.menuBar()->addMenu(menu_);

    connect(BtPlay, &QPushButton::clicked, this, [this] { Run([this] { control_.BtPlayClick(); }); });
    connect(zurueck, &QPushButton::clicked, this, [this] { Run([this] { control_.zurueckClick(); }); });
    connect(weiter, &QPushButton::clicked, this, [this] { Run([this] { control_.weiterClick(); }); });
    // valueChanged comes from setValue as well as from the user, so a position shown through
    // SetBarPosition can come back to stelleChange. Setting the value the bar already has emits
    // nothing.
    connect(stelle, &QSlider::valueChanged, this, [this](int position) { Run([this, position] { control_.stelleChange(position); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { Run([this] { control_.Timer1Timer(); }); });
    connect(&lv_, &QAbstractItemView::doubleClicked, this, [this] { control_.lvDblClick(SelectedRow()); });
    lv_.installEventFilter(this);
    status_.installEventFilter(this);
    window.installEventFilter(this);

    // The callbacks are matched by position: next, previous, stop, play, raise the window, status.
    // A player that exists but is not playing counts as paused, no player as stopped.
    mpris_ = new MprisService(
        MprisActions{
            [this] { Run([this] { control_.weiterClick(); }); },
            [this] { Run([this] { control_.zurueckClick(); }); },
            [this] { Run([this] { control_.mw2Click(); }); },
            [this] { Run([this] { control_.mw1Click(); }); },
            [this] {
                window_.show();
                window_.raise();
                window_.activateWindow();
            },
            [this] { return control_.Playing ? MprisStatus::Playing : control_.AudioPlayer ? MprisStatus::Paused : MprisStatus::Stopped; },
        },
        this);
    mpris_->Register(QDBusConnection::sessionBus());
}

PlayerPanel::~PlayerPanel() {
    // The filter goes first, so window events no longer reach a panel that is being destroyed. The
    // player closes while the labels and buttons still exist; QWidget's destructor deletes them
    // later.
    window_.removeEventFilter(this);
    control_.ClosePlayer();
}

void PlayerPanel::sprache(bool german) {
    menu_->sprache(german);
    errorLog_->ApplyTitle(german);
}

void PlayerPanel::Run(const std::function<void()>& command) { ShowingErrors(&window_, command); }

// selectedRows promises no order, so the smallest row is searched for: rows 7, 3 and 5 give 3, no
// selection gives -1.
int PlayerPanel::SelectedRow() const {
    int first = -1;
    for (const QModelIndex& index : lv_.selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first) first = index.row();
    }
    return first;
}

// True means the key was used, and eventFilter then keeps it from the window. The play key and the
// play/pause key both run mw1Click.
bool PlayerPanel::HandleMediaKey(int key) {
    switch (key) {
    case Qt::Key_MediaNext: Run([this] { control_.weiterClick(); }); return true;
    case Qt::Key_MediaPrevious: Run([this] { control_.zurueckClick(); }); return true;
    case Qt::Key_MediaStop: Run([this] { control_.mw2Click(); }); return true;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: Run([this] { control_.mw1Click(); }); return true;
    default: return false;
    }
}

bool PlayerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &lv_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            control_.lvDblClick(SelectedRow());
            return true;
        }
    }
    if (watched == &status_) {
        // The hint holds the song's path for the program, not for show.
        if (event->type() == QEvent::ToolTip) return true;
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            control_.statusClick();
        }
    }
    if (watched == &window_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::NoModifier && HandleMediaKey(key->key())) return true;
        }
        if (event->type() == QEvent::Close) {
            // The filter sees the close before the window's own closeEvent, and the event then
            // passes on to it. ShowDuration comes after ClosePlayer, so it works from the state
            // without a player.
            control_.ClosePlayer();
            control_.ShowDuration();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// mpris_ is created at the end of the constructor, so the control must not report a playing state
// before that.
void PlayerPanel::ShowPlaying(bool playing) {
    BtPlay->setText(playing ? QStringLiteral("X") : QStringLiteral(">"));
    mpris_->PlaybackStatusChanged();
}

void PlayerPanel::SetTimerActive(bool active) {
    if (active) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void PlayerPanel::ShowDurationText(const QString& text) { lblDuration->setText(text); }
void PlayerPanel::ShowPositionText(const QString& text) { lblPosition->setText(text); }
void PlayerPanel::SetBarPosition(int position) { stelle->setValue(position); }
void PlayerPanel::AppendLogLine(const QString& line) { errorLog_->AppendLine(line); }
void PlayerPanel::SetSongHint(const QString& path) { status_.setToolTip(path); }
QString PlayerPanel::StatusText() const { return status_.text(); }
