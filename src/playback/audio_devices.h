#pragma once

#include <QStringList>

using GstElement = struct _GstElement;

// Names of the audio outputs: the system's default first, then the devices
// the device monitor lists as "Audio/Sink". Filled on first use, once per
// process.
const QStringList& AudioDevices();

// A new sink element for the named device (index 1 on of AudioDevices), or
// null when no such device is connected now.
GstElement* CreateDeviceSink(const QString& deviceName);
