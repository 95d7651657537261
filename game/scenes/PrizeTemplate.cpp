#include "game/scenes/PrizeTemplate.h"

#include <numbers>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "game/main_game/Prize.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/UiKit.h"
#include "game/util/Collision2DHandler.h"

namespace {

using namespace PrizeLayout;

constexpr float LabelSize = 0.8f;
constexpr float BonusLabelSize = 0.6f;
constexpr float LabelOutlineWidth = 0.08f;
constexpr Engine::Color ScoreColor = Engine::Color::White();
constexpr Engine::Color BonusScoreColor = Engine::Color::FromRGBA8(0xff, 0xd2, 0x3f);

// One full swing a loop, shaped like a sine: out to 15 degrees, back through
// rest to the other side and home. The picture turns about its centre, so a
// wider swing would dip its feet into the plank.
Engine::AnimationCurve PendulumCurve() {
    constexpr float amplitude = 15.f / -MainGame::Prize::PendulumAngle;
    constexpr float slope = 2 * std::numbers::pi_v<float> * amplitude;
    return Engine::AnimationCurve({{0.f, 0.f, slope, slope},
                                   {0.25f, amplitude, 0.f, 0.f},
                                   {0.5f, 0.f, -slope, -slope},
                                   {0.75f, -amplitude, 0.f, 0.f},
                                   {1.f, 0.f, slope, slope}});
}

Engine::WorldLabel& AddScoreLabel(Engine::SceneObject& root, const char* name, float height, float size,
                                  Engine::Color color) {
    Engine::SceneObject& object = root.CreateChild(name);
    object.GetTransform().SetLocalPosition({0, height, 0});
    auto& label = object.AddComponent<Engine::WorldLabel>();
    label.SetSize(size);
    label.SetColor(color);
    label.SetOutline(LabelOutlineWidth, UiKit::InkColor);
    label.SetSortingOrder(LabelSortingOrder);
    return label;
}

Util::Collision2DHandler& AddBox(Engine::SceneObject& object, Engine::Vector2 size, Engine::Vector2 offset,
                                 int layer, bool isTrigger) {
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetLayer(layer);
    box.SetIsTrigger(isTrigger);
    return object.AddComponent<Util::Collision2DHandler>();
}

}  // namespace

// The picture, the order it is drawn at and the trigger's tag are set by the
// prize itself when it is initialized and whenever it draws a new prize.
Engine::Template PrizeTemplate() {
    return {"Prize", [](Engine::SceneObject& root) {
                auto& body = AddBox(root, {BodyWidth, BodyHeight}, {0, StandHeight + BodyHeight / 2},
                                    FieldLayout::LayerPrizeBody, false);
                auto& prize = root.AddComponent<MainGame::Prize>();

                // The pendulum turns the picture about its centre.
                Engine::SceneObject& picture = root.CreateChild("Picture");
                picture.GetTransform().SetLocalPosition({0, StandHeight + PictureHeight / 2, 0});
                auto& sprite = picture.AddComponent<Engine::SpriteRenderer>();
                sprite.SetMaterial(Engine::SpriteMaterial::Sweep);

                Engine::SceneObject& triggerObject = root.CreateChild("SuccessTrigger");
                auto& trigger = AddBox(triggerObject, {TriggerWidth, TriggerHeight}, {0, StandHeight + TriggerHeight / 2},
                                       FieldLayout::LayerPrizeTrigger, true);

                prize.mySprite = &sprite;
                prize.scoreLabel = &AddScoreLabel(root, "ScoreLabel", StandHeight + ScoreLabelHeight, LabelSize, ScoreColor);
                prize.bonusScoreLabel =
                    &AddScoreLabel(root, "BonusScoreLabel", StandHeight + BonusScoreLabelHeight, BonusLabelSize, BonusScoreColor);
                prize.bonusScorePrefix = BonusScorePrefix;
                prize.easePendulum = PendulumCurve();
                prize.myCollider = &body;
                prize.successTrigger = &trigger;
            }};
}
