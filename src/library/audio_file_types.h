#pragma once

#include "tags/more_formats.h"

#include <QList>
#include <QString>
#include <QStringList>

// A type of audio file a folder scan can look for, as the add-folder window
// and `scan --types` name it.
struct AudioFileType {
    QString name;            // "mp3", ..., "aiff"
    QStringList extensions;  // lower case, with the dot, in scan order
    bool more = false;       // one of today's containers, scanned only with more formats on
};

// The classic four ("mp3", "wav", "ogg", "wma"), then the further ones
// ("flac", "opus", "oga", "m4a", "aiff"), in scan order.
const QList<AudioFileType>& AudioFileTypes();

// The names of the types `formats` scans for.
QStringList AudioFileTypeNames(TagFormats formats);

// The extensions of the named types that `formats` scans for, in scan order;
// unknown names and further types under Classic add nothing.
QStringList ScanExtensions(const QStringList& typeNames, TagFormats formats);
