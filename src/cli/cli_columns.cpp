/*
 * Turns column names into a column set by using a name's position in a table as its SongField
 * value.
 */
#include "cli/cli_columns.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {
// The order must match the values of SongField, or names would select other columns.
constexpr std::array<const char*, SongFieldCount> ColumnNames = {"artist", "title", "length", "album",
                                                                 "track",  "year",  "genre",  "path"};
}  // namespace

std::optional<TSearchColumns> ParseColumnList(const QString& list) {
    TSearchColumns columns;
    if (list.isEmpty()) return columns;
    // Names must match exactly: "artist," has an empty second name and is rejected as a whole.
    for (const QString& name : list.split(u',')) {
        const auto known = std::find_if(ColumnNames.begin(), ColumnNames.end(),
                                        [&](const char* column) { return name == QLatin1String(column); });
        if (known == ColumnNames.end()) return std::nullopt;
        columns.Include(static_cast<SongField>(known - ColumnNames.begin()));
    }
    return columns;
}
