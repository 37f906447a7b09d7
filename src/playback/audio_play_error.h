#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

using GError = struct _GError;

// Codes of the errors the engine raises itself.
inline constexpr int32_t NoAudioStreamCode = 1000;
inline constexpr int32_t DeviceNotConnectedCode = 1001;

// The engine's error: a readable message and a numeric status code.
class EcbAudioPlayError : public std::exception {
public:
    EcbAudioPlayError(QString message, int32_t statusCode);

    const QString& Message() const { return message_; }
    int32_t StatusCode() const { return statusCode_; }
    const char* what() const noexcept override { return utf8_.constData(); }

    // A failure of the media framework: "DirectShow call failed: <code>", CR,
    // then the framework's text (cut to 300 characters).
    static EcbAudioPlayError FrameworkFailure(int32_t statusCode, const QString& frameworkText);
    static EcbAudioPlayError FromGError(const GError* error);
    static EcbAudioPlayError NoAudioStream();
    static EcbAudioPlayError DeviceNotConnected();

    // The status code of a GStreamer error (see the .cpp for the layout).
    static int32_t StatusCodeOf(uint32_t domain, int code);

private:
    QString message_;
    int32_t statusCode_;
    QByteArray utf8_;
};
