#include "ui/windows/teinstausgabe.h"

#include "ui/common/language_text.h"

Teinstausgabe::Teinstausgabe(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("einstausgabe"));
    Sprache();
}

void Teinstausgabe::Sprache() { SetLanguageTitle(*this, "Ausgabe Einstellungen", "Output Settings"); }
