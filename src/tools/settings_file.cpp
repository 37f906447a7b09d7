#include "tools/settings_file.h"

#include "library/ini_file.h"
#include "library/song.h"
#include "text/file_status.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <utility>
#include <variant>

namespace {

// A decimal whole number with an optional sign, and nothing else.
std::optional<int> WholeNumber(QStringView text) {
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.sliced(1);
    if (text.isEmpty()) return std::nullopt;
    qint64 number = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
        if (number > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    number = negative ? -number : number;
    if (number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

// Any whole number other than 0 is true; not a whole number counts as missing.
std::optional<bool> BooleanOf(QStringView text) {
    const std::optional<int> number = WholeNumber(text);
    if (!number) return std::nullopt;
    return *number != 0;
}

QString BooleanText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Sets `field` when the value could be read, and tells whether it could.
template <class Value, class Field>
bool ReadInto(const std::optional<Value>& value, Field& field) {
    if (value) field = *value;
    return value.has_value();
}

// A load in progress: the record, and for the search keys a model of the
// options panel of its own, so the presets act exactly as they do there.
class Loading {
public:
    explicit Loading(SettingsRecord& settings) : settings(settings), panel_(criteria) {
        // Choosing the record's preset acts on a new model, so the record's
        // criteria come after it.
        panel_.ChoosePreset(settings.preset);
        criteria = settings.criteria;
    }
    void ChoosePreset(ColumnPreset preset) { panel_.ChoosePreset(preset); }
    // Hands the search keys read to the record.
    void Finish() {
        settings.criteria = criteria;
        settings.preset = panel_.ChosenPreset();
    }

    SettingsRecord& settings;
    TSearchCriteria criteria;  // what the panel model shows

private:
    SearchOptions panel_;
};

// How a key maps to its setting. Each conversion gives the text to write
// (nothing when the key is not written) and reads a value back, telling
// whether it could be read; a value it cannot read leaves the setting alone.

// A boolean of the record.
struct Flag {
    bool SettingsRecord::* field;
    std::optional<QString> Write(const SettingsRecord& settings) const { return BooleanText(settings.*field); }
    bool Read(const QString& value, Loading& loading) const { return ReadInto(BooleanOf(value), loading.settings.*field); }
};

// The window's size or position, written only when it is not maximized, so
// a maximized window keeps the stored ones.
struct Place {
    int SettingsRecord::* field;
    std::optional<QString> Write(const SettingsRecord& settings) const {
        if (settings.maximiert) return std::nullopt;
        return QString::number(settings.*field);
    }
    bool Read(const QString& value, Loading& loading) const { return ReadInto(WholeNumber(value), loading.settings.*field); }
};

// The width of a list column, "Nummer" being 0.
struct ColumnWidth {
    std::size_t column;
    std::optional<QString> Write(const SettingsRecord& settings) const { return QString::number(settings.spalten[column]); }
    bool Read(const QString& value, Loading& loading) const { return ReadInto(WholeNumber(value), loading.settings.spalten[column]); }
};

// Whether the search looks in a column.
struct SearchColumn {
    SongField field;
    std::optional<QString> Write(const SettingsRecord& settings) const {
        return BooleanText(settings.criteria.columns.Contains(field));
    }
    bool Read(const QString& value, Loading& loading) const {
        const std::optional<bool> on = BooleanOf(value);
        if (on) loading.criteria.columns.Include(field, *on);
        return on.has_value();
    }
};

// A radio button of the column presets. One that reads false leaves the
// chosen one, as a radio button of the group cannot be unchosen by itself.
struct Preset {
    ColumnPreset preset;
    std::optional<QString> Write(const SettingsRecord& settings) const { return BooleanText(settings.preset == preset); }
    bool Read(const QString& value, Loading& loading) const {
        const std::optional<bool> chosen = BooleanOf(value);
        if (chosen.value_or(false)) loading.ChoosePreset(preset);
        return chosen.has_value();
    }
};

// A boolean of the search criteria.
struct Criterion {
    bool TSearchCriteria::* field;
    std::optional<QString> Write(const SettingsRecord& settings) const { return BooleanText(settings.criteria.*field); }
    bool Read(const QString& value, Loading& loading) const { return ReadInto(BooleanOf(value), loading.criteria.*field); }
};

// A radio button of the word relations; one that reads false leaves the relation.
struct Relation {
    TWordRelation relation;
    std::optional<QString> Write(const SettingsRecord& settings) const { return BooleanText(settings.criteria.relation == relation); }
    bool Read(const QString& value, Loading& loading) const {
        const std::optional<bool> chosen = BooleanOf(value);
        if (chosen.value_or(false)) loading.criteria.relation = relation;
        return chosen.has_value();
    }
};

// The language code, exactly as held.
struct Language {
    std::optional<QString> Write(const SettingsRecord& settings) const { return settings.sprache; }
    bool Read(const QString& value, Loading& loading) const {
        loading.settings.sprache = value;
        return true;
    }
};

// The checked item of "Songanzeige" by its code: nothing is written when
// none is checked, and a code read checks the item whose code equals it
// exactly, or none.
struct DisplayMode {
    static constexpr std::array<std::pair<SongDisplayMode, const char16_t*>, 5> Codes{{
        {SongDisplayMode::ArtistTitle, u"int_tit"},
        {SongDisplayMode::ArtistTitleAlbum, u"int_tit_alb"},
        {SongDisplayMode::ArtistTitleAlbumTrack, u"int_tit_alb_tra"},
        {SongDisplayMode::ArtistTitleGenre, u"int_tit_gen"},
        {SongDisplayMode::PathAndFileName, u"pfa"},
    }};
    std::optional<QString> Write(const SettingsRecord& settings) const {
        for (const auto& [mode, code] : Codes) {
            if (mode == settings.songanzeige) return QStringView(code).toString();
        }
        return std::nullopt;
    }
    bool Read(const QString& value, Loading& loading) const {
        loading.settings.songanzeige = SongDisplayMode::None;
        for (const auto& [mode, code] : Codes) {
            if (value == QStringView(code)) loading.settings.songanzeige = mode;
        }
        return true;
    }
};

// The ReplayGain mode as 0, 1 or 2; a number no mode has leaves the mode.
struct ReplayGain {
    std::optional<QString> Write(const SettingsRecord& settings) const { return QString::number(static_cast<int>(settings.replaygain)); }
    bool Read(const QString& value, Loading& loading) const {
        const std::optional<int> number = WholeNumber(value);
        if (number && *number >= 0 && *number <= static_cast<int>(ReplayGainMode::Album)) {
            loading.settings.replaygain = static_cast<ReplayGainMode>(*number);
        }
        return number.has_value();
    }
};

// A level in dB, a decimal with a point within ReplayGainLimit; anything
// else counts as missing.
struct Decibels {
    double SettingsRecord::* field;
    std::optional<QString> Write(const SettingsRecord& settings) const { return QString::number(settings.*field, 'g', 6); }
    bool Read(const QString& value, Loading& loading) const {
        bool ok = false;
        const double decibels = value.trimmed().toDouble(&ok);
        if (!ok || !(std::abs(decibels) <= ReplayGainLimit)) return false;
        loading.settings.*field = decibels;
        return true;
    }
};

// The volume slider; a volume beyond the slider's ends leaves the volume.
struct Volume {
    std::optional<QString> Write(const SettingsRecord& settings) const { return QString::number(settings.lautstaerke); }
    bool Read(const QString& value, Loading& loading) const {
        const std::optional<int> volume = WholeNumber(value);
        if (volume && *volume >= 0 && *volume <= 100) loading.settings.lautstaerke = *volume;
        return volume.has_value();
    }
};

using Conversion =
    std::variant<Flag, Place, ColumnWidth, SearchColumn, Preset, Criterion, Relation, Language, DisplayMode, ReplayGain, Decibels, Volume>;

struct KeyEntry {
    SettingKey key;
    const char16_t* section;
    const char16_t* name;
    Conversion conversion;
};

// Every key with its setting, in the order the file is written and read;
// indexed by SettingKey.
constexpr std::array<KeyEntry, SettingKeyCount> Keys{{
    {SettingKey::maximiert, u"programm", u"maximiert", Flag{&SettingsRecord::maximiert}},
    {SettingKey::breite, u"programm", u"breite", Place{&SettingsRecord::breite}},
    {SettingKey::hoehe, u"programm", u"hoehe", Place{&SettingsRecord::hoehe}},
    {SettingKey::links, u"programm", u"links", Place{&SettingsRecord::links}},
    {SettingKey::oben, u"programm", u"oben", Place{&SettingsRecord::oben}},
    {SettingKey::spalte_num, u"programm", u"spalte_num", ColumnWidth{0}},
    {SettingKey::spalte_int, u"programm", u"spalte_int", ColumnWidth{1}},
    {SettingKey::spalte_tit, u"programm", u"spalte_tit", ColumnWidth{2}},
    {SettingKey::spalte_lae, u"programm", u"spalte_lae", ColumnWidth{3}},
    {SettingKey::spalte_alb, u"programm", u"spalte_alb", ColumnWidth{4}},
    {SettingKey::spalte_tra, u"programm", u"spalte_tra", ColumnWidth{5}},
    {SettingKey::spalte_jah, u"programm", u"spalte_jah", ColumnWidth{6}},
    {SettingKey::spalte_gen, u"programm", u"spalte_gen", ColumnWidth{7}},
    {SettingKey::spalte_dat, u"programm", u"spalte_dat", ColumnWidth{8}},
    {SettingKey::zufall, u"wiedergabe", u"zufall", Flag{&SettingsRecord::zufall}},
    {SettingKey::sucheoffen, u"suche", u"sucheoffen", Flag{&SettingsRecord::sucheoffen}},
    {SettingKey::optionenoffen, u"suche", u"optionenoffen", Flag{&SettingsRecord::optionenoffen}},
    {SettingKey::interpret, u"suchspalten", u"interpret", SearchColumn{artist}},
    {SettingKey::titel, u"suchspalten", u"titel", SearchColumn{title}},
    {SettingKey::laenge, u"suchspalten", u"laenge", SearchColumn{length}},
    {SettingKey::album, u"suchspalten", u"album", SearchColumn{album}},
    {SettingKey::track, u"suchspalten", u"track", SearchColumn{track}},
    {SettingKey::jahr, u"suchspalten", u"jahr", SearchColumn{year}},
    {SettingKey::genre, u"suchspalten", u"genre", SearchColumn{genre}},
    {SettingKey::pfad, u"suchspalten", u"pfad", SearchColumn{path}},
    {SettingKey::alle, u"suchspalten", u"alle", Preset{ColumnPreset::AllColumns}},
    {SettingKey::keine, u"suchspalten", u"keine", Preset{ColumnPreset::NoColumn}},
    {SettingKey::standard, u"suchspalten", u"standard", Preset{ColumnPreset::Standard}},
    {SettingKey::grossklein, u"suchkriterien", u"grossklein", Criterion{&TSearchCriteria::caseSensitive}},
    {SettingKey::exakt, u"suchkriterien", u"exakt", Criterion{&TSearchCriteria::exact}},
    {SettingKey::invers, u"suchkriterien", u"invers", Criterion{&TSearchCriteria::inverse}},
    {SettingKey::ganz, u"suchkriterien", u"ganz", Relation{wrWholeTerm}},
    {SettingKey::und, u"suchkriterien", u"und", Relation{wrAll}},
    {SettingKey::oder, u"suchkriterien", u"oder", Relation{wrAny}},
    {SettingKey::sprache, u"einstellungen", u"sprache", Language{}},
    {SettingKey::songanzeige, u"einstellungen", u"songanzeige", DisplayMode{}},
    {SettingKey::headeranzeige, u"einstellungen", u"headeranzeige", Flag{&SettingsRecord::headeranzeige}},
    {SettingKey::statusbaranzeige, u"einstellungen", u"statusbaranzeige", Flag{&SettingsRecord::statusbaranzeige}},
    {SettingKey::autosave, u"einstellungen", u"autosave", Flag{&SettingsRecord::autosave}},
    {SettingKey::autoload, u"einstellungen", u"autoload", Flag{&SettingsRecord::autoload}},
    {SettingKey::suchetippen, u"erweiterungen", u"suchetippen", Flag{&SettingsRecord::suchetippen}},
    {SettingKey::replaygain, u"erweiterungen", u"replaygain", ReplayGain{}},
    {SettingKey::listefolgt, u"erweiterungen", u"listefolgt", Flag{&SettingsRecord::listefolgt}},
    {SettingKey::weitereformate, u"erweiterungen", u"weitereformate", Flag{&SettingsRecord::weitereformate}},
    {SettingKey::rgvorverstaerkung, u"erweiterungen", u"rgvorverstaerkung", Decibels{&SettingsRecord::rgvorverstaerkung}},
    {SettingKey::rgohnetags, u"erweiterungen", u"rgohnetags", Decibels{&SettingsRecord::rgohnetags}},
    {SettingKey::lautstaerke, u"erweiterungen", u"lautstaerke", Volume{}},
    {SettingKey::stumm, u"erweiterungen", u"stumm", Flag{&SettingsRecord::stumm}},
    {SettingKey::lueckenlos, u"erweiterungen", u"lueckenlos", Flag{&SettingsRecord::lueckenlos}},
}};

// A key left out of the table would leave a row of the first key's in its place.
constexpr bool EveryKeyInItsRow() {
    for (int row = 0; row < SettingKeyCount; ++row) {
        if (static_cast<int>(Keys[row].key) != row || Keys[row].name == nullptr) return false;
    }
    return true;
}
static_assert(EveryKeyInItsRow(), "every SettingKey needs its row in Keys, in the order of the enum");

IniKey KeyOf(const KeyEntry& entry) { return {entry.section, entry.name}; }

// The values of every key, indexed by SettingKey; nullopt for a missing one.
std::vector<std::optional<QString>> ValuesOf(const IniFile& file) {
    std::array<IniKey, SettingKeyCount> keys;
    for (std::size_t row = 0; row < Keys.size(); ++row) keys[row] = KeyOf(Keys[row]);
    return file.Values(keys);
}

void Write(IniFile& file, const SettingsRecord& settings) {
    std::vector<IniValue> values;
    for (const KeyEntry& entry : Keys) {
        std::optional<QString> text = std::visit([&](const auto& conversion) { return conversion.Write(settings); }, entry.conversion);
        if (text) values.push_back({KeyOf(entry), std::move(*text)});
    }
    file.SetValues(values);
}

SettingKeys LoadFrom(const std::vector<std::optional<QString>>& values, SettingsRecord& settings) {
    Loading loading(settings);
    SettingKeys read;
    for (const KeyEntry& entry : Keys) {
        const std::optional<QString>& value = values[static_cast<std::size_t>(entry.key)];
        if (value && std::visit([&](const auto& conversion) { return conversion.Read(*value, loading); }, entry.conversion)) {
            read.Add(entry.key);
        }
    }
    loading.Finish();
    return read;
}

}  // namespace

std::optional<SettingKeys> SettingsFile::Load(SettingsRecord& settings, QString* error) const {
    if (!FileStatus::Exists(fileName_)) return std::nullopt;
    const std::optional<IniFile> file = IniFile::Read(fileName_, error);
    if (!file) return std::nullopt;
    return LoadFrom(ValuesOf(*file), settings);
}

std::optional<SettingKeys> SettingsFile::LoadAutomatically(SettingsRecord& settings, QString* error) const {
    if (!FileStatus::Exists(fileName_)) return std::nullopt;
    const std::optional<IniFile> file = IniFile::Read(fileName_, error);
    if (!file) return std::nullopt;
    const std::vector<std::optional<QString>> values = ValuesOf(*file);
    const std::optional<QString>& autoload = values[static_cast<std::size_t>(SettingKey::autoload)];
    if (!(autoload ? BooleanOf(*autoload) : std::nullopt).value_or(settings.autoload)) return std::nullopt;
    return LoadFrom(values, settings);
}

bool SettingsFile::Save(const SettingsRecord& settings, QString* error) const {
    // Unknown sections and keys of the old file stay, so one that cannot be
    // read is not replaced.
    std::optional<IniFile> file = IniFile::Read(fileName_, nullptr);
    bool saved = false;
    if (file && QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        Write(*file, settings);
        saved = file->Save(fileName_, nullptr);
    }
    if (!saved && error) *error = QStringLiteral("Unable to write to %1").arg(fileName_);
    return saved;
}
