#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// A file dialog the window keeps and opens again and again, named `name`.
// When it closes it takes its name-completion box with it: that box is a
// window of its own, stays up over the main window and eats the next click
// otherwise. Its detail view is told that all its rows are one line high:
// otherwise selecting 10,000 files measures the text of each of them, a
// third of the 260 ms the selection then takes on two cores.
QFileDialog* MakeKeptFileDialog(QWidget* parent, const char* name);
