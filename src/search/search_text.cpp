#include "search/search_text.h"

void AssignSearchText(std::u16string& buffer, const TWideSong& song, TSearchColumns columns) {
    buffer.assign(u"\r\n");
    for (int field = 0; field < SongFieldCount; ++field) {
        if (!columns.Contains(static_cast<SongField>(field))) continue;
        const QStringView value = song.View(field);
        buffer.append(value.utf16(), static_cast<size_t>(value.size()));
        buffer.append(u"\r\n");
    }
}

QString SearchText(const TWideSong& song, TSearchColumns columns) {
    std::u16string text;
    AssignSearchText(text, song, columns);
    return QString::fromStdU16String(text);
}
