#pragma once

#include <QWidget>

class QPlainTextEdit;

// The error log: a window that stays on top with one editable text field
// that playback appends to. It is never shown by itself.
class Tfehler : public QWidget {
    Q_OBJECT
public:
    // Takes its title from the current language.
    explicit Tfehler(QWidget* parent = nullptr);

    void AppendLine(const QString& line);
    // Shows the window in front and gives it the focus.
    void ShowInFront();
    // The title "Fehlermeldungen" or "Error Messages"; codes other than
    // "de" and "en" change nothing.
    void ApplyLanguage();

private:
    QPlainTextEdit* Memo1 = nullptr;  // the log text
};
