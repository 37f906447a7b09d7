#include "ui/windows/taddordner.h"

#include "ui/common/language_text.h"

Taddordner::Taddordner(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("addordner"));
    LocalSpr();
}

void Taddordner::LocalSpr() { SetLanguageTitle(*this, "Ordner Hinzufügen", "Add Folders"); }
