#include "playback/audio_warm_up.h"

#include "base/worker_pool.h"

#include <QtGlobal>

#include <gst/gst.h>

namespace {

// What the player builds for the four audio types of the playlists.
constexpr const char* PlayerElements[] = {
    "playbin",  "uridecodebin", "decodebin",  "filesrc",    "typefind",  "id3demux",     "apedemux",
    "mpegaudioparse", "mpg123audiodec", "avdec_mp3", "oggdemux", "vorbisdec", "wavparse", "asfdemux",
    "avdec_wmav2", "audioconvert", "audioresample", "volume", "playsink", "fakesink",
};

void LoadElement(const char* name) {
    GstElementFactory* factory = gst_element_factory_find(name);
    if (!factory) return;
    if (GstPluginFeature* loaded = gst_plugin_feature_load(GST_PLUGIN_FEATURE(factory))) gst_object_unref(loaded);
    gst_object_unref(factory);
}

void WarmUp() {
    if (!gst_init_check(nullptr, nullptr, nullptr)) return;
    for (const char* name : PlayerElements) LoadElement(name);
    if (GstElement* player = gst_element_factory_make("playbin", nullptr)) {
        gst_object_ref_sink(player);
        gst_object_unref(player);
    }
    // The decoders' list that each player looks through.
    gst_plugin_feature_list_free(gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODABLE, GST_RANK_MARGINAL));
    // The sound output opens its connection once, so the first song does not.
    if (!qEnvironmentVariableIsEmpty("TUNEBARROW_AUDIO_SINK")) return;
    if (GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr)) {
        gst_object_ref_sink(sink);
        gst_element_set_state(sink, GST_STATE_READY);
        gst_element_set_state(sink, GST_STATE_NULL);
        gst_object_unref(sink);
    }
}

}  // namespace

AudioWarmUp::AudioWarmUp() : done_(StartOnWorker(WarmUp)) {}

AudioWarmUp::~AudioWarmUp() { done_.wait(); }
