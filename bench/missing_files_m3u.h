#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// A plain M3U of `count` lines, each the absolute path of a file that does
// not exist, so no tags are read.
inline QString WriteMissingFilesM3u(const QString& fileName, int count) {
    QByteArray text;
    text.reserve(count * 40);
    for (int i = 0; i < count; ++i) text += "/nowhere/imported/" + QByteArray::number(i % 1000) + "/song " + QByteArray::number(i) + ".mp3\n";
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
    return fileName;
}
