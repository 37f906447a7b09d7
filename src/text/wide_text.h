#pragma once

#include <QString>
#include <QStringList>

// Replaces every occurrence of `old` (exact case), scanning left to right so
// that occurrences never overlap.
QString WideReplaceAll(const QString& text, const QString& old, const QString& replacement);

// Splits at every separator; an empty text gives one empty element and a
// trailing separator an empty last element.
QStringList WideSplit(const QString& separator, const QString& text);
