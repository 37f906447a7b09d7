/*
 * Searches for songs sharing one value with a given song, from two popups with the same eight
 * columns. Both sets of items are built by one helper and differ in where the value comes from: a
 * row of the shown list or the file in the player. Either way the value ends in Search, which puts
 * it into the search bar and runs the search. The captions are set by sprache, which reaches just
 * the items added before it is called.
 */
#include "ui/main/quick_search.h"

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "search/quick_search.h"
#include "tags/audio_info.h"
#include "ui/common/error_message_box.h"
#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/search_bar.h"
#include "ui/main/search_menu.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <string>
#include <utility>

namespace {

// German and English captions, in column order.
constexpr std::array<std::pair<const char*, const char*>, QuickSearchColumnCount> Captions = {{
    {"Songs von diesem Interpreten..", "Songs by this Artist.."},
    {"Songs mit diesem Titel..", "Songs with this Title.."},
    {"Songs mit dieser Länge..", "Songs with this Length.."},
    {"Songs von diesem Album..", "Songs from this Album.."},
    {"Songs mit dieser Tracknummer..", "Songs with this Track Number.."},
    {"Songs aus diesem Jahr..", "Songs composed in this Year.."},
    {"Songs mit diesem Genre..", "Songs with this Genre.."},
    {"Songs im selben Ordner..", "Songs in same Folder.."},
}};

}  // namespace

QuickSearchItems::QuickSearchItems(SongSearch& search, SongStore& store, const PlaybackControl& playback, SearchMenu& searchMenu,
                                   QWidget& window)
    : QObject(&window), search_(search), store_(store), playback_(playback), searchMenu_(searchMenu), window_(window) {}

void QuickSearchItems::AddListItems(QMenu& popup, std::function<int()> selectedRow) {
    // The row is asked for at each click, not when the menu is built, so the search follows the
    // current selection.
    AddItems(popup, "pss", 0, [this, selectedRow = std::move(selectedRow)](int column) { SongsSuchen(column, selectedRow()); });
}

void QuickSearchItems::AddStatusItems(QMenu& akpopup) {
    AddItems(akpopup, "akp", 5, [this](int column) { AkSongsSuchen(column); });
}

void QuickSearchItems::AddItems(QMenu& menu, const char* prefix, int firstNumber, const std::function<void(int column)>& run) {
    for (int column = 0; column < QuickSearchColumnCount; ++column) {
        // The number in the name is offset by firstNumber while the column still counts from 0:
        // with "akp" and 5, column 3 is named "akp8".
        const std::string name = prefix + std::to_string(firstNumber + column);
        QAction* item = AddMenuItem(menu, name.c_str());
        // `run` is captured by copy, since the reference passed in need not outlive this call
        // while the item can be clicked much later.
        connect(item, &QAction::triggered, this, [this, run, column] { ShowingErrors(&window_, [&] { run(column); }); });
        items_.append(item);
    }
}

void QuickSearchItems::sprache(bool german) {
    for (qsizetype i = 0; i < items_.size(); ++i) {
        // Holds as long as each call of AddItems appends one full set in column order. Index 10
        // gives 10 % 8 = 2, the caption for the length, whichever popup was filled first.
        const auto& [germanText, englishText] = Captions[i % QuickSearchColumnCount];
        items_[i]->setText(LanguageText(german, germanText, englishText));
    }
}

void QuickSearchItems::SongsSuchen(int column, int selectedRow) {
    if (selectedRow < 0) return;
    store_.CurrentIndex = selectedRow;
    // The value is taken from the shown list before the search runs, while selectedRow still
    // counts in the list the user clicked.
    Search(column, QuickSearchValue(store_.ShownList()[selectedRow], column));
}

// Works from the path of the song in the player and never looks for its row, so the song need not
// be in the list.
void QuickSearchItems::AkSongsSuchen(int column) {
    if (!playback_.AudioPlayer) return;
    TAudioInfo info;
    info.ReadInfo(playback_.CurrentSongPath, store_.Formats);
    Search(column, QuickSearchValue(info, playback_.CurrentSongPath, column));
}

void QuickSearchItems::Search(int column, const QString& value) {
    // A search by hand or of the typed word still to come would replace it.
    searchMenu_.Bar().DropTypedSearch();
    searchMenu_.ShowBar();
    // Setting the text also updates the search word through textChanged. It does not emit
    // textEdited, so no search for typed text starts beside the one below.
    searchMenu_.Bar().SetWord(value);
    RunQuickSearch(search_, column, value);
}
