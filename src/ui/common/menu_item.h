#pragma once

#include <QKeySequence>

class QAction;
class QMenu;

// Appends an item without text to the menu; the language routine gives it
// its text. `name` becomes its object name.
QAction* AddMenuItem(QMenu& menu, const char* name, const QKeySequence& shortcut = {});
