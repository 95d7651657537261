/*
 * Builds the title screen's object tree: one canvas for the screen itself, a second, drawn over
 * it, for the login bonus popup, and an object for the manager that is handed the popup. Small
 * builders hang their part under the parent they are given and return what a later step has to
 * hold on to. Where a component works on objects made here, the builder writes their addresses
 * into its public fields once it is attached. Inside a canvas the order of creation matters, since
 * later children lie over earlier ones. The popup's day cells are not built with the scene: the
 * popup gets an empty grid and a template to fill it from.
 */
#include "game/scenes/TitleScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/login_bonus/Element.h"
#include "game/login_bonus/LoginBonusPopup.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/OptionMenuTemplate.h"
#include "game/scenes/UiKit.h"
#include "game/text/Texts.h"
#include "game/title/IsNewIcon.h"
#include "game/title/PresentButton.h"
#include "game/title/TitleManager.h"
#include "game/util/CountdownTimer.h"
#include "game/util/PressedButtonAnimator.h"
#include "game/util/sns/ReviewButton.h"
#include "game/util/sns/ShareButton.h"

namespace TitleScene {
namespace {

using Engine::Vector2;
using SceneNames = SceneManager::SceneNames;

using namespace UiKit::Anchors;

constexpr float OutlineWidth = 5;

// The title screen, in the safe area. The top left corner holds the menu
// button and the top right one the coin display.
constexpr Vector2 LogoPosition{0, -190};
constexpr Vector2 LogoSize{900, 360};
constexpr Vector2 PlayPosition{0, 680};
constexpr float ButtonRowHeight = 420;
// Skin, share and review stand at x -250, 0 and 250 in one row, 420 above the safe area's bottom;
// the play button's 680 puts it 260 higher.
constexpr float ButtonRowSpacing = 250;
constexpr Vector2 NewIconOffset{30, 20};  // past the skin button's top right corner
constexpr Vector2 NewIconSize{110, 60};

// The present stands on its own right of the middle, its countdown under it,
// placed from the centre so that it stays inside the stall's posts on wider
// screens too.
constexpr Vector2 PresentPosition{300, 80};
constexpr Vector2 PresentSize{200, 200};
constexpr Vector2 CountdownPosition{0, -50};
// Centred on the present at x 300, a width of 320 reaches from 140 to 460, still inside the 540
// units that half of a 1080 wide canvas gives. Moving the present further right uses up the
// remaining 80.
constexpr Vector2 CountdownSize{320, 70};
constexpr float CountdownFontSize = 46;
// The icon rests, then swells and settles while it rocks to one side, back
// past the middle, and home: both curves end where they start.
Engine::AnimationCurve PresentScaleCurve() {
    // The swell takes the first 0.35 of the curve and the settling the other 0.65, so the icon
    // grows quickly and comes back slowly.
    return Engine::AnimationCurve({{0, 0, 0, 5}, {0.35f, 1, 0, 0}, {1, 0, 0, 0}});
}
Engine::AnimationCurve PresentRotateCurve() {
    // Each swing is smaller than the one before and to the other side: 1, then -0.6, then 0.3, at
    // 0.2, 0.45 and 0.7 of the way. Keep the last key at 0, or the icon would jump when the
    // rocking stops.
    return Engine::AnimationCurve(
        {{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.45f, -0.6f, 0, 0}, {0.7f, 0.3f, 0, 0}, {1, 0, 0, 0}});
}

// The login bonus: popup_frame at its own size, its blue header the top 150
// units; the week as two rows of day cells (day_cell at 83%).
constexpr Engine::Color DimmerColor{0, 0, 0, 0.6f};
constexpr Vector2 PanelSize{900, 1200};
constexpr float PanelHeaderHeight = 150;
constexpr float PanelTitleFontSize = 72;
// Measured from the panel's top: the message starts 22 units under the 150 unit header and ends at
// -252, which leaves 38 units before the day cells at -290.
constexpr Vector2 MessagePosition{0, -172};
constexpr Vector2 MessageSize{820, 80};
constexpr float MessageFontSize = 40;
constexpr Vector2 ElementsPosition{0, -290};
// Exactly two rows of four cells: 4 x 200 + 3 x 12 = 836 wide and 2 x 250 + 30 = 530 high. A
// change to the cell size, the spacing or the column count has to be carried over here by hand.
constexpr Vector2 ElementsSize{836, 530};
constexpr int ElementColumns = 4;
constexpr Vector2 ElementSpacing{12, 30};
constexpr Vector2 ClosePosition{0, 90};
// Between the week and the OK button: the skins the day unlocked.
constexpr Vector2 UnlockedRowPosition{0, -835};
// The cells end at -290 - 530 = -820, so the row at -835 starts 15 units below them and ends at
// -965. Taller cells would run into it unless the row moves down as well.
constexpr Vector2 UnlockedRowSize{836, 130};
constexpr float UnlockedCaptionWidth = 330;
constexpr float UnlockedCaptionFontSize = 44;
constexpr const char* UnlockedCaptionTextKey = "title.loginBonus.newSkins";
constexpr Vector2 UnlockedThumbnailSize{120, 120};
constexpr float UnlockedThumbnailSpacing = 12;
constexpr int UnlockedThumbnailCount = 4;

// A day cell; its header is the top quarter of day_cell.
constexpr Vector2 CellSize{200, 250};
constexpr float CellHeaderHeight = 60;
constexpr float DayFontSize = 40;
constexpr Vector2 CoinPosition{0, -16};
constexpr Vector2 CoinSize{84, 84};
constexpr Vector2 AmountPosition{0, 8};
constexpr Vector2 AmountSize{200, 64};
constexpr float AmountFontSize = 50;
constexpr Vector2 CheckPosition{0, -16};
constexpr Vector2 CheckSize{140, 140};
constexpr Engine::Color CellFlashColor = Engine::Color::FromRGBA8(255, 226, 110);
constexpr Engine::Color CaptionYellow = Engine::Color::FromRGBA8(0xff, 0xd2, 0x3f);

// Returns the label so that a caller can go on to set its colour or keep its address for a
// component. The text colour stays as UiKit::AddLabel left it.
Engine::Label& AddOutlinedLabel(Engine::SceneObject& object, const std::string& text, float fontSize) {
    Engine::Label& label = UiKit::AddLabel(object, text, fontSize);
    label.SetOutline(OutlineWidth, UiKit::InkColor);
    return label;
}

void BuildLogo(Engine::SceneObject& parent) {
    // The path goes through Texts, unlike that of the other pictures here, so the choice of the
    // logo's file is made there and not in this builder.
    Engine::SceneObject& logo = UiKit::AddRect(parent, "TitleLogo", TopCentre, LogoPosition, LogoSize);
    UiKit::AddImage(logo, Texts::PicturePath("UI/title_logo")).SetRaycastTarget(false);
}

void BuildSkinButton(Engine::SceneObject& parent) {
    Util::SceneChangeButton& skin = ButtonFactory::CreateSceneChangeIconButton(
        parent, "btnSkin", "UI/icon_skin", SceneNames::Skin, BottomCentre, {-ButtonRowSpacing, ButtonRowHeight});
    // A child of the skin button, so it moves with the button. It is no raycast target: a press on
    // the mark passes through it to what lies beneath.
    Engine::SceneObject& mark = UiKit::AddRect(skin.Object(), "NewIcon", TopRight, NewIconOffset, NewIconSize);
    UiKit::AddImage(mark, "UI/new_mark").SetRaycastTarget(false);
    mark.AddComponent<Title::IsNewIcon>();
}

// Share and review get their behaviour from components of their own.
void BuildSnsButtons(Engine::SceneObject& parent) {
    Util::Sns::ShareButton::AddTo(
        ButtonFactory::CreateIconButton(parent, "btnShare", "UI/icon_share", BottomCentre, {0, ButtonRowHeight}));
    ButtonFactory::CreateIconButton(parent, "btnReview", "UI/icon_review", BottomCentre,
                                    {ButtonRowSpacing, ButtonRowHeight})
        .Object()
        .AddComponent<Util::Sns::ReviewButton>();
}

Util::CountdownTimer& BuildCountdown(Engine::SceneObject& present) {
    Engine::SceneObject& countdown =
        UiKit::AddRect(present, "Countdown", BottomCentre, CountdownPosition, CountdownSize);
    // With the pivot in the middle, the position gives the label's centre, 50 units under the
    // present's bottom edge. Half the height of 70 is 35, so 15 units stay free between the
    // present and its countdown.
    countdown.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
    auto& timer = countdown.AddComponent<Util::CountdownTimer>();
    timer.timeLabel = &AddOutlinedLabel(countdown, "", CountdownFontSize);
    return timer;
}

// The gift itself is the button's face; the button presses about its centre.
void BuildPresentButton(Engine::SceneObject& parent) {
    // The button's object and the icon are kept apart: the object carries the clear image that
    // takes presses, the child only shows the gift. Turning or scaling the icon therefore leaves
    // the area that can be pressed as it is.
    Engine::SceneObject& object = UiKit::AddRect(parent, "btnPresent", Centre, PresentPosition, PresentSize);
    object.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
    object.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());  // the area that takes presses
    Engine::SceneObject& icon = UiKit::AddRect(object, "Icon", Centre, {0, 0}, PresentSize);
    Engine::Image& iconImage = UiKit::AddImage(icon, "UI/present");
    iconImage.SetRaycastTarget(false);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    // The button would have only the clear image to tint on its own object, so it is pointed at
    // the visible icon instead.
    button.SetTargetGraphic(&iconImage);
    object.AddComponent<Util::PressedButtonAnimator>();
    ButtonFactory::WithClickSound(button);

