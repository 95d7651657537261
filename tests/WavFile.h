#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace TestWav {

// 16-bit PCM samples (interleaved when there are several channels) as a WAV
// file, written byte by byte so the test owns every header field it reads back.
inline void Write16(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, std::uint32_t rate,
                    std::uint16_t channels) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(rate);
    u32(rate * 2 * channels);
    u16(static_cast<std::uint16_t>(2 * channels));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

inline void WriteMono16(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                        std::uint32_t rate) {
    Write16(file, samples, rate, 1);
}

}  // namespace TestWav
