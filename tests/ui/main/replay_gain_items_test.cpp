/*
 * Triggers the ReplayGain menu items of a real main window and checks what PlaybackControl then
 * holds. The first test walks the three mode items, then reads their texts in both languages. The
 * second opens the levels dialog twice, ended first with OK and then by rejecting it, so its
 * second pass builds on the values the first one stored.
 */
#include "playback/playback_control.h"
#include "ui/main/search_window.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>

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
    for (const Case& chosen : items) {
        Item(chosen.name)->trigger();
        EXPECT_EQ(playback.ReplayGain, chosen.mode) << chosen.name;
        // The address comparison is true just for the entry triggered: after "m_replaygain_titel"
        // the other two items must be unchecked.
        for (const Case& item : items) EXPECT_EQ(Item(item.name)->isChecked(), &item == &chosen) << item.name;
    }
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? u"de"_s : u"en"_s);
        for (const Case& item : items) EXPECT_EQ(Item(item.name)->text(), QString::fromUtf8(german ? item.german : item.english));
    }
    Item("m_replaygain_aus")->trigger();
    EXPECT_EQ(playback.ReplayGain, ReplayGainMode::Off);
}

// "ReplayGain-Pegel..": OK gives both values to the next engine, Cancel
// leaves them.
TEST_F(ReplayGainItems, TheLevelsDialogSetsThePreAmpAndTheGainWithoutTags) {
    PlaybackControl& playback = program->Playback();
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? u"de"_s : u"en"_s);
        EXPECT_EQ(Item("m_replaygain_pegel")->text(), german ? u"ReplayGain-Pegel.."_s : u"ReplayGain Levels.."_s);
    }
    for (const bool ok : {true, false}) {
        Item("m_replaygain_pegel")->trigger();
        auto* levels = Child<QDialog>(*prog, "replaygain_pegel");
        ASSERT_TRUE(levels);
        EXPECT_TRUE(levels->isVisible());
        // The language loop above ended with English, so both passes expect the English title.
        EXPECT_EQ(levels->windowTitle(), u"ReplayGain Levels");
        auto* preAmp = Child<QDoubleSpinBox>(*levels, "rg_vorverstaerkung");
        auto* untagged = Child<QDoubleSpinBox>(*levels, "rg_ohnetags");
        // The box opens with the current value: the start value in the first pass, the stored 20.0
        // in the second.
        EXPECT_EQ(preAmp->value(), playback.ReplayGainPreAmp);
        // Typed beyond the range: the box keeps to 20 dB.
        preAmp->setValue(ok ? 30.0 : -2.0);
        untagged->setValue(-6.5);
        if (ok) {
            Child<QPushButton>(*levels, "rg_ok")->click();
        } else {
            levels->reject();
        }
        EXPECT_FALSE(levels->isVisible());
        // OK stores 30.0 cut to 20.0; the rejected -2.0 must leave that 20.0 in place.
        EXPECT_EQ(playback.ReplayGainPreAmp, 20.0);
        EXPECT_EQ(playback.ReplayGainFallback, -6.5);
        // No event loop runs between the passes, so deferred deletes are delivered by hand; a
        // closed dialog still waiting for its deletion could otherwise be found by name in the
        // next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
