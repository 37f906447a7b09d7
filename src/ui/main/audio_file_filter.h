#pragma once

#include <QString>

// The filter of the open dialog for audio files as the window is made with
// it, entries and patterns separated by "|".
QString AudioFileFilterDesign();

// The filter text in a language: in German every "All Files" reads "Alle
// Dateien", in English every "Alle Dateien" reads "All Files" (exact case).
QString AudioFileFilterIn(const QString& filter, bool german);
