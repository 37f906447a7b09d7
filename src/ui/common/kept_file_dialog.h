#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// A file dialog the window keeps and opens again and again, named `name`.
// When it closes it takes its name-completion box with it: that box is a
// window of its own, stays up over the main window and eats the next click
// otherwise. Its detail view is told that all its rows are one line high,
// or selecting files measures the text of each of them: selecting 10,000
// stalled 255-278 ms on two cores so, 128-154 ms now (window_actions_bench;
// the rest is Qt's check of each name for the Open button, which looks for
// each in the folder's list of names).
QFileDialog* MakeKeptFileDialog(QWidget* parent, const char* name);
