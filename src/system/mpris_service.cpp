/*
 * Joins the player, reached only through the callbacks in `actions_`, to the bus. Requests come in
 * from the adaptors and are checked here before they reach a callback. News goes out the other
 * way: the player calls PlayerChanged, which queues one TellChanges, and that sends the properties
 * that differ from those last told. Nothing is sent before Register has succeeded.
 */
#include "system/mpris_service.h"

#include "system/mpris_adaptors.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>

MprisService::MprisService(MprisActions actions, QObject* parent) : QObject(parent), actions_(std::move(actions)) {
    // Both adaptors are children of the service, which deletes them; only the player one is kept,
    // to emit Seeked through.
    new MprisRootAdaptor(this);
    player_ = new MprisPlayerAdaptor(this);
}

bool MprisService::Register(QDBusConnection connection) {
    if (!connection.isConnected()) return false;
    // The object comes before the name, because clients may call as soon as they see the name
    // appear.
    if (!connection.registerObject(QString::fromLatin1(ObjectPath), this, QDBusConnection::ExportAdaptors)) return false;
    if (!connection.registerService(QString::fromLatin1(ServiceName))) {
        connection.unregisterObject(QString::fromLatin1(ObjectPath));
        return false;
    }
    connection_ = connection;
    registered_ = true;
    // The result is dropped on purpose: this records the starting state, so the first signal
    // carries only what changed after it.
    announcements_.Changes(ToldProperties());
    return true;
}

QString MprisService::PlaybackStatusText() const {
    switch (actions_.status()) {
    case MprisStatus::Playing: return QStringLiteral("Playing");
    case MprisStatus::Paused: return QStringLiteral("Paused");
    case MprisStatus::Stopped: break;
    }
    return QStringLiteral("Stopped");
}

QString MprisService::LoopStatusText() const {
    return actions_.repeatsTrack() ? QStringLiteral("Track") : QStringLiteral("Playlist");
}

qlonglong MprisService::LengthMicroseconds() const {
    // A missing entry reads as 0, which the callers take as an unknown length, without an upper
    // limit.
    return actions_.metadata().value(QStringLiteral("mpris:length")).toLongLong();
}

// Moves relative to the current position. At 5 s, an offset of -8 s goes to 0; at 195 s of a 200 s
// song, +10 s gives 205 s and starts the next song. Landing exactly on the end is still a seek.
void MprisService::SeekBy(qlonglong offset) {
    if (!actions_.abilities().seek) return;
    const qlonglong target = std::max<qlonglong>(actions_.position() + offset, 0);
    const qlonglong length = LengthMicroseconds();
    if (length > 0 && target > length) {
        actions_.next();
        return;
    }
    actions_.seekTo(target);
}

void MprisService::SetPositionOf(const QString& trackId, qlonglong position) {
    if (!actions_.abilities().seek) return;
    const QString playing = actions_.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
    const qlonglong length = LengthMicroseconds();
    // Unlike SeekBy, a position out of range is ignored, not moved to the nearest end. The id
    // differs when the song changed while the request was on its way.
    if (trackId != playing || position < 0 || (length > 0 && position > length)) return;
    actions_.seekTo(position);
}

void MprisService::RefuseCall(const QString& message) {
    // Outside a D-Bus call there is no message to answer.
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, message);
}

// The keys must be spelled like the adaptor's properties. Position is left out: it moves all the
// time and would make every comparison a change; jumps are told by Seeked.
QVariantMap MprisService::ToldProperties() const {
    const MprisAbilities can = actions_.abilities();
    return {{QStringLiteral("PlaybackStatus"), PlaybackStatusText()},
            {QStringLiteral("Metadata"), actions_.metadata()},
            {QStringLiteral("Volume"), actions_.volume()},
            {QStringLiteral("Shuffle"), actions_.shuffle()},
            {QStringLiteral("LoopStatus"), LoopStatusText()},
            {QStringLiteral("CanGoNext"), can.goNext},
            {QStringLiteral("CanGoPrevious"), can.goPrevious},
            {QStringLiteral("CanPlay"), can.play},
            {QStringLiteral("CanPause"), can.pause},
            {QStringLiteral("CanSeek"), can.seek}};
}

// Many changes in one pass of the event loop end in a single signal, as the queued call runs after
// the current code has finished.
void MprisService::PlayerChanged() {
    if (!registered_ || changesDue_) return;
    changesDue_ = true;
    QMetaObject::invokeMethod(this, &MprisService::TellChanges, Qt::QueuedConnection);
}

void MprisService::PositionJumped(qlonglong microseconds) {
    if (registered_) Q_EMIT player_->Seeked(microseconds);
}

void MprisService::TellChanges() {
    // Cleared first, so a change reported from here on queues another round.
    changesDue_ = false;
    const QVariantMap changes = announcements_.Changes(ToldProperties());
    if (changes.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The signal's signature has three parts; the empty list, for properties named without a
    // value, must be there too.
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changes << QStringList();
    connection_.send(signal);
}
