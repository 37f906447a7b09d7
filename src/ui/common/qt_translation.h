#pragma once

#include <QTranslator>

// Qt's own texts (the buttons and labels of its file, font and colour
// dialogs, its message boxes) in German while the program is German, from
// the translations Debian installs with Qt; Qt's English otherwise.
class QtTranslation {
public:
    void Apply(bool german);

private:
    QTranslator qtbase_;
    bool installed_ = false;
};
