/*
 * Triggers the three ReplayGain items in turn and checks that each sets its mode in the playback
 * control and is then the only one checked. Their texts are compared in both languages, and at the
 * end the mode is switched back to off.
 */
#include "playback/playback_control.h"
#include "ui/main/search_window.h"

using namespace Qt::StringLiterals;

namespace {

using ReplayGainItems = SearchWindow;

// The mode the items choose is the one the next engine takes.
TEST_F(ReplayGainItems, OneOfThreeItemsIsCheckedAndChoosesTheModeOfTheNextSong) {
    struct Case {
        const char* name;
        const char* german;
        const char* english;
        ReplayGainMode mode;
    };
    const Case items[] = {
        {"m_replaygain_aus", "ReplayGain: Aus", "ReplayGain: Off", ReplayGainMode::Off},
        {"m_replaygain_titel", "ReplayGain: Titel", "ReplayGain: Track", ReplayGainMode::Track},
        {"m_replaygain_album", "ReplayGain: Album", "ReplayGain: Album", ReplayGainMode::Album},
    };
    const PlaybackControl& playback = program->Playback();
    EXPECT_EQ(playback.ReplayGain, ReplayGainMode::Off);
    EXPECT_TRUE(Item("m_replaygain_aus")->isChecked());
    // The first round triggers Off while it is already checked; it must stay checked.
    for (const Case& chosen : items) {
        Item(chosen.name)->trigger();
        EXPECT_EQ(playback.ReplayGain, chosen.mode) << chosen.name;
        // The addresses tell whether both loops are at the same entry, so exactly one item is
        // expected to be checked.
        for (const Case& item : items) EXPECT_EQ(Item(item.name)->isChecked(), &item == &chosen) << item.name;
    }
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? u"de"_s : u"en"_s);
        for (const Case& item : items) EXPECT_EQ(Item(item.name)->text(), QString::fromUtf8(german ? item.german : item.english));
    }
    // Album was chosen last, so this is a real change back.
    Item("m_replaygain_aus")->trigger();
    EXPECT_EQ(playback.ReplayGain, ReplayGainMode::Off);
}

}  // namespace
