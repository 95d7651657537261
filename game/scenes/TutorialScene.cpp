/*
 * Builds the tutorial from the main game's own lanes, camera and ring, and adds the guides, the
 * interface and a manager that runs on references to them. The world comes first: lanes, ring,
 * then the arrow and finger, placed where the ring starts. Build then creates the manager and
 * hands it those parts, and AddUi fills in the rest: the buttons that leave the scene, the try
 * again label and the result view. The prizes are not made here; the manager gets a template and
 * the lanes whose entry points were moved for them.
 */
#include "game/scenes/TutorialScene.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/main_game/Lane.h"
#include "game/main_game/Ring.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/FieldPhysics.h"
#include "game/scenes/LaneField.h"
#include "game/scenes/PrizeTemplate.h"
#include "game/scenes/RingTemplate.h"
#include "game/scenes/UiKit.h"
#include "game/text/Texts.h"
#include "game/tutorial/ArrowAnimator.h"
#include "game/tutorial/ArrowHead.h"
#include "game/tutorial/FingerAnimator.h"
#include "game/tutorial/TutorialManager.h"

namespace TutorialScene {
namespace {

using Engine::Vector2;
using SceneNames = SceneManager::SceneNames;

using namespace UiKit::Anchors;

constexpr Engine::Color DimmerColor{0, 0, 0, 0.6f};
constexpr float OutlineWidth = 5;
constexpr Engine::Color TryAgainColor = Engine::Color::FromRGBA8(0xff, 0xd2, 0x3f);

// The main game's lanes, each with its prize's place moved to the middle.
LaneField::Lanes AddLanes(Engine::Scene& scene) {
    const LaneField::Lanes lanes = LaneField::BuildLanes(scene.CreateObject("Field"));
    for (MainGame::Lane* lane : lanes) {
        // Only x is replaced. The entry's y and z are read first and written back, so a prize
        // keeps the height and depth its lane gives it. The position is local, so PrizeX counts
        // from the entry's parent.
        Engine::Transform& entry = lane->prizeEntryPoint->GetTransform();
        const Engine::Vector3 position = entry.LocalPosition();
        entry.SetLocalPosition({PrizeX, position.y, position.z});
    }
    return lanes;
}

MainGame::Ring& AddRing(Engine::Scene& scene) {
    Engine::SceneObject& object = scene.CreateObject("Ring");
    // The position is set before the template runs, so the components it attaches find the ring
    // already at its starting place.
    object.GetTransform().SetPosition({FieldLayout::RingSpawnX, FieldLayout::RingSpawnY});
    RingTemplate::Create().build(object);
    // Relies on the template having attached a MainGame::Ring; the result is dereferenced without
    // a check.
    return *object.GetComponent<MainGame::Ring>();
}

// The shaft grows upwards from its object's origin: its picture pivots on its bottom edge.
std::shared_ptr<Engine::Sprite> ShaftSprite() {
    std::shared_ptr<Engine::Sprite> shared = Engine::Assets::LoadSprite("UI/arrow_body");
    if (!shared) return nullptr;  // the loader has said why
    // The pivot is changed on a copy, because the loaded sprite is held through a shared pointer
    // and a change in place would shift the picture for other holders too.
    auto shaft = std::make_shared<Engine::Sprite>(*shared);
    shaft->pivot = {0.5f, 0.f};
    return shaft;
}

Tutorial::ArrowAnimator& AddArrow(Engine::SceneObject& guides) {
    Engine::SceneObject& arrow = guides.CreateChild("Arrow");
    auto& shaft = arrow.AddComponent<Engine::SpriteRenderer>();
    shaft.SetSprite(ShaftSprite());
    // Sized mode lets the height be set apart from the picture's own size, starting from
    // ArrowBodySize's 0. With the pivot on the bottom edge a height of 2 covers 0 to 2 above the
    // origin; with a central pivot it would cover -1 to 1 and grow down over the ring as well.
    shaft.SetDrawMode(Engine::SpriteDrawMode::Sized);
    shaft.SetSize(ArrowBodySize);
    shaft.SetSortingOrder(ArrowSortingOrder);
    auto& animator = arrow.AddComponent<Tutorial::ArrowAnimator>();

    Engine::SceneObject& headObject = arrow.CreateChild("ArrowHead");
    auto& head = headObject.AddComponent<Engine::SpriteRenderer>();
    head.SetSprite(Engine::Assets::LoadSprite("UI/arrow_head"));
    head.SetSortingOrder(ArrowSortingOrder);
    // As a child the head follows the arrow's transform, but the shaft grows by its drawn size,
    // which moves no child. The head therefore gets the shaft's renderer to know where the top is.
    headObject.AddComponent<Tutorial::ArrowHead>().shaft = &shaft;
    return animator;
}

// The caption is the finger's child, so it moves with the finger.
Tutorial::FingerAnimator& AddFinger(Engine::SceneObject& guides) {
    Engine::SceneObject& finger = guides.CreateChild("Finger");
    finger.GetTransform().SetLocalPosition(FingerPosition);
    auto& sprite = finger.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(Engine::Assets::LoadSprite("UI/finger"));
    sprite.SetSortingOrder(FingerSortingOrder);

    Engine::SceneObject& caption = finger.CreateChild("Caption");
    // The anchor at the middle left makes this the text's left edge. From the ring's start it lies
    // at x 0.9 + 0.9 = 1.8 and y -1.0 - 0.2 = -1.2.
    caption.GetTransform().SetLocalPosition(CaptionPosition);
    auto& label = caption.AddComponent<Engine::WorldLabel>();
    label.SetText(Texts::Get(CaptionTextKey));
    label.SetAnchor(Engine::TextAnchor::MiddleLeft);
    label.SetSize(CaptionSize);
    label.SetOutline(CaptionOutlineWidth, UiKit::InkColor);
    label.SetSortingOrder(FingerSortingOrder);

    auto& animator = finger.AddComponent<Tutorial::FingerAnimator>();
    // Being a child gives the caption only the finger's movement; for anything else the animator
    // needs the label itself.
    animator.label = &label;
    return animator;
}

Engine::Label& AddOutlinedLabel(Engine::SceneObject& object, const std::string& text, float fontSize) {
    Engine::Label& label = UiKit::AddLabel(object, text, fontSize);
    label.SetOutline(OutlineWidth, UiKit::InkColor);
    return label;
}

// Over the whole screen, dimming the field and catching every press behind it.
Engine::SceneObject& AddResultView(Engine::SceneObject& canvas, Tutorial::TutorialManager& manager) {
    Engine::SceneObject& view = UiKit::AddStretched(canvas, "ResultView");
    view.AddComponent<Engine::Image>().SetColor(DimmerColor);

    Engine::SceneObject& panel = UiKit::AddRect(view, "Panel", Centre, {0, 0}, PanelSize);
    panel.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
    UiKit::AddImage(panel, "UI/popup_frame_small");
    Engine::SceneObject& title = UiKit::AddRect(panel, "Title", TopCentre, {0, 0}, {PanelSize.x, PanelHeaderHeight});
    AddOutlinedLabel(title, Texts::Get(PanelTitleTextKey), PanelTitleFontSize);
    // The check is centred at -245 and spans -170 to -320, 20 units under the header. The message,
    // centred at -415, spans -350 to -480, which leaves 30 units between the two.
    Engine::SceneObject& check = UiKit::AddRect(panel, "Check", TopCentre, CheckPosition, CheckSize);
    check.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
    UiKit::AddImage(check, "UI/check").SetRaycastTarget(false);
    Engine::SceneObject& message = UiKit::AddRect(panel, "Message", TopCentre, MessagePosition, MessageSize);
    message.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
    UiKit::AddLabel(message, Texts::Get(MessageTextKey), MessageFontSize).SetColor(UiKit::InkColor);

    manager.sceneChangeButtons.emplace_back(&ButtonFactory::CreateSceneChangeLabelButton(
        panel, "btnTitle", "UI/button_green", Texts::Get(TitleButtonTextKey), SceneNames::Title, BottomCentre, TitleButtonPosition));
    return view;
}

// The way out before the end sits in the top left corner; the result view, made last, lies over it.
void AddUi(Engine::Scene& scene, Tutorial::TutorialManager& manager) {
    // The result view hangs on the canvas and not on the safe area, so its dimmer also covers the
    // screen's edges outside it. The skip button and the try again label stay inside.
    Engine::SceneObject& canvas = UiKit::AddCanvas(scene.CreateObject("TutorialUI"), "Canvas", CanvasSortingOrder);
    Engine::SceneObject& safeArea = UiKit::AddSafeArea(canvas);
    // The list holds the skip button first and the result view's button second. Both lead to the
    // title, so the manager can treat them alike.
    manager.sceneChangeButtons.emplace_back(&ButtonFactory::CreateSceneChangeIconButton(
        safeArea, "btnSkip", "UI/icon_home", SceneNames::Title, TopLeft, SkipButtonPosition));
    Engine::SceneObject& tryAgain = UiKit::AddRect(safeArea, "TryAgain", Centre, TryAgainPosition, TryAgainSize);
    Engine::Label& tryAgainLabel = UiKit::AddLabel(tryAgain, Texts::Get(TryAgainTextKey), TryAgainFontSize);
    tryAgainLabel.SetColor(TryAgainColor);
    tryAgainLabel.SetOutline(OutlineWidth * 2, UiKit::InkColor);
    manager.tryAgainLabel = &tryAgainLabel;
    manager.resultView = &AddResultView(canvas, manager);
}

}  // namespace

void Build(Engine::Scene& scene) {
    // Applied before the lanes and the ring are made, so that their colliders come into a world
    // where the rules already hold.
    FieldPhysics::ApplyCollisionMatrix();
    LaneField::AddCamera(scene);
    const LaneField::Lanes lanes = AddLanes(scene);
    // Made after the lanes, so that the ring wins the draw against a plank of equal order.
    MainGame::Ring& ring = AddRing(scene);

    Engine::SceneObject& guides = scene.CreateObject("Guides");
    // The guides share the ring's starting point but are not its children, so they stay behind
    // when the ring moves, and their own positions count from that point.
    guides.GetTransform().SetPosition({FieldLayout::RingSpawnX, FieldLayout::RingSpawnY});
    Tutorial::ArrowAnimator& arrow = AddArrow(guides);
    Tutorial::FingerAnimator& finger = AddFinger(guides);

    auto& manager = scene.CreateObject("TutorialManager").AddComponent<Tutorial::TutorialManager>();
    manager.ring = &ring;
    manager.prizeTemplate = PrizeTemplate();
    // The lanes keep the order in which LaneField::BuildLanes returned them, so an index means the
    // same lane in both lists.
    for (MainGame::Lane* lane : lanes) manager.lanes.emplace_back(lane);
    manager.arrowAnimator = &arrow;
    manager.fingerAnimator = &finger;
    AddUi(scene, manager);
}

}  // namespace TutorialScene
