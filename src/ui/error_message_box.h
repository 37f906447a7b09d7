#pragma once

#include <functional>

class QWidget;

// Runs a command of the window; an error it raises is shown in a message
// box (the program's general error handling) instead of ending the program.
void ShowingErrors(QWidget* parent, const std::function<void()>& command);
