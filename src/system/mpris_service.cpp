/*
 * Puts the player on the bus and announces its changes. Reads and commands come in through the two
 * adaptors and go to the actions. In the other direction PlayerChanged queues TellChanges, which
 * sends whatever differs from the last announcement. Until Register succeeds, nothing is sent.
 */
#include "system/mpris_service.h"

#include "system/mpris_adaptors.h"

#include <QDBusMessage>

MprisService::MprisService(MprisActions actions, QObject* parent) : QObject(parent), actions_(std::move(actions)) {
    // Owned by this object as children. They have to exist before Register, which exports the
    // adaptors it finds.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
}

bool MprisService::Register(QDBusConnection connection) {
    if (!connection.isConnected()) return false;
    // The object goes up before the name, so a client that sees the name appear finds the object
    // there.
    if (!connection.registerObject(QString::fromLatin1(ObjectPath), this, QDBusConnection::ExportAdaptors)) return false;
    if (!connection.registerService(QString::fromLatin1(ServiceName))) {
        connection.unregisterObject(QString::fromLatin1(ObjectPath));
        return false;
    }
    connection_ = connection;
    registered_ = true;
    // The result is dropped on purpose: the state at registration counts as told, and the first
    // signal carries only later changes.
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

QVariantMap MprisService::ToldProperties() const {
    return {{QStringLiteral("PlaybackStatus"), PlaybackStatusText()}, {QStringLiteral("Metadata"), actions_.metadata()}};
}

void MprisService::PlayerChanged() {
    // Several calls before the event loop runs again share the one queued TellChanges.
    if (!registered_ || changesDue_) return;
    changesDue_ = true;
    QMetaObject::invokeMethod(this, &MprisService::TellChanges, Qt::QueuedConnection);
}

void MprisService::TellChanges() {
    // Cleared before the state is read, so a change reported from here on queues another round.
    changesDue_ = false;
    const QVariantMap changes = announcements_.Changes(ToldProperties());
    if (changes.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The empty list is the signal's third argument, the properties invalidated without a new
    // value.
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changes << QStringList();
    connection_.send(signal);
}
