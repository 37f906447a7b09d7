/*
 * Converts the message and its reply to and from bytes. Decode is meant to be called again with
 * everything received so far, until it reports something other than Incomplete. It fills in the
 * message only when it returns Complete.
 */
#include "system/one_instance_message.h"

#include <QtEndian>

namespace OneInstanceMessage {

namespace {

// Does no bounds check: the caller makes sure four bytes exist at `offset`.
uint32_t Uint32At(QByteArrayView bytes, qsizetype offset) { return qFromLittleEndian<uint32_t>(bytes.data() + offset); }

}  // namespace

std::optional<QByteArray> Encode(uint32_t processId, QStringView commandLine) {
    // Counts bytes, not characters: "ab" gives length 4 and a message of 12 bytes.
    const qsizetype length = 2 * commandLine.size();
    if (length > MaxCommandLineBytes) return std::nullopt;
    // May start uninitialized because the three writes below cover every byte.
    QByteArray bytes(HeaderSize + length, Qt::Uninitialized);
    qToLittleEndian(processId, bytes.data());
    qToLittleEndian(static_cast<uint32_t>(length), bytes.data() + 4);
    qToLittleEndian<char16_t>(commandLine.utf16(), commandLine.size(), bytes.data() + HeaderSize);
    return bytes;
}

Status Decode(QByteArrayView received, Message* message) {
    if (received.size() < HeaderSize) return Status::Incomplete;
    const uint32_t length = Uint32At(received, 4);
    // Judged as soon as the header is in, so a bad length is refused without waiting for its body.
    // The cap also keeps the sum below from overflowing.
    if (length % 2 != 0 || length > MaxCommandLineBytes) return Status::Invalid;
    const qsizetype size = HeaderSize + length;
    // With an announced length of 4, 11 bytes are Incomplete, 12 Complete and 13 Invalid.
    if (received.size() < size) return Status::Incomplete;
    if (received.size() > size) return Status::Invalid;
    message->processId = Uint32At(received, 0);
    message->commandLine.resize(length / 2);
    qFromLittleEndian<char16_t>(received.data() + HeaderSize, length / 2, message->commandLine.data());
    return Status::Complete;
}

QByteArray EncodeReply(uint32_t reply) {
    QByteArray bytes(ReplySize, Qt::Uninitialized);
    qToLittleEndian(reply, bytes.data());
    return bytes;
}

uint32_t DecodeReply(QByteArrayView received) { return Uint32At(received, 0); }

}  // namespace OneInstanceMessage
