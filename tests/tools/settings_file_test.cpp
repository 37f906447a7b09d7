/*
 * Checks that SettingsFile saves a SettingsRecord as INI text and loads it back, byte for byte and
 * field by field. Loading writes over a record passed in, and a missing key leaves its setting
 * alone, so tests start from a known record and look at what changed. Changed and ChangedText are
 * two forms of the same settings and have to be edited together. Loaded writes a text to a
 * temporary file and loads it over a start record; tests that need the set of keys read, or the
 * error, call SettingsFile themselves. Further tests cover presets, automatic loading, saving over
 * an existing file and bad input.
 */
#include "library/ini_file.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "tools/settings_file.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <optional>

namespace {

// Every setting away from its start-up state.
SettingsRecord Changed() {
    // maximiert, preset and criteria.regex stay as they start: a maximized window saves no
    // geometry, a chosen preset would overwrite the columns on loading, and the saved text below
    // has no key for regex.
    SettingsRecord settings;
    settings.breite = 1024;
    settings.hoehe = 700;
    settings.links = -8;
    settings.oben = 30;
    settings.spalten = {60, 131, 161, 51, 146, 46, 51, 71, 126};
    settings.zufall = false;
    settings.sucheoffen = true;
    settings.optionenoffen = true;
    settings.criteria.columns = {length, track, path};
    settings.criteria.caseSensitive = true;
    settings.criteria.exact = true;
    settings.criteria.inverse = true;
    settings.criteria.relation = wrAny;
    settings.sprache = QStringLiteral("de");
    settings.songanzeige = SongDisplayMode::ArtistTitleGenre;
    settings.headeranzeige = true;
    settings.statusbaranzeige = false;
    settings.autosave = true;
    settings.autoload = false;
    settings.suchetippen = true;
    settings.replaygain = ReplayGainMode::Album;
    settings.listefolgt = true;
    settings.weitereformate = false;
    settings.rgvorverstaerkung = 1.5;
    settings.rgohnetags = -6.0;
    settings.lautstaerke = 35;
    settings.stumm = true;
    settings.lueckenlos = true;
    return settings;
}

// What Save must produce for Changed() in a new file: CRLF line ends, a blank line between
// sections, keys in this order. One setting may spread over several keys: wrAny becomes ganz=0,
// und=0, oder=1, and the three chosen columns give laenge, track and pfad the value 1. Numbers are
// written without needless decimals, so -6.0 becomes -6.
const QByteArray ChangedText = QByteArrayLiteral(
    "[programm]\r\nmaximiert=0\r\nbreite=1024\r\nhoehe=700\r\nlinks=-8\r\noben=30\r\n"
    "spalte_num=60\r\nspalte_int=131\r\nspalte_tit=161\r\nspalte_lae=51\r\nspalte_alb=146\r\n"
    "spalte_tra=46\r\nspalte_jah=51\r\nspalte_gen=71\r\nspalte_dat=126\r\n"
    "\r\n[wiedergabe]\r\nzufall=0\r\n"
    "\r\n[suche]\r\nsucheoffen=1\r\noptionenoffen=1\r\n"
    "\r\n[suchspalten]\r\ninterpret=0\r\ntitel=0\r\nlaenge=1\r\nalbum=0\r\ntrack=1\r\njahr=0\r\ngenre=0\r\npfad=1\r\n"
    "alle=0\r\nkeine=0\r\nstandard=1\r\n"
    "\r\n[suchkriterien]\r\ngrossklein=1\r\nexakt=1\r\ninvers=1\r\nganz=0\r\nund=0\r\noder=1\r\n"
    "\r\n[einstellungen]\r\nsprache=de\r\nsonganzeige=int_tit_gen\r\nheaderanzeige=1\r\nstatusbaranzeige=0\r\n"
    "autosave=1\r\nautoload=0\r\n"
    "\r\n[erweiterungen]\r\nsuchetippen=1\r\nreplaygain=2\r\nlistefolgt=1\r\nweitereformate=0\r\nrgvorverstaerkung=1.5\r\nrgohnetags=-6\r\nlautstaerke=35\r\nstumm=1\r\nlueckenlos=1\r\n");

QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record after loading `text` over `start`.
SettingsRecord Loaded(const QByteArray& text, SettingsRecord start = {}) {
    TempTree tree;
    SettingsFile(tree.Write(QStringLiteral("songcrate.ini"), text)).Load(start);
    return start;
}

TEST(SettingsFile, SavesEveryKeyInItsOrderAndLoadsTheSameRecord) {
    TempTree tree;
    // The folders config and tunebarrow do not exist yet, so Save has to create them.
    const SettingsFile file(tree.Abs(QStringLiteral("config/tunebarrow/songcrate.ini")));
    QString error;
    ASSERT_TRUE(file.Save(Changed(), &error)) << error.toStdString();
    EXPECT_EQ(FileBytes(file.FileName()), ChangedText);
    SettingsRecord loaded;
    const std::optional<SettingKeys> read = file.Load(loaded);
    ASSERT_TRUE(read);
    EXPECT_EQ(loaded, Changed());
    for (int key = 0; key < SettingKeyCount; ++key) EXPECT_TRUE(read->Has(static_cast<SettingKey>(key))) << key;
}

TEST(SettingsFile, EveryDisplayModePresetAndRelationComesBack) {
    std::vector<SettingsRecord> records;
    for (const SongDisplayMode mode : {SongDisplayMode::ArtistTitle, SongDisplayMode::ArtistTitleAlbum, SongDisplayMode::ArtistTitleAlbumTrack,
                                       SongDisplayMode::ArtistTitleGenre, SongDisplayMode::PathAndFileName}) {
        records.push_back(Changed());
        records.back().songanzeige = mode;
    }
    for (const TWordRelation relation : {wrWholeTerm, wrAll, wrAny}) {
        records.push_back(Changed());
        records.back().criteria.relation = relation;
    }
    // Loaded at start, a preset other than "Standard" acts: its columns are what it sets.
    records.push_back(Changed());
    // The saved alle=1 acts on the fresh record, whose preset is Standard, and sets all columns;
    // any other column list here would not survive the round trip.
    records.back().preset = ColumnPreset::AllColumns;
    records.back().criteria.columns = TSearchColumns::All();
    records.push_back(Changed());
    records.back().preset = ColumnPreset::NoColumn;
    records.back().criteria.columns = {};
    records.push_back(Changed());
    records.back().maximiert = true;
    // Size and position are not saved while maximized.
    records.back().breite = records.back().hoehe = records.back().links = records.back().oben = 0;
    for (const SettingsRecord& saved : records) {
        TempTree tree;
        const SettingsFile file(tree.Abs(QStringLiteral("songcrate.ini")));
        QString error;
        ASSERT_TRUE(file.Save(saved, &error)) << error.toStdString();
        // A fresh record for each file: settings that were not saved keep their defaults, which is
        // why the maximized record above needs 0 for size and position.
        SettingsRecord loaded;
        file.Load(loaded);
        EXPECT_EQ(loaded, saved) << FileBytes(file.FileName()).toStdString();
    }
}

TEST(SettingsFile, ValuesReadAsBooleansAndIntegers) {
    struct Case {
        const char* value;
        std::optional<int> number;  // nullopt: counts as missing
    };
    // The same text is read as a number and as a boolean, where any number but 0 means true. A
    // number must fill the whole value and fit an int: 2147483647 is read, 2147483648 counts as
    // missing. The lowest int is written as a subtraction because 2147483648 is no int literal.
    const Case cases[] = {
        {"0", 0}, {"-0", 0}, {"1", 1}, {"2", 2}, {"-1", -1}, {"+3", 3}, {"007", 7}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt}, {"-", std::nullopt}, {"+-1", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"1x", std::nullopt}, {"1 2", std::nullopt}, {"1.0", std::nullopt},
        {"0x10", std::nullopt}, {"1e3", std::nullopt}, {"99999999999", std::nullopt}, {"\xB2", std::nullopt},
    };
    for (const Case& c : cases) {
        const SettingsRecord start = Changed();
        const SettingsRecord loaded =
            Loaded(QByteArray("[programm]\nbreite=") + c.value + "\n[wiedergabe]\nzufall=" + c.value + "\n", start);
        EXPECT_EQ(loaded.breite, c.number.value_or(start.breite)) << c.value;
        EXPECT_EQ(loaded.zufall, c.number ? *c.number != 0 : start.zufall) << c.value;
    }
}

