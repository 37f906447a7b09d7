/*
 * Builds the bottom panel of cover, buttons, sliders, time labels and status line, and carries
 * traffic between it and PlaybackControl both ways. Buttons, position bar and timer ticks call the
 * control through Run, which shows errors over the window. In return, the Show and Set methods put
 * state into the widgets or pass it on as signals. The volume slider and mute button also report
 * changes made by the program, so their handlers compare with the control's state first and send
 * nothing back that it already has.
 */
#include "ui/main/player_panel.h"

#include "playback/playback_control.h"
#include "ui/common/error_message_box.h"
#include "ui/main/position_bar.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Four characters plus 16 pixels whatever the caption, so BtPlay keeps its width when
    // ShowPlaying swaps its text.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("<<<<")) + 16);
    // Focus comes by Tab only; a click leaves it where it was, for instance in the list.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* TimeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

PlayerPanel::PlayerPanel(PlaybackControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    setObjectName(QStringLiteral("pa_unten"));

    zurueck = Button("zurueck", "<<", this);
    BtPlay = Button("BtPlay", ">", this);
    weiter = Button("weiter", ">>", this);
    stelle = new PositionBar(this);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    // By default QLabel guesses the format, and a text with HTML tags in it could be drawn as rich
    // text.
    status->setTextFormat(Qt::PlainText);
    workProgress = new QProgressBar(this);
    workProgress->setObjectName(QStringLiteral("workProgress"));
    workProgress->setTextVisible(false);
    // Capped at the status label's height, so the bar does not make the line taller when it
    // appears.
    workProgress->setMaximumHeight(status->sizeHint().height());
    workProgress->hide();
    lblPosition = TimeLabel("lblPosition", "00:00:00:000", this);
    Label1 = TimeLabel("Label1", "/", this);
    lblDuration = TimeLabel("lblDuration", "00:00:00:000", this);
    stumm = new QToolButton(this);
    stumm->setObjectName(QStringLiteral("stumm"));
    stumm->setCheckable(true);
    stumm->setAutoRaise(true);
    stumm->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    stumm->setFocusPolicy(Qt::NoFocus);
    lautstaerke = new QSlider(Qt::Horizontal, this);
    lautstaerke->setObjectName(QStringLiteral("lautstaerke"));
    lautstaerke->setRange(0, 100);
    lautstaerke->setSingleStep(5);
    lautstaerke->setPageStep(10);
    lautstaerke->setFixedWidth(lautstaerke->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")));
    lautstaerke->setFocusPolicy(Qt::TabFocus);
    // Comes after both widgets are made and before their signals are connected, so the starting
    // values call nothing in the control.
    ShowVolume(control.Volume, control.Muted);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Four ticks a second once SetTimerActive has started it; until then it stands still.
    Timer1->setInterval(250);
    coverbild = new QLabel(this);
    coverbild->setObjectName(QStringLiteral("coverbild"));
    coverbild->hide();

    // The time labels end at the list's right edge, 5 pixels apart.
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 4, 0);
    controls->setSpacing(4);
    controls->addWidget(zurueck);
    controls->addWidget(BtPlay);
    controls->addWidget(weiter);
    // Stretch 1 gives the spare width to the position bar; the other controls keep their own.
    controls->addWidget(stelle, 1);
    controls->addWidget(stumm);
    controls->addWidget(lautstaerke);
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    line->addWidget(status, 1);
    line->addWidget(workProgress);
    line->addWidget(lblPosition);
    line->addWidget(Label1);
    line->addWidget(lblDuration);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(2);
    rows->addLayout(controls);
    rows->addLayout(line);
    auto* panel = new QHBoxLayout(this);
    panel->setContentsMargins(4, 2, 0, 2);
    panel->setSpacing(4);
    panel->addWidget(coverbild);
    panel->addLayout(rows, 1);

    connect(BtPlay, &QPushButton::clicked, this, [this] { Run([this] { control_.BtPlayClick(); }); });
    connect(zurueck, &QPushButton::clicked, this, [this] { Run([this] { control_.zurueckClick(); }); });
    connect(weiter, &QPushButton::clicked, this, [this] { Run([this] { control_.weiterClick(); }); });
    // valueChanged does not tell a drag from a value set by the program, so stelleChange cannot
    // take each call for a user's move.
    connect(stelle, &QSlider::valueChanged, this, [this](int position) { Run([this, position] { control_.stelleChange(position); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { Run([this] { control_.Timer1Timer(); }); });
    connect(lautstaerke, &QSlider::valueChanged, this, [this](int volume) {
        // With Volume at 40, a drag to 55 calls SetVolume(55); when ShowVolume(40, ...) moves the
        // slider to 40, both are equal and nothing is sent.
        if (volume != control_.Volume) control_.SetVolume(volume);
    });
    // toggled, unlike clicked, also fires when ShowVolume sets the button, hence the same test as
    // for the volume.
    connect(stumm, &QToolButton::toggled, this, [this](bool muted) {
        if (muted != control_.Muted) control_.SetMuted(muted);
    });
    status->installEventFilter(this);
}

// window() is asked at each call, so errors appear over the top-level window the panel belongs to
// at that time.
void PlayerPanel::Run(const std::function<void()>& command) { ShowingErrors(window(), command); }

bool PlayerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == status) {
        // The hint holds the song's path for the program, not for show.
        if (event->type() == QEvent::ToolTip) return true;
        // The release is acted on but not consumed: it goes on to the label through the return
        // below.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            control_.statusClick();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlayerPanel::ShowPlaying(bool playing) {
    BtPlay->setText(playing ? QStringLiteral("X") : QStringLiteral(">"));
    Q_EMIT PlayingShown(playing);
}

void PlayerPanel::SetTimerActive(bool active) {
    if (active) {
        // Starting a timer that already runs begins its 250 ms anew.
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void PlayerPanel::ShowDurationText(const QString& text) { lblDuration->setText(text); }
void PlayerPanel::ShowPositionText(const QString& text) { lblPosition->setText(text); }
void PlayerPanel::SetBarPosition(int position) { stelle->setValue(position); }
void PlayerPanel::AppendLogLine(const QString& line) { Q_EMIT LogLineAppended(line); }
void PlayerPanel::SetSongHint(const QString& path) {
    status->setToolTip(path);
    Q_EMIT SongHintShown(path);
}
QString PlayerPanel::StatusText() const { return status->text(); }
void PlayerPanel::ShowWindowTitle(const QString& title) { Q_EMIT WindowTitleShown(title); }

void PlayerPanel::ShowPicture(const QImage& picture) {
    // A null image stands for no picture. Hiding the label, not just clearing it, gives its room
    // back to the two rows.
    if (picture.isNull()) {
        coverbild->clear();
        coverbild->hide();
        return;
    }
    // As high as the panel's two rows, so showing it does not grow the panel.
    const int side = BtPlay->sizeHint().height() + status->sizeHint().height() + 2;
    // With height hints of 24 and 16, side is 24 + 16 + 2 = 42, the 2 being the spacing between
    // the rows; a picture of 600 by 300 becomes 42 by 21.
    coverbild->setPixmap(QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    coverbild->show();
}

void PlayerPanel::ShowVolume(int volume, bool muted) {
    lautstaerke->setValue(volume);
    stumm->setChecked(muted);
    // The icon is set only here; a click on the button flips its checked state but leaves the icon
    // to the next call.
    stumm->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
}
