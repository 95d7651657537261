#include "game/main_game/Lane.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Time.h"
#include "game/data/master/LaneMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"

namespace MainGame {

Engine::Vector3 Lane::TriggerPos() const { return laneTrigger->GetTransform().Position(); }

Engine::Vector3 Lane::GetPrizeEntryPoint() const {
    const Engine::Vector3 lanePosition = GetTransform().Position();
    return {prizeEntryPoint->GetTransform().Position().x, lanePosition.y, lanePosition.z};
}

void Lane::Initialize(int index) {
    this->index = index;
    defaultPos = GetTransform().Position();
    SetColliderEnabled(false);
}

void Lane::SetColliderEnabled(bool isEnabled) {
    myCollider->SetEnabled(isEnabled);
}

void Lane::Awake() {
    RequireLink(laneTrigger, "Lane", "laneTrigger");
    RequireLink(prizeEntryPoint, "Lane", "prizeEntryPoint");
    mySprite = Object().GetComponent<Engine::SpriteRenderer>();
    myCollider = Object().GetComponent<Engine::Collider2D>();
    // Not editor-set but part of the lane's object all the same.
    RequireLink(mySprite, "Lane", "its sprite renderer");
    RequireLink(myCollider, "Lane", "its collider");
}

void Lane::Start() { ApplyLaneSprite(); }

// The picture follows the background skin; the lane keeps its drawn size.
void Lane::ApplyLaneSprite() {
    Engine::SpriteRenderer* sprite = mySprite.Get();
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
