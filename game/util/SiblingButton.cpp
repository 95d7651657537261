/*
 * Looks up the Button beside a component, returning null after the error so that the caller can
 * skip its setup.
 */
#include "game/util/SiblingButton.h"

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/RequireLinks.h"
#include "game/shell/SingletonComponent.h"

namespace Util {

Engine::Button* SiblingButton::Of(const Engine::Component& user) {
    Engine::Button* button = user.Object().GetComponent<Engine::Button>();
    // typeid on the reference gives the dynamic type, so the log names the concrete component.
    RequireLink(button, DemangledTypeName(typeid(user)) + " on \"" + user.Object().Name() + "\"",
                "myButton (a Button on its object)");
    return button;
}

}  // namespace Util
