/*
 * Keeps one table of audio file types and filters it into type names or file extensions. Both
 * filters walk the table rather than the caller's list, so results come in table order.
 */
#include "library/audio_file_types.h"

const QList<AudioFileType>& AudioFileTypes() {
    // Built on the first call and shared from then on; the language runs this initialisation once
    // even when threads arrive together.
    static const QList<AudioFileType> types{
        {QStringLiteral("mp3"), {QStringLiteral(".mp3")}, false},
        {QStringLiteral("wav"), {QStringLiteral(".wav")}, false},
        {QStringLiteral("ogg"), {QStringLiteral(".ogg")}, false},
        {QStringLiteral("wma"), {QStringLiteral(".wma")}, false},
        {QStringLiteral("flac"), {QStringLiteral(".flac")}, true},
        {QStringLiteral("opus"), {QStringLiteral(".opus")}, true},
        {QStringLiteral("oga"), {QStringLiteral(".oga")}, true},
        {QStringLiteral("m4a"), {QStringLiteral(".m4a"), QStringLiteral(".m4b"), QStringLiteral(".mp4")}, true},
        {QStringLiteral("aiff"), {QStringLiteral(".aif"), QStringLiteral(".aiff")}, true},
    };
    return types;
}

QStringList AudioFileTypeNames(TagFormats formats) {
    QStringList names;
    for (const AudioFileType& type : AudioFileTypes()) {
        if (!type.more || formats == TagFormats::More) names << type.name;
    }
    return names;
}

QStringList ScanExtensions(const QStringList& typeNames, TagFormats formats) {
    QStringList extensions;
    for (const AudioFileType& type : AudioFileTypes()) {
        // The names "m4a" and "mp3" give .mp3, .m4a, .m4b, .mp4 under More, and .mp3 alone under
        // Classic.
        if (typeNames.contains(type.name) && (!type.more || formats == TagFormats::More)) extensions << type.extensions;
    }
    return extensions;
}
