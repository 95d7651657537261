/*
 * Pushes events into SDL's real queue and lets SdlPlatform::PumpEvents drain them, then checks the
 * pause state, the held pointers and the returned wish to go on. The event subsystem has to be
 * running before anything is pushed, which the fixture's constructor sees to.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/SdlPlatform.h"

using namespace Engine;

namespace {

// SDL's event queue alone, without a window or the video system.
class SdlPlatformTest : public ::testing::Test {
protected:
    // SDL counts these calls, so the destructor's matching quit gives back just this one.
    SdlPlatformTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~SdlPlatformTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        SDL_PushEvent(&event);
    }

    SdlPlatform platform{nullptr};
    InputState input;
};

TEST_F(SdlPlatformTest, LosingFocusOrMinimisingPausesAndLetsGoOfThePointers) {
    struct Case { SDL_WindowEventID away, back; };
    const Case cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                          {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    for (const Case& c : cases) {
        input.BeginFrame();
        // Something must be held first, or the check that it was let go would prove nothing.
        input.PointerDown(InputState::kMouseId, {10, 10});
        PushWindowEvent(c.away);
        EXPECT_TRUE(platform.PumpEvents(input));
        EXPECT_TRUE(platform.IsPaused());
        EXPECT_FALSE(input.PrimaryHeld());
        // Pausing must end with the event that pairs with its cause, which also readies the
        // platform for the next case.
        PushWindowEvent(c.back);
        platform.PumpEvents(input);
        EXPECT_FALSE(platform.IsPaused());
    }
}

TEST_F(SdlPlatformTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False means stop running; the pause test expects true from an ordinary pump.
    EXPECT_FALSE(platform.PumpEvents(input));
}

}  // namespace
