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

    Program program;
    // A file name that is not UTF-8 keeps its bytes.
    program.Start(FileNameBytes::DecodeArguments(argc, argv).mid(1));
    return app.exec();
}
