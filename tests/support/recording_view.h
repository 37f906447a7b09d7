/*
 * Lets a test check the number and order of row counts, busy changes and log lines, while the
 * status text keeps just its latest value.
 */
#pragma once

#include "library/song_store_view.h"

#include <QList>
#include <QString>

// Records what the store tells its view.
struct RecordingView : SongStoreView {
    QList<int> counts;
    QString status;
    QList<bool> busy;
    QList<QString> log;
    void SetRowCount(int count) override { counts << count; }
    void SetStatusText(const QString& text) override { status = text; }
    void SetBusy(bool value) override { busy << value; }
    void AppendLogLine(const QString& line) override { log << line; }
};
