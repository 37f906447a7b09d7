#include "ui/main/list_window.h"

#include "library/column_sort.h"

namespace {

using HeaderSortTest = ListWindow;

constexpr int NumberColumn = 0;
constexpr int ArtistColumn = 1;
constexpr int AlbumColumn = 4;

TEST_F(HeaderSortTest, InterpretSortsByArtistAndTitleKeepsEqualRowsInOrderAndASecondClickReversesExactly) {
    AddRows({Song("B", "x", {}, {}, "1"), Song("a", "y", {}, {}, "2"), Song("A", "x", {}, {}, "3"), Song("B", "x", {}, {}, "4")});
    lv->selectRow(1);
    Store().CurrentIndex = 2;

    ClickHeader(ArtistColumn);
    EXPECT_EQ(Shown(path), (QStringList{"3", "2", "1", "4"}));
    // The count was reset: no row stays selected; CurrentIndex keeps its position.
    EXPECT_FALSE(lv->selectionModel()->hasSelection());
    EXPECT_EQ(Store().CurrentIndex, 2);

    ClickHeader(ArtistColumn);
    EXPECT_EQ(Shown(path), (QStringList{"4", "1", "2", "3"}));
}

TEST_F(HeaderSortTest, AlbumSortsByAlbumThenByTrackNumber) {
    AddRows({Song("A", "t", "Al", "10", "al10"), Song("A", "t", "Al", "2", "al2"), Song("A", "t", "Ab", "5", "ab5"),
             Song("A", "t", "Al", "1", "al1")});
    ClickHeader(AlbumColumn);
    EXPECT_EQ(Shown(path), (QStringList{"ab5", "al1", "al2", "al10"}));
}

TEST_F(HeaderSortTest, NummerMovesNoRowButClearsTheSelection) {
    AddRows({Song("B", "x", {}, {}, "1"), Song("A", "x", {}, {}, "2")});
    lv->selectRow(0);
    ClickHeader(NumberColumn);
    EXPECT_EQ(Shown(path), (QStringList{"1", "2"}));
    EXPECT_FALSE(lv->selectionModel()->hasSelection());
}

// With fewer than two rows the click changes nothing, not even the sort
// state: the next click on the same column still sorts ascending.
TEST_F(HeaderSortTest, AClickOnAListOfOneRowDoesNothing) {
    AddRows({Song("B", "x", {}, {}, "1")});
    lv->selectRow(0);
    ClickHeader(ArtistColumn);
    EXPECT_TRUE(lv->selectionModel()->hasSelection());
    EXPECT_EQ(program->ColumnSort().LastColumn(), 0);

    AddRows({Song("A", "x", {}, {}, "2")});
    ClickHeader(ArtistColumn);
    EXPECT_EQ(Shown(path), (QStringList{"2", "1"}));
}

}  // namespace
