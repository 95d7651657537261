#include "game/util/SiblingButton.h"

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/SingletonComponent.h"

namespace Util {

Engine::Button* SiblingButton::Of(const Engine::Component& user) {
    Engine::Button* button = user.Object().GetComponent<Engine::Button>();
    if (!button)
        Engine::Log::Error(DemangledTypeName(typeid(user)) + " needs a Button on its object \"" +
                           user.Object().Name() + "\"");
    return button;
}

}  // namespace Util
