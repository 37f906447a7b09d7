#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

// The texts of one language's bug report window.
struct BugReportTexts {
    const char* title;
    const char* howToReport;   // rich text: how to report a fault or a wish
    const char* copyCaption;   // the button that copies the report skeleton
    const char* copiedNote;    // shown once the skeleton is on the clipboard
    const char* skeletonHead;  // the skeleton's first line
    const char* languageLabel;
    const char* questions;     // the skeleton's questions after the versions
};

// A tool window that stays on top: how to report a fault, a button that
// puts a ready report skeleton (versions of the program, Qt and GStreamer,
// the system) on the clipboard, and "OK", which closes it. One window per
// language; its texts never switch.
class BugReportWindow : public QWidget {
    Q_OBJECT
public:
    BugReportWindow(const char* objectName, const BugReportTexts& texts, QWidget* parent);

    // m_bug, m_bug_i: shows the window in front; a hidden one opens in the
    // middle of the screen.
    void ShowWindow();
    // The skeleton as the copy button puts it on the clipboard.
    QString ReportSkeleton() const;
    void CopyReportClick();

private:
    const BugReportTexts& texts_;
    QTextBrowser* Text = nullptr;       // how to report
    QPushButton* CopyReport = nullptr;  // copies the skeleton
    QLabel* Copied = nullptr;           // the note that it was copied
    QPushButton* OK = nullptr;          // closes the window
};
