#include "library/song_sort.h"

#include "library/byte_key_order.h"
#include "library/store_job.h"
#include "text/code_page.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr size_t PaddedWidth = 9;
constexpr std::string_view FieldGap = "   ";

// Appends `text` reduced to the code page's bytes, with a-z upper-cased and
// "Ä", "Ö", "Ü", "ä", "ö", "ü", "ß", "Ç" spelled out.
void AppendReduced(std::string& out, QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        unsigned char byte;
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            byte = static_cast<unsigned char>(unit);
        } else {
            // A surrogate pair is one character that the code page lacks.
            if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
            byte = static_cast<unsigned char>(CodePage::ByteOf(unit));
        }
        switch (byte) {
            case 0xC4: case 0xE4: out += "AE"; break;  // Ä ä
            case 0xD6: case 0xF6: out += "OE"; break;  // Ö ö
            case 0xDC: case 0xFC: out += "UE"; break;  // Ü ü
            case 0xDF: out += "SS"; break;             // ß
            case 0xC7: out += 'C'; break;              // Ç
            default: out += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte);
        }
    }
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

int DigitValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The integer conversion's rule: optional leading blanks, an optional sign,
// then decimal digits, or hexadecimal ones after "$", "x" or "0x" (x in either
// case), nothing else, and the value within 32 bits.
bool IsIntegerText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == text.size()) return false;
    const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        if (hex ? !IsHexDigit(text[i]) : !(text[i] >= '0' && text[i] <= '9')) return false;
        value = value * (hex ? 16 : 10) + DigitValue(text[i]);
        if (value > limit) return false;
    }
    return true;
}

// Length, track and year: reduced, without "/" and ":", and padded with "0"
// to nine characters when what remains is a whole number.
void AppendReducedNumber(std::string& out, QStringView text) {
    const size_t start = out.size();
    AppendReduced(out, text);
    out.erase(std::remove_if(out.begin() + start, out.end(), [](char c) { return c == '/' || c == ':'; }), out.end());
    const size_t length = out.size() - start;
    if (length < PaddedWidth && IsIntegerText(std::string_view(out).substr(start))) {
        out.insert(start, PaddedWidth - length, '0');
    }
}

void AppendPaddedReduced(std::string& out, QStringView text) {
    if (static_cast<size_t>(text.size()) < PaddedWidth) out.append(PaddedWidth - text.size(), '0');
    AppendReduced(out, text);
}

void AppendSortBytes(std::string& out, const TWideSong& song, int field) {
    if (field == artist) {
        AppendReduced(out, song.View(artist));
        out += FieldGap;
        AppendReduced(out, song.View(title));
    } else if (field == album) {
        AppendReduced(out, song.View(album));
        out += FieldGap;
        AppendPaddedReduced(out, song.View(track));
        out += FieldGap;
        AppendReduced(out, song.View(artist));
        out += FieldGap;
        AppendReduced(out, song.View(title));
    } else if (field == length || field == track || field == year) {
        AppendReducedNumber(out, song.View(field));
    } else {
        AppendReduced(out, song.View(field));
    }
}

// Keys compare by the UTF-16 units of the reduced text; the rank of each
// code page byte among those units makes byte order the same order.
const std::array<unsigned char, 256>& UnitRanks() {
    static const std::array<unsigned char, 256> ranks = [] {
        std::array<unsigned char, 256> bytes;
        for (int b = 0; b < 256; ++b) bytes[b] = static_cast<unsigned char>(b);
        std::sort(bytes.begin(), bytes.end(),
                  [](unsigned char a, unsigned char b) { return CodePage::UnicodeOf(a) < CodePage::UnicodeOf(b); });
        std::array<unsigned char, 256> rankOf;
        for (int rank = 0; rank < 256; ++rank) rankOf[bytes[rank]] = static_cast<unsigned char>(rank);
        return rankOf;
    }();
    return ranks;
}

int DecimalDigits(size_t number) {
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

QString SortText(const TWideSong& song, int field) {
    std::string bytes;
    AppendSortBytes(bytes, song, field);
    return CodePage::ToUnicode(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void SortSongs(TWideSongArray& songs, int field, bool descending) {
    ApplySongOrder(songs, SongOrder(songs, field, descending));
}

std::vector<uint32_t> SongOrder(SongRows songs, int field, bool descending, JobProgress* progress) {
    // Counted in steps of a few thousand rows, as their keys are built.
    if (progress) progress->SetTotal(int64_t(songs.size()));
    const size_t count = songs.size();
    const int numberWidth = DecimalDigits(count);
    const std::array<unsigned char, 256>& ranks = UnitRanks();
    constexpr size_t ProgressStep = 4096;
    std::vector<uint32_t> order = OrderByByteKeys(count, [&](size_t row, std::string& key) {
        if (progress && row % ProgressStep == 0) progress->Advance(int64_t(std::min(ProgressStep, count - row)));
        const size_t start = key.size();
        AppendSortBytes(key, songs[row], field);
        for (size_t i = start; i < key.size(); ++i) key[i] = static_cast<char>(ranks[static_cast<unsigned char>(key[i])]);
        // The row number (digits keep their rank) makes every key unique.
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, row + 1).ptr;
        key.append(numberWidth - (end - digits), '0').append(digits, end - digits);
    });
    if (descending) std::reverse(order.begin(), order.end());
    return order;
}

// Following each cycle of the permutation moves every row once; the rows to
// move are known eight steps ahead, and fetching them early hides memory
// latency.
std::vector<uint32_t> PlacesInOrder(const std::vector<uint32_t>& order) {
    std::vector<uint32_t> placeOf(order.size());
    for (size_t place = 0; place < order.size(); ++place) placeOf[order[place]] = uint32_t(place);
    return placeOf;
}

void ApplySongOrder(TWideSongArray& songs, const std::vector<uint32_t>& order) {
    std::vector<bool> placed(songs.size(), false);
    for (size_t start = 0; start < songs.size(); ++start) {
        if (placed[start]) continue;
        TWideSong first = std::move(songs[start]);
        size_t at = start;
        size_t ahead = start;
        for (int step = 0; step < 8; ++step) ahead = order[ahead];
        while (order[at] != start) {
            __builtin_prefetch(&songs[ahead], 1);
            ahead = order[ahead];
            songs[at] = std::move(songs[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        songs[at] = std::move(first);
        placed[at] = true;
    }
}
