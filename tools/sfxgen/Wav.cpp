/*
 * Finds the loudest sample, derives one gain from it and streams a 44-byte header and the scaled
 * samples, low byte first on any machine. A file that cannot be opened or written raises an
 * exception.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Sfx {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, std::vector<float> samples, int sampleRate, float peakDb) {
    float peak = 0;
    for (const float s : samples) peak = std::max(peak, std::fabs(s));
    const float target = std::pow(10.f, peakDb / 20.f);
    // Silence keeps a gain of 0 instead of dividing by zero.
    const float gain = peak > 0 ? target / peak : 0;

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, std::uint32_t(sampleRate));
    Put32(out, std::uint32_t(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    // At -6 dB the loudest sample becomes about 16422. A peakDb above 0 would leave the 16-bit
    // range.
    for (const float s : samples) Put16(out, std::uint16_t(std::int16_t(std::lround(s * gain * 32767.f))));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Sfx
