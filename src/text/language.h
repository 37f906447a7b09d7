#pragma once

#include <QString>

// The program's one current language code ("de", "en" or whatever the
// settings file holds). Texts built at run time are German for "de" and
// English for every other code.
namespace Language {

QString Code();
void SetCode(const QString& code);
bool IsGerman();
// "de" or "en": the codes the language routines have texts for.
bool IsKnown();

// Start language: "en", then a file "en" in the working directory, then a
// file "de" there (so "de" wins); folders of those names count for nothing.
QString StartCode();

}  // namespace Language
