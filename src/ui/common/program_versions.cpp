/*
 * Gives each version as display text, asked of the library at run time or taken from macros fixed
 * at build time.
 */
#include "ui/common/program_versions.h"

#include <QSysInfo>
#include <QtGlobal>

#include <cstdio>
#include <gif_lib.h>
#include <gst/gst.h>
#include <jpeglib.h>
// Must stand before the include of pcre2.h: it makes names such as pcre2_config mean the 16-bit
// library, whose strings fit QString.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace ProgramVersions {

QString Program() { return QStringLiteral(TUNEBARROW_VERSION); }

QString Qt() { return QString::fromLatin1(qVersion()); }

QString GStreamer() {
    guint major = 0, minor = 0, micro = 0, nano = 0;
    gst_version(&major, &minor, &micro, &nano);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(micro);
}

QString Pcre2() {
    PCRE2_UCHAR16 version[64] = {};
    // A negative result is an error code and gives an empty string.
    if (pcre2_config(PCRE2_CONFIG_VERSION, version) < 0) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(version));
}

QString LibJpeg() {
#ifdef LIBJPEG_TURBO_VERSION_NUMBER
    // The number packs three decimal digits each for minor and patch: 2001005 gives 2, then 2001 %
    // 1000 = 1, then 5, so "2.1.5".
    constexpr int number = LIBJPEG_TURBO_VERSION_NUMBER;
    return QStringLiteral("libjpeg-turbo %1.%2.%3").arg(number / 1000000).arg(number / 1000 % 1000).arg(number % 1000);
#else
    return QStringLiteral("libjpeg %1").arg(JPEG_LIB_VERSION);
#endif
}

QString GifLib() { return QStringLiteral("%1.%2.%3").arg(GIFLIB_MAJOR).arg(GIFLIB_MINOR).arg(GIFLIB_RELEASE); }

QString System() {
    return QStringLiteral("%1, %2 %3, %4")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
}

}  // namespace ProgramVersions
