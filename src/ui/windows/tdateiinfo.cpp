#include "ui/windows/tdateiinfo.h"

#include "ui/common/language_text.h"

Tdateiinfo::Tdateiinfo(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("dateiinfo"));
    LocalSpr();
}

void Tdateiinfo::LocalSpr() { SetLanguageTitle(*this, "Datei Informationen", "File Information"); }