    auto& present = object.AddComponent<Title::PresentButton>();
    present.timer = &BuildCountdown(object);
    // The same image is the button's target graphic, so both the button and this component may act
    // on it; a change to how one of them treats the icon has to allow for the other.
    present.imgIcon = &iconImage;
    present.rotateCurve = PresentRotateCurve();
    present.scaleCurve = PresentScaleCurve();
}

void BuildTitleCanvas(Engine::Scene& scene) {
    // Everything on this canvas hangs under the safe area, so the positions above count from the
    // safe area's edges and not from the screen's.
    Engine::SceneObject& safeArea = UiKit::AddSafeArea(UiKit::AddCanvas(scene, "TitleCanvas", CanvasSortingOrder));
    BuildLogo(safeArea);
    ButtonFactory::CreateSceneChangeLabelButton(safeArea, "btnPlay", "UI/button_play", "", SceneNames::MainGame,
                                                BottomCentre, PlayPosition);
    BuildSkinButton(safeArea);
    BuildSnsButtons(safeArea);
    BuildPresentButton(safeArea);
    // Last, so that the open menu lies over the screen it belongs to.
    OptionMenuTemplate::Build(safeArea.CreateChild(OptionMenuTemplate::Name), false);
}

Engine::SceneObject& BuildPanel(Engine::SceneObject& root) {
    Engine::SceneObject& panel = UiKit::AddRect(root, "Panel", Centre, {0, 0}, PanelSize);
    UiKit::AddImage(panel, "UI/popup_frame");
    // The title's rectangle covers just the header strip, full width and 150 high from the panel's
    // top, so the text is placed within the header and not within the whole panel.
    Engine::SceneObject& title = UiKit::AddRect(panel, "Title", TopCentre, {0, 0}, {PanelSize.x, PanelHeaderHeight});
    AddOutlinedLabel(title, Texts::Get("title.loginBonus.title"), PanelTitleFontSize);
    Engine::SceneObject& message = UiKit::AddRect(panel, "Message", TopCentre, MessagePosition, MessageSize);
    UiKit::AddLabel(message, Texts::Get("title.loginBonus.message"), MessageFontSize).SetColor(UiKit::InkColor);
    return panel;
}

Engine::RectTransform& BuildElementRoot(Engine::SceneObject& panel) {
    // Left empty here: the popup gets this rectangle as elementRoot together with the cell
    // template. The grid sets the place and size of whatever is put under it, so cells need no
    // position of their own.
    Engine::SceneObject& elements = UiKit::AddRect(panel, "Elements", TopCentre, ElementsPosition, ElementsSize);
    auto& grid = elements.AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize(CellSize);
    grid.SetSpacing(ElementSpacing);
    grid.SetColumnCount(ElementColumns);
    grid.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    return *elements.GetComponent<Engine::RectTransform>();
}

// Over everything, dimming the screen and catching every press behind it
// while it is open.
// A caption, then the thumbnails in a row; hidden until a day unlocks skins.
void BuildUnlockedSkinRow(Engine::SceneObject& panel, LoginBonus::LoginBonusPopup& popup) {
    Engine::SceneObject& row = UiKit::AddRect(panel, "UnlockedSkins", TopCentre, UnlockedRowPosition, UnlockedRowSize);
    // The caption is anchored to the row's left edge and the thumbnails to its right edge, both at
    // half height, so the two share the row without either knowing the other's position.
    Engine::SceneObject& caption = UiKit::AddRect(row, "Caption", {0, 0.5f}, {0, 0}, {UnlockedCaptionWidth, UnlockedRowSize.y});
    AddOutlinedLabel(caption, Texts::Get(UnlockedCaptionTextKey), UnlockedCaptionFontSize).SetColor(CaptionYellow);
    const float thumbnailsWidth = UnlockedRowSize.x - UnlockedCaptionWidth;
    Engine::SceneObject& thumbnails =
        UiKit::AddRect(row, "Thumbnails", {1, 0.5f}, {0, 0}, {thumbnailsWidth, UnlockedRowSize.y});
    auto& layout = thumbnails.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(UnlockedThumbnailSpacing);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < UnlockedThumbnailCount; ++i) {
        Engine::SceneObject& cell = UiKit::AddRect(thumbnails, "Skin" + std::to_string(i), {0, 0.5f}, {0, 0},
                                                   UnlockedThumbnailSize);
        UiKit::AddImage(cell, "UI/cell_frame").SetRaycastTarget(false);
        // The picture is a child stretched over the framed cell, so it is drawn on top of the
        // frame, and it is the picture, not the frame, that the popup gets. The plain white sprite
        // only fills the place until another is set. Keeping the aspect lets a sprite that is not
        // square fit inside the cell without being distorted.
        Engine::Image& picture = UiKit::AddImage(UiKit::AddStretched(cell, "Thumbnail"), "UI/white");
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        // The list follows the order of creation, which is also the order from left to right:
        // index 0 is the thumbnail next to the caption.
        popup.unlockedSkinImages.emplace_back(&picture);
    }
    popup.unlockedSkinRow = &row;
}