TEST(SettingsFile, MissingKeysLeaveTheirSettings) {
    TempTree tree;
    // Section and key names match in any letter case and blanks around the equals sign are
    // ignored. An empty text value is a value: sprache is cleared and counts as read, while an
    // empty number counts as missing.
    const SettingsFile file(tree.Write(QStringLiteral("songcrate.ini"), "[Wiedergabe]\r\nZufall = 1\r\n[einstellungen]\r\nsprache=\r\n"));
    SettingsRecord settings = Changed();
    const std::optional<SettingKeys> read = file.Load(settings);
    ASSERT_TRUE(read);
    SettingsRecord expected = Changed();
    expected.zufall = true;
    expected.sprache = QString();
    EXPECT_EQ(settings, expected);
    for (int key = 0; key < SettingKeyCount; ++key) {
        const auto setting = static_cast<SettingKey>(key);
        EXPECT_EQ(read->Has(setting), setting == SettingKey::zufall || setting == SettingKey::sprache) << key;
    }

    settings = Changed();
    EXPECT_FALSE(SettingsFile(tree.Abs(QStringLiteral("missing.ini"))).Load(settings));
    EXPECT_EQ(settings, Changed());
}

TEST(SettingsFile, DisplayCodeMatchesInItsExactCase) {
    struct Case {
        const char* code;
        SongDisplayMode mode;
    };
    // An unknown code is not treated as a missing key: it replaces the start mode with None, the
    // empty code and one in capitals included.
    const Case cases[] = {
        {"int_tit", SongDisplayMode::ArtistTitle},
        {"int_tit_alb", SongDisplayMode::ArtistTitleAlbum},
        {"int_tit_alb_tra", SongDisplayMode::ArtistTitleAlbumTrack},
        {"int_tit_gen", SongDisplayMode::ArtistTitleGenre},
        {"pfa", SongDisplayMode::PathAndFileName},
        {"INT_TIT", SongDisplayMode::None},
        {"", SongDisplayMode::None},
        {"int_tit_", SongDisplayMode::None},
    };
    for (const Case& c : cases) {
        SettingsRecord start;
        start.songanzeige = SongDisplayMode::PathAndFileName;
        EXPECT_EQ(Loaded(QByteArray("[einstellungen]\nsonganzeige=") + c.code + "\n", start).songanzeige, c.mode) << c.code;
    }
}

