#include "text/file_name_bytes.h"
#include "text/language.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunebarrow"));
    QApplication::setApplicationDisplayName(QStringLiteral("QVR Media Tunebarrow"));
    QApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
    Language::SetCode(Language::StartCode());

    Program program;
    Tprog& prog = program.MainWindow();
    prog.show();
    // A file name that is not UTF-8 keeps its bytes.
    const QStringList arguments = FileNameBytes::DecodeArguments(argc, argv).mid(1);
    // Arguments are handled once the window is on screen.
    QTimer::singleShot(0, &prog, [&prog, arguments] {
        if (!arguments.isEmpty()) prog.HandleCommandLine(arguments);
    });
    return app.exec();
}
