#pragma once

#include <QWidget>

// The output settings: text encoding and picture output.
class Teinstausgabe : public QWidget {
    Q_OBJECT
public:
    explicit Teinstausgabe(QWidget* parent);

    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void Sprache();
};
