#include "ui/windows/tinfo.h"

#include "ui/common/language_text.h"

Tinfo::Tinfo(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("info"));
    ShowLanguagePanel();
}

void Tinfo::ShowLanguagePanel() { SetLanguageTitle(*this, "Hilfe und Info", "Help and Information"); }
