#pragma once

#include <QString>

// The full path of the running program file with its own bytes
// (FileNameBytes), as the single-instance name and the desktop registrations
// take it; QCoreApplication::applicationFilePath() loses a byte that is not
// UTF-8.
QString ProgramPath();
