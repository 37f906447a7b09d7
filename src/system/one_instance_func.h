#pragma once

#include "system/one_instance_lock.h"

#include <QDeadlineTimer>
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
// The socket of that name in `folder`, its name made of this user's id and a
// hash of the class name, so it fits the system's limit on socket names and
// other users' sockets never share it.
QString ServerName(const QString& folder, const QString& programPath);
// The same in the RuntimeFolder; empty when that is refused.
QString ServerName(const QString& programPath);

// How long a start keeps trying to reach a live instance: long enough for
// one that is busy adding a large folder, short of hanging for ever.
inline constexpr int GiveUpAfterMs = 60000;

struct Start {
    enum class Outcome {
        // The running instance took the arguments: the caller ends with 0.
        HandedOver,
        // The caller runs as an instance of its own.
        RunOn,
        // A live instance was there but did not answer in time: the caller
        // ends with an error, rather than become a second instance.
        GaveUp,
    };
    Outcome outcome = Outcome::RunOn;
    // For stderr: why this start gave up, or why it neither hands over nor
    // listens.
    QString notice;
    // Where the caller listens when it runs on; empty when nowhere.
    QString serverName;
    // The name's lock when this start found nobody owning it, for the util
    // window to hold.
    OneInstanceLock lock;
};

// A start's part: sends the program path and `arguments`, each made absolute
// against the working directory, as ForwardedCommandLine gives them, to the
// instance listening for `programPath`. Runs on without arguments, when no
// process holds the name's lock, when the receiver says so, or when the
// command line is too long to send. While a live instance holds the lock but
// cannot be reached or drops the connection (busy, still starting, out of
// descriptors) it tries again, pausing longer each time, for
// `giveUpAfterMs` in all, the wait for the reply included.
Start SendToFirstInstance(const QString& programPath, const QStringList& arguments, int giveUpAfterMs = GiveUpAfterMs);

// What one attempt to send a command line came to.
enum class Delivery { Taken, RunOn, NotReached, CutOff };
// One attempt on the socket `serverName`, to wait no longer than `deadline`.
Delivery SendCommandLine(const QString& serverName, const QString& commandLine, QDeadlineTimer deadline);

}  // namespace OneInstanceFunc
