/*
 * Starts clips on AudioSystem's channels and remembers each as a voice: the channel, the clip and
 * the clip's own volume scale. Play fills the single main voice and PlayOneShot adds to a list,
 * both through StartVoice. Other sounds may take a channel, so each later call passes the source's
 * owner number and does nothing once the channel has another owner.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

AudioSource::AudioSource() : owner_(AudioSystem::NewOwner()) {}

// Runs before the members go, so the channels are halted while the voices still hold their clips.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (main_) AudioSystem::SetVolume(main_->channel, owner_, volume_ * main_->volumeScale);
    for (const Voice& voice : oneShots_) AudioSystem::SetVolume(voice.channel, owner_, volume_ * voice.volumeScale);
}

void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, AudioSystem::kLowestPriority); }

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on \"" + Object().Name() + "\" has no clip to play");
        return;
    }
    // Stopping first frees the old channel for the new play; if that fails, the main voice is left
    // empty.
    if (main_) AudioSystem::Stop(main_->channel, owner_);
    main_ = StartVoice(clip_, isLoop_, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on \"" + Object().Name() + "\" was given no clip to play once");
        return;
    }
    // Finished one-shots are dropped here, or the list would grow until the next Stop.
    ForgetSilentOneShots();
    // The scale has no upper limit: 2 at volume 0.4 plays at 0.8, and AudioSystem caps the product
    // at 1.
    if (auto voice = StartVoice(std::move(clip), false, std::max(volumeScale, 0.f))) oneShots_.push_back(std::move(*voice));
}

void AudioSource::Stop() {
    if (main_) AudioSystem::Stop(main_->channel, owner_);
    for (const Voice& voice : oneShots_) AudioSystem::Stop(voice.channel, owner_);
    main_.reset();
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return (main_ && IsSounding(*main_)) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return IsSounding(v); });
}

bool AudioSource::IsPlaying(const AudioClip& clip) const {
    // Compares addresses, so a second AudioClip made from the same file does not match.
    const auto isClip = [this, &clip](const Voice& v) { return v.clip.get() == &clip && IsSounding(v); };
    return (main_ && isClip(*main_)) || std::any_of(oneShots_.begin(), oneShots_.end(), isClip);
}

void AudioSource::OnEnable() {
    if (isPlayOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// A streamed clip's ring, should its feeder fall behind: almost always a check of two counters.
void AudioSource::Update() {
    if (main_) AudioSystem::TopUp(main_->channel, owner_);
}

std::optional<AudioSource::Voice> AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, bool isLoop, float volumeScale) {
    const int channel = AudioSystem::Play(*clip, isLoop, volume_ * volumeScale, priority_, owner_);
    if (channel < 0) return std::nullopt;
    return Voice{channel, volumeScale, std::move(clip)};
}

bool AudioSource::IsSounding(const Voice& voice) const { return AudioSystem::IsPlaying(voice.channel, owner_); }

void AudioSource::ForgetSilentOneShots() {
    std::erase_if(oneShots_, [this](const Voice& voice) { return !IsSounding(voice); });
}

}  // namespace Engine
