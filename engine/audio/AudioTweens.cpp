#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace Engine {

// The accessors hold the source by address: the tween is killed before they
// run once the source is gone.
Tween AudioTweens::Fade(AudioSource& source, float endVolume, float duration) {
    AudioSource* s = &source;
    Tween tween = Tween::To<float>([s] { return s->Volume(); }, [s](float volume) { s->SetVolume(volume); },
                                   endVolume, duration);
    tween.SetTarget(source.weak_from_this());
    return tween;
}

}  // namespace Engine
