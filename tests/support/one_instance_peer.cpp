// A start of a program over the single-instance classes, for the tests that
// run several processes: forwards its arguments to the instance of the same
// program path and ends with 0 when that took them, or with 1 and the notice
// on stderr when it gave up; otherwise it listens, prints "listening" (or
// "alone" when it could not) and then one line "received <param 1>|<param
// 2>|..." per forwarded command line, until its standard input closes.
// Names keep their bytes (FileNameBytes).
//   one_instance_peer [--program PATH] [--allow] [--without-check]
//                     [--give-up-after MS] [ARGUMENT...]
// --program: the program path the instances are told apart by (this file's
//   own by default); --allow: let forwarding starts run on; --without-check:
//   no TOneInstanceCheck, as before the main window exists; --give-up-after:
//   how long to try reaching a live instance.
#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "system/program_path.h"
#include "text/file_name_bytes.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

void PrintLine(const QString& line) {
    std::fputs(FileNameBytes::Encode(line + u'\n').constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = FileNameBytes::DecodeArguments(argc, argv).mid(1);
    QString programPath = ProgramPath();
    bool allow = false;
    bool withCheck = true;
    int giveUpAfterMs = OneInstanceFunc::GiveUpAfterMs;
    while (!arguments.isEmpty() && arguments.first().startsWith(QStringLiteral("--"))) {
        const QString option = arguments.takeFirst();
        if (option == u"--program" && !arguments.isEmpty()) programPath = arguments.takeFirst();
        else if (option == u"--allow") allow = true;
        else if (option == u"--without-check") withCheck = false;
        else if (option == u"--give-up-after" && !arguments.isEmpty()) giveUpAfterMs = arguments.takeFirst().toInt();
    }

    OneInstanceFunc::Start start = OneInstanceFunc::SendToFirstInstance(programPath, arguments, giveUpAfterMs);
    if (!start.notice.isEmpty()) std::fputs(FileNameBytes::Encode(start.notice + u'\n').constData(), stderr);
    if (start.outcome == OneInstanceFunc::Start::Outcome::HandedOver) return 0;
    if (start.outcome == OneInstanceFunc::Start::Outcome::GaveUp) return 1;

    OneInstanceUtilWindow utilWindow(start.serverName, DispatchNewInstance, std::move(start.lock));
    std::unique_ptr<TOneInstanceCheck> check;
    if (withCheck) {
        check = std::make_unique<TOneInstanceCheck>(nullptr);
        check->OnNewInstance = [allow](QObject*, uint32_t, const QStringList& params, bool& allowed) {
            PrintLine(QStringLiteral("received ") + params.mid(1).join(u'|'));
            allowed = allow;
        };
    }
    PrintLine(utilWindow.IsListening() ? QStringLiteral("listening") : QStringLiteral("alone"));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) QCoreApplication::quit();
    });
    return app.exec();
}
