/*
 * Carries the state of the main window's controls into a plain record and back. Record only reads,
 * while Apply pushes the values into the window, the list, playback, the search and the menus. The
 * struct holds references, so both methods can be const and still reach the live controls. Apply
 * depends on its order: playback's values come before the marks drawn from them, the preset before
 * the criteria, and the status line last, when mode and language are settled.
 */
#include "ui/main/settings_controls.h"

#include "playback/playback_control.h"
#include "search/search_options.h"
#include "text/language.h"
#include "ui/common/window_showing.h"
#include "ui/main/playback_menu.h"
#include "ui/main/search_menu.h"
#include "ui/main/settings_menu.h"
#include "ui/main/song_display_menu.h"

#include <QAction>
#include <QTableView>

namespace {

// The states that decide a window's size. Apply masks out just these three, so another flag such
// as Qt::WindowActive keeps its value.
constexpr Qt::WindowStates SizeStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

SettingsRecord SettingsControls::Record() const {
    SettingsRecord record;
    record.maximiert = window.isMaximized();
    // A maximized window's geometry() is the maximized area, so the restored rectangle has to come
    // from normalGeometry(). geometry() leaves the window frame out, as setGeometry() in Apply
    // does, so saving and loading repeatedly does not shift the window by the thickness of its
    // frame.
    const QRect normal = record.maximiert ? window.normalGeometry() : window.geometry();
    record.breite = normal.width();
    record.hoehe = normal.height();
    record.links = normal.x();
    record.oben = normal.y();
    // The record's array sets how many columns are kept; its index is the view's column number,
    // here and in Apply.
    for (int column = 0; column < int(record.spalten.size()); ++column) record.spalten[column] = lv.columnWidth(column);
    record.zufall = playback.zufall;
    record.sucheoffen = search.BarShown();
    record.optionenoffen = search.PanelShown();
    record.criteria = options.Criteria();
    record.preset = options.ChosenPreset();
    record.sprache = Language::Code();
    record.songanzeige = playback.DisplayMode;
    record.headeranzeige = playback.DisplayInTitle;
    record.statusbaranzeige = playback.DisplayInStatus;
    record.autosave = settings.einstautosave->isChecked();
    record.autoload = settings.einstautoload->isChecked();
    record.suchetippen = search.SearchWhileTyping();
    record.replaygain = playback.ReplayGain;
    record.listefolgt = listFollows.isChecked();
    record.weitereformate = settings.m_weitereformate->isChecked();
    record.rgvorverstaerkung = playback.ReplayGainPreAmp;
    record.rgohnetags = playback.ReplayGainFallback;
    record.lautstaerke = playback.Volume;
    record.stumm = playback.Muted;
    record.lueckenlos = playback.Gapless;
    return record;
}

void SettingsControls::Apply(const SettingsRecord& record, const SettingKeys& read) const {
    // Through the window state, so a hidden window is not shown by it.
    const Qt::WindowStates others = window.windowState() & ~SizeStates;
    if (record.maximiert) {
        window.setWindowState(others | Qt::WindowMaximized);
    } else {
        // The size states go first, so that the rectangle is set on a normal window and not on one
        // still maximized or minimized.
        window.setWindowState(others);
        window.setGeometry(OnAvailableScreen(QRect(record.links, record.oben, record.breite, record.hoehe), FrameMargins(window)));
    }
    for (int column = 0; column < int(record.spalten.size()); ++column) lv.setColumnWidth(column, record.spalten[column]);
    playback.zufall = record.zufall;
    playback.ReplayGain = record.replaygain;
    playback.ReplayGainPreAmp = record.rgvorverstaerkung;
    playback.ReplayGainFallback = record.rgohnetags;
    playback.SetVolume(record.lautstaerke);
    playback.SetMuted(record.stumm);
    playback.SetGapless(record.lueckenlos);
    // Called once, after the playback values above are set, so that the marks are not taken from
    // the old ones.
    playbackMenu.ShowMarks();
    if (read.Has(SettingKey::sucheoffen)) search.SetBarShown(record.sucheoffen);
    if (read.Has(SettingKey::optionenoffen)) search.SetPanelShown(record.optionenoffen);
    search.SetSearchWhileTyping(record.suchetippen);
    listFollows.setChecked(record.listefolgt);
    // Choosing a preset may change the criteria, so they come after it.
    options.ChoosePreset(record.preset);
    options.Set(record.criteria);
    // setLanguage switches every window, so it is skipped when the language stays: a record with
    // "de" while "de" is in use changes no text.
    if (record.sprache != Language::Code()) setLanguage(record.sprache);
    playback.DisplayMode = record.songanzeige;
    playback.DisplayInTitle = record.headeranzeige;
    playback.DisplayInStatus = record.statusbaranzeige;
    // ShowState takes its marks from playback, so the three display values must be assigned before
    // it.
    settings.SongDisplay().ShowState();
    settings.einstautosave->setChecked(record.autosave);
    settings.einstautoload->setChecked(record.autoload);
    settings.m_weitereformate->setChecked(record.weitereformate);
    playback.statusClick();
}
