/*
 * Adds the song list commands to a menu with their shortcuts and names them in German or English.
 * It connects none of them to an action.
 */
#include "ui/main/song_list_menu.h"

#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"

#include <QAction>
#include <QMenu>

// The items appear in the order they are added, not in the order of their numbers.
SongListMenu::SongListMenu(QMenu& mp0, QObject& owner) : QObject(&owner) {
    mp4 = AddMenuItem(mp0, "mp4", QKeySequence(Qt::CTRL | Qt::Key_N));
    mp9 = AddMenuItem(mp0, "mp9", QKeySequence(Qt::CTRL | Qt::Key_A));
    mp10 = AddMenuItem(mp0, "mp10", QKeySequence(Qt::CTRL | Qt::Key_C));
    mp11 = AddMenuItem(mp0, "mp11", QKeySequence(Qt::CTRL | Qt::Key_V));
    mp5 = AddMenuItem(mp0, "mp5");
    mp6 = AddMenuItem(mp0, "mp6");
    // Ctrl+Delete belongs to deleting the playlist and plain Delete, below, to deleting the
    // selected song, so the two key sequences must not be swapped.
    mp7 = AddMenuItem(mp0, "mp7", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mp8 = AddMenuItem(mp0, "mp8", QKeySequence(Qt::Key_Delete));
}

// Changes only the texts; shortcuts and object names stay the same in both languages.
void SongListMenu::sprache(bool german) {
    mp4->setText(LanguageText(german, "Ordner Hinzufügen", "Add Folders"));
    mp9->setText(LanguageText(german, "Alle Songs markieren", "Select All Songs"));
    mp10->setText(LanguageText(german, "Markierte Songs in die Zwischenablage", "Copy selected Songs to Clipboard"));
    mp11->setText(LanguageText(german, "Songs aus Zwischenablage einfügen", "Insert Songs from Clipboard"));
    mp5->setText(LanguageText(german, "Alle Songs zeigen", "Show All Songs"));
    mp6->setText(LanguageText(german, "Alle Songs verbergen", "Hide All Songs"));
    mp7->setText(LanguageText(german, "Playlist Löschen", "Delete Playlist"));
    mp8->setText(LanguageText(german, "Markierten Titel Löschen", "Delete Selected Song"));
}
