/*
 * Retitles a window in German or English, and leaves it alone for an unknown language.
 */
#include "ui/common/language_text.h"

#include "text/language.h"

#include <QWidget>

void SetLanguageTitle(QWidget& window, const char* germanTitle, const char* englishTitle) {
    if (Language::IsKnown()) window.setWindowTitle(LanguageText(Language::IsGerman(), germanTitle, englishTitle));
}
