#pragma once

#include <QWidget>

// The add-folder dialog: scans a folder tree into the playlist.
class Taddordner : public QWidget {
    Q_OBJECT
public:
    explicit Taddordner(QWidget* parent);

    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void LocalSpr();
};
