#pragma once

#include <QString>

class QWidget;

// The German or the English text, as a language routine chooses it.
inline QString LanguageText(bool german, const char* germanText, const char* englishText) {
    return QString::fromUtf8(german ? germanText : englishText);
}

// Sets the window's title for the current language; codes other than "de"
// and "en" change nothing.
void SetLanguageTitle(QWidget& window, const char* germanTitle, const char* englishTitle);
