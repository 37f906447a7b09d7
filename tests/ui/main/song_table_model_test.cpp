#include "library/song_store.h"
#include "support/captured_messages.h"
#include "ui/main/song_table_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TWideSong Song(int number) {
    const QString text = QString::number(number);
    return {QStringLiteral("Artist ") + text, QStringLiteral("Title ") + text, QStringLiteral("1:00"), {}, text, {}, {},
            QStringLiteral("/music/%1.mp3").arg(number)};
}

// Every cell of the model, as the view would fetch them.
void ReadAllCells(const SongTableModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            model.data(index, Qt::DisplayRole);
            model.data(index, Qt::TextAlignmentRole);
        }
    }
}

// The store sets the count to 0 and then to the new length, for a growing
// and for a shrinking list, in both lists the view can show.
TEST(SongTableModel, PassesQtsModelChecksThroughCountCyclesAndAShrinkingList) {
    // Qt's model checks report as warnings; each one fails the test.
    const CapturedMessages warnings("qt.modeltest");
    SongStore store;
    SongTableModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // A view redraws only on a reset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.SetCaptions({QStringLiteral("Number"), QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Length"),
                       QStringLiteral("Album"), QStringLiteral("Track"), QStringLiteral("Year"), QStringLiteral("Genre"),
                       QStringLiteral("File")});
    const auto show = [&](size_t count) {
        TWideSongArray rows(count);
        for (size_t i = 0; i < count; ++i) rows[i] = Song(static_cast<int>(i) + 1);
        if (store.SearchMode) {
            store.FoundList.SetOwnRows(std::move(rows));
        } else {
            store.SongList = std::move(rows);
        }
        model.SetRowCount(0);
        EXPECT_EQ(model.rowCount(), 0);
        model.SetRowCount(static_cast<int>(count));
        ASSERT_EQ(model.rowCount(), static_cast<int>(count));
        ReadAllCells(model);
    };
    for (const bool searchMode : {false, true}) {
        store.SearchMode = searchMode;
        for (const size_t count : {0u, 5u, 5u, 200u, 3u, 0u, 1u}) show(count);
    }
    EXPECT_EQ(resets.count(), 2 * 2 * 7);
    EXPECT_EQ(model.columnCount(), 9);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), u"1");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), u"Title 1");
    EXPECT_TRUE(warnings.Lines().isEmpty()) << warnings.Lines().join(u'\n').toStdString();
}

// The list may shrink before the view hears of it: rows past its end are empty.
TEST(SongTableModel, RowsPastTheEndOfAShrunkenListAreEmpty) {
    SongStore store;
    SongTableModel model(store);
    for (int i = 1; i <= 4; ++i) store.SongList.push_back(Song(i));
    model.SetRowCount(4);
    store.SongList.resize(2);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), u"Artist 2");
    EXPECT_FALSE(model.data(model.index(2, 1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(3, 0), Qt::DisplayRole).isValid());
}

}  // namespace
