#pragma once

#include "playback/replay_gain_mode.h"
#include "playback/song_display_text.h"
#include "search/search_criteria.h"
#include "search/search_options.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstddef>

// The keys of the settings file, section by section in the order they are
// saved and loaded; each is named as it is written.
enum class SettingKey {
    // [programm]
    maximiert, breite, hoehe, links, oben,
    spalte_num, spalte_int, spalte_tit, spalte_lae, spalte_alb, spalte_tra, spalte_jah, spalte_gen, spalte_dat,
    // [wiedergabe]
    zufall,
    // [suche]
    sucheoffen, optionenoffen,
    // [suchspalten]: the eight columns in song field order, then the presets
    interpret, titel, laenge, album, track, jahr, genre, pfad,
    alle, keine, standard,
    // [suchkriterien]
    grossklein, exakt, invers, ganz, und, oder,
    // [einstellungen]
    sprache, songanzeige, headeranzeige, statusbaranzeige, autosave, autoload,
    // [erweiterungen]: the program's own additions
    suchetippen, replaygain, listefolgt, weitereformate, rgvorverstaerkung, rgohnetags, lautstaerke, stumm, lueckenlos,
};
inline constexpr int SettingKeyCount = static_cast<int>(SettingKey::lueckenlos) + 1;

// The keys a load found with a value it could read. The others left their
// settings as they were, so the window need not apply them.
class SettingKeys {
public:
    bool Has(SettingKey key) const { return bits_.test(static_cast<std::size_t>(key)); }
    void Add(SettingKey key) { bits_.set(static_cast<std::size_t>(key)); }

private:
    std::bitset<SettingKeyCount> bits_;
};

// Everything the settings file holds, initialised to the state at start-up.
// The window copies its controls in before a save or a load, and after a
// load copies back what the load read.
struct SettingsRecord {
    // [programm]
    bool maximiert = false;
    // The window's size and position when it is not maximized; at start the
    // window's own.
    int breite = 0;
    int hoehe = 0;
    int links = 0;
    int oben = 0;
    // Widths of the nine list columns, "Nummer" to "Dateipfad".
    std::array<int, 9> spalten{65, 130, 160, 50, 145, 45, 50, 70, 125};

    // [wiedergabe]: random play
    bool zufall = true;

    // [suche]: the search bar and the options panel shown
    bool sucheoffen = false;
    bool optionenoffen = false;

    // [suchspalten] and [suchkriterien]: the criteria (regex is not stored)
    // and the chosen column preset. A load leaves both as the panel would
    // after getting the keys one by one, the presets acting; the window
    // chooses `preset` first and then sets `criteria`, since choosing a
    // preset may change the criteria.
    TSearchCriteria criteria;
    ColumnPreset preset = ColumnPreset::Standard;

    // [einstellungen]
    QString sprache;  // the language code, exactly as held; at start the start language
    // The checked item of "Songanzeige"; None when none is.
    SongDisplayMode songanzeige = SongDisplayMode::ArtistTitle;
    bool headeranzeige = false;     // "Anzeige im Programmtitel"
    bool statusbaranzeige = true;   // "Anzeige in der Statusbar"
    bool autosave = false;          // "Einstellungen automatisch speichern"
    bool autoload = true;           // "Einstellungen automatisch laden"

    // [erweiterungen]
    bool suchetippen = false;       // "Suchen beim Tippen"
    // "ReplayGain: Aus/Titel/Album", stored as 0, 1 and 2.
    ReplayGainMode replaygain = ReplayGainMode::Off;
    bool listefolgt = false;        // "Liste folgt der Wiedergabe"
    bool weitereformate = true;     // "Weitere Formate (FLAC, Opus, M4A, WAV, AIFF)"
    // The ReplayGain pre-amp and the gain of songs without tags, in dB as a
    // decimal with a point, within ReplayGainLimit.
    double rgvorverstaerkung = 0.0;
    double rgohnetags = 0.0;
    int lautstaerke = 100;          // the volume slider, 0..100
    bool stumm = false;             // its mute
    bool lueckenlos = false;        // "Lückenlose Wiedergabe"

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};
