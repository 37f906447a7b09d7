/*
 * Checks the splash window's size, flags and cursor, and how its second picture and its hidden
 * code label depend on the language code set when it is built.
 */
#include "text/language.h"
#include "ui/windows/splash_pictures.h"
#include "ui/windows/tstart.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Tstart, ABorderlessSplashOnTopWithAHandCursor) {
    Tstart splash;
    EXPECT_EQ(splash.objectName(), u"start");
    EXPECT_EQ(splash.size(), QSize(400, 300));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.cursor().shape(), Qt::PointingHandCursor);
    auto* image2 = splash.findChild<QLabel*>(QStringLiteral("Image2"));
    ASSERT_TRUE(image2);
    // 206 + 194 = 400 and 226 + 74 = 300, so the label ends exactly in the bottom right corner of
    // the window.
    EXPECT_EQ(image2->geometry(), QRect(206, 226, 194, 74));
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(), QSize(400, 300));
}

TEST(Tstart, TheSecondPictureShowsInEnglishOnlyAndSprMirrorsTheCode) {
    for (const auto& [code, englishShown] : {std::pair{"en", true}, std::pair{"de", false}}) {
        Language::SetCode(QString::fromLatin1(code));
        Tstart splash;
        // isVisibleTo asks whether the picture would show with the splash; isVisible would be
        // false in both passes, as the splash is never shown.
        EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("Image2"))->isVisibleTo(&splash), englishShown) << code;
        auto* spr = splash.findChild<QLabel*>(QStringLiteral("spr"));
        ASSERT_TRUE(spr);
        EXPECT_EQ(spr->text(), QString::fromLatin1(code));
        EXPECT_FALSE(spr->isVisibleTo(&splash));
        // Switching later leaves the picture as it was.
        Language::SetCode(QStringLiteral("fr"));
        splash.MirrorLanguageCode();
        EXPECT_EQ(spr->text(), u"fr");
    }
    Language::SetCode(QStringLiteral("en"));
}

}  // namespace
