#pragma once

#include <QWidget>

class QPlainTextEdit;

// The error log: a window that stays on top with one editable text field
// that playback appends to. It is never shown by itself.
class Tfehler : public QWidget {
    Q_OBJECT
public:
    explicit Tfehler(QWidget* parent = nullptr);

    void AppendLine(const QString& line);
    // "Fehlermeldungen" or "Error Messages".
    void ApplyTitle(bool german);

private:
    QPlainTextEdit* Memo1 = nullptr;
};
