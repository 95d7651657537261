#pragma once

namespace Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Engine

namespace Sdk {

struct ShareRequest;

// The look of the desktop share sheet, built with the engine's UI on the
// reference canvas of 1080 x 1920.
class ShareSheetLayout {
public:
    struct Sheet {
        Engine::Button* copy;        // "ShareCopy"
        Engine::Label* copyLabel;
        Engine::Button* openFolder;  // "ShareOpenFolder"
        Engine::Button* close;       // "ShareClose"
    };

    // Fills `root` (which gets the canvas) with the sheet for `request`.
    static Sheet Build(Engine::SceneObject& root, const ShareRequest& request, int sortingOrder);
};

}  // namespace Sdk
