/*
 * Answers the bus by forwarding calls and live property reads to the callbacks held in the
 * service's MprisActions. Nothing is cached, so a read sees the player as it is at that moment.
 * The callbacks used here must all be set: calling an empty std::function throws
 * std::bad_function_call.
 */
#include "system/mpris_adaptors.h"

#include "system/mpris_service.h"

// Passing the service as parent attaches the adaptor to the object that is exported and lets Qt
// delete it along with the service.
MprisRootAdaptor::MprisRootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QStringList MprisRootAdaptor::SupportedMimeTypes() const {
    return {QStringLiteral("audio/mpeg"), QStringLiteral("audio/x-wav"), QStringLiteral("audio/ogg"), QStringLiteral("audio/x-ms-wma")};
}

void MprisRootAdaptor::Raise() { service_->Actions().raise(); }

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QString MprisPlayerAdaptor::PlaybackStatus() const { return service_->PlaybackStatusText(); }
QVariantMap MprisPlayerAdaptor::Metadata() const { return service_->Actions().metadata(); }
qlonglong MprisPlayerAdaptor::Position() const { return service_->Actions().position(); }

void MprisPlayerAdaptor::Next() { service_->Actions().next(); }
void MprisPlayerAdaptor::Previous() { service_->Actions().previous(); }
void MprisPlayerAdaptor::Stop() { service_->Actions().stop(); }
void MprisPlayerAdaptor::PlayPause() { service_->Actions().playPause(); }
void MprisPlayerAdaptor::Play() { service_->Actions().playPause(); }
void MprisPlayerAdaptor::Pause() { service_->Actions().stop(); }
