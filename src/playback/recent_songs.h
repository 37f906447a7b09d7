#pragma once

#include <QObject>
#include <QString>

#include <vector>

// One started song: the status line's text right after it started, and its
// resolved path.
struct RecentSong {
    QString Text;
    QString Path;
};

// The songs started in this run, oldest first. Lives in memory only.
class RecentSongs : public QObject {
    Q_OBJECT
public:
    const std::vector<RecentSong>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }
    const RecentSong& Last() const { return entries_.back(); }
    void Append(RecentSong song) { entries_.push_back(std::move(song)); }
    void RemoveLast() { entries_.pop_back(); }
    void Clear() { entries_.clear(); }

    // Whether the window of recent songs is showing; the window sets it.
    bool RecentVisible = false;
    void RebuildIfVisible();

Q_SIGNALS:
    // The window of recent songs shows and rebuilds its list.
    void RebuildWanted();

private:
    std::vector<RecentSong> entries_;
};
