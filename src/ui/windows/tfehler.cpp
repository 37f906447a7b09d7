/*
 * Collects playback's error lines in one plain-text field of a window that stays on top; lines can
 * be appended while it is still hidden.
 */
#include "ui/windows/tfehler.h"

#include "text/language.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

Tfehler::Tfehler(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fehler"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(QFont(QStringLiteral("Courier New"), 10));
    // Without wrapping, a long message stays on one line and is read by scrolling sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(520, 300);
    ApplyLanguage();
}

void Tfehler::AppendLine(const QString& line) { Memo1->appendPlainText(line); }

void Tfehler::ShowInFront() {
    show();
    // show() does nothing for a window that is already open but covered, so it is also raised and
    // activated.
    raise();
    activateWindow();
}

void Tfehler::ApplyLanguage() {
    const QString code = Language::Code();
    if (code == u"de") setWindowTitle(QStringLiteral("Fehlermeldungen"));
    if (code == u"en") setWindowTitle(QStringLiteral("Error Messages"));
}
