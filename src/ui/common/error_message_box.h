#pragma once

#include <functional>

class QString;
class QWidget;

// Runs a command of the window; an error it raises is shown in a message
// box (the program's general error handling) instead of ending the program.
void ShowingErrors(QWidget* parent, const std::function<void()>& command);

// A file that could not be read or written: the message in a message box
// captioned with the window's title.
void ShowFileError(QWidget* window, const QString& message);