void BuildLoginBonusPopup(Engine::Scene& scene, Title::TitleManager& manager) {
    Engine::SceneObject& canvas = UiKit::AddCanvas(scene, "LoginBonusCanvas", LoginBonusSortingOrder);
    Engine::SceneObject& root = UiKit::AddStretched(canvas, "LoginBonusPopup");
    root.AddComponent<Engine::Image>().SetColor(DimmerColor);
    // The group sits on the root, above both the dimmer and the panel, so one alpha value fades
    // the two together.
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject& panel = BuildPanel(root);
    Engine::RectTransform& elementRoot = BuildElementRoot(panel);
    Engine::Button& close =
        ButtonFactory::CreateLabelButton(panel, "btnClose", "UI/button_green", Texts::Get("common.ok"), BottomCentre,
                                         ClosePosition);

    // The fields are filled only after AddComponent has returned, so the popup must not read them
    // while it is being attached. The row of unlocked skins comes after this line because its
    // builder writes straight into the popup.
    auto& popup = root.AddComponent<LoginBonus::LoginBonusPopup>();
    BuildUnlockedSkinRow(panel, popup);
    // The template's cells are sized with the same CellSize as the grid that elementRoot carries,
    // so the two have to be changed together.
    popup.loginBonusElement = LoginBonusElement();
    popup.elementRoot = &elementRoot;
    popup.canvasGroup = &group;
    popup.btnClose = &close;
    manager.loginBonusPopup = &popup;
}

}  // namespace

