/*
 * A pad probe looks at each event going downstream and lets all but tag events pass unchanged. A
 * tag event's list goes through the conversion, and only when that yields a new list is the event
 * swapped for one that carries it. Nothing is kept between events, so each list is judged by its
 * own content.
 */
#include "playback/r128_gain.h"

#include <gst/gst.h>

#include <QString>

#include <optional>

namespace {

// ReplayGain's reference lies 5 dB above EBU R128's -23 LUFS.
constexpr double ReferenceDifference = 5.0;

// The gain a comment "KEY=value" gives, for the key asked.
std::optional<double> R128Gain(const GstTagList* tags, const char* key) {
    const QString prefix = QString::fromLatin1(key) + u'=';
    const guint count = gst_tag_list_get_tag_size(tags, GST_TAG_EXTENDED_COMMENT);
    for (guint index = 0; index < count; ++index) {
        const gchar* comment = nullptr;
        if (!gst_tag_list_peek_string_index(tags, GST_TAG_EXTENDED_COMMENT, index, &comment)) continue;
        const QString text = QString::fromUtf8(comment);
        if (!text.startsWith(prefix, Qt::CaseInsensitive)) continue;
        bool ok = false;
        const int value = text.sliced(prefix.size()).trimmed().toInt(&ok);
        // The comment counts in 1/256 dB: "-512" gives -2.0 + 5.0 = 3.0 dB. A value that is no
        // whole number or exceeds 16 bits is passed over, and a later comment with the same key
        // may still count.
        if (ok && value >= -32768 && value <= 32767) return value / 256.0 + ReferenceDifference;
    }
    return std::nullopt;
}

GstPadProbeReturn OnEvent(GstPad*, GstPadProbeInfo* info, gpointer) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_TAG) return GST_PAD_PROBE_OK;
    GstTagList* tags = nullptr;
    gst_event_parse_tag(event, &tags);
    if (GstTagList* converted = WithR128Gains(tags)) {
        // The old event owns `tags`, so it may go only after the conversion has read them. The new
        // event takes ownership of `converted`.
        gst_event_unref(event);
        GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_tag(converted);
    }
    return GST_PAD_PROBE_OK;
}

}  // namespace

GstTagList* WithR128Gains(const GstTagList* tags) {
    GstTagList* converted = nullptr;
    for (const auto& [key, tag] : {std::pair{"R128_TRACK_GAIN", GST_TAG_TRACK_GAIN}, std::pair{"R128_ALBUM_GAIN", GST_TAG_ALBUM_GAIN}}) {
        if (gst_tag_list_get_tag_size(tags, tag) > 0) continue;
        const std::optional<double> gain = R128Gain(tags, key);
        if (!gain) continue;
        // Copied at the first gain found; the second goes into the same copy.
        if (!converted) converted = gst_tag_list_copy(tags);
        gst_tag_list_add(converted, GST_TAG_MERGE_REPLACE, tag, *gain, nullptr);
    }
    return converted;
}

void ConvertR128Tags(GstPad* pad) { gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, OnEvent, nullptr, nullptr); }
