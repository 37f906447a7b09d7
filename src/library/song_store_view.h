#pragma once

#include <QString>

// What the store tells the window that shows it. The view holds no rows: it
// gets a count and fetches row i of the shown list when it draws it.
class SongStoreView {
public:
    virtual ~SongStoreView() = default;
    // The view's row count; the store sets 0 first and then the new length,
    // so the view redraws and no row stays selected.
    virtual void SetRowCount(int count) = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // The window is disabled while a folder tree is added.
    virtual void SetBusy(bool busy) = 0;
    // A line for the error log: something added was left out.
    virtual void AppendLogLine(const QString& line) = 0;
};
