#pragma once

#include <QStringList>

class FirstPaint;
class SongStore;
class StoreJobRunner;
class QWidget;

// Adds the arguments of a start to the store in their order, as
// SongStore::AddArguments does, each followed by RefreshList; but a playlist
// is read as a store job once the window has been painted (`painted`), and
// the arguments after it wait until its rows are in. The messages of
// playlists that could not be read are shown over `window` once all
// arguments are done.
void AddArgumentsInTurn(StoreJobRunner& jobs, FirstPaint& painted, SongStore& store, QWidget& window, const QStringList& arguments);
