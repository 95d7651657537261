#pragma once
#include "engine/tween/Tween.h"

namespace Engine {

class AudioSource;

// Tweens of an audio source, targeting the source so they stop once it is destroyed.
class AudioTweens {
public:
    // The volume, from where it is when the tween first plays to `endVolume`;
    // each step reaches the playing sounds at once.
    static Tween Fade(AudioSource& source, float endVolume, float duration);
};

}  // namespace Engine
