#pragma once

#include <QWidget>

// How to report a bug or wish, in English.
class Tbugreport_en : public QWidget {
    Q_OBJECT
public:
    explicit Tbugreport_en(QWidget* parent);
};
