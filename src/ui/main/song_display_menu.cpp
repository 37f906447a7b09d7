/*
 * Offers the display modes and display places of the current song as check items and writes the
 * choice into PlaybackControl, which holds the state. The marks are only a copy: ShowState reads
 * them back from there, and code that changes the display fields elsewhere has to call it.
 * Choosing a mode also runs the status click, while switching a place only updates the display.
 */
#include "ui/main/song_display_menu.h"

#include "playback/playback_control.h"
#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

SongDisplayMenu::SongDisplayMenu(PlaybackControl& control, QMenu& sa, QObject& owner) : QObject(&owner), control_(control) {
    modes_ = new QActionGroup(this);
    modes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    saat = AddMode("saat", SongDisplayMode::ArtistTitle);
    saata = AddMode("saata", SongDisplayMode::ArtistTitleAlbum);
    saatta = AddMode("saatta", SongDisplayMode::ArtistTitleAlbumTrack);
    saatg = AddMode("saatg", SongDisplayMode::ArtistTitleGenre);
    saf = AddMode("saf", SongDisplayMode::PathAndFileName);
    // actions() returns the modes in the order they were added, which thus becomes their order in
    // the menu.
    for (QAction* mode : modes_->actions()) sa.addAction(mode);
    sa.addSeparator();
    saheader = AddMenuItem(sa, "saheader");
    sastatus = AddMenuItem(sa, "sastatus");
    for (QAction* place : {saheader, sastatus}) place->setCheckable(true);
    // checked is the mark after the click, so it can be stored as it is.
    connect(saheader, &QAction::triggered, this, [this](bool checked) {
        control_.DisplayInTitle = checked;
        control_.UpdateSongDisplay();
    });
    connect(sastatus, &QAction::triggered, this, [this](bool checked) {
        control_.DisplayInStatus = checked;
        control_.UpdateSongDisplay();
    });
    ShowState();
}

QAction* SongDisplayMenu::AddMode(const char* name, SongDisplayMode mode) {
    // An action whose parent is an action group joins that group by itself.
    auto* action = new QAction(modes_);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setData(static_cast<int>(mode));
    // A click on the mode already checked still emits triggered, so ChooseMode runs for it too.
    connect(action, &QAction::triggered, this, [this, mode] { ChooseMode(mode); });
    return action;
}

void SongDisplayMenu::ChooseMode(SongDisplayMode mode) {
    control_.DisplayMode = mode;
    ShowState();
    control_.statusClick();
}

void SongDisplayMenu::ShowState() {
    // With ArtistTitleGenre as the mode, only the data of saatg matches and the other four are
    // unchecked. The handlers hang on triggered, so setting marks here writes nothing back to
    // playback.
    for (QAction* mode : modes_->actions()) mode->setChecked(mode->data().toInt() == static_cast<int>(control_.DisplayMode));
    saheader->setChecked(control_.DisplayInTitle);
    sastatus->setChecked(control_.DisplayInStatus);
}

void SongDisplayMenu::sprache(bool german) {
    saat->setText(LanguageText(german, "Interpret - Titel", "Artist - Title"));
    saata->setText(LanguageText(german, "Interpret - Titel (Album)", "Artist - Title (Album)"));
    saatta->setText(LanguageText(german, "Interpret - Titel (Album, Track)", "Artist - Title (Album, Track)"));
    saatg->setText(LanguageText(german, "Interpret - Titel (Genre)", "Artist - Title (Genre)"));
    saf->setText(LanguageText(german, "Pfad und Dateiname", "Path and Filename"));
    saheader->setText(LanguageText(german, "Anzeige im Programmtitel", "Display in Application Title"));
    sastatus->setText(LanguageText(german, "Anzeige in der Statusbar", "Display in Status Bar"));
}
