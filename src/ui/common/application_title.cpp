#include "ui/common/application_title.h"

#include <QCoreApplication>

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("tunebarrow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
}
