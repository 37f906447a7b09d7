/*
 * Checks the metadata map built for a song and the filter that picks which properties to announce.
 * The first three tests build maps from songs written out in place and look at keys, types and
 * URLs. The last feeds such maps to one MprisAnnouncements object, whose answers depend on the
 * calls before.
 */
#include "support/qt_printers.h"
#include "system/mpris_announcements.h"
#include "system/mpris_metadata.h"
#include "text/file_name_bytes.h"

#include <QDBusObjectPath>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(MprisMetadata, HoldsWhatMediaAppletsReadInTheTypesTheyExpect) {
    const QVariantMap metadata =
        MprisMetadata({7, QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Album"), QStringLiteral("/m/A - 1.mp3"), 205'120'000});
    // A QVariantMap is sorted by key, so keys() can be compared with a fixed list; this also shows
    // that no further key is present.
    EXPECT_EQ(metadata.keys(), (QStringList{"mpris:length", "mpris:trackid", "xesam:album", "xesam:artist", "xesam:title", "xesam:url"}));
    const QVariant trackId = metadata.value(QStringLiteral("mpris:trackid"));
    ASSERT_EQ(trackId.metaType(), QMetaType::fromType<QDBusObjectPath>());
    // An object path of the player's own, outside the names /org/mpris keeps.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(/[A-Za-z0-9_]+)+$")).match(trackId.value<QDBusObjectPath>().path()).hasMatch());
    EXPECT_FALSE(trackId.value<QDBusObjectPath>().path().startsWith(u"/org/mpris"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")), QVariant(QStringLiteral("Title")));
    // The artist is a list of strings even for a single name, unlike title and album.
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:artist")), QVariant(QStringList{QStringLiteral("Artist")}));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:album")), QVariant(QStringLiteral("Album")));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")), QVariant(QStringLiteral("file:///m/A%20-%201.mp3")));
    // The length is in microseconds and a 64-bit integer: 205'120'000 is 3 minutes 25.12 seconds.
    EXPECT_EQ(metadata.value(QStringLiteral("mpris:length")), QVariant(qlonglong(205'120'000)));
}

// Empty texts and a length of 0 give no key at all, not an empty value. The two maps differ only
// in the first number, 1 and 2, and that alone must change the track id, even for the same file.
TEST(MprisMetadata, LeavesOutWhatIsNotKnownAndNamesEveryStartApart) {
    const QVariantMap bare = MprisMetadata({1, {}, {}, {}, QStringLiteral("/m/x.wav"), 0});
    EXPECT_EQ(bare.keys(), (QStringList{"mpris:trackid", "xesam:url"}));
    EXPECT_NE(bare.value(QStringLiteral("mpris:trackid")), MprisMetadata({2, {}, {}, {}, QStringLiteral("/m/x.wav"), 0}).value(QStringLiteral("mpris:trackid")));
}

// None of these names is valid UTF-8: E9 would need continuation bytes but a dot follows, FF never
// occurs, and ED A0 80 would encode a surrogate. After Decode, the URL must still give each byte
// as it was, so E9 becomes %E9.
TEST(MprisMetadata, TheUrlOfANameThatIsNotUtf8NamesItsBytes) {
    struct Case {
        QByteArray path;
        QString url;
    };
    const Case cases[] = {
        {"/m/caf\xE9.mp3", "file:///m/caf%E9.mp3"},
        {"/m/bad\xFF.ogg", "file:///m/bad%FF.ogg"},
        {"/m/lone\xED\xA0\x80surr.wav", "file:///m/lone%ED%A0%80surr.wav"},
    };
    for (const Case& test : cases) {
        const MprisSong song{1, {}, QStringLiteral("Title"), {}, FileNameBytes::Decode(test.path), 0};
        EXPECT_EQ(MprisMetadata(song).value(QStringLiteral("xesam:url")).toString(), test.url);
    }
}

TEST(MprisAnnouncements, TellOnlyWhatChangedSinceLastTold) {
    MprisAnnouncements announcements;
    const QVariantMap songA = MprisMetadata({1, {}, QStringLiteral("A"), {}, QStringLiteral("/m/a.mp3"), 10});
    const QVariantMap songB = MprisMetadata({2, {}, QStringLiteral("B"), {}, QStringLiteral("/m/b.mp3"), 10});
    const auto state = [](const char* status, const QVariantMap& metadata) {
        return QVariantMap{{QStringLiteral("PlaybackStatus"), QString::fromLatin1(status)}, {QStringLiteral("Metadata"), metadata}};
    };
    struct Step {
        QVariantMap now;
        QStringList told;
    };
    // The order matters, as each step is compared with the state told before it. The first tells
    // both keys, even the empty metadata, because nothing was told yet; from Paused with song A to
    // Paused with song B only Metadata differs.
    const Step steps[] = {
        {state("Stopped", {}), {"Metadata", "PlaybackStatus"}},
        {state("Stopped", {}), {}},
        {state("Playing", songA), {"Metadata", "PlaybackStatus"}},
        {state("Paused", songA), {"PlaybackStatus"}},
        {state("Paused", songB), {"Metadata"}},
        {state("Paused", songB), {}},
        {state("Stopped", {}), {"Metadata", "PlaybackStatus"}},
    };
    for (const Step& step : steps) {
        const QVariantMap told = announcements.Changes(step.now);
        EXPECT_EQ(told.keys(), step.told);
        for (const QString& key : told.keys()) EXPECT_EQ(told.value(key), step.now.value(key)) << key.toStdString();
    }
}

}  // namespace
