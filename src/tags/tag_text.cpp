/*
 * Trims, decodes and parses the raw text fields of tags. The functions share no state and can be
 * called in any order; input that breaks the rules is reported through a bool, not by an
 * exception.
 */
#include "tags/tag_text.h"

namespace TagText {
namespace {

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

QString TrimLow(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20) ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20) --end;
    // Text with nothing to trim is returned as it is, which shares its data instead of copying it.
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

QByteArray TrimLow(const QByteArray& bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 0x20) ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 0x20) --end;
    return bytes.mid(begin, end - begin);
}

QString DecodeUtf8(const char* bytes, qsizetype count, bool* complete) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    // Each unit written uses up at least one input byte, so count units are enough; the unused
    // rest is cut off below.
    QString text(count, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype length = 0;
    qsizetype i = 0;
    while (i < count) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            out[length++] = lead;
            ++i;
        } else if (lead & 0x20) {
            if (i + 2 >= count || !IsContinuation(in[i + 1]) || !IsContinuation(in[i + 2])) break;
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C, which is U+20AC.
            out[length++] = static_cast<char16_t>((lead & 0x1F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F));
            i += 3;
        } else {
            if (i + 1 >= count || !IsContinuation(in[i + 1])) break;
            out[length++] = static_cast<char16_t>((lead & 0x3F) << 6 | (in[i + 1] & 0x3F));
            i += 2;
        }
    }
    *complete = i >= count;
    text.truncate(length);
    return text;
}

bool ParseDecimal(QStringView text, int32_t* value) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) ++i;
    // Refuses an empty text and a sign with no digit behind it.
    if (i == text.size()) return false;
    int64_t number = 0;
    for (; i < text.size(); ++i) {
        const char16_t digit = text[i].unicode();
        if (digit < u'0' || digit > u'9') return false;
        number = number * 10 + (digit - u'0');
        // One more than INT32_MAX may pass because -2147483648 is valid. Leaving here also keeps
        // the 64-bit number from overflowing, however many digits follow.
        if (number > int64_t{INT32_MAX} + 1) return false;
    }
    if (negative) number = -number;
    // Catches 2147483648 without a minus sign, which the loop let through.
    if (number > INT32_MAX) return false;
    *value = static_cast<int32_t>(number);
    return true;
}

}  // namespace TagText
