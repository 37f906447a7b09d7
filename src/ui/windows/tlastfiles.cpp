#include "ui/windows/tlastfiles.h"

#include "ui/common/language_text.h"

Tlastfiles::Tlastfiles(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("lastfiles"));
    LocalSpr();
}

void Tlastfiles::LocalSpr() { SetLanguageTitle(*this, "Letzte Songs", "Last Songs"); }
