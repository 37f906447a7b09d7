#include "ui/windows/teinstshortcuts.h"

#include "ui/common/language_text.h"

Teinstshortcuts::Teinstshortcuts(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("einstshortcuts"));
    Sprache();
}

void Teinstshortcuts::Sprache() { SetLanguageTitle(*this, "Verknüpfungen", "Shortcuts"); }
