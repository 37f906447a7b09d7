#pragma once

#include <QWidget>

// Help and information pages, one panel per language.
class Tinfo : public QWidget {
    Q_OBJECT
public:
    explicit Tinfo(QWidget* parent);

    // Shows the page of the current language; its title goes with it. Codes
    // other than "de" and "en" change nothing.
    void ShowLanguagePanel();
};
