#pragma once

#include <QWidget>

// Holder of the file sources list; never shown.
class Tdateiquellen : public QWidget {
    Q_OBJECT
public:
    explicit Tdateiquellen(QWidget* parent);
};
