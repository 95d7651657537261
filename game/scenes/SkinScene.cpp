/*
 * Lays out the skin screen: a header, three tabs and a grid of cells on one canvas, and the detail
 * popup on a second canvas with its own sorting order. The build functions return the components
 * they make, and Build hands the tabs, the cells and the popup to the SkinManager, which drives
 * them from then on. Tabs and cells are both ListViewElements, so the manager can treat them
 * alike. No skin is loaded or chosen here; the thumbnails and the condition texts start without
 * content.
 */
#include "game/scenes/SkinScene.h"

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/SkinMaster.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/UiKit.h"
#include "game/skin/SkinManager.h"
#include "game/text/Texts.h"
#include "game/util/PressedButtonAnimator.h"

namespace SkinScene {
namespace {

using Engine::Color;
using Engine::Vector2;

using namespace UiKit::Anchors;

constexpr float OutlineWidth = 5;

// The header: the way back sits where other screens have their option
// menu, the title beside it; the top right corner belongs to the coin display.
constexpr Vector2 BackButtonPosition{110, -110};
// The box runs from 50 to 170 units below the top, so the middle of the text is at 110, level with
// BackButtonPosition.
constexpr Vector2 TitlePosition{205, -50};
constexpr Vector2 TitleSize{440, 120};
constexpr float TitleFontSize = 80;

// The tabs stand on the list panel, the selected one in its own colour.
constexpr float TabCentreY = -260;
// The tabs stand at -324, 0 and 324 from the screen's centre line, so the row stays centred.
constexpr float TabStep = 324;  // a tab's width and the gap to the next
constexpr float TabFontSize = 40;
constexpr Color TabDisabledColor = Color::FromRGBA8(118, 128, 160);

// The list: the largest kind fits in five columns without scrolling.
constexpr Vector2 ListPanelPosition{0, -320};
// Cut to fit the grid exactly. Across: 5 * 184 + 4 * 16 + 2 * 24 = 1032. Down, six rows: 6 * 184 +
// 5 * 16 + 2 * 24 = 1232. That holds 30 cells; a change to the cell size, spacing, padding or
// column count needs a new panel size too.
constexpr Vector2 ListPanelSize{1032, 1232};
constexpr Color ListPanelColor = Color::FromRGBA8(0x7f, 0xa4, 0xcc, 235);  // the tabs' lower edge
constexpr float ListPadding = 24;
constexpr int ListColumnCount = 5;
constexpr Vector2 CellSize{184, 184};
constexpr Vector2 CellSpacing{16, 16};
// Taken off on all four sides, which leaves a picture of 184 - 2 * 16 = 152 units inside the
// frame.
constexpr float ThumbnailInset = 16;
constexpr Vector2 NewMarkSize{92, 50};
constexpr Vector2 NewMarkPosition{-12, 12};  // its corner past the cell's upper left corner
// A skin not acquired yet shows as a dim picture of itself.
constexpr Color CellDisabledColor = Color::FromRGBA8(120, 120, 150, 140);

// The detail popup: popup_frame with its blue header.
constexpr Color DimmerColor{UiKit::InkColor.r, UiKit::InkColor.g, UiKit::InkColor.b, 0.7f};
constexpr Vector2 PanelSize{900, 1200};
constexpr float PanelHeaderHeight = 150;
constexpr float HeaderFontSize = 60;
constexpr Vector2 CloseButtonPosition{-24, -24};
// The popup's parts are stacked by hand, measured down from the panel's top: the header ends at
// 150, the frame spans 190 to 570, and the condition text 610 to 860. Making one of them higher
// means moving those below it.
constexpr Vector2 ThumbnailFramePosition{0, -190};
constexpr Vector2 ThumbnailFrameSize{380, 380};
// Leaves (380 - 330) / 2 = 25 units of frame showing around the picture's box.
constexpr Vector2 PopupThumbnailSize{330, 330};
constexpr Vector2 ConditionPosition{0, -610};
constexpr Vector2 ConditionSize{800, 250};
// The rate gets the rest of the condition's box, 250 - 120 = 130 units.
constexpr float ConditionTitleHeight = 120;
constexpr float ConditionTitleFontSize = 54;
constexpr float RateFontSize = 88;
constexpr Color RateColor = Color::FromRGBA8(255, 178, 31);
// Measured up from the panel's bottom edge, and used by both the coin and the video button.
constexpr Vector2 PurchaseButtonPosition{0, 190};
constexpr Vector2 PurchaseIconSize{96, 96};
constexpr float PurchaseIconLeft = 34;
// An unusable purchase button is greyed out under its cover.
constexpr Color CoverColor{1, 1, 1, 0.85f};

// For buttons made by CreateLabelButton: the result of the lookup is used straight away, so a
// child named "Label" with a Label component has to be there.
Engine::Label& LabelOf(Engine::Button& button) {
    return *button.Object().Find("Label")->GetComponent<Engine::Label>();
}

void BuildHeader(Engine::SceneObject& safeArea) {
    ButtonFactory::CreateSceneChangeIconButton(
        safeArea, "btnBack", "UI/icon_back", SceneManager::SceneNames::Title, TopLeft, BackButtonPosition);
    // Anchored top left like the back button, so the two keep their distance on a screen of any
    // width.
    Engine::SceneObject& title = UiKit::AddRect(safeArea, "Title", TopLeft, TitlePosition, TitleSize);
    Engine::Label& label = UiKit::AddLabel(title, Texts::Get("skin.title"), TitleFontSize);
    label.SetAlignment(Engine::TextAnchor::MiddleLeft);
    label.SetOutline(OutlineWidth, UiKit::InkColor);
}

// `anchor` is the point of the cell that `position` counts from, and also the corner or edge of
// the mark placed there. Serves the new marks, the selection frame and the icons of the purchase
// buttons.
Engine::Image& AddMark(Engine::SceneObject& cell, const char* name, const std::string& spritePath, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    Engine::Image& mark = UiKit::AddImage(UiKit::AddRect(cell, name, anchor, position, size), spritePath);
    mark.SetRaycastTarget(false);  // presses belong to the cell
    return mark;
}

// A tab carries the new mark while any skin of its kind is new.
ListViewElement& BuildTab(Engine::SceneObject& safeArea, const char* name, const std::string& text, float x) {
    // `x` counts from the top centre of the safe area, so a negative value puts the tab left of
    // the middle.
    Engine::Button& button =
        ButtonFactory::CreateLabelButton(safeArea, name, "UI/tab", text, TopCentre, {x, TabCentreY});
    LabelOf(button).SetFontSize(TabFontSize);
    // Unlike a cell, a tab gets no selection image; only its colours set the selected one apart.
    auto& tab = button.Object().AddComponent<ListViewElement>();
    tab.disabledColor = TabDisabledColor;
    tab.imgNew = &AddMark(button.Object(), "New", "UI/new_mark", TopLeft, NewMarkPosition, NewMarkSize);
    return tab;
}

// A cell: its frame catches the presses; the thumbnail on it is the image
// the button drives, so the press and the disabled tints reach the picture.
ListViewElement& BuildCell(Engine::SceneObject& list, int index) {
    // The position is left at {0, 0} because the grid places its children itself.
    Engine::SceneObject& cell = UiKit::AddRect(list, "Cell" + std::to_string(index), TopLeft, {0, 0}, CellSize);
    cell.GetComponent<Engine::RectTransform>()->SetPivot(Centre);  // presses shrink it about its centre
    UiKit::AddImage(cell, "UI/cell_frame");

    Engine::SceneObject& thumbnail = UiKit::AddStretched(cell, "Thumbnail");
    // On a stretched rect the size is relative to the parent, so a negative value shrinks it: -32
    // each way is 16 units off each side.
    thumbnail.GetComponent<Engine::RectTransform>()->SetSizeDelta({-2 * ThumbnailInset, -2 * ThumbnailInset});
    auto& picture = thumbnail.AddComponent<Engine::Image>();
    // Skin pictures of different shapes are fitted into the square without being distorted.
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);

