#include "game/main_game/Lane.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Time.h"
#include "game/data/master/LaneMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"

namespace MainGame {

// A lane without its markers stands in for them itself.
Engine::Vector3 Lane::TriggerPos() const {
    return laneTrigger ? laneTrigger->GetTransform().Position() : GetTransform().Position();
}

Engine::Vector3 Lane::GetPrizeEntryPoint() const {
    const Engine::Vector3 lanePosition = GetTransform().Position();
    const float x = prizeEntryPoint ? prizeEntryPoint->GetTransform().Position().x : lanePosition.x;
    return {x, lanePosition.y, lanePosition.z};
}

void Lane::Initialize(int index) {
    this->index = index;
    defaultPos = GetTransform().Position();
    SetColliderEnabled(false);
}

void Lane::SetColliderEnabled(bool isEnabled) {
    if (myCollider) myCollider->SetEnabled(isEnabled);
}

void Lane::Awake() {
    mySprite = Object().GetComponent<Engine::SpriteRenderer>();
    myCollider = Object().GetComponent<Engine::Collider2D>();
}

void Lane::Start() { ApplyLaneSprite(); }

// The picture follows the background skin; the lane keeps its drawn size.
void Lane::ApplyLaneSprite() {
    Engine::SpriteRenderer* sprite = mySprite.Get();
    if (!sprite) return;
    const Engine::Vector2 size = sprite->Size();
    const int skinId = PlayerDataManager::Instance().SelectBackgroundSkinId();
    auto master = MasterDataManager::Instance().Load<Data::Master::LaneMaster>(LaneMasterPathPrefix +
                                                                              std::to_string(skinId), true);
    if (!master) return;  // the loader has said why; the lane keeps its picture
    const auto group = master->GetLaneSpriteGroup();
    const auto slot = static_cast<std::size_t>(type);
    if (slot < group.size() && group[slot]) sprite->SetSprite(group[slot]);
    sprite->SetSize(size);
}

// Bobbing is applied relative to the parent, which the scene keeps at the origin.
void Lane::Update() {
    if (!isMove) return;
    const auto offset = static_cast<float>(BobAmplitude * std::sin(BobAngularSpeed * Engine::Time::RunningTime()));
    GetTransform().SetLocalPosition(defaultPos + Engine::Vector3{0, offset, 0});
}

}  // namespace MainGame
