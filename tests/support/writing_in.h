#pragma once

#include "output/output_settings.h"

// The program's default output settings with another text encoding.
inline OutputSettings WritingIn(int encoding) {
    OutputSettings settings;
    settings.OutputEncoding = encoding;
    return settings;
}
