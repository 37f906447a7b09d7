/*
 * Carries a SettingsRecord to and from an INI file through one table that gives each SettingKey
 * its section and key name. Loading opens the file, lets a Reader fetch the values of all keys in
 * one call, and then LoadFrom converts them one by one into the record, while the Reader notes
 * which keys had a usable value. Saving reads the present file first, lets Write collect the new
 * values in a Writer, and puts them over the old content before the file is stored. LoadFrom and
 * Write have to be kept in step: a setting handled in only one of them does not survive a save and
 * a load.
 */
#include "tools/settings_file.h"

#include "library/ini_file.h"
#include "library/song.h"
#include "text/file_status.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// One row of the table below. The rows must stand in the order of the SettingKey enumerators,
// since the enumerator's value is the index. The compiler refuses a row too many, but a row too
// few leaves null names at the end, and a swapped pair goes unnoticed.
struct KeyName {
    const char16_t* section;
    const char16_t* key;
};

// Indexed by SettingKey.
constexpr std::array<KeyName, SettingKeyCount> KeyNames{{
    {u"programm", u"maximiert"},
    {u"programm", u"breite"},
    {u"programm", u"hoehe"},
    {u"programm", u"links"},
    {u"programm", u"oben"},
    {u"programm", u"spalte_num"},
    {u"programm", u"spalte_int"},
    {u"programm", u"spalte_tit"},
    {u"programm", u"spalte_lae"},
    {u"programm", u"spalte_alb"},
    {u"programm", u"spalte_tra"},
    {u"programm", u"spalte_jah"},
    {u"programm", u"spalte_gen"},
    {u"programm", u"spalte_dat"},
    {u"wiedergabe", u"zufall"},
    {u"suche", u"sucheoffen"},
    {u"suche", u"optionenoffen"},
    {u"suchspalten", u"interpret"},
    {u"suchspalten", u"titel"},
    {u"suchspalten", u"laenge"},
    {u"suchspalten", u"album"},
    {u"suchspalten", u"track"},
    {u"suchspalten", u"jahr"},
    {u"suchspalten", u"genre"},
    {u"suchspalten", u"pfad"},
    {u"suchspalten", u"alle"},
    {u"suchspalten", u"keine"},
    {u"suchspalten", u"standard"},
    {u"suchkriterien", u"grossklein"},
    {u"suchkriterien", u"exakt"},
    {u"suchkriterien", u"invers"},
    {u"suchkriterien", u"ganz"},
    {u"suchkriterien", u"und"},
    {u"suchkriterien", u"oder"},
    {u"einstellungen", u"sprache"},
    {u"einstellungen", u"songanzeige"},
    {u"einstellungen", u"headeranzeige"},
    {u"einstellungen", u"statusbaranzeige"},
    {u"einstellungen", u"autosave"},
    {u"einstellungen", u"autoload"},
    {u"erweiterungen", u"suchetippen"},
    {u"erweiterungen", u"replaygain"},
    {u"erweiterungen", u"listefolgt"},
    {u"erweiterungen", u"weitereformate"},
    {u"erweiterungen", u"rgvorverstaerkung"},
    {u"erweiterungen", u"rgohnetags"},
    {u"erweiterungen", u"lautstaerke"},
    {u"erweiterungen", u"stumm"},
    {u"erweiterungen", u"lueckenlos"},
}};

// Used in both directions, by DisplayModeOf and DisplayCodeOf. SongDisplayMode::None has no row,
// so it has no code that could be saved.
constexpr std::array<std::pair<SongDisplayMode, const char16_t*>, 5> DisplayCodes{{
    {SongDisplayMode::ArtistTitle, u"int_tit"},
    {SongDisplayMode::ArtistTitleAlbum, u"int_tit_alb"},
    {SongDisplayMode::ArtistTitleAlbumTrack, u"int_tit_alb_tra"},
    {SongDisplayMode::ArtistTitleGenre, u"int_tit_gen"},
    {SongDisplayMode::PathAndFileName, u"pfa"},
}};

