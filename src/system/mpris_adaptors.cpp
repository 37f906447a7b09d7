/*
 * Puts the two MPRIS interfaces on the bus and holds no playback state of its own. Property reads
 * and plain commands go straight to the callbacks in the service's Actions(); whatever needs
 * limits, track checks or an error reply goes through a method of MprisService. Slot and parameter
 * names are part of the D-Bus interface, since Qt exports them as they are spelled.
 */
#include "system/mpris_adaptors.h"

#include "system/mpris_service.h"

#include <QFile>
#include <QUrl>

#include <cmath>

// Being a child of the service is what makes the adaptor visible: ExportAdaptors looks for
// adaptors among the registered object's children.
MprisRootAdaptor::MprisRootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QStringList MprisRootAdaptor::SupportedMimeTypes() const {
    return {QStringLiteral("audio/mpeg"), QStringLiteral("audio/x-wav"), QStringLiteral("audio/ogg"), QStringLiteral("audio/x-ms-wma")};
}

void MprisRootAdaptor::Raise() { service_->Actions().raise(); }
void MprisRootAdaptor::Quit() { service_->Actions().quit(); }

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QString MprisPlayerAdaptor::PlaybackStatus() const { return service_->PlaybackStatusText(); }
QString MprisPlayerAdaptor::LoopStatus() const { return service_->LoopStatusText(); }

// Any other text changes nothing. After "None" the property reads "Playlist", since LoopStatusText
// knows only two states.
void MprisPlayerAdaptor::SetLoopStatus(const QString& status) {
    if (status == u"Track") {
        service_->Actions().setRepeatsTrack(true);
    } else if (status == u"Playlist" || status == u"None") {
        service_->Actions().setRepeatsTrack(false);
    }
}

bool MprisPlayerAdaptor::Shuffle() const { return service_->Actions().shuffle(); }
void MprisPlayerAdaptor::SetShuffle(bool on) { service_->Actions().setShuffle(on); }
double MprisPlayerAdaptor::Volume() const { return service_->Actions().volume(); }

void MprisPlayerAdaptor::SetVolume(double volume) {
    // std::clamp would let NaN through, because every comparison with it is false. Otherwise 1.5
    // becomes 1.0 and -0.2 becomes 0.0.
    if (std::isnan(volume)) return;
    service_->Actions().setVolume(std::clamp(volume, 0.0, 1.0));
}

QVariantMap MprisPlayerAdaptor::Metadata() const { return service_->Actions().metadata(); }
qlonglong MprisPlayerAdaptor::Position() const { return service_->Actions().position(); }
bool MprisPlayerAdaptor::CanGoNext() const { return service_->Actions().abilities().goNext; }
bool MprisPlayerAdaptor::CanGoPrevious() const { return service_->Actions().abilities().goPrevious; }
bool MprisPlayerAdaptor::CanPlay() const { return service_->Actions().abilities().play; }
bool MprisPlayerAdaptor::CanPause() const { return service_->Actions().abilities().pause; }
bool MprisPlayerAdaptor::CanSeek() const { return service_->Actions().abilities().seek; }

void MprisPlayerAdaptor::Next() { service_->Actions().next(); }
void MprisPlayerAdaptor::Previous() { service_->Actions().previous(); }
void MprisPlayerAdaptor::Stop() { service_->Actions().stop(); }
void MprisPlayerAdaptor::PlayPause() { service_->Actions().playPause(); }
void MprisPlayerAdaptor::Play() { service_->Actions().playPause(); }
void MprisPlayerAdaptor::Pause() { service_->Actions().stop(); }
void MprisPlayerAdaptor::Seek(qlonglong Offset) { service_->SeekBy(Offset); }
// The track id goes along so that the service can drop a request meant for a song that has since
// ended.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) { service_->SetPositionOf(TrackId.path(), Position); }

// The path from the URI's own bytes, so a name that is not UTF-8 opens too.
void MprisPlayerAdaptor::OpenUri(const QString& Uri) {
    const QUrl url(Uri, QUrl::StrictMode);
    const bool local = url.isValid() && url.scheme() == u"file" && (url.host().isEmpty() || url.host() == u"localhost") &&
                       !url.hasQuery() && !url.hasFragment();
    if (!local) {
        service_->RefuseCall(QStringLiteral("Only file:// URIs can be opened: %1").arg(Uri));
        return;
    }
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and the percent codes are
    // decoded to bytes, not to text: `%FF` reaches decodeName as the single byte FF.
    const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    if (!service_->Actions().openFile(path)) {
        service_->RefuseCall(QStringLiteral("No such file: %1").arg(path));
    }
}
