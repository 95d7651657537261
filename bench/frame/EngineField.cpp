/*
 * Turns the Field description into live engine objects and leaves them in a fixed state for
 * repeated drawing. The constructor builds the world and canvas, fires both crackers, then steps
 * the runtime so that confetti is in flight. The prize renderers and particle systems it remembers
 * are plain pointers into the runtime's objects, so they are good only while those objects exist.
 * Confetti() and SetSweep() work through these pointers afterwards.
 */
#include "EngineField.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace FrameBench {
namespace {
constexpr int kFramesInTheAir = 40;
}

using namespace Engine;

EngineField::EngineField(Runtime& runtime, const Field& field) {
    BuildWorld(runtime, field);
    BuildCanvas(runtime, field);
    // The crackers mirror each other: x is 6.4 either side of the centre, one unit beyond the 5.4
    // half-width of the view, and the directions are 25 either side of 90. Both are played before
    // the first frame, so their pieces age together.
    crackers_.push_back(&AddCracker(runtime, field, -6.4f, 65));
    crackers_.push_back(&AddCracker(runtime, field, 6.4f, 115));
    for (ParticleSystem* cracker : crackers_) cracker->Play();
    // The benchmark only draws from here on, so the pieces stay where this leaves them.
    for (int i = 0; i < kFramesInTheAir; ++i) runtime.Frame();
}

void EngineField::BuildWorld(Runtime& runtime, const Field& field) {
    SceneObject& eye = runtime.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().SetOrthographicSize(kOrthographicSize);
    for (const Placed& placed : field.world) {
        SceneObject& object = runtime.CreateObject(placed.sprite->path);
        object.GetTransform().SetPosition(placed.position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(placed.sprite);
        renderer.SetSortingOrder(placed.sortingOrder);
        // rfind with position 0 matches only at the start of the path, so this is a prefix test.
        // The world list is sorted by sorting order, so the three prizes taken are the leftmost
        // ones of the high lane, whose order is 2.
        if (placed.sprite->path.rfind("Prize/", 0) == 0 && bonusPrizes_.size() < 3) bonusPrizes_.push_back(&renderer);
    }
}

void EngineField::BuildCanvas(Runtime& runtime, const Field& field) {
    SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // With anchor and pivot both at the lower left, a Field rectangle's corner and size can be
    // passed on unchanged.
    auto place = [](SceneObject& object, Rect rect) -> RectTransform& {
        auto& transform = object.AddComponent<RectTransform>();
        transform.SetAnchor({0, 0});
        transform.SetPivot({0, 0});
        transform.SetAnchoredPosition({rect.x, rect.y});
        transform.SetSizeDelta({rect.width, rect.height});
        return transform;
    };
    for (const Text& text : field.labels) {
        SceneObject& object = canvas.CreateChild(text.text);
        place(object, text.rect);
        auto& label = object.AddComponent<Label>();
        label.SetText(text.text);
        label.SetFontSize(text.fontSize);
        label.SetOutline(text.outline, Color::FromRGBA8(40, 20, 60));
    }
    SceneObject& row = canvas.CreateChild("Life");
    place(row, field.livesRow);
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(field.lifeSpacing);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    for (int i = 0; i < field.lives; ++i) {
        SceneObject& icon = row.CreateChild("LifeElement");
        // Only the size is set here; the position comes from the row's layout group.
        icon.AddComponent<RectTransform>().SetSizeDelta(field.lifeSize);
        for (const auto& half : {field.lifeBottom, field.lifeTop}) {
            SceneObject& picture = icon.CreateChild(half->path);
            picture.AddComponent<RectTransform>().SetStretch();
            picture.AddComponent<Image>().SetSprite(half);
        }
    }
}

ParticleSystem& EngineField::AddCracker(Runtime& runtime, const Field& field, float x, float direction) {
    SceneObject& object = runtime.CreateObject("Cracker");
    object.GetTransform().SetPosition({x, -3});
    auto& cracker = object.AddComponent<ParticleSystem>();
    // Above the ring top's 20, the highest order in the field's world list.
    cracker.SetSortingOrder(30);
    ParticleSettings& s = cracker.Settings();
    s.burstCount = kConfettiPerCracker;
    s.lifetime = {2.5f, 3.5f};
    s.startSpeed = {9, 16};
    s.direction = direction;
    s.spread = 35;
    s.gravity = {0, -7};
    s.drag = 1.2f;
    s.startSize = {0.22f, 0.34f};
    s.aspect = 0.6f;
    s.startRotation = {0, 360};
    s.spin = {-400, 400};
    s.flutter = {1.5f, 3.5f};
    s.startColors = {Color::White()};
    // Pieces stay opaque for 85% of their life, then fade out; one that lives 2.5 seconds starts
    // to fade after 2.125.
    s.colorOverLifetime = ColorGradient({{0, Color::White()}, {0.85f, Color::White()}, {1, Color{1, 1, 1, 0}}});
    s.sprites = field.confetti;
    return cracker;
}

// Returns copies, the left cracker's pieces first, so a caller's list doesn't change if the
// systems run on.
std::vector<ParticlePiece> EngineField::Confetti() const {
    std::vector<ParticlePiece> pieces;
    for (const ParticleSystem* cracker : crackers_)
        for (const ParticlePiece& piece : cracker->Pieces()) pieces.push_back(piece);
    return pieces;
}

// The effect position is set to 0 whether switching on or off, so every swept frame draws the same
// picture. Switching off puts the default material back for the ordinary frames drawn in between.
void EngineField::SetSweep(bool isOn) {
    for (SpriteRenderer* prize : bonusPrizes_) {
        prize->SetMaterial(isOn ? SpriteMaterial::Sweep : SpriteMaterial::Default);
        prize->SetFloat(SpriteRenderer::kEffectPos, 0);
    }
}

}  // namespace FrameBench
