#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "system/program_path.h"
#include "text/file_name_bytes.h"
#include "text/language.h"
#include "ui/common/application_title.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    NameApplication();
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
