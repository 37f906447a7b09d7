/*
 * Compares the tag values and length read from an audio file with one row of a test's table, field
 * by field.
 */
#pragma once

#include "tags/audio_info.h"

#include <gtest/gtest.h>

// The seven values a file of a table should give.
struct ExpectedInfo {
    // Only labels the failure messages, so they tell which row of the table went wrong.
    const char* file;
    const char* artist;
    const char* title;
    const char* album;
    const char* year;
    const char* genre;
    const char* track;
    int seconds;
};

// Uses EXPECT throughout, so one call reports every field that differs.
inline void ExpectInfo(const TAudioInfo& info, const ExpectedInfo& expected) {
    EXPECT_EQ(info.Artist, QString::fromUtf8(expected.artist)) << expected.file;
    EXPECT_EQ(info.Title, QString::fromUtf8(expected.title)) << expected.file;
    EXPECT_EQ(info.Album, QString::fromUtf8(expected.album)) << expected.file;
    EXPECT_EQ(info.Year, QString::fromUtf8(expected.year)) << expected.file;
    EXPECT_EQ(info.Genre, QString::fromUtf8(expected.genre)) << expected.file;
    EXPECT_EQ(info.Track, QString::fromUtf8(expected.track)) << expected.file;
    EXPECT_EQ(info.Seconds, expected.seconds) << expected.file;
}
