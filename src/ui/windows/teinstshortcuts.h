#pragma once

#include <QWidget>

// Registration with the desktop: playlist type, file manager entries.
class Teinstshortcuts : public QWidget {
    Q_OBJECT
public:
    explicit Teinstshortcuts(QWidget* parent);

    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void Sprache();
};
