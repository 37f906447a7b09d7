#include "text/language.h"
#include "ui/common/application_title.h"
#include "ui/windows/splash_pictures.h"
#include "ui/windows/tstart.h"

#include <QGuiApplication>
#include <QImage>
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

// The start line is the English picture only: the German splash shows no
// start line where the English one lies.
TEST(Tstart, OnlyTheEnglishSplashShowsAStartLine) {
    const QColor lineText(0xff, 0xf4, 0xd6);
    for (const auto& [code, lineShown] : {std::pair{"en", true}, std::pair{"de", false}}) {
        Language::SetCode(QString::fromLatin1(code));
        Tstart splash;
        const QImage shown = splash.grab(SplashPictures::Image2Place).toImage();
        int textPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) textPixels += shown.pixelColor(x, y) == lineText;
        }
        EXPECT_EQ(textPixels > 0, lineShown) << code << ": " << textPixels;
    }
    Language::SetCode(QStringLiteral("en"));
}

// Qt appends a display name to every title the desktop shows; the program
// names itself without one, so its titles stand alone.
TEST(ApplicationTitle, NoDisplayNameIsAppendedToTheTitles) {
    NameApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), u"tunebarrow");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(ApplicationTitle, u"QVR Media Tunebarrow");
}

}  // namespace
