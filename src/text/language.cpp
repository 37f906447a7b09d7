#include "text/language.h"

#include <QFileInfo>

namespace {
QString& CurrentCode() {
    static QString code = QStringLiteral("en");
    return code;
}
}  // namespace

namespace Language {

QString Code() { return CurrentCode(); }
void SetCode(const QString& code) { CurrentCode() = code; }
bool IsGerman() { return CurrentCode() == u"de"; }

QString StartCode() {
    // A file "en" selects the default, so only "de" changes the outcome.
    return QFileInfo::exists(QStringLiteral("de")) ? QStringLiteral("de") : QStringLiteral("en");
}

}  // namespace Language
