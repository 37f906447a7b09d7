/*
 * Checks the window that collects error messages: its place on top, its unwrapped log in a
 * fixed-pitch font, and a title that changes when ApplyLanguage is called after the code was set.
 */
#include "text/language.h"
#include "ui/windows/tfehler.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

TEST(Tfehler, AnOnTopWindowWithAFixedPitchLogAndItsTitleInTheLanguage) {
    Language::SetCode(QStringLiteral("de"));
    Tfehler fehler;
    EXPECT_EQ(fehler.objectName(), u"fehler");
    EXPECT_TRUE(fehler.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(fehler.windowTitle(), u"Fehlermeldungen");
    auto* memo = fehler.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_TRUE(memo);
    // Only the start is compared, so a longer family name that begins this way passes too.
    EXPECT_TRUE(memo->font().family().startsWith(u"Courier New"));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);

    fehler.AppendLine(QStringLiteral("\"/music/a.mp3\""));
    fehler.AppendLine(QStringLiteral("  Datei existiert nicht."));
    // Lines are joined by a single newline with none at the end, and leading spaces are kept.
    EXPECT_EQ(memo->toPlainText(), u"\"/music/a.mp3\"\n  Datei existiert nicht.");

    // An unknown code leaves the title as it stands, here the German one.
    Language::SetCode(QStringLiteral("xx"));
    fehler.ApplyLanguage();
    EXPECT_EQ(fehler.windowTitle(), u"Fehlermeldungen");
    Language::SetCode(QStringLiteral("en"));
    fehler.ApplyLanguage();
    EXPECT_EQ(fehler.windowTitle(), u"Error Messages");
}

}  // namespace
