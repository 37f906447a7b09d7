#pragma once

#include <QString>

// Administrator rights on Linux: those of root.
namespace AdminRights {

// IsUserAdmin: the effective user is root.
bool IsUserAdmin();
// Whether pkexec is installed to start the program as root.
bool CanRestartAsAdmin();
// Starts `programPath` as root through pkexec, without arguments, on this
// display; false when it could not be started. The caller ends this
// instance whether or not it was.
bool RestartAsAdmin(const QString& programPath);

}  // namespace AdminRights