Engine::Template LoginBonusElement() {
    return {
        "LoginBonusElement", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::RectTransform>().SetSizeDelta(CellSize);
            auto& element = root.AddComponent<LoginBonus::Element>();
            element.imgBackground = &UiKit::AddImage(root, "UI/day_cell");
            element.bgFlashColor = CellFlashColor;

            Engine::SceneObject& day = UiKit::AddRect(root, "Day", TopCentre, {0, 0}, {CellSize.x, CellHeaderHeight});
            element.dayLabel = &AddOutlinedLabel(day, "", DayFontSize);
            Engine::SceneObject& coin = UiKit::AddRect(root, "Coin", Centre, CoinPosition, CoinSize);
            coin.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
            UiKit::AddImage(coin, "UI/coin").SetRaycastTarget(false);
            Engine::SceneObject& amount = UiKit::AddRect(root, "Amount", BottomCentre, AmountPosition, AmountSize);
            element.amountLabel = &AddOutlinedLabel(amount, "", AmountFontSize);

            // Made last, so that it lies over the coin and the amount. Its 140 units about -16
            // reach from 54 to -86, measured from the cell's centre; the coin's 84 about the same
            // point reach from 26 to -58 and are covered whole. The header ends at 125 - 60 = 65,
            // so the day stays readable above the check.
            Engine::SceneObject& check = UiKit::AddRect(root, "Check", Centre, CheckPosition, CheckSize);
            check.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
            Engine::Image& checkImage = UiKit::AddImage(check, "UI/check");
            checkImage.SetAlpha(0);  // it fades in when the day is taken
            checkImage.SetRaycastTarget(false);
            element.imgCheckIcon = &checkImage;
        }};
}

void Build(Engine::Scene& scene) {
    BuildTitleCanvas(scene);
    // The manager has to exist before the popup is built, because the popup's builder stores the
    // popup in it. The popup has a canvas with a sorting order of its own, so being made last is
    // not what puts it on top.
    auto& manager = scene.CreateObject("TitleManager").AddComponent<Title::TitleManager>();
    BuildLoginBonusPopup(scene, manager);
}

}  // namespace TitleScene
