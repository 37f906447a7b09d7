#pragma once

#include <QSet>
#include <QString>

// Hands out one shared copy of each distinct text, so the many rows of one
// artist, album, genre or year hold a single string between them.
class StringPool {
public:
    QString Shared(const QString& text);

private:
    QSet<QString> texts_;
};
