#pragma once

#include "library/row_ranges.h"
#include "library/song.h"
#include "library/song_rows.h"

#include <cstdint>
#include <vector>

// The rows the last search found, in SongList order until they are sorted.
// While SongList holds them they are row numbers into it: 4 bytes a row, no
// text referenced a second time. A change of SongList that would remove or
// replace one of them (deleting, clearing, loading another playlist) first
// makes the list keep copies of its rows with texts of their own, so the
// result stays what the search found and holds nothing more of the old
// playlist than its own rows' texts.
class TFoundList {
public:
    explicit TFoundList(const TWideSongArray& songList) : songList_(songList) {}
    TFoundList(const TFoundList&) = delete;
    TFoundList& operator=(const TFoundList&) = delete;

    size_t size() const { return holdsOwnRows_ ? ownRows_.size() : rows_.size(); }
    bool empty() const { return size() == 0; }
    const TWideSong& operator[](size_t i) const { return holdsOwnRows_ ? ownRows_[i] : songList_[rows_[i]]; }
    SongRows Rows() const { return holdsOwnRows_ ? SongRows(ownRows_) : SongRows(songList_, rows_); }
    operator SongRows() const { return Rows(); }
    SongRows::Iterator begin() const { return Rows().begin(); }
    SongRows::Iterator end() const { return Rows().end(); }
    // The rows are copies, no longer row numbers into SongList.
    bool HoldsOwnRows() const { return holdsOwnRows_; }

    // A search's result: row numbers into SongList.
    void SetRows(std::vector<uint32_t> rows);
    // Rows of the list's own, whatever SongList holds.
    void SetOwnRows(TWideSongArray rows);
    // Removes the rows inside `joined` (as JoinedRanges gives them) in
    // place; returns their play time in seconds.
    int64_t Erase(const RowRanges& joined);
    // Row j becomes row order[j] of before.
    void ApplyOrder(const std::vector<uint32_t>& order);

    // What SongList's owner calls around its changes; appending needs none.
    // Before the rows inside `joined` are removed from SongList.
    void SongListRowsRemoving(const RowRanges& joined);
    // After SongList was put into `order` (row j is row order[j] of before).
    void SongListOrdered(const std::vector<uint32_t>& order);
    // Before SongList is cut to its first `rows` rows.
    void SongListShortening(size_t rows);
    // Before SongList is emptied or replaced.
    void SongListReplacing();

    // The list as it is, put back with Restore over the SongList of that
    // moment (taking a change back).
    struct State {
        std::vector<uint32_t> rows;
        TWideSongArray ownRows;
        bool holdsOwnRows = false;
    };
    State Copy() const { return {rows_, ownRows_, holdsOwnRows_}; }
    // What it replaces is freed in the background.
    void Restore(State state);

private:
    void KeepOwnRows();

    const TWideSongArray& songList_;
    std::vector<uint32_t> rows_;
    TWideSongArray ownRows_;
    bool holdsOwnRows_ = false;
};
