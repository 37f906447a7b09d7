#include "library/song_sort.h"

#include "library/code_page.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype PaddedWidth = 9;
const QString FieldGap = QStringLiteral("   ");

// Appends `text` reduced to the code page, with a-z upper-cased and the
// umlauts, "ß" and "Ç" spelled out.
void AppendNormalized(QString& key, QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char16_t unit = text[i].unicode();
        if (unit >= 0x80 && !(unit >= 0xA0 && unit <= 0xFF)) {
            // A surrogate pair is one character the code page lacks.
            if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
            unit = CodePage::UnicodeOf(static_cast<unsigned char>(CodePage::ByteOf(unit)));
        }
        switch (unit) {
            case u'Ä': case u'ä': key += u"AE"; break;
            case u'Ö': case u'ö': key += u"OE"; break;
            case u'Ü': case u'ü': key += u"UE"; break;
            case u'ß': key += u"SS"; break;
            case u'Ç': key += u'C'; break;
            default: key += QChar(unit >= u'a' && unit <= u'z' ? unit - 0x20 : unit);
        }
    }
}

bool IsHexDigit(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F') || (unit >= u'a' && unit <= u'f');
}

int DigitValue(char16_t unit) {
    if (unit <= u'9') return unit - u'0';
    return (unit | 0x20) - u'a' + 10;
}

// The integer conversion's rule: optional leading blanks, an optional sign,
// then decimal digits, or hexadecimal ones after "$", "x" or "0x" (x in either
// case), nothing else, and the value within 32 bits.
bool IsIntegerText(QStringView text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text[i] == u' ') ++i;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    bool hex = false;
    if (i < size && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == size) return false;
    const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    uint64_t value = 0;
    for (; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (hex ? !IsHexDigit(unit) : !(unit >= u'0' && unit <= u'9')) return false;
        value = value * (hex ? 16 : 10) + DigitValue(unit);
        if (value > limit) return false;
    }
    return true;
}

void AppendPadded(QString& key, QStringView text) {
    for (qsizetype n = text.size(); n < PaddedWidth; ++n) key += u'0';
    key += text;
}

// Appends the normalised number-like field: without "/" and ":", padded when
// what remains is a whole number.
void AppendNormalizedNumber(QString& key, QStringView text) {
    QString normalized;
    normalized.reserve(text.size());
    AppendNormalized(normalized, text);
    normalized.removeIf([](QChar character) { return character == u'/' || character == u':'; });
    if (IsIntegerText(normalized)) {
        AppendPadded(key, normalized);
    } else {
        key += normalized;
    }
}

bool IsNumberField(int field) { return field == length || field == track || field == year; }

int DecimalDigits(size_t number) {
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

void AppendSortText(QString& key, const TWideSong& song, int field) {
    if (field == artist) {
        AppendNormalized(key, song[artist]);
        key += FieldGap;
        AppendNormalized(key, song[title]);
    } else if (field == album) {
        QString trackPadded;
        AppendPadded(trackPadded, song[track]);
        for (const QStringView part : {QStringView(song[album]), QStringView(trackPadded), QStringView(song[artist])}) {
            AppendNormalized(key, part);
            key += FieldGap;
        }
        AppendNormalized(key, song[title]);
    } else if (IsNumberField(field)) {
        AppendNormalizedNumber(key, song[field]);
    } else {
        AppendNormalized(key, song[field]);
    }
}

}  // namespace

QString SortText(const TWideSong& song, int field) {
    QString text;
    AppendSortText(text, song, field);
    return text;
}

void SortSongs(TWideSongArray& songs, int field, bool descending) {
    const size_t count = songs.size();
    const int numberWidth = DecimalDigits(count);
    std::vector<std::pair<QString, size_t>> keyed(count);
    for (size_t row = 0; row < count; ++row) {
        QString& key = keyed[row].first;
        AppendSortText(key, songs[row], field);
        key += QString::number(row + 1).rightJustified(numberWidth, u'0');
        keyed[row].second = row;
    }
    // The keys are unique, so any correct sort gives the one order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (descending) std::reverse(keyed.begin(), keyed.end());

    TWideSongArray sorted;
    sorted.reserve(count);
    for (const auto& [key, row] : keyed) sorted.push_back(std::move(songs[row]));
    songs = std::move(sorted);
}
