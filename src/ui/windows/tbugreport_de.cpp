#include "ui/windows/tbugreport_de.h"

Tbugreport_de::Tbugreport_de(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("bugreport_de"));
    setWindowTitle(QStringLiteral("Fehler oder Verbesserung melden"));
}
