/*
 * Feeds hand-made SDL events to SdlInputMapper::Handle and reads the pointers that result from an
 * InputState. Mouse events carry window pixels and finger events fractions of the window, yet both
 * must arrive in game screen coordinates through the same letterbox. Each test has its own
 * InputState, and a press comes before the motion or release that belongs to it. No window or
 * event queue is involved.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlInputMapper.h"

using namespace Engine;

namespace {

// A 540 x 960 game screen in a 1620 x 1440 window: scale 1.5, bars of 405 on each side.
const Vector2 kWindow{1620, 1440};
// Built from kWindow, which must stay defined above it. The height decides the scale: 1440 / 960 =
// 1.5 is less than 1620 / 540 = 3. The content is then 810 wide, leaving (1620 - 810) / 2 = 405 on
// each side.
const Letterbox kFit({540, 960}, kWindow);

// By default a left button event of an ordinary mouse; another device id turns it into one SDL
// made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The position is a fraction of the window from 0 to 1, as SDL reports fingers.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 3, SDL_FingerID finger = 0) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(SdlInputMapperTest, TheMouseIsMappedThroughTheLetterbox) {
    InputState input;
    SdlInputMapper::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 555, 720), kFit, kWindow, input);  // 150 px into the content
    ASSERT_TRUE(input.PrimaryDown());
    EXPECT_FLOAT_EQ(input.PrimaryPosition().x, 100);
    EXPECT_FLOAT_EQ(input.PrimaryPosition().y, 480);
    SdlInputMapper::Handle(MouseButton(SDL_MOUSEBUTTONUP, 555, 720), kFit, kWindow, input);
    EXPECT_TRUE(input.PrimaryUp());
}

TEST(SdlInputMapperTest, FingersAreNormalisedToTheWindowAndMapped) {
    InputState input;
    // Across: 0.5 x 1620 = 810, less the bar of 405 and divided by 1.5, is 270. Down: 0.25 x 1440
    // = 360, divided by 1.5, is 240.
    SdlInputMapper::Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.25f), kFit, kWindow, input);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_FLOAT_EQ(input.PrimaryPosition().x, 270);  // the window's centre is the screen's centre
    EXPECT_FLOAT_EQ(input.PrimaryPosition().y, 240);
    SdlInputMapper::Handle(Finger(SDL_FINGERMOTION, 0.5f, 0.5f), kFit, kWindow, input);
    EXPECT_FLOAT_EQ(input.PrimaryPosition().y, 480);
    SdlInputMapper::Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f), kFit, kWindow, input);
    EXPECT_TRUE(input.PrimaryUp());
}

TEST(SdlInputMapperTest, SdlsEchoesOfTouchesAndOfTheMouseCountOnce) {
    InputState input;
    // A finger, and the mouse press SDL makes of it.
    SdlInputMapper::Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), kFit, kWindow, input);
    // SDL_TOUCH_MOUSEID marks a mouse event made from a touch; counted too, it would turn one
    // finger into two pointers.
    SdlInputMapper::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 810, 720, SDL_TOUCH_MOUSEID), kFit, kWindow, input);
    EXPECT_EQ(input.Touches().size(), 1u);
    // A mouse press, and the touch SDL makes of it.
    InputState mouse;
    SdlInputMapper::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 810, 720), kFit, kWindow, mouse);
    SdlInputMapper::Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), kFit, kWindow, mouse);
    ASSERT_EQ(mouse.Touches().size(), 1u);
    // Of the pair the real mouse press is kept, not its echo.
    EXPECT_EQ(mouse.Touches()[0].id, InputState::kMouseId);
}

TEST(SdlInputMapperTest, OnlyTheLeftButtonPresses) {
    InputState input;
    SdlInputMapper::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 810, 720, 0, SDL_BUTTON_RIGHT), kFit, kWindow, input);
    EXPECT_FALSE(input.PrimaryDown());
}

TEST(SdlInputMapperTest, AFingerNeverTakesTheMousesId) {
    // A finger id of -1 must come out as something other than the mouse's id, while an ordinary
    // one such as 4 passes through unchanged.
    EXPECT_NE(SdlInputMapper::FingerPointerId(-1), InputState::kMouseId);
    EXPECT_EQ(SdlInputMapper::FingerPointerId(4), 4);
}

}  // namespace