    auto& button = cell.AddComponent<Engine::Button>();
    // The press is caught by the frame, but the button tints the image named here; without this
    // line the picture would not take on the tints.
    button.SetTargetGraphic(&picture);
    cell.AddComponent<Util::PressedButtonAnimator>();
    ButtonFactory::WithClickSound(button);

    auto& element = cell.AddComponent<ListViewElement>();
    element.disabledColor = CellDisabledColor;
    // Has the size of the whole cell and is centred on it, so it lies exactly over the frame.
    element.imgSelected = &AddMark(cell, "Selected", "UI/cell_selected", Centre, {0, 0}, CellSize);
    element.imgNew = &AddMark(cell, "New", "UI/new_mark", TopLeft, NewMarkPosition, NewMarkSize);
    return element;
}

// Returns references to the cells in the order of their index; the objects themselves belong to
// the scene.
std::vector<Engine::Ref<ListViewElement>> BuildList(Engine::SceneObject& safeArea) {
    Engine::SceneObject& panel = UiKit::AddRect(safeArea, "ListPanel", TopCentre, ListPanelPosition, ListPanelSize);
    panel.AddComponent<Engine::Image>().SetColor(ListPanelColor);
    Engine::SceneObject& list = UiKit::AddStretched(panel, "List");
    auto& grid = list.AddComponent<Engine::GridLayoutGroup>();
    grid.SetPadding({ListPadding, ListPadding, ListPadding, ListPadding});
    // Must be the size BuildCell uses for its selection frame, which is why both read CellSize.
    grid.SetCellSize(CellSize);
    grid.SetSpacing(CellSpacing);
    grid.SetColumnCount(ListColumnCount);
    grid.SetChildAlignment(Engine::TextAnchor::UpperCenter);

    std::vector<Engine::Ref<ListViewElement>> cells;
    // A fixed number of cells is made once, whichever tab is chosen, so the manager has to share
    // them out among the skins of the kind shown.
    for (int index = 0; index < Data::Master::SkinMaster::SkinMaxCreatableNum; ++index)
        cells.emplace_back(&BuildCell(list, index));
    return cells;
}

// Placed flush with the anchored edge of the parent and left without text, for the owning
// component to fill.
Engine::Label& AddPanelText(Engine::SceneObject& parent, const char* name, Vector2 anchor, Vector2 size,
                            float fontSize) {
    Engine::SceneObject& object = UiKit::AddRect(parent, name, anchor, {0, 0}, size);
    return UiKit::AddLabel(object, "", fontSize);
}

Skin::ConditionLabel& BuildConditionLabel(Engine::SceneObject& panel) {
    Engine::SceneObject& object = UiKit::AddRect(panel, "ConditionLabel", TopCentre, ConditionPosition, ConditionSize);
    // The component sits on the box around both texts and holds references to them, so the title
    // and the rate can be set as one.
    auto& condition = object.AddComponent<Skin::ConditionLabel>();
    Engine::Label& title =
        AddPanelText(object, "Title", TopCentre, {ConditionSize.x, ConditionTitleHeight}, ConditionTitleFontSize);
    title.SetColor(UiKit::InkColor);
    // The title may break onto further lines within its 800 units; the rate is a short, large text
    // and is not set to wrap.
    title.SetWrapping(true);
    // Hung from the bottom edge while the title hangs from the top, so the two boxes meet without
    // overlapping.
    Engine::Label& rate = AddPanelText(object, "Rate", BottomCentre,
                                       {ConditionSize.x, ConditionSize.y - ConditionTitleHeight}, RateFontSize);
    rate.SetColor(RateColor);
    rate.SetOutline(OutlineWidth, UiKit::InkColor);
    condition.title = &title;
    condition.rate = &rate;
    return condition;
}

// A wide button with an icon before its caption and, over both, the cover
// shown while it cannot be used.
template <class PurchaseButton>
PurchaseButton& BuildPurchaseButton(Engine::SceneObject& panel, const char* name, const char* basePath,
                                    const char* iconPath, const std::string& caption) {
    // `PurchaseButton` may be any component type with a `deactiveCover` that takes an Image. The
    // coin and the video button share this layout and differ in their component, pictures and
    // caption.
    Engine::Button& button =
        ButtonFactory::CreateLabelButton(panel, name, basePath, caption, BottomCentre, PurchaseButtonPosition);
    // The room reaches to the icon's right edge: 34 + 96 = 130 units from the button's left edge.
    ButtonFactory::MakeRoomForMark(button, PurchaseIconLeft + PurchaseIconSize.x);
    AddMark(button.Object(), "Icon", iconPath, {0, 0.5f}, {PurchaseIconLeft, 0}, PurchaseIconSize);
    // Added after the label and the icon so that it lies over both, and stretched so that it
    // follows the button's size.
    Engine::Image& cover = UiKit::AddImage(UiKit::AddStretched(button.Object(), "Cover"), "UI/button_gray");
    cover.SetColor(CoverColor);
    // Presses go through the cover to the button below, so the cover alone does not disable it.
    cover.SetRaycastTarget(false);

    auto& purchase = button.Object().AddComponent<PurchaseButton>();
    purchase.deactiveCover = &cover;
    return purchase;
}

// The header is a box inside the panel, as wide as the panel, so its text is centred on the
// frame's coloured strip and not on the whole popup.
Engine::SceneObject& BuildPanel(Engine::SceneObject& root) {
    Engine::SceneObject& panel = UiKit::AddRect(root, "Panel", Centre, {0, 0}, PanelSize);
    UiKit::AddImage(panel, "UI/popup_frame");
    Engine::SceneObject& header =
        UiKit::AddRect(panel, "Header", TopCentre, {0, 0}, {PanelSize.x, PanelHeaderHeight});
    UiKit::AddLabel(header, Texts::Get("skin.detail.title"), HeaderFontSize).SetOutline(OutlineWidth, UiKit::InkColor);
    return panel;
}

// The popup hangs from its own canvas and not from the safe area, so the dimmer reaches the
// screen's edges. The CanvasGroup sits on the root above both dimmer and panel, so they fade and
// take presses together.
Skin::DetailPopup& BuildPopup(Engine::Scene& scene) {
    Engine::SceneObject& canvas = UiKit::AddCanvas(scene, "PopupCanvas", PopupCanvasSortingOrder);
    Engine::SceneObject& root = UiKit::AddStretched(canvas, "DetailPopup");
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    // The dimmer catches every press while the popup is open.
    UiKit::AddStretched(root, "Dimmer").AddComponent<Engine::Image>().SetColor(DimmerColor);

    // Made after the dimmer, so that the panel lies in front of it and its buttons can be pressed.
    Engine::SceneObject& panel = BuildPanel(root);
    Engine::SceneObject& frame =
        UiKit::AddRect(panel, "ThumbnailFrame", TopCentre, ThumbnailFramePosition, ThumbnailFrameSize);
    UiKit::AddImage(frame, "UI/cell_frame");
    Engine::Image& thumbnail =
        UiKit::AddRect(frame, "imgThumbnail", Centre, {0, 0}, PopupThumbnailSize).AddComponent<Engine::Image>();
    thumbnail.SetPreserveAspect(true);

    auto& popup = root.AddComponent<Skin::DetailPopup>();
    popup.canvasGroup = &group;
    popup.imgThumbnail = &thumbnail;
    popup.conditionLabel = &BuildConditionLabel(panel);
    // This button and the video button below are placed on the very same spot, so the popup has to
    // choose which of them shows.
    popup.coinPurchaseButton = &BuildPurchaseButton<Skin::CoinPurchaseButton>(
        panel, "coinPurchaseButton", "UI/button_orange", "UI/coin", Texts::Get("skin.detail.unlock"));
    popup.videoPurchaseButton = &BuildPurchaseButton<Skin::VideoPurchaseButton>(
        panel, "videoPurchaseButton", "UI/button_blue", "UI/icon_video", Texts::Get("skin.detail.watch"));
    Engine::Button& close =
        ButtonFactory::CreateIconButton(panel, "btnClose", "UI/icon_close", TopRight, CloseButtonPosition);
    popup.btnClose = &close;
    return popup;
}

}  // namespace

