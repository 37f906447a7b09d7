/*
 * Builds the filter string of a file dialog and switches its catch-all entry between German and
 * English.
 */
#include "ui/main/audio_file_filter.h"

#include "library/audio_file_types.h"
#include "text/wide_text.h"

QString AudioFileFilterDesign(TagFormats formats) {
    QStringList patterns;
    for (const QString& extension : ScanExtensions(AudioFileTypeNames(formats), formats)) patterns << u'*' + extension;
    // The same patterns go in twice: joined by commas in the visible label, by semicolons in the
    // part that selects files.
    return QStringLiteral("Audio (%1)|%2|Audio (*.mp3)|*.mp3|Audio (*.wav)|*.wav|"
                          "Audio (*.ogg)|*.ogg|Audio (*.wma)|*.wma|Alle Dateien (*.*)|*.*")
        .arg(patterns.join(u','), patterns.join(u';'));
}

QString AudioFileFilterIn(const QString& filter, bool german) {
    const QString allGerman = QStringLiteral("Alle Dateien");
    const QString allEnglish = QStringLiteral("All Files");
    // A text without the other language's phrase comes back unchanged.
    return german ? WideReplaceAll(filter, allEnglish, allGerman) : WideReplaceAll(filter, allGerman, allEnglish);
}