TEST(SettingsFile, NoCheckedDisplayModeLeavesTheStoredCode) {
    TempTree tree;
    const SettingsFile file(tree.Write(QStringLiteral("songcrate.ini"), "[einstellungen]\nsonganzeige=INT_TIT\n"));
    SettingsRecord settings;
    settings.songanzeige = SongDisplayMode::None;
    QString error;
    ASSERT_TRUE(file.Save(settings, &error)) << error.toStdString();
    // None has no code to write, so the old line stays as it was. The match ends in a bare line
    // feed, so it would also fail if the line end were turned into CRLF.
    EXPECT_TRUE(FileBytes(file.FileName()).contains("songanzeige=INT_TIT\n"));
}

TEST(SettingsFile, PresetKeysActAsInThePanel) {
    SettingsRecord allChosen;
    allChosen.preset = ColumnPreset::AllColumns;
    allChosen.criteria.columns = TSearchColumns::All();
    allChosen.criteria.exact = true;
    allChosen.criteria.regex = true;
    SettingsRecord albumOnly;
    albumOnly.criteria.columns = {album};
    struct Case {
        const char* what;
        SettingsRecord start;
        const char* text;
        TSearchCriteria criteria;
        ColumnPreset preset;
    };
    // Leaves exact and caseSensitive at their defaults, so a case that starts with exact on also
    // checks that it is switched off.
    const auto with = [](TSearchColumns columns, TWordRelation relation = wrWholeTerm, bool inverse = false, bool regex = false) {
        TSearchCriteria criteria;
        criteria.columns = columns;
        criteria.relation = relation;
        criteria.inverse = inverse;
        criteria.regex = regex;
        return criteria;
    };
    // A preset key acts only when it reads true and differs from the preset in force. Starting at
    // AllColumns, standard=1 puts back artist, title and album and drops exact but keeps regex;
    // invers=1 and und=1 then apply on top. Where AllColumns is already in force, titel=0 takes
    // out title and alle=1 does not bring it back. Several relation keys reading true leave the
    // last one, so und=1 with oder=1 gives wrAny.
    const Case cases[] = {
        {"alle=1 after titel=0", {}, "[suchspalten]\ntitel=0\nalle=1\n", with(TSearchColumns::All()), ColumnPreset::AllColumns},
        {"keine=1", {}, "[suchspalten]\ninterpret=1\nkeine=1\n", with({}), ColumnPreset::NoColumn},
        {"standard=1 resets, the criteria after it apply", allChosen,
         "[suchspalten]\nalle=0\nstandard=1\n[suchkriterien]\ninvers=1\nund=1\n",
         with({artist, title, album}, wrAll, true, true), ColumnPreset::Standard},
        {"standard=1 already chosen does not act", albumOnly, "[suchspalten]\nstandard=1\n", with({album}), ColumnPreset::Standard},
        {"alle=1 already chosen does not act", allChosen, "[suchspalten]\ntitel=0\nalle=1\n[suchkriterien]\nexakt=0\n",
         with({artist, length, album, track, year, genre, path}, wrWholeTerm, false, true), ColumnPreset::AllColumns},
        {"no preset key reads true", albumOnly, "[suchspalten]\nalle=0\nkeine=0\nstandard=0\n", with({album}), ColumnPreset::Standard},
        {"standard=1 after alle=1", albumOnly, "[suchspalten]\nalle=1\nstandard=1\n", with({artist, title, album}), ColumnPreset::Standard},
        {"the last relation that reads true", {}, "[suchkriterien]\nganz=0\nund=1\noder=1\n", with({artist, title, album}, wrAny), ColumnPreset::Standard},
        {"no relation reads true", {}, "[suchkriterien]\nganz=0\nund=0\noder=abc\n", with({artist, title, album}), ColumnPreset::Standard},
    };
    for (const Case& c : cases) {
        const SettingsRecord loaded = Loaded(c.text, c.start);
        EXPECT_EQ(loaded.criteria, c.criteria) << c.what;
        EXPECT_EQ(loaded.preset, c.preset) << c.what;
    }
}

