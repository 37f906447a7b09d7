#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>

// Raised when a second TOneInstanceCheck is made.
class ECreateError : public std::exception {
public:
    explicit ECreateError(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// `Params` lives only during the call; `Allow` comes in false, and set to
// true lets the sender run on as an instance of its own.
using TOnNewInstance = std::function<void(QObject* Sender, uint32_t ProcessId, const QStringList& Params, bool& Allow)>;

// The main window's listener for command lines that later starts forward.
// At most one exists at a time; while none does, every start runs as an
// instance of its own (DispatchNewInstance).
class TOneInstanceCheck : public QObject {
    Q_OBJECT
public:
    // Throws ECreateError "Nur ein TOneInstanceCheck-Objekt möglich" when
    // one exists already.
    explicit TOneInstanceCheck(QObject* owner);
    ~TOneInstanceCheck() override;

    static TOneInstanceCheck* Instance();

    // Splits the command line with ForwardedParams (the program's path
    // first) and calls OnNewInstance; when that leaves Allow false, calls
    // ForceForegroundWindow. Does nothing without OnNewInstance.
    void DoNewInstance(uint32_t processId, const QString& commandLine, bool& allow);

    TOnNewInstance OnNewInstance;

Q_SIGNALS:
    // The window restores a minimised main window and brings it to the front.
    void ForceForegroundWindow();
};

// The callback of the program's OneInstanceUtilWindow: Allow true while no
// TOneInstanceCheck exists, otherwise that object's DoNewInstance.
void DispatchNewInstance(uint32_t processId, const QString& commandLine, bool& allow);
