#pragma once

#include "library/song.h"
#include "search/search_criteria.h"

#include <QString>
#include <QStringList>

class OutputSettings;

// The options of the export window that a write reads, in their start state.
struct TExportSettings {
    QString formstr;                                    // the template, typed or picked from the history
    bool useFilter = false;                             // "Filter verwenden"
    QString filterWord;                                 // "Suche nach:"
    TSearchColumns filterColumns{artist, title, album}; // the filter's column boxes "Interpret" to "Pfad"
    bool findAndReplace = false;                        // "Suchen und Ersetzen"
    QString findText;                                   // "Suchen nach:" of find and replace
    QString replaceText;                                // "Ersetzen mit:"
    bool html = false;                                  // "HTML Tabelle erstellen"
    bool sortList = true;                               // "Liste Sortieren"
    bool replaceOldList = true;                         // "Alte Liste überschreiben"
    bool removeDuplicates = false;                      // "Doppelte Einträge entfernen"
    bool removeEmpty = true;                            // "Leere Einträge entfernen"
    bool leadingZeros = true;                           // "Führende Nullen bei %123%"
};

// The lines a write makes of `songs`: one per song that passes the filter,
// then find and replace, sorting, removal of empty lines and numbering.
QStringList ExportLines(const TExportSettings& settings, const TWideSongArray& songs);

// The export window without the window: its options, the template history
// and the output text (lines, each ended by CR LF).
class TTextExport {
public:
    TTextExport();

    TExportSettings Settings;
    QStringList TemplateHistory;  // the template box's drop-down list
    QString Output;               // the result box

    // "Liste Schreiben": a write over the whole playlist; fills Output with a
    // text list, or adds an HTML table to it; the template joins the history.
    void Schreiben(const TWideSongArray& songList);
    // The current language's default template, and a history of just the
    // language's default table template.
    void ResetTemplate();
};

// "%interpret% - %titel%" in German, "%artist% - %title%" otherwise.
QString DefaultExportTemplate();

// The name the save dialog proposes.
QString ProposedExportName(bool html);
// The chosen name with ".htm" (HTML) or ".txt" appended unless it holds it
// (exact case) or names a stream (a named pipe, a device, /dev/stdout).
QString ExportFileName(const QString& chosenName, bool html);
// Saves the output under the chosen name through the text writer. An empty
// name saves nothing. False with `error` set when the file cannot be written.
bool SaveExport(const QString& output, const QString& chosenName, bool html, const OutputSettings& settings, QString* error);
