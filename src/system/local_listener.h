#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalSocket;
class QSocketNotifier;

// A listening local socket that only this user may connect to and that
// keeps listening when a connection cannot be accepted: with the descriptors
// used up (EMFILE) it stops taking connections for AcceptPauseMs and leaves
// them queued, where QLocalServer closes and removes its socket for good.
class LocalListener : public QObject {
    Q_OBJECT
public:
    static constexpr int AcceptPauseMs = 50;

    explicit LocalListener(QObject* parent = nullptr);
    // Closes the socket and removes its file.
    ~LocalListener() override;

    // Replaces whatever has the name `path`, so the caller must own it.
    bool Listen(const QString& path);
    bool IsListening() const { return descriptor_ >= 0; }

Q_SIGNALS:
    // A connection, a child of the listener.
    void NewConnection(QLocalSocket* socket);

private:
    void AcceptAll();

    int descriptor_ = -1;
    QByteArray path_;
    QSocketNotifier* notifier_ = nullptr;
};