TEST(SettingsFile, SavingKeepsWhatItDoesNotWrite) {
    TempTree tree;
    const QByteArray before = QByteArrayLiteral(
        "; mine\r\n[fremd]\r\nx=1\r\n\r\n[Programm]\r\nmaximiert=0\r\nbreite=800\r\nhoehe=600\r\nlinks=5\r\noben=6\r\nunknown=keep\r\n");
    const SettingsFile file(tree.Write(QStringLiteral("songcrate.ini"), before));
    SettingsRecord settings = Changed();
    // Maximized, so Save writes maximiert but not size and position: breite stays at 800 although
    // the record holds 1024.
    settings.maximiert = true;
    QString error;
    ASSERT_TRUE(file.Save(settings, &error)) << error.toStdString();
    const QByteArray after = FileBytes(file.FileName());
    // Known keys change in place, keys new to the section follow its last line, here unknown=keep,
    // and the comment, the foreign section and the spelling [Programm] stay.
    EXPECT_TRUE(after.startsWith("; mine\r\n[fremd]\r\nx=1\r\n\r\n[Programm]\r\nmaximiert=1\r\nbreite=800\r\nhoehe=600\r\nlinks=5\r\noben=6\r\n"
                                 "unknown=keep\r\nspalte_num=60\r\n"))
        << after.toStdString();
    IniFile written(after);
    const IniValue geometry[] = {
        {{u"programm", u"maximiert"}, QStringLiteral("0")}, {{u"programm", u"breite"}, QStringLiteral("1024")},
        {{u"programm", u"hoehe"}, QStringLiteral("700")},   {{u"programm", u"links"}, QStringLiteral("-8")},
        {{u"programm", u"oben"}, QStringLiteral("30")},
    };
    // Gives the five lines the values they have in ChangedText. They must be found under
    // [Programm] despite the lower-case name: lines added behind spalte_dat instead would break
    // the ending compared below.
    written.SetValues(geometry);
    // What is left differs from a file saved anew only in the lines it had before.
    EXPECT_TRUE(written.Bytes().endsWith(ChangedText.mid(ChangedText.indexOf("spalte_num")))) << written.Bytes().toStdString();
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsNamed) {
    TempTree tree;
    const QString underAFile = tree.Write(QStringLiteral("file")) + QStringLiteral("/songcrate.ini");
    const QString folder = tree.MakeDir(QStringLiteral("songcrate.ini"));
    for (const QString& fileName : {underAFile, folder}) {
        QString error;
        EXPECT_FALSE(SettingsFile(fileName).Save(Changed(), &error));
        EXPECT_EQ(error, QStringLiteral("Unable to write to ") + fileName);
    }
    // A file that cannot be read is not replaced either: its other keys would be lost.
    EXPECT_TRUE(QFileInfo(folder).isDir());

    QString error;
    SettingsRecord settings;
    EXPECT_FALSE(SettingsFile(folder).Load(settings, &error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    EXPECT_EQ(settings, SettingsRecord());
}

TEST(SettingsFile, LoadsAutomaticallyWhenAutoloadSaysSo) {
    struct Case {
        const char* text;  // nullptr: no file
        bool mark;         // "Einstellungen automatisch laden" at start
        bool loads;
    };
    // autoload in the file decides first; where it is absent or unreadable, as with abc, the mark
    // in the record decides. An empty file still loads, with no keys read, whereas without a file
    // nothing loads even with the mark set.
    const Case cases[] = {
        {"[einstellungen]\nautoload=0\n[wiedergabe]\nzufall=0\n", true, false},
        {"[einstellungen]\nautoload=1\n[wiedergabe]\nzufall=0\n", false, true},
        {"[wiedergabe]\nzufall=0\n", true, true},
        {"[wiedergabe]\nzufall=0\n", false, false},
        {"[einstellungen]\nautoload=abc\n[wiedergabe]\nzufall=0\n", true, true},
        {"", true, true},
        {nullptr, true, false},
    };
    for (const Case& c : cases) {
        TempTree tree;
        const QString fileName = tree.Abs(QStringLiteral("songcrate.ini"));
        if (c.text) tree.Write(QStringLiteral("songcrate.ini"), c.text);
        SettingsRecord settings;
        settings.autoload = c.mark;
        // Copied after the mark is set, so the comparison below covers the whole record: in the
        // first case autoload stays true although the file says 0.
        const SettingsRecord start = settings;
        const std::optional<SettingKeys> read = SettingsFile(fileName).LoadAutomatically(settings);
        EXPECT_EQ(read.has_value(), c.loads) << (c.text ? c.text : "no file") << c.mark;
        if (!c.loads) {
            EXPECT_EQ(settings, start) << (c.text ? c.text : "no file");
        } else if (read->Has(SettingKey::zufall)) {
            EXPECT_FALSE(settings.zufall);
        }
    }
}

TEST(SettingsFile, OnlyTheThreeReplayGainNumbersChooseAMode) {
    struct Case {
        const char* value;
        ReplayGainMode mode;
    };
    // 3 and -1 are readable integers but name no mode, so they are treated like unreadable text.
    const Case cases[] = {
        {"0", ReplayGainMode::Off}, {"1", ReplayGainMode::Track}, {"2", ReplayGainMode::Album},
        // Anything else leaves the mode the window had.
        {"3", ReplayGainMode::Track}, {"-1", ReplayGainMode::Track}, {"album", ReplayGainMode::Track},
    };
    for (const Case& c : cases) {
        SettingsRecord start;
        start.replaygain = ReplayGainMode::Track;
        EXPECT_EQ(Loaded("[erweiterungen]\nreplaygain=" + QByteArray(c.value) + "\n", start).replaygain, c.mode) << c.value;
    }
}

TEST(SettingsFile, TheReplayGainLevelsAreDecibelsWithinTwenty) {
    struct Case {
        const char* value;
        double loaded;  // from 0.5 at the start
    };
    // Both ends are included and blanks around the number are allowed; beyond the ends the value
    // is dropped, not clamped. A comma is no decimal sign, and nan needs refusing on its own
    // because it can parse as a double and range comparisons with it are false.
    const Case cases[] = {
        {"1.5", 1.5}, {"-20", -20.0}, {" 3 ", 3.0}, {"20", 20.0},
        // Anything else leaves the value the window had.
        {"20.5", 0.5}, {"-100", 0.5}, {"1,5", 0.5}, {"loud", 0.5}, {"nan", 0.5}, {"", 0.5},
    };
    for (const Case& c : cases) {
        SettingsRecord start;
        start.rgvorverstaerkung = 0.5;
        start.rgohnetags = 0.5;
        const SettingsRecord loaded =
            Loaded("[erweiterungen]\nrgvorverstaerkung=" + QByteArray(c.value) + "\nrgohnetags=" + QByteArray(c.value) + "\n", start);
        EXPECT_EQ(loaded.rgvorverstaerkung, c.loaded) << c.value;
        EXPECT_EQ(loaded.rgohnetags, c.loaded) << c.value;
    }
}

TEST(SettingsFile, AVolumeBeyondTheSlidersEndsLeavesTheVolume) {
    // 0 and 100 are still accepted; 101 is not cut down to 100 but leaves the 60 from the start.
    for (const auto& [value, volume] : {std::pair{"0", 0}, std::pair{"100", 100}, std::pair{"101", 60}, std::pair{"-1", 60},
                                        std::pair{"half", 60}}) {
        SettingsRecord start;
        start.lautstaerke = 60;
        EXPECT_EQ(Loaded("[erweiterungen]\nlautstaerke=" + QByteArray(value) + "\n", start).lautstaerke, volume) << value;
    }
}

TEST(SettingsFile, BadInputLoadsWhatItCanRead) {
    // Left uninitialized because fillRange writes all of it: 1,048,576 bytes are 262,144 numbers
    // of four bytes. The fixed seed makes the bytes the same in each run.
    QByteArray randomBytes(1 << 20, Qt::Uninitialized);
    QRandomGenerator random(15);
    random.fillRange(reinterpret_cast<quint32*>(randomBytes.data()), randomBytes.size() / 4);
    QByteArray junk;
    // Lines without an equals sign, about 50 million bytes of them, stand between breite and
    // hoehe; both must be read, so the junk may neither end the section nor stop the reading.
    for (int line = 0; junk.size() < 50 * 1000 * 1000; ++line) junk += "junk line " + QByteArray::number(line) + " without a key\n";
    // The length is passed as sizeof minus 1 below, since a QByteArray made from the bare pointer
    // would end at the NUL. The NUL spoils only its own value: breite counts as missing and
    // hoehe=8 on the next line is read.
    const char withNul[] = "[programm]\nbreite=1\0\nhoehe=8\n";
    struct Case {
        const char* what;
        QByteArray text;
        std::optional<int> breite;  // nullopt: unchanged
        std::optional<int> hoehe;
    };
    const Case cases[] = {
        {"random bytes", randomBytes, std::nullopt, std::nullopt},
        {"50 MB", "[programm]\nbreite=7\n" + junk + "hoehe=8\n", 7, 8},
        {"one line of 1 MB", "[programm]\nbreite=" + QByteArray(1 << 20, '9') + "\nhoehe=8\n", std::nullopt, 8},
        {"a NUL byte", QByteArray(withNul, sizeof withNul - 1), std::nullopt, 8},
    };
    for (const Case& c : cases) {
        // Whole records are compared, so a stray change to any other setting fails too. The line
        // of 1,048,576 nines does not fit an int and leaves breite at 1024.
        SettingsRecord expected = Changed();
        expected.breite = c.breite.value_or(expected.breite);
        expected.hoehe = c.hoehe.value_or(expected.hoehe);
        EXPECT_EQ(Loaded(c.text, Changed()), expected) << c.what;
    }
}

}  // namespace
