#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Title {

// The mark that newly acquired skins wait to be seen: the image on its own
// object shows, from the start of the scene, while the player holds a skin
// not yet equipped.
class IsNewIcon : public Engine::Component {
public:
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Image> myImage;
};

}  // namespace Title
