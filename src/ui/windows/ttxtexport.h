#pragma once

#include <QWidget>

// The export of the playlist as text or an HTML table.
class Ttxtexport : public QWidget {
    Q_OBJECT
public:
    explicit Ttxtexport(QWidget* parent);

    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void LocalSpr();
};