// The order counts on load: ReadSearch chooses a preset for each key that reads true, so with
// "alle" and "standard" both 1, Standard is chosen last and is the one that remains.
constexpr std::array<std::pair<SettingKey, ColumnPreset>, 3> PresetKeys{{
    {SettingKey::alle, ColumnPreset::AllColumns},
    {SettingKey::keine, ColumnPreset::NoColumn},
    {SettingKey::standard, ColumnPreset::Standard},
}};

// On load the last true key wins: "und" and "oder" both 1 give wrAny. With none of them true the
// relation stays as the record had it.
constexpr std::array<std::pair<SettingKey, TWordRelation>, 3> RelationKeys{{
    {SettingKey::ganz, wrWholeTerm},
    {SettingKey::und, wrAll},
    {SettingKey::oder, wrAny},
}};

// Steps through keys that follow each other in the enum, so Offset(SettingKey::spalte_num, 2) is
// spalte_tit. The column keys and the search field keys must therefore stay unbroken runs, in the
// order of the list columns and of SongField.
SettingKey Offset(SettingKey first, int offset) { return static_cast<SettingKey>(static_cast<int>(first) + offset); }

// The index is not checked, so `key` has to be one of the enumerators.
IniKey KeyOf(SettingKey key) {
    const KeyName& name = KeyNames[static_cast<std::size_t>(key)];
    return {name.section, name.key};
}

