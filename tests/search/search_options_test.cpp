/*
 * Checks that the options edit the very criteria object they were given, that Changed comes only
 * with a real change, and how far StandardClick and the presets reach. The tests also write to
 * criteria directly to set up a state; such writes raise no signal, so the spy counts only what
 * went through the options.
 */
#include "search/search_options.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class SearchOptionsTest : public ::testing::Test {
protected:
    // Order matters: options is built on criteria and the spy on options, so each must be declared
    // after what it uses.
    TSearchCriteria criteria;
    SearchOptions options{criteria};
    QSignalSpy changes{&options, &SearchOptions::Changed};
};

TEST_F(SearchOptionsTest, EditsTheCriteriaItWasGivenAndTellsOnlyOfRealChanges) {
    TSearchCriteria changed = criteria;
    changed.columns.Include(year);
    changed.relation = wrAll;
    options.Set(changed);
    EXPECT_EQ(criteria, changed);
    // Equal criteria and a regex flag that is already off change nothing, so the count stays at 1
    // from the first Set.
    options.Set(changed);
    options.SetRegex(false);
    EXPECT_EQ(changes.count(), 1);
    options.SetRegex(true);
    EXPECT_TRUE(criteria.regex);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SearchOptionsTest, StandardRestoresEveryDefaultButLeavesRegexAndThePreset) {
    criteria = {.columns = {genre}, .caseSensitive = true, .exact = true, .inverse = true, .relation = wrAny, .regex = true};
    options.ChoosePreset(ColumnPreset::NoColumn);
    // The columns return to their default while the chosen preset stays NoColumn, so afterwards
    // the two need not agree.
    options.StandardClick();
    EXPECT_EQ(criteria, (TSearchCriteria{.regex = true}));
    EXPECT_EQ(options.ChosenPreset(), ColumnPreset::NoColumn);
}

// A preset acts only when it becomes the chosen one.
TEST_F(SearchOptionsTest, APresetActsWhenItBecomesTheChosenOne) {
    ASSERT_EQ(options.ChosenPreset(), ColumnPreset::Standard);
    criteria.columns.Include(title, false);
    criteria.inverse = true;
    // Standard is the choice from the start, so choosing it again does not bring title back.
    options.ChoosePreset(ColumnPreset::Standard);
    EXPECT_FALSE(criteria.columns.Contains(title));
    EXPECT_EQ(changes.count(), 0);

    options.ChoosePreset(ColumnPreset::AllColumns);
    EXPECT_EQ(criteria.columns, TSearchColumns::All());
    EXPECT_TRUE(criteria.inverse);
    criteria.columns.Include(path, false);
    options.ChoosePreset(ColumnPreset::AllColumns);
    EXPECT_FALSE(criteria.columns.Contains(path));

    options.ChoosePreset(ColumnPreset::NoColumn);
    EXPECT_TRUE(criteria.columns.IsEmpty());
    // Every column already off: the new choice is still announced.
    const int before = changes.count();
    options.ChoosePreset(ColumnPreset::AllColumns);
    options.ChoosePreset(ColumnPreset::NoColumn);
    EXPECT_EQ(changes.count(), before + 2);

    criteria.regex = true;
    // Unlike AllColumns, this preset also clears the inverse flag still set from above; only regex
    // survives.
    options.ChoosePreset(ColumnPreset::Standard);
    EXPECT_EQ(criteria, (TSearchCriteria{.regex = true}));
    EXPECT_EQ(options.ChosenPreset(), ColumnPreset::Standard);
}

}  // namespace
