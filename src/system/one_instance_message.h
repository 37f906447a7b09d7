#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The one message a start sends to the running instance, and its reply, all
// little-endian: the sender's process id (32 bits), the length of the
// command line in bytes (32 bits), the command line in UTF-16LE; the reply
// is one 32-bit code.
namespace OneInstanceMessage {

// The receiver has taken the arguments: the sender ends.
inline constexpr uint32_t Taken = 0xDA860081;
// The receiver lets the sender run on as an instance of its own.
inline constexpr uint32_t RunOn = 0xDA860080;

inline constexpr qsizetype HeaderSize = 8;
inline constexpr qsizetype ReplySize = 4;
// Larger command lines are not sent, and a receiver drops a sender that
// announces one, so a stray client cannot make it hold much memory.
inline constexpr qsizetype MaxCommandLineBytes = qsizetype(1) << 20;
inline constexpr qsizetype MaxSize = HeaderSize + MaxCommandLineBytes;

struct Message {
    uint32_t processId = 0;
    QString commandLine;
};

// Nothing when the command line is longer than MaxCommandLineBytes.
std::optional<QByteArray> Encode(uint32_t processId, QStringView commandLine);

enum class Status { Incomplete, Invalid, Complete };
// What the bytes received so far hold. Invalid: a length above the cap or
// odd, or bytes after the message.
Status Decode(QByteArrayView received, Message* message);

QByteArray EncodeReply(uint32_t reply);
uint32_t DecodeReply(QByteArrayView received);  // needs ReplySize bytes

}  // namespace OneInstanceMessage
