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
bool IsKnown() { return CurrentCode() == u"de" || CurrentCode() == u"en"; }

QString StartCode() {
    // A file "en" selects the default, so only "de" changes the outcome. A
    // folder of that name is no choice of language.
    return QFileInfo(QStringLiteral("de")).isFile() ? QStringLiteral("de") : QStringLiteral("en");
}

}  // namespace Language
