#include "tags/ogg_codecs.h"

#include "tags/byte_order.h"
#include "tags/flac_tag.h"
#include "tags/leading_id3v2.h"
#include "tags/ogg_stream.h"
#include "tags/ogg_tag.h"
#include "tags/tag_source.h"
#include "tags/vorbis_comments.h"

namespace {

enum class Codec { Unknown, Vorbis, Opus, Flac };

constexpr qint64 OpusHeadLength = 19;
constexpr qint64 OpusSampleRate = 48000;  // the granule position counts at 48 kHz whatever the input was
// 0x7F "FLAC", version, header count, "fLaC", the block header, STREAMINFO.
constexpr qint64 FlacHeadLength = 13 + 4 + FlacTag::StreamInfoLength;
constexpr int VorbisCommentBlock = 4;

Codec CodecOf(const QByteArray& firstPacket) {
    if (firstPacket.startsWith("\x01vorbis")) return Codec::Vorbis;
    if (firstPacket.startsWith("OpusHead") && firstPacket.size() >= OpusHeadLength) return Codec::Opus;
    if (firstPacket.startsWith("\x7F" "FLAC") && firstPacket.size() >= FlacHeadLength &&
        firstPacket.sliced(9, 4) == "fLaC") {
        return Codec::Flac;
    }
    return Codec::Unknown;
}

// Moves from the first packet to the vendor string of the comment block in
// the second; false when the second packet is no comment packet.
bool MoveToComments(OggPacketBytes& packets, Codec codec) {
    if (!packets.NextPacket()) return false;
    switch (codec) {
    case Codec::Vorbis: return packets.Read(7) == "\x03vorbis";
    case Codec::Opus: return packets.Read(8) == "OpusTags";
    case Codec::Flac: {
        const QByteArray header = packets.Read(4);
        return header.size() == 4 && (header[0] & 0x7F) == VorbisCommentBlock;
    }
    case Codec::Unknown: return false;
    }
    return false;
}

double OpusSeconds(int64_t granule, uint16_t preSkip) {
    return granule > preSkip ? static_cast<double>(granule - preSkip) / OpusSampleRate : 0.0;
}

// The last granule position where the stream has one, else STREAMINFO's count.
double FlacSeconds(int64_t granule, const FlacTag::StreamInfo& streamInfo) {
    if (granule > 0 && streamInfo.sampleRate > 0) return static_cast<double>(granule) / streamInfo.sampleRate;
    return streamInfo.Seconds();
}

}  // namespace

namespace OggCodecs {

bool ReadValues(QIODevice& device, ReaderValues& values) {
    const TagSource source(device);
    OggPacketBytes packets(source, LeadingID3v2Size(source));
    if (!packets.Valid()) return false;
    const QByteArray first = packets.Read(FlacHeadLength);
    const Codec codec = CodecOf(first);
    if (codec == Codec::Unknown) return false;
    if (codec == Codec::Vorbis) {
        TOGGtag vorbis;
        if (!vorbis.ReadFromDevice(device)) return false;
        values = vorbis.Values();
        return true;
    }
    VorbisCommentValues comments;
    if (MoveToComments(packets, codec)) comments = VorbisComments::Read(packets);
    const int64_t granule = OggStream::LastGranule(source, packets.Serial());
    const double seconds = codec == Codec::Opus
                               ? OpusSeconds(granule, ByteOrder::Little16(first.constData() + 10))
                               : FlacSeconds(granule, FlacTag::ParseStreamInfo(first.sliced(17)));
    comments.ToReaderValues(seconds, values);
    return true;
}

}  // namespace OggCodecs

bool ReadOggFrontPicture(QIODevice& device, CoverPicture& picture) {
    const TagSource source(device);
    OggPacketBytes packets(source, LeadingID3v2Size(source));
    if (!packets.Valid()) return false;
    const Codec codec = CodecOf(packets.Read(FlacHeadLength));
    return MoveToComments(packets, codec) && VorbisComments::ReadFrontPicture(packets, picture);
}
