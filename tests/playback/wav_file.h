#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdint>

// A mono 16-bit PCM WAV file with a tone of the given length; a tone cut in
// parts goes on from the sample `first` of the whole.
inline QByteArray ToneWav(double seconds, int rate = 8000, uint32_t first = 0) {
    const auto samples = static_cast<uint32_t>(seconds * rate);
    QByteArray data(static_cast<qsizetype>(samples) * 2, '\0');
    for (uint32_t i = 0; i < samples; ++i) {
        const auto value = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * (first + i) / rate));
        qToLittleEndian(value, data.data() + 2 * i);
    }
    QByteArray wav;
    const auto append32 = [&wav](uint32_t value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    const auto append16 = [&wav](uint16_t value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    };
    wav.append("RIFF");
    append32(36 + data.size());
    wav.append("WAVEfmt ");
    append32(16);
    append16(1);  // PCM
    append16(1);  // mono
    append32(rate);
    append32(rate * 2);
    append16(2);
    append16(16);
    wav.append("data");
    append32(data.size());
    return wav + data;
}
