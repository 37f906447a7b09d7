#include "ui/windows/ttxtexport.h"

#include "ui/common/language_text.h"

Ttxtexport::Ttxtexport(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("txtexport"));
    LocalSpr();
}

void Ttxtexport::LocalSpr() { SetLanguageTitle(*this, "Export als Text/HTML Tabelle", "Export as Text/HTML Table"); }
