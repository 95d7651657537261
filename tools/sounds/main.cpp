// Makes every sound of the asset folder in the format the game mixes in
// (44100 Hz, 16-bit, stereo: "<path>.44100.wav" under the output folder),
// converted by SDL as the mixer would convert it when loading, so a clip
// loads without being resampled. Sounds whose copies are newer are left alone.
//   make_device_sounds ASSETS_DIR OUTPUT_DIR
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr SDL_AudioFormat kFormat = AUDIO_S16LSB;  // a WAV file's byte order, and the mixer's own on little-endian machines

// A missing copy sets ec and counts as out of date. The last check of ec matters: if the source's
// time cannot be read, the call returns the smallest time, which would pass the comparison. Equal
// times count as up to date.
bool IsUpToDate(const fs::path& sound, const fs::path& made) {
    std::error_code ec;
    const auto madeTime = fs::last_write_time(made, ec);
    return !ec && madeTime >= fs::last_write_time(sound, ec) && !ec;
}

// Only the last extension is replaced, so Se/catch.wav becomes Se/catch.44100.wav under the output
// folder.
fs::path MadeFile(const fs::path& output, const fs::path& relative) {
    fs::path file = output / relative;
    std::string extension = ".";
    extension += std::to_string(Engine::AudioSystem::kFrequency);
    extension += ".wav";
    return file.replace_extension(extension);
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The data must already be in kFormat with the mixer's rate and channels, since the header simply
// states them. A failed open is not tested at once: writes to a failed stream do nothing, and the
// return value reports it.
bool WriteWav(const fs::path& file, const Uint8* data, std::uint32_t length) {
    constexpr int kChannels = Engine::AudioSystem::kOutputChannels, kBytesPerSample = 2;
    constexpr std::uint32_t kRate = Engine::AudioSystem::kFrequency;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + length, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, kRate, 4);
    // Bytes per second: 44100 * 2 * 2 = 176400 for stereo.
    PutLittleEndian(out, kRate * kChannels * kBytesPerSample, 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    PutLittleEndian(out, length, 4);
    out.write(reinterpret_cast<const char*>(data), length);
    return static_cast<bool>(out);
}

bool Convert(const fs::path& sound, const fs::path& made) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(sound.c_str(), &spec, &samples, &length)) {
        std::fprintf(stderr, "make_device_sounds: %s: %s\n", sound.c_str(), SDL_GetError());
        return false;
    }
    SDL_AudioCVT cvt;
    // Negative means failure, 0 that the sound already has the wanted format, and 1 that it must
    // be converted.
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat,
                                        Engine::AudioSystem::kOutputChannels, Engine::AudioSystem::kFrequency);
    // SDL converts in place and may need len_mult times the input's size on the way, so the
    // samples are copied out of SDL's own buffer into a larger one.
    std::vector<Uint8> buffer(built < 0 ? 0 : static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    bool isConverted = built >= 0;
    if (isConverted) {
        SDL_memcpy(buffer.data(), samples, length);
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(length);
        isConverted = built == 0 || SDL_ConvertAudio(&cvt) == 0;
    }
    // Freed before the result is checked, so both outcomes release it.
    SDL_FreeWAV(samples);
    if (!isConverted) {
        std::fprintf(stderr, "make_device_sounds: %s cannot be converted: %s\n", sound.c_str(), SDL_GetError());
        return false;
    }
    fs::create_directories(made.parent_path());
    // len_cvt is filled in by SDL_ConvertAudio, which is skipped when built is 0; the loaded
    // length holds then.
    const std::uint32_t converted = built == 0 ? length : static_cast<std::uint32_t>(cvt.len_cvt);
    if (!WriteWav(made, buffer.data(), converted)) {
        std::fprintf(stderr, "make_device_sounds: %s cannot be written\n", made.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_device_sounds ASSETS_DIR OUTPUT_DIR\n");
        return 2;
    }
    const fs::path assets = argv[1], output = argv[2];
    int made = 0;
    // The output folder must lie outside the assets, because the copies end in .wav too and would
    // be picked up as sources.
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".wav") continue;
        const fs::path file = MadeFile(output, fs::relative(entry.path(), assets));
        if (IsUpToDate(entry.path(), file)) continue;
        // The first failure ends the run; copies finished before it stay and are skipped next
        // time.
        if (!Convert(entry.path(), file)) return 1;
        ++made;
    }
    // Prints nothing when every copy was up to date.
    if (made > 0) std::printf("make_device_sounds: %d sounds at %d Hz, stereo, in %s\n", made, Engine::AudioSystem::kFrequency, output.c_str());
    return 0;
}
