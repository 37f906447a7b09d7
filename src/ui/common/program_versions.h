#pragma once

#include <QString>

// The versions a fault report and the about page name: the program's own,
// the libraries it runs on (as loaded, where the library can tell) and the
// system.
namespace ProgramVersions {

QString Program();    // "0.1.0"
QString Qt();         // qVersion()
QString GStreamer();  // "1.22.0", from gst_version_string()
QString Pcre2();      // "10.42 2022-12-11"
QString LibJpeg();    // "libjpeg-turbo 2.1.5", as built against
QString GifLib();     // "5.2.1", as built against
// The distribution, the kernel and the processor architecture.
QString System();

}  // namespace ProgramVersions
