#pragma once

#include "tags/more_formats.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The items of the menu "Datei"; the main window owns the menu. "Beenden"
// closes the window, the other items are wired by the parts that do their work.
class FileMenu : public QObject {
    Q_OBJECT
public:
    FileMenu(QMenu& mdatei, QWidget& window);

    // Texts of the items, and of the audio filter, in German or English.
    void sprache(bool german);
    // The audio filter for the formats "Weitere Formate" chooses.
    void SetFormats(TagFormats formats);

    QAction* m_opendatei = nullptr;    // "Datei oder Dateien öffnen.."
    QAction* m_openordner = nullptr;   // "Ordner durchsuchen.."
    QAction* mtxtexport = nullptr;     // "Export als Text/HTML Tabelle.."
    QAction* m_bug = nullptr;          // "Fehler oder Verbesserung melden.."
    QAction* mclose = nullptr;         // "Beenden": closes the window
    // Filter of the open dialog for audio files, in the current language.
    QString AudioFilter;

private:
    bool german_ = true;
};
