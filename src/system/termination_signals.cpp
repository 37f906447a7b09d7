/*
 * A self-pipe carries system signals into Qt's event loop. The handler writes one byte per signal,
 * and the notifier on the read end has ReadPipe emit them outside the handler. The write end is
 * file-scope because a handler gets no object.
 */
#include "system/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Handled = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t writeEnd = -1;

void WriteSignal(int signalNumber) {
    // The interrupted code may be about to check errno, which write can change.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe holds enough signals already.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Handled) ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    // Without a pipe the signals keep their actions, and Deliver() and the destructor do nothing.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    notifier_->setEnabled(false);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
    SetHandler(WriteSignal);
}

void TerminationSignals::Deliver() {
    if (notifier_) notifier_->setEnabled(true);
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) return;
    // Handlers go first, so that no later signal makes one write to a closed descriptor.
    SetHandler(SIG_DFL);
    delete notifier_;
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

void TerminationSignals::ReadPipe() {
    unsigned char byte = 0;
    while (::read(readEnd_, &byte, 1) == 1) Q_EMIT Received(byte);
}
