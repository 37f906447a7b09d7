#pragma once

#include <QGroupBox>
#include <QList>

// A group box named `name` with the controls one below the other; the
// language routine gives it its title.
QGroupBox* GroupBox(const char* name, QWidget* parent, const QList<QWidget*>& controls);
