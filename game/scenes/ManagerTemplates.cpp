/*
 * Describes each persistent manager as a named template, whose function fills a root object when
 * the template is built. Simple managers get only their component; the scene changer, the coin
 * display and the background also build child objects and hand the manager pointers to them. All
 * gathers the templates into the list that sets their order.
 */
#include "game/scenes/ManagerTemplates.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/scenes/UiKit.h"
#include "game/services/AdManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/SocialSdkManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackgroundManager.h"
#include "game/shell/CommonDisplay.h"
#include "game/shell/SaveFailureNotice.h"
#include "game/shell/SceneManager.h"

namespace ManagerTemplates {
namespace {

constexpr Engine::Color kCoverColor{0, 0, 0, 0};  // black, transparent until a change fades it in

// For managers that need nothing but their component. The type is fixed at compile time, so the
// lambda has nothing to capture.
template <class Manager>
Engine::Template Plain(const char* name) {
    return {name, [](Engine::SceneObject& root) { root.AddComponent<Manager>(); }};
}

}  // namespace

Engine::Template SceneChanger() {
    return {"SceneManager", [](Engine::SceneObject& root) {
                auto& sceneManager = root.AddComponent<SceneManager>();
                // The canvas hangs under the manager's own root, so the cover lasts as long as the
                // manager and is not lost with the scene it hides.
                Engine::SceneObject& canvas = UiKit::AddCanvas(root, "FadeCanvas", CoverSortingOrder);
                auto& cover = UiKit::AddStretched(canvas, "Cover").AddComponent<Engine::Image>();
                cover.SetColor(kCoverColor);
                // A stretched image can catch presses even while transparent, so as a raycast
                // target the cover would block the screens under it.
                cover.SetRaycastTarget(false);
                sceneManager.imgCover = &cover;
            }};
}

Engine::Template Audio() { return Plain<AudioManager>("AudioManager"); }

// The coin balance in the top right corner of the safe area: the coin on the
// left end of its pill, the count beside it.
Engine::Template CoinDisplay() {
    return {"CommonDisplay", [](Engine::SceneObject& root) {
                auto& display = root.AddComponent<CommonDisplay>();
                Engine::SceneObject& safeArea =
                    UiKit::AddSafeArea(UiKit::AddCanvas(root, "CoinCanvas", CoinDisplaySortingOrder));

                // The coin and the count are children of this panel and placed against it, so
                // moving the panel moves all three together.
                Engine::SceneObject& panel = UiKit::AddRect(safeArea, "CoinDisplay", UiKit::Anchors::TopRight, {-30, -30}, {360, 100});
                // Display only: this canvas lies over the scenes' UI, so its pictures must let
                // presses through to what is beneath.
                UiKit::AddImage(panel, "UI/coin_panel").SetRaycastTarget(false);
                Engine::SceneObject& icon = UiKit::AddRect(panel, "CoinIcon", {0, 0.5f}, {10, 0}, {80, 80});
                UiKit::AddImage(icon, "UI/coin").SetRaycastTarget(false);
                Engine::SceneObject& count = UiKit::AddRect(panel, "CoinLabel", UiKit::Anchors::MiddleRight, {-24, 0}, {240, 90});
                auto& label = UiKit::AddLabel(count, "0", 56);
                // Right-aligned, so that the last digit stays put while a longer number grows
                // leftwards, towards the coin.
                label.SetAlignment(Engine::TextAnchor::MiddleRight);
                label.SetOutline(5, UiKit::InkColor);
                auto& score = count.AddComponent<Score>();
                score.textMesh = &label;
                // The label goes to the counter and the counter to the display, so the display is
                // given the Score and not the text itself.
                display.coin = &score;

                // A child of the safe area and not of the coin panel, so it is placed on its own;
                // it shares the canvas, and so also draws over the scenes' UI.
                Engine::SceneObject& notice = UiKit::AddRect(safeArea, "SaveFailureNotice", UiKit::Anchors::TopCentre, {0, -170}, {1040, 70});
                auto& noticeLabel = UiKit::AddLabel(notice, "", 34);
                noticeLabel.SetOutline(4, UiKit::InkColor);
                notice.AddComponent<SaveFailureNotice>().noticeLabel = &noticeLabel;
            }};
}

namespace {

// Makes a world sprite, not a canvas image, so that its order counts against the planks, the
// prizes and the ring. With no position set, it stays at the root's.
Engine::SpriteRenderer& AddPicture(Engine::SceneObject& root, const char* name, int sortingOrder,
                                   const std::string& path) {
    auto& picture = root.CreateChild(name).AddComponent<Engine::SpriteRenderer>();
    picture.SetSortingOrder(sortingOrder);
    picture.SetSprite(Engine::Assets::LoadSprite(path));
    return picture;
}

}  // namespace

// The pictures are centred on the camera, the whole stall behind everything
// and its posts over the prizes; until a screen picks the player's background
// they show the default one.
Engine::Template Background() {
    return {"BackgroundManager", [](Engine::SceneObject& root) {
                auto& background = root.AddComponent<BackgroundManager>();
                // Both pictures take the same skin id, so that the posts match the stall behind
                // them.
                const int defaultSkin = PlayerDataManager::DefaultBackgroundSkinId;
                background.spBase = &AddPicture(root, "Background", BackgroundSortingOrder,
                                                BackgroundManager::SpritePath(defaultSkin));
                // Its order 8 also puts this picture over the planks, whose orders are 5, 3 and 1.
                background.spFront = &AddPicture(root, "BackgroundFront", BackgroundFrontSortingOrder,
                                                 BackgroundManager::FrontSpritePath(defaultSkin));
            }};
}

// Takes the name from AdManager's own constant and not a literal, so that the receiver's name is
// kept in one place.
Engine::Template Ads() { return Plain<AdManager>(AdManager::ReceiverName); }
Engine::Template Attribution() { return Plain<AttributionManager>("AttributionManager"); }
Engine::Template SocialSdk() { return Plain<SocialSdkManager>("SocialSdkManager"); }

// A manager added to this namespace must be listed here too. Calling this creates no objects, only
// fresh templates.
std::vector<Engine::Template> All() {
    return {SceneChanger(), Audio(), CoinDisplay(), Background(), Ads(), Attribution(), SocialSdk()};
}

}  // namespace ManagerTemplates
