#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// A file dialog the window keeps and opens again and again, named `name`.
// When it closes it takes its name-completion box with it: that box is a
// window of its own, stays up over the main window and eats the next click
// otherwise.
QFileDialog* MakeKeptFileDialog(QWidget* parent, const char* name);
