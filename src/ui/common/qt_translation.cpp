/*
 * Installs or removes Qt's German translator when the wanted language differs from installed_.
 */
#include "ui/common/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

void QtTranslation::Apply(bool german) {
    // A failed load leaves installed_ false, so the next call for German tries again.
    if (german == installed_) return;
    if (!german) {
        QCoreApplication::removeTranslator(&qtbase_);
        installed_ = false;
        return;
    }
    // Without the file Qt's texts stay English, as before.
    if (qtbase_.isEmpty() && !qtbase_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    installed_ = QCoreApplication::installTranslator(&qtbase_);
}
