#pragma once

#include <QObject>

// What a store tells its listeners, on the thread that changes it. Apart from
// the store: the scratch stores of store jobs are freed on the background
// releaser's thread, which must not destroy a QObject of the GUI thread, so
// only a store made with one of these (the program's, owned beside it)
// tells anyone anything.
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
