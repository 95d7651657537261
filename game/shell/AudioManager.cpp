#include "game/shell/AudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/tween/Sequence.h"
#include "engine/render/ComponentTween.h"
#include "engine/tween/TweenManager.h"
#include "game/data/model/PlayerDataManager.h"

namespace {

// A clip's path: the folder and the value's name in lower case.
template <class Key>
std::string ClipPath(const char* folder, Key key) {
    std::string name(ExtensionMethods::EnumExtensions::Name(key).value_or(""));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return folder + name;
}

// A clip is looked up once per key; a missing file stays missing for the run.
template <class Key, class Loader>
void LoadInto(std::map<Key, std::shared_ptr<Engine::AudioClip>>& pool, const char* folder, Key key, Loader load) {
    if (pool.count(key)) return;
    pool[key] = load(ClipPath(folder, key));
}

bool IsSoundOn() { return PlayerDataManager::Instance().IsActiveAudio(); }

Engine::Tween VolumeTween(Engine::AudioSource& source, float end) {
    return Engine::ComponentTween(source, &Engine::AudioSource::Volume, &Engine::AudioSource::SetVolume, end,
                                  AudioManager::CrossFadeSeconds);
}

}  // namespace

// A duplicate still adds its sources before it goes: they go with it.
void AudioManager::Awake() {
    SingletonComponent::Awake();
    bgmSource = &Object().AddComponent<Engine::AudioSource>();
    seSource = &Object().AddComponent<Engine::AudioSource>();
}

void AudioManager::LoadSe(SeName key) { LoadInto(sePool, SE_PATH, key, Engine::AudioClip::Load); }
// Music plays from its file in pieces: the two pieces would hold 1.3 MB whole.
void AudioManager::LoadBgm(BgmName key) { LoadInto(bgmPool, BGM_PATH, key, Engine::AudioClip::LoadStreamed); }

void AudioManager::PlaySe(SeName key) {
    if (!IsSoundOn()) return;
    auto clip = sePool.find(key);
    seSource->PlayOneShot(clip != sePool.end() ? clip->second : nullptr);
}

void AudioManager::PlayBgm(BgmName key, bool isLoop) {
    if (!IsSoundOn() || bgmSource->IsPlaying()) return;
    SettingBgm(*bgmSource, key, isLoop);
    bgmSource->Play();
    playingBgm = key;
}

void AudioManager::StopBgm() {
    bgmSource->Stop();
    playingBgm.reset();
}

void AudioManager::ChangeBgm(BgmName key) {
    LoadBgm(key);
    sceneBgm = key;
    if (!IsSoundOn() || playingBgm == key) return;
    CrossFadeBgm(key, true);
}

void AudioManager::ApplySoundSwitch() {
    if (IsSoundOn()) {
        if (sceneBgm) PlayBgm(*sceneBgm, true);
        return;
    }
    FinishCrossFade();
    for (Engine::AudioSource* source : Object().GetComponents<Engine::AudioSource>()) source->Stop();
    playingBgm.reset();
}

// Completed, a cross-fade leaves one music source, the one it faded in.
void AudioManager::FinishCrossFade() { Engine::TweenManager::Current().KillTweensOf(this, true); }

void AudioManager::CrossFadeBgm(BgmName nextKey, bool isLoop) {
    // Two fades at once would each keep one of the old sources playing for good.
    FinishCrossFade();
    playingBgm = nextKey;
    Engine::AudioSource& nextSource = Object().AddComponent<Engine::AudioSource>();
    SettingBgm(nextSource, nextKey, isLoop);
    Engine::Ref<Engine::AudioSource> next(&nextSource);
    Engine::Ref<Engine::AudioSource> previous = bgmSource;
    auto sequence = Engine::Sequence::Create();
    sequence
        .OnStart([next, previous] {
            if (next) {
                next->SetVolume(0);
                next->Play();
            }
            for (Engine::AudioSource* source : {next.Get(), previous.Get()})
                if (source) Engine::TweenManager::Current().KillTweensOf(source);
        })
        .Append(VolumeTween(nextSource, 1.f));
    if (previous) sequence.Join(VolumeTween(*previous, 0.f));
    sequence.SetTarget(Engine::Ref<AudioManager>(this))
        .OnComplete([this, next, previous] {
            bgmSource = next;
            if (previous) Engine::Destroy(previous.Get());
        });
}

std::shared_ptr<Engine::AudioClip> AudioManager::PooledBgm(BgmName key) const {
    auto clip = bgmPool.find(key);
    return clip != bgmPool.end() ? clip->second : nullptr;
}

void AudioManager::SettingBgm(Engine::AudioSource& source, BgmName key, bool isLoop) {
    source.SetClip(PooledBgm(key));
    source.SetLoop(isLoop);
    source.SetPlayOnAwake(false);
    source.SetPriority(0);
}
