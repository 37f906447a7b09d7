// What a forwarding start sends, from any bytes: the message decoder, and
// ParseQuotedParams over the command line it gives. A complete message
// encodes back to the same bytes; the entries are at most the quote pairs
// and never longer than the text; entries without quotes survive being
// quoted and parsed again.
#include "system/one_instance_message.h"
#include "system/quoted_params.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace OneInstanceMessage;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Message message;
    const Status status = Decode(bytes, &message);
    if (status != Status::Complete) {
        // The command line itself may be any text.
        message.commandLine = QString(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
        std::memcpy(message.commandLine.data(), data, size / 2 * 2);
    } else if (Encode(message.processId, message.commandLine) != bytes.toByteArray()) {
        __builtin_trap();
    }

    QStringList entries;
    ParseQuotedParams(message.commandLine, entries);
    if (entries.size() > message.commandLine.count(u'"') / 2) __builtin_trap();
    qsizetype length = 0;
    for (const QString& entry : entries) length += entry.size() + 2;
    if (length > message.commandLine.size()) __builtin_trap();

    if (entries.isEmpty()) return 0;
    const std::optional<QString> again = QuotedCommandLine(entries.first(), entries.mid(1));
    if (!again) __builtin_trap();
    QStringList reparsed;
    ParseQuotedParams(*again, reparsed);
    if (reparsed != entries) __builtin_trap();
    return 0;
}
