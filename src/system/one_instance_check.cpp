/*
 * Keeps a pointer to the one listener object and routes forwarded command lines to it; the
 * object's handler decides through `allow` whether the sender may run on.
 */
#include "system/one_instance_check.h"

#include "system/quoted_params.h"

namespace {

TOneInstanceCheck* single = nullptr;

}  // namespace

ECreateError::ECreateError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

// A throw here leaves `single` alone: the destructor does not run for an object whose constructor
// threw.
TOneInstanceCheck::TOneInstanceCheck(QObject* owner) : QObject(owner) {
    if (single) throw ECreateError(QStringLiteral("Nur ein %1-Objekt möglich").arg(QString::fromLatin1(staticMetaObject.className())));
    single = this;
}

TOneInstanceCheck::~TOneInstanceCheck() { single = nullptr; }

TOneInstanceCheck* TOneInstanceCheck::Instance() { return single; }

void TOneInstanceCheck::DoNewInstance(uint32_t processId, const QString& commandLine, bool& allow) {
    if (!OnNewInstance) return;
    const QStringList params = ForwardedParams(commandLine);
    OnNewInstance(this, processId, params, allow);
    if (!allow) Q_EMIT ForceForegroundWindow();
}

void DispatchNewInstance(uint32_t processId, const QString& commandLine, bool& allow) {
    if (!single) {
        allow = true;
        return;
    }
    // Reset first, as DoNewInstance without a handler leaves it untouched.
    allow = false;
    single->DoNewInstance(processId, commandLine, allow);
}
