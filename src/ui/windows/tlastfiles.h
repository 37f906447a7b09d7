#pragma once

#include <QWidget>

// The songs started in this run, newest first.
class Tlastfiles : public QWidget {
    Q_OBJECT
public:
    explicit Tlastfiles(QWidget* parent);

    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void LocalSpr();
};
