/*
 * Asks GStreamer's device monitor for the sound outputs, once to list their names and again for
 * each sink to be made. CreateDeviceSink does not initialise GStreamer itself; AudioDevices does.
 */
#include "playback/audio_devices.h"

#include <gst/gst.h>

namespace {

// Calls visit for every audio output device until it returns true.
template <typename Visit>
void ForEachAudioSinkDevice(Visit visit) {
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Audio/Sink", nullptr);
    GList* devices = gst_device_monitor_get_devices(monitor);
    for (GList* item = devices; item; item = item->next) {
        if (visit(GST_DEVICE(item->data))) break;
    }
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
}

QString NameOf(GstDevice* device) {
    gchar* name = gst_device_get_display_name(device);
    QString text = QString::fromUtf8(name);
    g_free(name);
    return text;
}

}  // namespace

const QStringList& AudioDevices() {
    static const QStringList devices = [] {
        gst_init(nullptr, nullptr);
        // Takes index 0, so the devices found start at index 1.
        QStringList names{QStringLiteral("Default")};
        ForEachAudioSinkDevice([&names](GstDevice* device) {
            names.append(NameOf(device));
            return false;
        });
        return names;
    }();
    return devices;
}

GstElement* CreateDeviceSink(const QString& deviceName) {
    GstElement* sink = nullptr;
    ForEachAudioSinkDevice([&](GstDevice* device) {
        // Devices are told apart by display name alone: of two with the same name, the first one
        // listed is used.
        if (NameOf(device) != deviceName) return false;
        sink = gst_device_create_element(device, nullptr);
        return true;
    });
    return sink;
}
