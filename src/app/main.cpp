#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "system/program_path.h"
#include "text/file_name_bytes.h"
#include "text/language.h"
#include "ui/program.h"

#include <QApplication>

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
    const QString programPath = ProgramPath();
    if (OneInstanceFunc::SendToFirstInstance(programPath, arguments)) return 0;
    const OneInstanceUtilWindow utilWindow(OneInstanceFunc::ServerName(programPath), DispatchNewInstance);

    Program program;
    program.Start(arguments);
    return app.exec();
}
