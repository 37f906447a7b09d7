#pragma once

#include <QString>
#include <QStringList>

// The key by which an add-folder run orders paths: upper case (simple
// mapping), then "Ä" → "AE", "Ö" → "OE", "Ü" → "UE", "ß" → "SS", "Ç" → "C".
QString SortKey(const QString& text);

// Sorts ascending by SortKey, comparing keys by UTF-16 code units; texts with
// equal keys keep their order.
void SortByKey(QStringList& texts);
