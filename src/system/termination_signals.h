#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP as a Qt signal in the event loop, so the
// program can end the way its window closes (settings saved, socket file
// removed) instead of where the system signal struck. The handler only
// writes the signal's number to a pipe, which is read from Deliver() on;
// what came before waits there. One object at a time; its end gives the
// signals their default actions back.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    void Deliver();

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void ReadPipe();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
