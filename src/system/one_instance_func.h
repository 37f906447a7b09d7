#pragma once

#include <QString>
#include <QStringList>

// How a start finds the instance of the same program file that already
// runs: that instance listens on a local socket named after
// "OneInstUtilWnd:" and the program's path (OneInstanceUtilWindow), and a
// start with arguments hands them over there before it shows any window.
namespace OneInstanceFunc {

// "OneInstUtilWnd:" followed by the program's path: only starts of the same
// program file find each other.
QString UtilityClassName(const QString& programPath);
// The socket of that name: in $XDG_RUNTIME_DIR (the temporary folder without
// one), its name made of this user's id and a hash of the class name, so it
// fits the system's limit on socket names and other users' sockets never
// share it.
QString ServerName(const QString& programPath);

// A start's part: sends the program path and `arguments`, each made absolute
// against the working directory and put in double quotes, to the instance
// listening for `programPath`. True when that instance took them, and the
// caller ends now with status 0. False, and the caller runs as an instance of
// its own, when there are no arguments, no instance of this user answers,
// the receiver says so, its reply does not come within ReplyTimeoutMs, or
// the arguments cannot be sent (a double quote in one, too long a command
// line).
bool SendToFirstInstance(const QString& programPath, const QStringList& arguments);
// The same to the socket `serverName`, with the command line ready.
bool SendCommandLine(const QString& serverName, const QString& commandLine);

inline constexpr int ConnectTimeoutMs = 1000;
inline constexpr int ReplyTimeoutMs = 10000;

}  // namespace OneInstanceFunc