// A decimal whole number with an optional sign, and nothing else.
std::optional<int> WholeNumber(QStringView text) {
    // Only one sign is taken off; a second one, as in "--5", fails as a non-digit in the loop.
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.sliced(1);
    // Catches the empty text as well as a sign standing alone, which would otherwise come out as
    // 0.
    if (text.isEmpty()) return std::nullopt;
    qint64 number = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
        // The limit is one above the largest int because the sign is not applied yet:
        // "-2147483648" needs the magnitude 2147483648. Testing after every digit also keeps a
        // long row of digits from overflowing the 64-bit number.
        if (number > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    number = negative ? -number : number;
    // Refuses the one value the loop lets through too generously, 2147483648 without a minus.
    if (number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

// Reads every key at once and notes the ones it could read.
class Reader {
public:
    // Asks for the keys in enumerator order, so that a key's value is later found in `values_` at
    // the key's own number.
    explicit Reader(const IniFile& file) {
        std::array<IniKey, SettingKeyCount> keys;
        for (int key = 0; key < SettingKeyCount; ++key) keys[key] = KeyOf(static_cast<SettingKey>(key));
        values_ = file.Values(keys);
    }
    SettingKeys Read() const { return read_; }

    // A key that is present counts as read whatever its text, even an empty one.
    std::optional<QString> Text(SettingKey key) {
        const std::optional<QString>& value = values_[static_cast<std::size_t>(key)];
        if (value) read_.Add(key);
        return value;
    }
    // Decimal; not a whole number counts as missing.
    std::optional<int> Integer(SettingKey key) {
        const std::optional<QString>& value = values_[static_cast<std::size_t>(key)];
        const std::optional<int> number = value ? WholeNumber(*value) : std::nullopt;
        if (number) read_.Add(key);
        return number;
    }
    // Goes through Integer, which notes the key. "2" and "-1" are true, while a word such as
    // "true" is not a number and counts as missing.
    std::optional<bool> Boolean(SettingKey key) {
        const std::optional<int> number = Integer(key);
        if (!number) return std::nullopt;
        return *number != 0;
    }

    // Writes to the field only when there is a value, so the caller's current setting serves as
    // the default.
    void Into(SettingKey key, bool& field) {
        if (const std::optional<bool> value = Boolean(key)) field = *value;
    }
    void Into(SettingKey key, int& field) {
        if (const std::optional<int> value = Integer(key)) field = *value;
    }
    // Decibels within ReplayGainLimit; anything else counts as missing.
    void DecibelsInto(SettingKey key, double& field) {
        const std::optional<QString>& value = values_[static_cast<std::size_t>(key)];
        if (!value) return;
        bool ok = false;
        const double decibels = value->trimmed().toDouble(&ok);
        // The comparison is negated so that NaN is refused too: it compares false with everything
        // and would pass a plain "greater than" test.
        if (!ok || !(std::abs(decibels) <= ReplayGainLimit)) return;
        field = decibels;
        read_.Add(key);
    }

private:
    std::vector<std::optional<QString>> values_;
    SettingKeys read_;
};

// The search keys as the panel gets them: the eight columns, the presets,
// then the other criteria, through a model of its own so the presets act
// exactly as they do in the panel.
void ReadSearch(Reader& reader, SettingsRecord& settings) {
    // The work is done on a local copy, and the record gets criteria and preset together at the
    // end.
    TSearchCriteria criteria;
    SearchOptions options(criteria);
    // Choosing the record's preset acts on a new model, so the record's
    // criteria come after it.
    options.ChoosePreset(settings.preset);
    criteria = settings.criteria;
    // A column key that reads false takes the column out, and a missing one leaves it as the
    // record had it. The columns come before the presets, so a preset that reads true acts on top
    // of them.
    for (int field = 0; field < SongFieldCount; ++field) {
        if (const std::optional<bool> on = reader.Boolean(Offset(SettingKey::interpret, field))) {
            criteria.columns.Include(static_cast<SongField>(field), *on);
        }
    }
    // A preset key that reads false leaves the chosen one, as a radio
    // button of the group cannot be unchosen by itself.
    for (const auto& [key, preset] : PresetKeys) {
        if (reader.Boolean(key).value_or(false)) options.ChoosePreset(preset);
    }
    // Read after the presets, since choosing one may change the criteria; in this order the file's
    // own values have the last word.
    reader.Into(SettingKey::grossklein, criteria.caseSensitive);
    reader.Into(SettingKey::exakt, criteria.exact);
    reader.Into(SettingKey::invers, criteria.inverse);
    for (const auto& [key, relation] : RelationKeys) {
        if (reader.Boolean(key).value_or(false)) criteria.relation = relation;
    }
    settings.criteria = criteria;
    settings.preset = options.ChosenPreset();
}

// The display mode whose code equals the text exactly; None for any other.
SongDisplayMode DisplayModeOf(const QString& code) {
    for (const auto& [mode, modeCode] : DisplayCodes) {
        if (code == QStringView(modeCode)) return mode;
    }
    // An unknown code thus clears the display mode on load, whereas a missing key leaves the mode
    // as it was.
    return SongDisplayMode::None;
}

std::optional<QString> DisplayCodeOf(SongDisplayMode mode) {
    for (const auto& [codeMode, code] : DisplayCodes) {
        if (codeMode == mode) return QStringView(code).toString();
    }
    return std::nullopt;
}

// Collects the keys in their order and writes them at once.
class Writer {
public:
    // The other methods turn their value into text and end here, so the order of the calls is the
    // order in which the values are handed to the file.
    void Text(SettingKey key, const QString& value) { values_.push_back({KeyOf(key), value}); }
    void Integer(SettingKey key, int value) { Text(key, QString::number(value)); }
    void Boolean(SettingKey key, bool value) { Text(key, value ? QStringLiteral("1") : QStringLiteral("0")); }
    // Six significant digits with a decimal point in any locale: -6.5 becomes "-6.5", and
    // 3.1234567 is rounded to "3.12346".
    void Decibels(SettingKey key, double value) { Text(key, QString::number(value, 'g', 6)); }
    void WriteInto(IniFile& file) const { file.SetValues(values_); }

private:
    std::vector<IniValue> values_;
};

void Write(IniFile& file, const SettingsRecord& settings) {
    Writer writer;
    writer.Boolean(SettingKey::maximiert, settings.maximiert);
    // The four keys are not collected for a maximized window, so the values already in the file
    // are there for when it is no longer maximized.
    if (!settings.maximiert) {
        writer.Integer(SettingKey::breite, settings.breite);
        writer.Integer(SettingKey::hoehe, settings.hoehe);
        writer.Integer(SettingKey::links, settings.links);
        writer.Integer(SettingKey::oben, settings.oben);
    }
    // The array's size must match the run of column keys: the ninth width goes to spalte_dat, and
    // a tenth would land on zufall.
    for (int column = 0; column < int(settings.spalten.size()); ++column) {
        writer.Integer(Offset(SettingKey::spalte_num, column), settings.spalten[column]);
    }
    writer.Boolean(SettingKey::zufall, settings.zufall);
    writer.Boolean(SettingKey::sucheoffen, settings.sucheoffen);
    writer.Boolean(SettingKey::optionenoffen, settings.optionenoffen);
    for (int field = 0; field < SongFieldCount; ++field) {
        writer.Boolean(Offset(SettingKey::interpret, field), settings.criteria.columns.Contains(static_cast<SongField>(field)));
    }
    // All three keys are written, not just the chosen one, so that a 1 from an earlier save is set
    // back to 0.
    for (const auto& [key, preset] : PresetKeys) writer.Boolean(key, settings.preset == preset);
    writer.Boolean(SettingKey::grossklein, settings.criteria.caseSensitive);
    writer.Boolean(SettingKey::exakt, settings.criteria.exact);
    writer.Boolean(SettingKey::invers, settings.criteria.inverse);
    for (const auto& [key, relation] : RelationKeys) writer.Boolean(key, settings.criteria.relation == relation);
    writer.Text(SettingKey::sprache, settings.sprache);
    // A mode without a code writes nothing, so this step does not replace a code the file already
    // holds.
    if (const std::optional<QString> code = DisplayCodeOf(settings.songanzeige)) writer.Text(SettingKey::songanzeige, *code);
    writer.Boolean(SettingKey::headeranzeige, settings.headeranzeige);
    writer.Boolean(SettingKey::statusbaranzeige, settings.statusbaranzeige);
    writer.Boolean(SettingKey::autosave, settings.autosave);
    writer.Boolean(SettingKey::autoload, settings.autoload);
    writer.Boolean(SettingKey::suchetippen, settings.suchetippen);
    // The enum's numeric value is what is stored, so renumbering the modes would change the
    // meaning of existing files.
    writer.Integer(SettingKey::replaygain, static_cast<int>(settings.replaygain));
    writer.Boolean(SettingKey::listefolgt, settings.listefolgt);
    writer.Boolean(SettingKey::weitereformate, settings.weitereformate);
    writer.Decibels(SettingKey::rgvorverstaerkung, settings.rgvorverstaerkung);
    writer.Decibels(SettingKey::rgohnetags, settings.rgohnetags);
    writer.Integer(SettingKey::lautstaerke, settings.lautstaerke);
    writer.Boolean(SettingKey::stumm, settings.stumm);
    writer.Boolean(SettingKey::lueckenlos, settings.lueckenlos);
    writer.WriteInto(file);
}

// The reader looks values up by key, so the order of the calls matters only inside ReadSearch,
// where later keys act on the results of earlier ones.
SettingKeys LoadFrom(Reader& reader, SettingsRecord& settings) {
    reader.Into(SettingKey::maximiert, settings.maximiert);
    reader.Into(SettingKey::breite, settings.breite);
    reader.Into(SettingKey::hoehe, settings.hoehe);
    reader.Into(SettingKey::links, settings.links);
    reader.Into(SettingKey::oben, settings.oben);
    for (int column = 0; column < int(settings.spalten.size()); ++column) {
        reader.Into(Offset(SettingKey::spalte_num, column), settings.spalten[column]);
    }
    reader.Into(SettingKey::zufall, settings.zufall);
    reader.Into(SettingKey::sucheoffen, settings.sucheoffen);
    reader.Into(SettingKey::optionenoffen, settings.optionenoffen);
    ReadSearch(reader, settings);
    if (const std::optional<QString> code = reader.Text(SettingKey::sprache)) settings.sprache = *code;
    if (const std::optional<QString> code = reader.Text(SettingKey::songanzeige)) settings.songanzeige = DisplayModeOf(*code);
    reader.Into(SettingKey::headeranzeige, settings.headeranzeige);
    reader.Into(SettingKey::statusbaranzeige, settings.statusbaranzeige);
    reader.Into(SettingKey::autosave, settings.autosave);
    reader.Into(SettingKey::autoload, settings.autoload);
    reader.Into(SettingKey::suchetippen, settings.suchetippen);
    // A number no mode has leaves the mode as it was.
    const std::optional<int> replayGain = reader.Integer(SettingKey::replaygain);
    // The range is tested before the cast, so that a number such as 7 never becomes a mode.
    // Integer has noted the key as read by then, even though the setting stays.
    if (replayGain && *replayGain >= 0 && *replayGain <= static_cast<int>(ReplayGainMode::Album)) {
        settings.replaygain = static_cast<ReplayGainMode>(*replayGain);
    }
    reader.Into(SettingKey::listefolgt, settings.listefolgt);
    reader.Into(SettingKey::weitereformate, settings.weitereformate);
    reader.DecibelsInto(SettingKey::rgvorverstaerkung, settings.rgvorverstaerkung);
    reader.DecibelsInto(SettingKey::rgohnetags, settings.rgohnetags);
    // A volume beyond the slider's ends leaves the volume as it was.
    const std::optional<int> volume = reader.Integer(SettingKey::lautstaerke);
    if (volume && *volume >= 0 && *volume <= 100) settings.lautstaerke = *volume;
    reader.Into(SettingKey::stumm, settings.stumm);
    reader.Into(SettingKey::lueckenlos, settings.lueckenlos);
    return reader.Read();
}

}  // namespace

std::optional<SettingKeys> SettingsFile::Load(SettingsRecord& settings, QString* error) const {
    // A file that does not exist is no error: `error` stays untouched, which lets the caller tell
    // this case from a file that cannot be read. A readable file without a single known key gives
    // an empty set instead of nullopt.
    if (!FileStatus::Exists(fileName_)) return std::nullopt;
    const std::optional<IniFile> file = IniFile::Read(fileName_, error);
    if (!file) return std::nullopt;
    Reader reader(*file);
    return LoadFrom(reader, settings);
}

std::optional<SettingKeys> SettingsFile::LoadAutomatically(SettingsRecord& settings, QString* error) const {
    if (!FileStatus::Exists(fileName_)) return std::nullopt;
    const std::optional<IniFile> file = IniFile::Read(fileName_, error);
    if (!file) return std::nullopt;
    Reader reader(*file);
    // Decided before LoadFrom runs, so a refused load has changed nothing in the record. The
    // fallback also applies when the stored value is not a whole number.
    if (!reader.Boolean(SettingKey::autoload).value_or(settings.autoload)) return std::nullopt;
    return LoadFrom(reader, settings);
}

bool SettingsFile::Save(const SettingsRecord& settings, QString* error) const {
    // Unknown sections and keys of the old file stay, so one that cannot be
    // read is not replaced.
    std::optional<IniFile> file = IniFile::Read(fileName_, nullptr);
    bool saved = false;
    // The folder is created only once the old content has been read, and mkpath also succeeds when
    // the folder is already there.
    if (file && QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        Write(*file, settings);
        saved = file->Save(fileName_, nullptr);
    }
    // The calls above get no error pointer, so each kind of failure ends in this one message.
    // After a successful save `error` is left as it was.
    if (!saved && error) *error = QStringLiteral("Unable to write to %1").arg(fileName_);
    return saved;
}
