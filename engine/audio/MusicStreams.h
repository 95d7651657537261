#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class MusicStream;

// The pieces of music playing from their files: a few slots, topped up by
// one feeder thread of their own and mixed on the audio thread through the
// mixer's music hook, before (and under) the effects' channels. Two at once
// make a cross-fade, each at its own volume. Everything here but the mixing
// is for the main thread.
class MusicStreams {
public:
    static constexpr int kSlots = 4;

    // Starts the feeder and hooks the mixer (open); false without threads
    // (the browser), where music is held whole instead.
    static bool Start();
    // Silences every stream, unhooks the mixer and ends the feeder.
    static void Stop();
    static bool IsRunning();

    // Plays `stream` in `slot`, cutting what played there; it is topped up
    // before it is heard, so it starts at once.
    static void Play(int slot, std::shared_ptr<MusicStream> stream, int volume);
    static void Halt(int slot);
    // Whether the slot still sounds; a stream that ended on a read error is
    // reported in the log here, once.
    static bool IsPlaying(int slot);
    static void SetVolume(int slot, int volume);
    // Tops the slot's ring up if it is half empty: called each frame.
    static void TopUp(int slot);
};

}  // namespace Engine
