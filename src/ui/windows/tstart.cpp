/*
 * Shows a fixed-size splash and ends it by its own timer or a mouse press. The constructor only
 * prepares the pictures and Timer1; counting starts when showEvent has centred the window. Both
 * ways out emit MainWindowWanted before hiding the splash, and the receiver of that signal has to
 * bring up the main window.
 */
#include "ui/windows/tstart.h"

#include "text/language.h"
#include "ui/windows/splash_pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

QLabel* Picture(const char* name, const QPixmap& pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
    return label;
}

}  // namespace

Tstart::Tstart() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("start"));
    setFixedSize(400, 300);
    setCursor(Qt::PointingHandCursor);
    Image1 = Picture("Image1", SplashPictures::Image1(), this);
    Image2 = Picture("Image2", SplashPictures::Image2(), this);
    Image2->move(SplashPictures::Image2Place.topLeft());
    spr = new QLabel(this);
    spr->setObjectName(QStringLiteral("spr"));
    spr->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(350);
    connect(Timer1, &QTimer::timeout, this, &Tstart::Timer1Timer);
    MirrorLanguageCode();
    startsprache();
}

// Any other code leaves Image2 as it is, which after construction means it appears together with
// the splash.
void Tstart::startsprache() {
    const QString code = Language::Code();
    if (code == u"de") Image2->hide();
    if (code == u"en") Image2->show();
}

void Tstart::MirrorLanguageCode() { spr->setText(Language::Code()); }

void Tstart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    Timer1->start();
}

void Tstart::Timer1Timer() {
    ++Ticks;
    // With 350 ms a tick, the signal first comes after about 2.8 s and the splash goes at about
    // 3.85 s. Ticks 8, 9, 10 and 11 each emit it, so the receiver must cope with repeats.
    if (Ticks >= 8) Q_EMIT MainWindowWanted();
    if (Ticks >= 11) {
        hide();
        Timer1->stop();
    }
}

void Tstart::mousePressEvent(QMouseEvent*) {
    Q_EMIT MainWindowWanted();
    hide();
    Timer1->stop();
}
