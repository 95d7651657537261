#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

// Plays clips from its object: its own clip with Play, any number of
// overlapping clips with PlayOneShot. An object may carry several. The
// volume applies at once to everything it is playing, one-shots included,
// so a tween can fade it. Disabling the source stops it.
class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool IsLoop() const { return isLoop_; }
    void SetLoop(bool isLoop) { isLoop_ = isLoop; }  // takes effect at the next Play
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    int Priority() const { return priority_; }
    void SetPriority(int priority);  // 0 (kept longest) .. 256 (given up first when channels run out)
    bool IsPlayOnAwake() const { return isPlayOnAwake_; }
    void SetPlayOnAwake(bool isPlayOnAwake) { isPlayOnAwake_ = isPlayOnAwake; }

    // Starts the source's clip from the beginning, cutting its previous play (not its one-shots).
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    // Whether the clip or any one-shot is sounding.
    bool IsPlaying() const;
    // Whether `clip` is sounding here, as the source's clip or as a one-shot.
    bool IsPlaying(const AudioClip& clip) const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Voice {
        int channel;
        float volumeScale;
        std::shared_ptr<AudioClip> clip;  // kept alive while it sounds
    };
    std::optional<Voice> StartVoice(std::shared_ptr<AudioClip> clip, bool isLoop, float volumeScale);
    bool IsSounding(const Voice& voice) const;
    void ForgetSilentOneShots();

    std::shared_ptr<AudioClip> clip_;
    bool isLoop_ = false;
    float volume_ = 1;
    int priority_ = kDefaultPriority;
    bool isPlayOnAwake_ = true;

    AudioSystem::Owner owner_;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Engine
