#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/SingletonComponent.h"

// The app's one audio service: loads clips by name once per run and plays
// them on a music source and an effect source of its own, obeying the
// player's sound switch when something starts.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    // Default is the title's and the skin screen's music.
    enum class BgmName : int { Default = 0, Main_Game = 1 };
    friend constexpr std::array<ExtensionMethods::EnumEntry<BgmName>, 2> EnumDeclaration(BgmName) {
        return {{{BgmName::Default, "Default"}, {BgmName::Main_Game, "Main_Game"}}};
    }

    enum class SeName : int {
        Button_Default = 0,
        Ring_Throw = 1,
        Update_Highscore = 2,
        Catch = 3,
        Get_Point = 4,
        Get_Bonus = 5,
        Miss = 6,
        Lose_Life = 7,
        Level_Up = 8,
        Game_End = 9,
        Coin_Count = 10,
        Skin_Unlock = 11,
        Login_Bonus = 12,
        Get_Present = 13
    };
    friend constexpr std::array<ExtensionMethods::EnumEntry<SeName>, 14> EnumDeclaration(SeName) {
        return {{{SeName::Button_Default, "Button_Default"},
                 {SeName::Ring_Throw, "Ring_Throw"},
                 {SeName::Update_Highscore, "Update_Highscore"},
                 {SeName::Catch, "Catch"},
                 {SeName::Get_Point, "Get_Point"},
                 {SeName::Get_Bonus, "Get_Bonus"},
                 {SeName::Miss, "Miss"},
                 {SeName::Lose_Life, "Lose_Life"},
                 {SeName::Level_Up, "Level_Up"},
                 {SeName::Game_End, "Game_End"},
                 {SeName::Coin_Count, "Coin_Count"},
                 {SeName::Skin_Unlock, "Skin_Unlock"},
                 {SeName::Login_Bonus, "Login_Bonus"},
                 {SeName::Get_Present, "Get_Present"}}};
    }

    static constexpr const char* BGM_PATH = "Audio/Bgm/";
    static constexpr const char* SE_PATH = "Audio/Se/";
    static constexpr float CrossFadeSeconds = 2.5f;

    // Loads the clip of `key` unless it was loaded before; clips stay for the
    // run (the music's as streamed clips, which hold none of its samples).
    void LoadSe(SeName key);
    void LoadBgm(BgmName key);

    // Plays the effect once; effects overlap on the one source.
    void PlaySe(SeName key);
    // Starts the music unless music is already playing.
    void PlayBgm(BgmName key, bool isLoop);
    void StopBgm();
    // Fades the current music out and `nextKey` in, whatever the sound switch
    // says. A cross-fade still under way is finished first.
    void CrossFadeBgm(BgmName nextKey, bool isLoop);
    // The looping music of the scene that starts: loaded, and cross-faded in
    // unless it is what plays already. While the sound is off it is only
    // remembered, for the switch to start.
    void ChangeBgm(BgmName key);
    // Follows the sound switch at once: off silences the music and every
    // effect still sounding, on starts the scene's music.
    void ApplySoundSwitch();

    Engine::AudioSource* BgmSource() const { return bgmSource.Get(); }
    Engine::AudioSource* SeSource() const { return seSource.Get(); }

protected:
    void Awake() override;

private:
    void SettingBgm(Engine::AudioSource& source, BgmName key, bool isLoop);
    void FinishCrossFade();
    std::shared_ptr<Engine::AudioClip> PooledBgm(BgmName key) const;

    std::map<BgmName, std::shared_ptr<Engine::AudioClip>> bgmPool;
    std::map<SeName, std::shared_ptr<Engine::AudioClip>> sePool;
    std::optional<BgmName> sceneBgm;    // the music the scene asked for
    std::optional<BgmName> playingBgm;  // the music started last, while it may sound
    Engine::Ref<Engine::AudioSource> bgmSource;
    Engine::Ref<Engine::AudioSource> seSource;
};
