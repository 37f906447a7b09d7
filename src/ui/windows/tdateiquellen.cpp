#include "ui/windows/tdateiquellen.h"

Tdateiquellen::Tdateiquellen(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("dateiquellen"));
    setWindowTitle(QStringLiteral("Quellen der Dateien"));
}
