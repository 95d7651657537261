#pragma once
#include <array>
#include <map>
#include <memory>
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
    enum class BgmName : int { Default = 0 };
    friend constexpr std::array<ExtensionMethods::EnumEntry<BgmName>, 1> EnumDeclaration(BgmName) {
        return {{{BgmName::Default, "Default"}}};
    }

    enum class SeName : int { Button_Default = 0, Ring_Throw = 1, Update_Highscore = 2 };
    friend constexpr std::array<ExtensionMethods::EnumEntry<SeName>, 3> EnumDeclaration(SeName) {
        return {{{SeName::Button_Default, "Button_Default"},
                 {SeName::Ring_Throw, "Ring_Throw"},
                 {SeName::Update_Highscore, "Update_Highscore"}}};
    }

    static constexpr const char* BGM_PATH = "Audio/Bgm/";
    static constexpr const char* SE_PATH = "Audio/Se/";
    static constexpr float CrossFadeSeconds = 2.5f;

    // Loads the clip of `key` unless it was loaded before; clips stay for the run.
    void LoadSe(SeName key);
    void LoadBgm(BgmName key);

    // Plays the effect once; effects overlap on the one source.
    void PlaySe(SeName key);
    // Starts the music unless music is already playing.
    void PlayBgm(BgmName key, bool isLoop);
    void StopBgm();
    // Fades the current music out and `nextKey` in, whatever the sound switch says.
    void CrossFadeBgm(BgmName nextKey, bool isLoop);

    Engine::AudioSource* BgmSource() const { return bgmSource.Get(); }
    Engine::AudioSource* SeSource() const { return seSource.Get(); }

protected:
    void Awake() override;

private:
    void SettingBgm(Engine::AudioSource& source, BgmName key, bool isLoop);
    std::shared_ptr<Engine::AudioClip> PooledBgm(BgmName key) const;

    std::map<BgmName, std::shared_ptr<Engine::AudioClip>> bgmPool;
    std::map<SeName, std::shared_ptr<Engine::AudioClip>> sePool;
    Engine::Ref<Engine::AudioSource> bgmSource;
    Engine::Ref<Engine::AudioSource> seSource;
};
