#pragma once

#include "support/as_nobody.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Runs `check` in a child process as a user whom permissions stop (nobody,
// when the tests run as root); `check` returns what it found wrong, and the
// test fails with that text unless it is empty.
template <class Check>
void ExpectNothingWrongAsNobody(Check check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BecomeNobodyIfRoot();
            const QString wrong = check();
            std::fputs(qPrintable(wrong), stderr);
            std::_Exit(wrong.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
