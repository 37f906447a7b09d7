#pragma once

#include <QObject>

// What a store tells its listeners. Apart from the store, which only points
// here: a store may be freed on any thread (the scratch stores of store jobs
// are freed on the background releaser's), a QObject only on its own. Only
// the program's store has one, owned beside it, and changes on its thread;
// the scratch stores tell no one.
class SongStoreEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // A refresh in search mode: the search runs again with the current
    // criteria. It may switch search mode off (empty search word).
    void SearchAgain();
    // SongList is about to change: work that reads it on another thread
    // meanwhile (a search while typing) stops here first.
    void BeforeSongListChange();
    // The view was given the shown list's new length.
    void ShownListChanged();
};
