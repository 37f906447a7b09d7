#pragma once

#include <QString>
#include <QWidget>

// A new control of `parent` whose object name is `name`, so tests and the
// language routine find it by the name the program gives it.
template <typename Control>
Control* NamedControl(const char* name, QWidget* parent) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
