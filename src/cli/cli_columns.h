#pragma once

#include "search/search_criteria.h"

#include <QString>

#include <optional>

// A comma-separated list of column names (artist,title,length,album,track,
// year,genre,path) as a column set; the empty list is the empty set. nullopt
// when a name is not a column.
std::optional<TSearchColumns> ParseColumnList(const QString& list);
