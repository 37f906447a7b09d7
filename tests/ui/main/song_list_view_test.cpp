/*
 * Clicks and keys sent to a real table widget check which rows it reports as selected and what the
 * store deletes for them. The fixture acts as the store's view: refreshing the store calls back
 * into the fixture, which hands the row count to the model the widget shows. Deletion goes the
 * other way, from the widget's ranges into the store. Expected results come from the selection
 * model's own row list and from fixed numbers.
 */
#include "library/song_store.h"
#include "library/song_store_view.h"
#include "ui/main/song_list_view.h"
#include "ui/main/song_table_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr int RowCount = 12;

struct Click {
    int row;
    Qt::KeyboardModifiers modifiers;
};

// The list of a store with twelve rows, tall enough to show them all.
class SongListViewTest : public ::testing::Test, protected SongStoreView {
protected:
    // The view must be set before RefreshList, because the model learns its row count only through
    // this fixture's SetRowCount; without that the widget would have no rows to click.
    SongListViewTest() : model(store) {
        store.SetView(this);
        for (int row = 0; row < RowCount; ++row) store.AppendSong({QStringLiteral("r%1").arg(row)});
        lv.setModel(&model);
        store.RefreshList();
        // At 40 pixels a row the height is 480, so that the centre of each row lies inside the
        // viewport and a click there hits it.
        lv.resize(600, 40 * RowCount);
        lv.show();
    }

    void SetRowCount(int count) override { model.SetRowCount(count); }
    void SetStatusText(const QString&) override {}
    void SetBusy(bool) override {}
    void AppendLogLine(const QString&) override {}

    void ClickRow(const Click& click) {
        // visualRect gives viewport coordinates, so the click must go to the viewport and not to
        // the table widget around it.
        const QRect cell = lv.visualRect(model.index(click.row, 1));
        QTest::mouseClick(lv.viewport(), Qt::LeftButton, click.modifiers, cell.center());
    }

    QStringList Artists() const {
        QStringList names;
        for (const TWideSong& song : store.SongList) names << song[artist];
        return names;
    }

    // The order matters: the model is built on the store, and destruction runs backwards, so the
    // widget goes first and the store last.
    SongStore store;
    SongTableModel model;
    SongListView lv;
};

// What the window did before it took ranges: every selected row listed,
// the first one the smallest, and exactly those rows deleted.
TEST_F(SongListViewTest, RangesGiveTheFirstRowAndTheDeletedRowsThatListingEveryRowGave) {
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        int firstRow;
    };
    // In "two ranges", 2 and Shift+4 select 2 to 4, Ctrl+10 adds row 10 and starts a new range
    // there, and Ctrl+Shift+8 adds 8 to 10. Six rows are selected, the first being 2.
    const Case cases[] = {
        {"one row", {{4, Qt::NoModifier}}, 4},
        {"a Shift-range upwards", {{9, Qt::NoModifier}, {3, Qt::ShiftModifier}}, 3},
        {"a Shift-range downwards", {{2, Qt::NoModifier}, {6, Qt::ShiftModifier}}, 2},
        {"single rows with Ctrl, the first picked last", {{5, Qt::NoModifier}, {8, Qt::ControlModifier}, {1, Qt::ControlModifier}}, 1},
        {"two ranges", {{2, Qt::NoModifier}, {4, Qt::ShiftModifier}, {10, Qt::ControlModifier}, {8, Qt::ControlModifier | Qt::ShiftModifier}}, 2},
        {"a range with a row taken out of it", {{1, Qt::NoModifier}, {6, Qt::ShiftModifier}, {3, Qt::ControlModifier}}, 1},
        {"the first row taken out of a range", {{0, Qt::NoModifier}, {5, Qt::ShiftModifier}, {0, Qt::ControlModifier}}, 1},
        {"the last row", {{RowCount - 1, Qt::NoModifier}}, RowCount - 1},
    };
    for (const Case& c : cases) {
        // The case before has deleted rows, so each one starts from a full list in which the name
        // r5 again stands in row 5.
        store.Clear();
        for (int row = 0; row < RowCount; ++row) store.AppendSong({QStringLiteral("r%1").arg(row)});
        store.RefreshList();
        for (const Click& click : c.clicks) ClickRow(click);

        // A set is sorted, so its first element is the smallest row whatever order selectedRows
        // returns.
        std::set<int> listed;
        for (const QModelIndex& index : lv.selectionModel()->selectedRows()) listed.insert(index.row());
        ASSERT_FALSE(listed.empty()) << c.what;
        EXPECT_EQ(lv.FirstSelectedRow(), *listed.begin()) << c.what;
        EXPECT_EQ(lv.FirstSelectedRow(), c.firstRow) << c.what;

        // Worked out before the deletion, while row numbers and names still agree.
        QStringList kept;
        for (int row = 0; row < RowCount; ++row) {
            if (!listed.count(row)) kept << QStringLiteral("r%1").arg(row);
        }
        store.LVDeleteSelected(lv.SelectedRanges());
        EXPECT_EQ(Artists(), kept) << c.what;
        // The current index takes the place of the first deleted row. After deleting row 11 of
        // twelve it is 11, while the rows left end at 10.
        EXPECT_EQ(store.CurrentIndex, c.firstRow) << c.what;
        EXPECT_FALSE(lv.selectionModel()->hasSelection()) << c.what;
    }
    lv.clearSelection();
    EXPECT_EQ(lv.FirstSelectedRow(), -1);
    EXPECT_TRUE(lv.SelectedRanges().empty());
}

TEST_F(SongListViewTest, SelectingEveryRowIsOneRange) {
    lv.selectAll();
    // Fatal on failure, since the next lines read element 0. Both ends of a range are inclusive:
    // twelve rows give 0 to 11.
    ASSERT_EQ(lv.SelectedRanges().size(), 1u);
    EXPECT_EQ(lv.SelectedRanges()[0].first, 0);
    EXPECT_EQ(lv.SelectedRanges()[0].last, RowCount - 1);
    // The column header asks a selection of its own, never the rows'.
    EXPECT_NE(lv.horizontalHeader()->selectionModel(), lv.selectionModel());
}

TEST_F(SongListViewTest, HomeAndEndGoToTheFirstAndTheLastRow) {
    ClickRow({5, Qt::NoModifier});
    lv.setFocus();
    QTest::keyClick(&lv, Qt::Key_End);
    EXPECT_EQ(lv.currentIndex().row(), RowCount - 1);
    EXPECT_EQ(lv.FirstSelectedRow(), RowCount - 1);
    QTest::keyClick(&lv, Qt::Key_Home);
    EXPECT_EQ(lv.currentIndex().row(), 0);
    // With Shift the selection reaches from where it stood.
    QTest::keyClick(&lv, Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(lv.SelectedRanges().size(), 1u);
    EXPECT_EQ(lv.SelectedRanges()[0].first, 0);
    EXPECT_EQ(lv.SelectedRanges()[0].last, RowCount - 1);
}

}  // namespace
