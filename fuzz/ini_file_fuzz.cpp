// The INI reader and writer over any text, and the settings file over it:
// written keys read back as written, keys not written keep their values,
// writing the same again changes nothing.
#include "library/ini_file.h"
#include "tools/settings_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile file(bytes);
    static const IniKey keys[] = {
        {u"programm", u"breite"}, {u"PROGRAMM", u"Hoehe"}, {u"a", u"k"},
        {u"suche", u"sucheoffen"}, {u"\u00E4", u"\u00F6"}, {u"einstellungen", u"sprache"},
    };
    const std::vector<std::optional<QString>> before = file.Values(keys);
    const IniValue values[] = {
        {keys[0], QStringLiteral("1024")}, {keys[1], QStringLiteral("x y")}, {keys[2], QStringLiteral("\u00E4\u20AC")},
    };
    file.SetValues(values);
    const std::vector<std::optional<QString>> after = file.Values(keys);
    for (size_t k = 0; k < std::size(values); ++k) {
        if (after[k] != values[k].value) __builtin_trap();
    }
    for (size_t k = std::size(values); k < std::size(keys); ++k) {
        if (after[k] != before[k]) __builtin_trap();
    }
    const QByteArray written = file.Bytes();
    file.SetValues(values);
    if (file.Bytes() != written) __builtin_trap();

    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("songcrate.ini"));
    QFile input(fileName);
    if (!input.open(QIODevice::WriteOnly) || input.write(bytes) != bytes.size()) return 0;
    input.close();
    SettingsRecord settings;
    if (!SettingsFile(fileName).Load(settings)) __builtin_trap();
    return 0;
}
