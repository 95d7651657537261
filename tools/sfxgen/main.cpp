#include <cstdio>
#include <exception>
#include <filesystem>

#include "Clips.h"
#include "Wav.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen <assets-audio-dir>\n");
        return 2;
    }
    try {
        const fs::path audio = argv[1];
        const struct { const char* file; Sfx::Track (*make)(); } clips[] = {
            {"Se/button_default.wav", Sfx::ButtonDefault},
            {"Se/ring_throw.wav", Sfx::RingThrow},
            {"Se/update_highscore.wav", Sfx::UpdateHighscore},
            {"Bgm/default.wav", Sfx::DefaultBgm},
        };
        for (const auto& clip : clips) {
            const Sfx::Track track = clip.make();
            Sfx::WriteWav(audio / clip.file, track.Samples(), track.SampleRate());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sfxgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
