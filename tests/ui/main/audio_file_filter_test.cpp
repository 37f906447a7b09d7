/*
 * Checks that the name of the "all files" entry in a '|'-separated filter string changes between
 * German and English and back without touching the rest.
 */
#include "support/qt_printers.h"
#include "ui/main/audio_file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioFileFilter, TheAllFilesEntryFollowsTheLanguageWithExactCase) {
    const QString design = AudioFileFilterDesign();
    EXPECT_TRUE(design.startsWith(u"Audio (*.mp3,*.wav,*.ogg,*.wma)|*.mp3;*.wav;*.ogg;*.wma|"));
    const QString english = AudioFileFilterIn(design, false);
    EXPECT_TRUE(english.endsWith(u"|All Files (*.*)|*.*")) << english.toStdString();
    EXPECT_EQ(AudioFileFilterIn(english, true), design);
    EXPECT_EQ(AudioFileFilterIn(design, true), design);
    struct Case {
        const char* filter;
        bool german;
        const char* result;
    };
    // Every exact match is replaced, wherever it stands, while another case stays: "all files" is
    // kept, and "Alle Dateien" becomes "All Files".
    for (const Case& test : {Case{"all files|Alle Dateien|All Files", false, "all files|All Files|All Files"},
                             Case{"ALL FILES|All Files|All Files", true, "ALL FILES|Alle Dateien|Alle Dateien"}}) {
        EXPECT_EQ(AudioFileFilterIn(QString::fromUtf8(test.filter), test.german), QString::fromUtf8(test.result)) << test.filter;
    }
}

}  // namespace
