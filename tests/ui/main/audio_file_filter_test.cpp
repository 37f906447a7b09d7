/*
 * Checks the audio filter string, a chain of names and patterns joined by '|', for both sets of
 * formats and both languages. AudioFileFilterDesign gives the German form, and AudioFileFilterIn
 * puts it into the language asked for.
 */
#include "support/qt_printers.h"
#include "ui/main/audio_file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioFileFilter, TheAllFilesEntryFollowsTheLanguageWithExactCase) {
    const QString design = AudioFileFilterDesign(TagFormats::Classic);
    EXPECT_EQ(design, u"Audio (*.mp3,*.wav,*.ogg,*.wma)|*.mp3;*.wav;*.ogg;*.wma|Audio (*.mp3)|*.mp3|Audio (*.wav)|*.wav|"
                      "Audio (*.ogg)|*.ogg|Audio (*.wma)|*.wma|Alle Dateien (*.*)|*.*");
    const QString english = AudioFileFilterIn(design, false);
    EXPECT_TRUE(english.endsWith(u"|All Files (*.*)|*.*")) << english.toStdString();
    EXPECT_EQ(AudioFileFilterIn(english, true), design);
    // Asking for the language the filter is already in changes nothing.
    EXPECT_EQ(AudioFileFilterIn(design, true), design);
    struct Case {
        const char* filter;
        bool german;
        const char* result;
    };
    // Only the exact spelling is replaced: "all files" stays, while "Alle Dateien" becomes "All
    // Files".
    for (const Case& test : {Case{"all files|Alle Dateien|All Files", false, "all files|All Files|All Files"},
                             Case{"ALL FILES|All Files|All Files", true, "ALL FILES|Alle Dateien|Alle Dateien"}}) {
        EXPECT_EQ(AudioFileFilterIn(QString::fromUtf8(test.filter), test.german), QString::fromUtf8(test.result)) << test.filter;
    }
}

TEST(AudioFileFilter, MoreFormatsWidenTheFirstEntryOnly) {
    const QString more = AudioFileFilterDesign(TagFormats::More);
    const QString classic = AudioFileFilterDesign(TagFormats::Classic);
    // A name and its pattern are two sections, so sections 0 to 1 are the first entry and the
    // others start at 2.
    EXPECT_EQ(more.section(u'|', 0, 1), u"Audio (*.mp3,*.wav,*.ogg,*.wma,*.flac,*.opus,*.oga,*.m4a,*.m4b,*.mp4,*.aif,*.aiff)|"
                                        "*.mp3;*.wav;*.ogg;*.wma;*.flac;*.opus;*.oga;*.m4a;*.m4b;*.mp4;*.aif;*.aiff");
    EXPECT_EQ(more.section(u'|', 2), classic.section(u'|', 2));
}

}  // namespace
