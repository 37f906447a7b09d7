#pragma once

#include "ui/common/bug_report_window.h"

// "Report Bug or Improvement", in English: the window the menu opens for
// every language but "de".
class Tbugreport_en : public BugReportWindow {
    Q_OBJECT
public:
    explicit Tbugreport_en(QWidget* parent);
};
