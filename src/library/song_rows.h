#pragma once

#include "library/song.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

// Rows to read in order: all rows of an array, or rows of one picked by
// number (a search result). A view, cheap to copy, valid while the rows it
// points at and the numbers stay unchanged.
class SongRows {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TWideSong;
        using difference_type = std::ptrdiff_t;
        using pointer = const TWideSong*;
        using reference = const TWideSong&;

        Iterator() = default;
        Iterator(const TWideSong* songs, const uint32_t* rows, size_t at) : songs_(songs), rows_(rows), at_(at) {}
        const TWideSong& operator*() const { return songs_[rows_ ? rows_[at_] : at_]; }
        const TWideSong* operator->() const { return &**this; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

    private:
        const TWideSong* songs_ = nullptr;
        const uint32_t* rows_ = nullptr;
        size_t at_ = 0;
    };

    SongRows() = default;
    SongRows(const TWideSongArray& songs) : songs_(songs.data()), size_(songs.size()) {}
    SongRows(std::span<const TWideSong> songs) : songs_(songs.data()), size_(songs.size()) {}
    // Row rows[i] of `songs` as row i.
    SongRows(const TWideSongArray& songs, std::span<const uint32_t> rows)
        : songs_(songs.data()), rows_(rows.data()), size_(rows.size()) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TWideSong& operator[](size_t i) const { return songs_[rows_ ? rows_[i] : i]; }
    const TWideSong& back() const { return (*this)[size_ - 1]; }
    Iterator begin() const { return {songs_, rows_, 0}; }
    Iterator end() const { return {songs_, rows_, size_}; }
    // `count` rows from row `first` on.
    SongRows Part(size_t first, size_t count) const {
        SongRows part = *this;
        if (rows_) {
            part.rows_ = rows_ + first;
        } else {
            part.songs_ = songs_ + first;
        }
        part.size_ = count;
        return part;
    }

private:
    const TWideSong* songs_ = nullptr;
    const uint32_t* rows_ = nullptr;
    size_t size_ = 0;
};
