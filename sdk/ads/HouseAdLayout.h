#pragma once
#include <string>

namespace Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Engine

namespace Sdk {

// The look of the house ads, built with the engine's UI.
class HouseAdLayout {
public:
    struct Card {
        Engine::SceneObject* root;
        Engine::Button* close;   // "AdClose"
        Engine::Label* caption;  // the video's countdown; none on an interstitial
    };

    static void AddCanvas(Engine::SceneObject& stage, int sortingOrder);
    // A 160-unit strip along the bottom edge, centred.
    static Engine::SceneObject& AddBanner(Engine::SceneObject& canvas);
    // A dimmed screen that catches every press, with the ad card, its title and a close button.
    static Card AddCard(Engine::SceneObject& canvas, const std::string& title, bool hasCaption);
};

}  // namespace Sdk
