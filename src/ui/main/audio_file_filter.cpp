/*
 * Supplies the filter text of the open dialog and switches the wording of its all-files entry
 * between German and English.
 */
#include "ui/main/audio_file_filter.h"

#include "text/wide_text.h"

QString AudioFileFilterDesign() {
    return QStringLiteral("Audio (*.mp3,*.wav,*.ogg,*.wma)|*.mp3;*.wav;*.ogg;*.wma|Audio (*.mp3)|*.mp3|Audio (*.wav)|*.wav|"
                          "Audio (*.ogg)|*.ogg|Audio (*.wma)|*.wma|Alle Dateien (*.*)|*.*");
}

// A text already in the wanted language comes back unchanged, so repeated switching does no harm.
QString AudioFileFilterIn(const QString& filter, bool german) {
    const QString allGerman = QStringLiteral("Alle Dateien");
    const QString allEnglish = QStringLiteral("All Files");
    return german ? WideReplaceAll(filter, allEnglish, allGerman) : WideReplaceAll(filter, allGerman, allEnglish);
}
