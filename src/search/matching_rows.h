#pragma once

#include "library/song.h"
#include "search/search_budget.h"
#include "search/search_cancel.h"
#include "search/search_criteria.h"

#include <QString>

#include <vector>

// Indices of the rows of `songs` that match the search text under `criteria`
// (plain or regular-expression matching), in row order. The terms or the
// expression are prepared once; the rows are tested in `parts` parts, one
// thread each (see ParallelParts). A regular-expression search stops when
// `budget` is spent, leaving the rows it has not tested out. Any search stops
// between rows once `cancel` is requested; its rows are then of no use.
std::vector<int> MatchingRows(const TWideSongArray& songs, const TSearchCriteria& criteria, const QString& searchText,
                              size_t parts, SearchBudget* budget = nullptr, const SearchCancel* cancel = nullptr);
