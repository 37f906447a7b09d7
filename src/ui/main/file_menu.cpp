/*
 * Fills a menu with its actions and keeps the filter text for audio files in step with two
 * settings, the language and the chosen formats. The two may change in either order, because the
 * language is remembered and each change rewrites the filter.
 */
#include "ui/main/file_menu.h"

#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/audio_file_filter.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// The filter starts out in German, which matches the initial value of german_.
FileMenu::FileMenu(QMenu& mdatei, QWidget& window) : QObject(&window), AudioFilter(AudioFileFilterDesign(TagFormats::More)) {
    m_opendatei = AddMenuItem(mdatei, "m_opendatei");
    m_openordner = AddMenuItem(mdatei, "m_openordner");
    mtxtexport = AddMenuItem(mdatei, "mtxtexport");
    m_bug = AddMenuItem(mdatei, "m_bug");
    mdatei.addSeparator();
    mclose = AddMenuItem(mdatei, "mclose");
    connect(mclose, &QAction::triggered, &window, &QWidget::close);
}

void FileMenu::sprache(bool german) {
    m_opendatei->setText(LanguageText(german, "Datei oder Dateien öffnen..", "Open File or Files.."));
    m_openordner->setText(LanguageText(german, "Ordner durchsuchen..", "Search in Folder.."));
    mtxtexport->setText(LanguageText(german, "Export als Text/HTML Tabelle..", "Export as Text/HTML Table.."));
    m_bug->setText(LanguageText(german, "Fehler oder Verbesserung melden..", "Report Bug or Improvement.."));
    mclose->setText(LanguageText(german, "Beenden", "Close"));
    german_ = german;
    // Translates the present text in place, so the extensions from an earlier SetFormats survive a
    // change of language.
    AudioFilter = AudioFileFilterIn(AudioFilter, german);
}

// Built afresh from the German design text, which drops the old extensions, and then put into the
// remembered language.
void FileMenu::SetFormats(TagFormats formats) { AudioFilter = AudioFileFilterIn(AudioFileFilterDesign(formats), german_); }