// The cells and tabs come before the controller, whose creation step
// initialises them.
void Build(Engine::Scene& scene) {
    // Everything but the popup lives in the safe area, clear of notches and rounded corners.
    Engine::SceneObject& safeArea = UiKit::AddSafeArea(UiKit::AddCanvas(scene, "Canvas", ListCanvasSortingOrder));
    BuildHeader(safeArea);
    std::vector<Engine::Ref<ListViewElement>> cells = BuildList(safeArea);
    // Ring, background and prize from left to right; the order on screen comes from the x values
    // and not from the order of these lines.
    ListViewElement& ringTab = BuildTab(safeArea, "typeTabRing", Texts::Get("skin.tab.ring"), -TabStep);
    ListViewElement& backgroundTab = BuildTab(safeArea, "typeTabBackground", Texts::Get("skin.tab.background"), 0);
    ListViewElement& prizeTab = BuildTab(safeArea, "typeTabPrize", Texts::Get("skin.tab.prize"), TabStep);
    Skin::DetailPopup& popup = BuildPopup(scene);

    // The fields are filled in only after AddComponent has returned, so the manager's constructor
    // cannot use them.
    auto& manager = scene.CreateObject("SkinManager").AddComponent<Skin::SkinManager>();
    manager.typeTabRing = &ringTab;
    manager.typeTabBackground = &backgroundTab;
    manager.typeTabPrize = &prizeTab;
    // Hands the whole list over to the manager; `cells` must not be read after this line.
    manager.elements = std::move(cells);
    manager.popup = &popup;
}

}  // namespace SkinScene
