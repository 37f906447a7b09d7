#pragma once

#include <QWidget>

// How to report a bug or wish, in German.
class Tbugreport_de : public QWidget {
    Q_OBJECT
public:
    explicit Tbugreport_de(QWidget* parent);
};
