/*
 * Gives Qt the application's name, version and desktop file name; both macros must expand to
 * string literals.
 */
#include "ui/common/application_title.h"

#include <QGuiApplication>

void NameApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("tunebarrow"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TUNEBARROW_APP_ID));
}
