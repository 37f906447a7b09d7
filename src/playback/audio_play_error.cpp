#include "playback/audio_play_error.h"

#include <gst/gst.h>

EcbAudioPlayError::EcbAudioPlayError(QString message, int32_t statusCode)
    : message_(std::move(message)), statusCode_(statusCode), utf8_(message_.toUtf8()) {}

EcbAudioPlayError EcbAudioPlayError::FrameworkFailure(int32_t statusCode, const QString& frameworkText) {
    const QString text = frameworkText.isEmpty() ? QStringLiteral("Unrecognized error value.") : frameworkText.left(300);
    return EcbAudioPlayError(QStringLiteral("DirectShow call failed: ") +
                                 QString::number(static_cast<uint32_t>(statusCode), 16).toUpper() + u'\r' + text,
                             statusCode);
}

EcbAudioPlayError EcbAudioPlayError::FromGError(const GError* error) {
    if (!error) return FrameworkFailure(StatusCodeOf(GST_CORE_ERROR, GST_CORE_ERROR_FAILED), QString());
    return FrameworkFailure(StatusCodeOf(error->domain, error->code), QString::fromUtf8(error->message));
}

EcbAudioPlayError EcbAudioPlayError::NoAudioStream() {
    return EcbAudioPlayError(QStringLiteral("Specified file doesn't have any audio stream."), NoAudioStreamCode);
}

EcbAudioPlayError EcbAudioPlayError::DeviceNotConnected() {
    return EcbAudioPlayError(QStringLiteral("Selected audio device not connected"), DeviceNotConnectedCode);
}

// The one place that turns a GStreamer error into a status code, laid out
// like a failing Windows status: the top bit marks the failure, bits 16..23
// name the domain (1 core, 2 library, 3 resource, 4 stream, 0 any other) and
// the low 16 bits carry the domain's error code. So "resource not found" is
// 80030003 and "stream type not found" 80040004.
int32_t EcbAudioPlayError::StatusCodeOf(uint32_t domain, int code) {
    uint32_t domainNumber = 0;
    if (domain == GST_CORE_ERROR) domainNumber = 1;
    if (domain == GST_LIBRARY_ERROR) domainNumber = 2;
    if (domain == GST_RESOURCE_ERROR) domainNumber = 3;
    if (domain == GST_STREAM_ERROR) domainNumber = 4;
    return static_cast<int32_t>(0x80000000u | (domainNumber << 16) | (static_cast<uint32_t>(code) & 0xFFFFu));
}
