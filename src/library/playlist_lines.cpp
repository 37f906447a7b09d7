#include "library/playlist_lines.h"

void ForEachPlaylistLine(QStringView text, PlaylistLineBreaks breaks, const std::function<void(QStringView)>& line) {
    const qsizetype size = text.size();
    qsizetype start = 0;
    if (breaks == PlaylistLineBreaks::MenuRule) {
        while (start < size) {
            const qsizetype cr = text.indexOf(u'\r', start);
            if (cr < 0) break;
            line(text.sliced(start, cr - start));
            start = cr + 2;
        }
    } else {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.data());
        qsizetype i = 0;
        while (i < size) {
            const char16_t unit = units[i];
            if (unit != u'\r' && unit != u'\n') {
                ++i;
                continue;
            }
            line(text.sliced(start, i - start));
            i += (unit == u'\r' && i + 1 < size && units[i + 1] == u'\n') ? 2 : 1;
            start = i;
        }
    }
    if (start < size) line(text.sliced(start));
}

bool PlaylistLineFields(QStringView line, PlaylistFields& fields) {
    qsizetype from = 0;
    for (int field = 0; field < SongFieldCount - 1; ++field) {
        const qsizetype separator = line.indexOf(u'|', from);
        if (separator < 0) return false;
        fields[field] = line.sliced(from, separator - from);
        from = separator + 1;
    }
    if (line.indexOf(u'|', from) >= 0) return false;
    fields[SongFieldCount - 1] = line.sliced(from);
    return true;
}

void ForEachPlaylistRow(QStringView text, PlaylistLineBreaks breaks,
                        const std::function<void(QStringView line, const PlaylistFields& fields)>& row) {
    ForEachPlaylistLine(text, breaks, [&](QStringView line) {
        PlaylistFields fields;
        if (PlaylistLineFields(line, fields)) row(line, fields);
    });
}

bool SongFromPlaylistLine(QStringView line, TWideSong& song) {
    PlaylistFields fields;
    if (!PlaylistLineFields(line, fields)) return false;
    std::array<QString, SongFieldCount> texts;
    for (int field = 0; field < SongFieldCount; ++field) texts[field] = fields[field].toString();
    song = TWideSong(texts);
    return true;
}
