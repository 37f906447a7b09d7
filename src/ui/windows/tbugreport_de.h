#pragma once

#include "ui/common/bug_report_window.h"

// "Fehler oder Verbesserung melden", in German: the window the menu opens
// while the language is "de".
class Tbugreport_de : public BugReportWindow {
    Q_OBJECT
public:
    explicit Tbugreport_de(QWidget* parent);
};
