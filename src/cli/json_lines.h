#pragma once

#include <QByteArray>
#include <QString>

// One JSON object on one line, keys in the order they are added.
class JsonLine {
public:
    JsonLine& Add(const char* key, const QString& value);
    JsonLine& Add(const char* key, qint64 value);
    // The object followed by LF.
    QByteArray Line() const;

private:
    QByteArray body_;
};

// A JSON string literal in UTF-8; a lone surrogate is written as its \uXXXX escape.
QByteArray JsonString(const QString& text);
