#pragma once

#include "tags/more_formats.h"

#include <QString>

// The filter of the open dialog for audio files as the window is made with
// it, entries and patterns separated by "|". With more formats on, the first
// entry also takes the further types' extensions, after the four.
QString AudioFileFilterDesign(TagFormats formats);

// The filter text in a language: in German every "All Files" reads "Alle
// Dateien", in English every "Alle Dateien" reads "All Files" (exact case).
QString AudioFileFilterIn(const QString& filter, bool german);
