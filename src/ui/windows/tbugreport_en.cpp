#include "ui/windows/tbugreport_en.h"

Tbugreport_en::Tbugreport_en(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("bugreport_en"));
    setWindowTitle(QStringLiteral("Report Bug or Improvement"));
}
