#pragma once

#include <QString>

#include <functional>
#include <vector>

// One started song: the status line's text right after it started, and its
// resolved path.
struct RecentSong {
    QString Text;
    QString Path;
};

// The songs started in this run, oldest first. Lives in memory only.
class RecentSongs {
public:
    const std::vector<RecentSong>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }
    const RecentSong& Last() const { return entries_.back(); }
    void Append(RecentSong song) { entries_.push_back(std::move(song)); }
    void RemoveLast() { entries_.pop_back(); }
    void Clear() { entries_.clear(); }

    // Whether the window of recent songs is showing, and how it rebuilds
    // its list; the window sets both.
    bool RecentVisible = false;
    std::function<void()> Aktualisieren;
    void RebuildIfVisible() const {
        if (RecentVisible && Aktualisieren) Aktualisieren();
    }

private:
    std::vector<RecentSong> entries_;
};
