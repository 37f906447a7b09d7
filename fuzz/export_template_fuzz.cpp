// The text export's write with any template, filter and find texts and any
// choice of options, over a few rows that hold placeholders themselves.
#include "tools/text_export.h"

#include <cstdint>
#include <cstring>

namespace {

// UTF-16 units from the bytes, lone surrogates included.
QString UnitsOf(const uint8_t* data, size_t size) {
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2) text[static_cast<qsizetype>(i / 2)] = QChar(char16_t(data[i] | data[i + 1] << 8));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Two bytes of option bits, then the template, the filter word and the
    // find text, separated by NUL units.
    const unsigned options = data[0] | data[1] << 8;
    const QStringList texts = UnitsOf(data + 2, size - 2).split(QChar(0));
    static const TWideSongArray songs = {
        {"Abba", "Waterloo", "2:42", "Gold", "1", "1974", "Pop", "/m/abba/w.mp3"},
        {"abba", "%123%", "1:02:05", "", "", "", "", "C:\\Music\\x%tab%.mp3"},
        {u"\xD83D\xDE00Zaz"_qs, "%tab%|%%", "0:00", u"Ärzte"_qs, "x", "y", "z", "Music\\a.mp3"},
        {"", "", "", "", "", "", "", ""},
    };
    TTextExport exporter;
    TExportSettings& settings = exporter.Settings;
    settings.formstr = texts.value(0);
    settings.useFilter = options & 1;
    settings.filterWord = texts.value(1);
    settings.filterColumns = {};
    for (int field = 0; field < SongFieldCount; ++field) {
        settings.filterColumns.Include(static_cast<SongField>(field), (options >> (1 + field)) & 1);
    }
    settings.findAndReplace = options & (1 << 9);
    settings.findText = texts.value(2);
    settings.replaceText = texts.value(3);
    settings.html = options & (1 << 10);
    settings.sortList = options & (1 << 11);
    settings.replaceOldList = options & (1 << 12);
    settings.removeDuplicates = options & (1 << 13);
    settings.removeEmpty = options & (1 << 14);
    settings.leadingZeros = options & (1 << 15);
    for (int write = 0; write < 2; ++write) exporter.Schreiben(songs);

    const QStringList lines = ExportLines(settings, songs);
    if (lines.size() > static_cast<qsizetype>(songs.size())) __builtin_trap();
    if (!settings.html && exporter.Output != (lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) __builtin_trap();
    return 0;
}
