#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "system/program_path.h"
#include "system/termination_signals.h"
#include "text/file_name_bytes.h"
#include "text/language.h"
#include "ui/program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunebarrow"));
    QApplication::setApplicationDisplayName(QStringLiteral("QVR Media Tunebarrow"));
    QApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
    Language::SetCode(Language::StartCode());
    // A file name that is not UTF-8 keeps its bytes.
    const QStringList arguments = FileNameBytes::DecodeArguments(argc, argv).mid(1);
    // A start with arguments hands them to the instance of this program file
    // that runs already, and ends before any window shows.
    OneInstanceFunc::Start start = OneInstanceFunc::SendToFirstInstance(ProgramPath(), arguments);
    if (!start.notice.isEmpty()) std::fprintf(stderr, "%s\n", FileNameBytes::Encode(start.notice).constData());
    if (start.outcome == OneInstanceFunc::Start::Outcome::HandedOver) return 0;
    if (start.outcome == OneInstanceFunc::Start::Outcome::GaveUp) return 1;
    // A termination signal from here on waits, so the socket file is removed
    // however the program ends.
    TerminationSignals termination;
    const OneInstanceUtilWindow utilWindow(start.serverName, DispatchNewInstance, std::move(start.lock));

    Program program;
    QObject::connect(&termination, &TerminationSignals::Received, &app, [&program] { program.End(); });
    program.Start(arguments);
    // Making the windows may run event loops of their own, in which ending
    // the program would do nothing; the first turn of this one is the time.
    QTimer::singleShot(0, &termination, &TerminationSignals::Deliver);
    return app.exec();
}
