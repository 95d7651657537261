#include "game/scenes/MainGameScene.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/LevelBanner.h"
#include "game/main_game/Life.h"
#include "game/main_game/LifeElement.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/FieldPhysics.h"
#include "game/scenes/LaneField.h"
#include "game/scenes/OptionMenuTemplate.h"
#include "game/scenes/ResultWindow.h"
#include "game/scenes/RingTemplate.h"
#include "game/scenes/UiKit.h"
#include "game/shell/Score.h"
#include "game/text/Texts.h"

namespace MainGameScene {
namespace {

constexpr Engine::Color kBestLabelColor = Engine::Color::FromRGBA8(0xff, 0xd2, 0x3f);
constexpr int kConfettiPieces = 6;
constexpr Engine::Color kLevelBannerColor{0.16f, 0.12f, 0.24f, 0.72f};  // the ink, see-through

MainGame::Ring& AddRing(Engine::Scene& scene) {
    Engine::SceneObject& object = scene.CreateObject("Ring");
    object.GetTransform().SetPosition({FieldLayout::RingSpawnX, FieldLayout::RingSpawnY});
    RingTemplate::Create().build(object);
    return *object.GetComponent<MainGame::Ring>();
}

// Paper pieces shot up and inwards from beyond a screen edge; `inwards` is +1
// from the left edge, -1 from the right. The effect moves the emitter to its
// edge when the scene starts.
Engine::ParticleSystem& AddCracker(Engine::SceneObject& parent, const std::string& name, float inwards) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.GetTransform().SetPosition({0, ConfettiHeight});
    auto& cracker = object.AddComponent<Engine::ParticleSystem>();
    cracker.SetSortingOrder(ConfettiSortingOrder);
    Engine::ParticleSettings& settings = cracker.Settings();
    settings.duration = 0.3f;
    settings.burstCount = 70;
    settings.rateOverTime = 60;
    settings.lifetime = {2.0f, 3.0f};
    settings.startSpeed = {9, 16};
    settings.direction = 90 - inwards * 35;
    settings.spread = 30;
    settings.emitRadius = 0.3f;
    settings.gravity = {0, -9};
    settings.drag = 0.8f;
    settings.startSize = {0.2f, 0.3f};
    settings.aspect = 1.5f;
    settings.startRotation = {0, 360};
    settings.spin = {-360, 360};
    settings.flutter = {0.5f, 2.0f};
    settings.colorOverLifetime =
        Engine::ColorGradient({{0, Engine::Color::White()}, {0.8f, Engine::Color::White()}, {1, {1, 1, 1, 0}}});
    for (int i = 0; i < kConfettiPieces; ++i)
        settings.sprites.push_back(Engine::Assets::LoadSprite("UI/confetti_" + std::to_string(i)));
    return cracker;
}

BestScoreEffect& AddBestScoreEffect(Engine::Scene& scene, Engine::SceneObject& uiRoot) {
    Engine::SceneObject& object = scene.CreateObject("BestScoreEffect");
    auto& effect = object.AddComponent<BestScoreEffect>();
    effect.crackerLeft = &AddCracker(object, "CrackerLeft", 1);
    effect.crackerRight = &AddCracker(object, "CrackerRight", -1);

    Engine::SceneObject& caption = UiKit::AddRect(uiRoot, "BestLabel", UiKit::Anchors::Centre, BestLabelPosition, {1000, 180});
    auto& label = UiKit::AddLabel(caption, Texts::Get(BestLabelTextKey), BestLabelFontSize);
    label.SetColor(kBestLabelColor);
    label.SetOutline(10, UiKit::InkColor);
    effect.bestLabel = &label;
    return effect;
}

Score& AddScore(Engine::SceneObject& uiRoot) {
    Engine::SceneObject& panel = UiKit::AddRect(uiRoot, "ScorePanel", UiKit::Anchors::TopCentre, ScorePanelPosition, ScorePanelSize);
    UiKit::AddImage(panel, "UI/score_panel").SetRaycastTarget(false);
    Engine::SceneObject& number = UiKit::AddStretched(panel, "ScoreLabel");
    auto& label = UiKit::AddLabel(number, "0", ScoreFontSize);
    label.SetOutline(6, UiKit::InkColor);
    auto& score = number.AddComponent<Score>();
    score.textMesh = &label;
    return score;
}

MainGame::LevelBanner& AddLevelBanner(Engine::SceneObject& uiRoot) {
    Engine::SceneObject& strip = UiKit::AddRect(uiRoot, "LevelBanner", UiKit::Anchors::Centre, {0, LevelBannerY},
                                                {LevelBannerWidth, LevelBannerHeight});
    auto& image = strip.AddComponent<Engine::Image>();
    image.SetColor(kLevelBannerColor);
    image.SetRaycastTarget(false);
    auto& banner = strip.AddComponent<MainGame::LevelBanner>();
    banner.group = &strip.AddComponent<Engine::CanvasGroup>();
    auto& label = UiKit::AddLabel(UiKit::AddStretched(strip, "LevelLabel"), "", LevelBannerFontSize);
    label.SetColor(kBestLabelColor);
    label.SetOutline(10, UiKit::InkColor);
    banner.levelLabel = &label;
    banner.levelTextKey = LevelBannerTextKey;
    return banner;
}

MainGame::Life& AddLives(Engine::SceneObject& uiRoot) {
    Engine::SceneObject& row = UiKit::AddRect(uiRoot, "Life", UiKit::Anchors::TopLeft, LifeRowPosition, LifeRowSize);
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(LifeIconSpacing);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    auto& life = row.AddComponent<MainGame::Life>();
    life.lifeElementTemplate = LifeElementTemplate();
    return life;
}

Engine::Image& AddRingHalf(Engine::SceneObject& icon, const std::string& name) {
    auto& image = UiKit::AddStretched(icon, name).AddComponent<Engine::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Everything the player reads sits inside the safe area.
Engine::SceneObject& AddSafeUiRoot(Engine::Scene& scene) {
    return UiKit::AddSafeArea(UiKit::AddCanvas(scene.CreateObject("MainGameUI"), "Canvas", CanvasSortingOrder));
}

// Over the whole screen, the play and its UI, so that the dimmer covers the
// edges beyond the safe area too; the panel sits well inside any safe area.
MainGame::Result& AddResultWindow(Engine::Scene& scene) {
    Engine::SceneObject& canvas =
        UiKit::AddCanvas(scene.CreateObject("ResultUI"), "Canvas", ResultCanvasSortingOrder);
    return ResultWindow::Build(canvas.CreateChild("ResultWindow"));
}

}  // namespace

Engine::Template LifeElementTemplate() {
    return {"LifeElement", [](Engine::SceneObject& root) {
                root.AddComponent<Engine::RectTransform>().SetSizeDelta(LifeIconSize);
                auto& element = root.AddComponent<LifeElement>();
                // The pictures come from the player's ring skin when the icon starts.
                // The upper half of the picture is the ring's far arc: behind the near one.
                element.imgRingTop = &AddRingHalf(root, "RingTop");
                element.imgRingBottom = &AddRingHalf(root, "RingBottom");
            }};
}

void Build(Engine::Scene& scene) {
    FieldPhysics::ApplyCollisionMatrix();
    LaneField::AddCamera(scene);

    // The lanes bob relative to this parent, which stays at the world origin.
    const LaneField::Field field = LaneField::Build(scene.CreateObject("Field"));
    // Made after the lanes, so that the ring wins the draw against a plank of equal order.
    MainGame::Ring& ring = AddRing(scene);

    Engine::SceneObject& uiRoot = AddSafeUiRoot(scene);
    Score& score = AddScore(uiRoot);
    MainGame::Life& life = AddLives(uiRoot);
    BestScoreEffect& bestScoreEffect = AddBestScoreEffect(scene, uiRoot);
    MainGame::LevelBanner& levelBanner = AddLevelBanner(uiRoot);
    // Last, so that the open menu lies over the screen it belongs to.
    OptionMenuTemplate::Build(uiRoot.CreateChild(OptionMenuTemplate::Name), true, true);
    MainGame::Result& result = AddResultWindow(scene);

    auto& manager = scene.CreateObject("MainGameManager").AddComponent<MainGame::MainGameManager>();
    manager.ring = &ring;
    manager.life = &life;
    manager.score = &score;
    manager.result = &result;
    manager.laneManager = field.laneManager;
    manager.bestScoreEffect = &bestScoreEffect;
    manager.levelBanner = &levelBanner;
}

}  // namespace MainGameScene
