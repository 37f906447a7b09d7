#pragma once

#include <QWidget>

// Where a song's file lies, with its folder and name.
class Tdateiinfo : public QWidget {
    Q_OBJECT
public:
    explicit Tdateiinfo(QWidget* parent);

    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void LocalSpr();
};
