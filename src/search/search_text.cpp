#include "search/search_text.h"

#include <algorithm>

void AssignSearchText(std::u16string& buffer, std::span<const QStringView> texts) {
    // Sized once and written in place: a row's texts are short, and appending
    // each with its line break costs more than copying it.
    size_t size = 2;
    for (const QStringView text : texts) size += static_cast<size_t>(text.size()) + 2;
    buffer.resize(size);
    char16_t* at = buffer.data();
    *at++ = u'\r';
    *at++ = u'\n';
    for (const QStringView text : texts) {
        at = std::copy_n(text.utf16(), text.size(), at);
        *at++ = u'\r';
        *at++ = u'\n';
    }
}

QString SearchText(const TWideSong& song, TSearchColumns columns) {
    ColumnTexts texts(columns);
    std::u16string text;
    AssignSearchText(text, texts.Of(song));
    return QString::fromStdU16String(text);
}

ColumnTexts::ColumnTexts(TSearchColumns columns) {
    for (int field = 0; field < SongFieldCount; ++field) {
        const auto songField = static_cast<SongField>(field);
        if (columns.Contains(songField)) columns_.push_back({songField, RepeatedSlotOf(field)});
    }
}
