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
        // Effects peak at -6 dBFS, so that two sounding together (a miss and
        // the life it costs) do not clip; the coin ticks, which come with the
        // point chime, sit lower; the music stays well under every effect.
        constexpr float Effect = -6.f, Companion = -10.f, Music = -18.5f;
        const struct { const char* file; Sfx::Track (*make)(); float peakDb; } clips[] = {
            {"Se/button_default.wav", Sfx::ButtonDefault, Effect},
            {"Se/ring_throw.wav", Sfx::RingThrow, Effect},
            {"Se/update_highscore.wav", Sfx::UpdateHighscore, Effect},
            {"Se/catch.wav", Sfx::Catch, Effect},
            {"Se/get_point.wav", Sfx::GetPoint, Effect},
            {"Se/get_bonus.wav", Sfx::GetBonus, Effect},
            {"Se/miss.wav", Sfx::Miss, Effect},
            {"Se/lose_life.wav", Sfx::LoseLife, Effect},
            {"Se/level_up.wav", Sfx::LevelUp, Effect},
            {"Se/game_end.wav", Sfx::GameEnd, Effect},
            {"Se/coin_count.wav", Sfx::CoinCount, Companion},
            {"Se/skin_unlock.wav", Sfx::SkinUnlock, Effect},
            {"Se/login_bonus.wav", Sfx::LoginBonus, Effect},
            {"Se/get_present.wav", Sfx::GetPresent, Effect},
            {"Bgm/default.wav", Sfx::DefaultBgm, Music},
            {"Bgm/main_game.wav", Sfx::MainGameBgm, Music},
        };
        for (const auto& clip : clips) {
            const Sfx::Track track = clip.make();
            Sfx::WriteWav(audio / clip.file, track.Samples(), track.SampleRate(), clip.peakDb);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sfxgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
