/*
 * Checks the two halves of showing cover art to the desktop: the cache that turns a picture's
 * bytes into a file, and the MPRIS metadata that names this file while its song plays. CacheHome
 * points XDG_CACHE_HOME at a temporary folder, so it has to exist before the cache is used. The
 * D-Bus test puts the service and its client on one private bus within this process, so the event
 * loop must keep running while the client waits.
 */
#include "playback/scripted_playback.h"
#include "support/private_bus.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "system/cover_art_file.h"
#include "system/mpris_now_playing.h"
#include "system/mpris_service.h"
#include "text/file_uri.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The cache folder of the test's own for as long as it lives.
class CacheHome {
public:
    // A second CacheHome made while the first lives takes over the variable, and hands the first
    // one's folder back when it goes.
    CacheHome() : old_(qgetenv("XDG_CACHE_HOME")) { qputenv("XDG_CACHE_HOME", QFile::encodeName(tree.Path())); }
    ~CacheHome() { qputenv("XDG_CACHE_HOME", old_); }
    QStringList Files() const { return QDir(tree.Abs(QStringLiteral("tunebarrow"))).entryList(QDir::Files); }
    TempTree tree;

private:
    QByteArray old_;
};

TEST(CoverArtFile, OneFilePerPictureNamedByItsBytes) {
    CacheHome cache;
    const CoverPicture png{QByteArray("\x89PNG\r\n\x1a\n one"), QStringLiteral("image/jpeg")};
    const CoverPicture jpeg{QByteArray("\xFF\xD8\xFF two"), QString()};
    const QString first = CoverArtFile(png);
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(png.data, QCryptographicHash::Sha256).toHex());
    // The bytes, not the tag's MIME type, give the extension.
    EXPECT_EQ(first, cache.tree.Abs(QStringLiteral("tunebarrow/") + hash + QStringLiteral(".png")));
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), png.data);
    const QDateTime made = QFileInfo(first).lastModified();
    EXPECT_EQ(CoverArtFile(png), first);
    EXPECT_EQ(QFileInfo(first).lastModified(), made);  // taken again, not written again
    EXPECT_TRUE(CoverArtFile(jpeg).endsWith(u".jpg"));
    // Three calls but two pictures: the repeated PNG adds no file.
    EXPECT_EQ(cache.Files().size(), 2);

    // A cache that cannot be made gives no file.
    CacheHome blocked;
    // A plain file takes the name that the cache folder needs. The PNG written above lies in the
    // other CacheHome and cannot serve here.
    blocked.tree.Write(QStringLiteral("tunebarrow"), "a file, not a folder");
    EXPECT_TRUE(CoverArtFile(png).isEmpty());
}

QVariantMap MetadataOnTheBus(QDBusConnection& desktop) {
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(MprisService::ServiceName), QString::fromLatin1(MprisService::ObjectPath),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message.setArguments({QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Metadata")});
    // A blocking call would stop the event loop that the service in this process needs to answer;
    // qWaitFor keeps it turning until the reply is in or 5 s have passed.
    QDBusPendingCall pending = desktop.asyncCall(message);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000)) return {};
    const QDBusReply<QDBusVariant> reply = pending.reply();
    const QVariant value = reply.value().variant();
    // QtDBus can hand over a map inside a variant still packed as a QDBusArgument, which toMap()
    // would not unpack.
    return value.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(value.value<QDBusArgument>()) : value.toMap();
}

// The picture's file reaches the desktop while its song plays, and only then.
TEST(CoverArtFile, TheMediaControlsGetThePlayingSongsPicture) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    CacheHome cache;
    ScriptedPlayback playback;
    for (const char* name : {"a.mp3", "b.mp3"}) {
        TWideSong song;
        song.Set(SongField::path, playback.tree.Write(QString::fromLatin1(name)));
        playback.store.SongList.push_back(song);
    }
    // Declared before the service, whose lambdas hold it by reference. The first five actions stay
    // empty because the test drives playback.control itself.
    MprisNowPlaying nowPlaying(playback.control, playback.store);
    MprisService service(MprisActions{
        [] {}, [] {}, [] {}, [] {}, [] {},
        [&] { return nowPlaying.Status(); },
        [&] { return nowPlaying.Metadata(); },
        [&] { return nowPlaying.PositionMicroseconds(); },
    });
    ASSERT_TRUE(service.Register(bus.Connect(QStringLiteral("player"))));
    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    // The space ends the hex escape; without it the "c" of "cover" would be read as one more hex
    // digit.
    const QString art = CoverArtFile({QByteArray("\xFF\xD8\xFF cover"), QString()});
    const QString a = playback.store.SongList[0][SongField::path];

    playback.control.lvDblClick(0);
    // The picture's file exists by now, but it is not yet tied to the song.
    EXPECT_FALSE(MetadataOnTheBus(desktop).contains(QStringLiteral("mpris:artUrl")));
    nowPlaying.SetArtFile(a, art);
    EXPECT_EQ(MetadataOnTheBus(desktop).value(QStringLiteral("mpris:artUrl")).toString(), QString::fromLatin1(FileUri::Of(art)));
    playback.control.weiterClick();
    EXPECT_EQ(MetadataOnTheBus(desktop).value(QStringLiteral("xesam:url")).toString(),
              QString::fromLatin1(FileUri::Of(playback.store.SongList[1][SongField::path])));
    // The picture was set for the first song's path, so it must not show up with the second.
    EXPECT_FALSE(MetadataOnTheBus(desktop).contains(QStringLiteral("mpris:artUrl")));
}

}  // namespace
