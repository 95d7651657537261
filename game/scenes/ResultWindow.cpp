/*
 * Builds the end-of-play window as a tree of UI objects and hands the parts that change at run
 * time to the MainGame::Result component on the root. Build makes the panel first, since the
 * helpers hang their objects under it, and each helper returns the component or object that the
 * caller stores in Result or builds on. The countdown and the coin video button share one place on
 * the panel, the continue and retire buttons another, so Result has to swap the two sets. Nothing
 * here reacts to a press or fills in a score; that is left to the components added.
 */
#include "game/scenes/ResultWindow.h"

#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/UiKit.h"
#include "game/text/Texts.h"
#include "game/util/CircleCountdownTimer.h"
#include "game/util/RepeatScalingButtonAnimator.h"
#include "game/util/sns/ShareButton.h"

namespace ResultWindow {
namespace {

using Engine::Vector2;

using namespace UiKit::Anchors;

// The play's score widens this by half to suit its much larger digits; the other outlined texts
// keep it.
constexpr float OutlineWidth = 6;
// Shared by the play's score, the earned coins and the reward label; only the best score has a
// colour of its own.
constexpr Engine::Color ScoreColor = Engine::Color::FromRGBA8(0xff, 0xd2, 0x3f);
constexpr Engine::Color BestColor = Engine::Color::FromRGBA8(0x3f, 0xa9, 0xf5);
constexpr Engine::Color GaugeColor = Engine::Color::FromRGBA8(0x5c, 0xc8, 0x5a);

// The outline can be set again on the returned label, as AddPlayScore does for a thicker one.
Engine::Label& AddOutlinedLabel(Engine::SceneObject& object, const std::string& text, float fontSize) {
    Engine::Label& label = UiKit::AddLabel(object, text, fontSize);
    label.SetOutline(OutlineWidth, UiKit::InkColor);
    return label;
}

// Anchored to the parent's centre, so a position of {0, 0} is the middle of the parent and
// positive y goes up.
Engine::SceneObject& AddCentred(Engine::SceneObject& parent, const std::string& name, Vector2 position,
                                Vector2 size) {
    return UiKit::AddRect(parent, name, Centre, position, size);
}

// A wide button with the video mark before its label: it plays a rewarded video.
void AddVideoMark(Engine::Button& button) {
    // The button must already have its final size and a child named "Label", because the width is
    // read here and the label is looked up by name below.
    Engine::SceneObject& object = button.Object();
    const Vector2 size = object.GetComponent<Engine::RectTransform>()->SizeDelta();
    // The inset counts from the left edge but the anchor is the centre, so half the width is taken
    // off: on a button 480 wide the icon's centre lands at 72 - 240 = -168.
    Engine::SceneObject& icon =
        AddCentred(object, "Icon", {ButtonIconInset - size.x / 2, 0}, ButtonIconSize);
    UiKit::AddImage(icon, "UI/icon_video").SetRaycastTarget(false);
    // The room ends at the icon's right edge, 72 + 76 / 2 = 110 units from the button's left edge.
    ButtonFactory::MakeRoomForMark(button, ButtonIconInset + ButtonIconSize.x / 2);
    // Sets one size for the captions of the video buttons, whether the label came from the factory
    // or from AddContinueButton.
    object.Find("Label")->GetComponent<Engine::Label>()->SetFontSize(ButtonFontSize);
}

// The factory makes the button and its label first; the mark then needs both the button's size and
// that label.
Engine::Button& AddVideoButton(Engine::SceneObject& parent, const std::string& name, const std::string& basePath,
                               const std::string& text, Vector2 position) {
    Engine::Button& button = ButtonFactory::CreateLabelButton(parent, name, basePath, text, Centre, position);
    AddVideoMark(button);
    return button;
}

// The continue button breathes instead of taking the factory's plain press
// feedback: one animator per button, or both would scale it.
void AddContinueButton(Engine::SceneObject& panel, MainGame::Result& result) {
    // Put together by hand rather than with CreateLabelButton, which is how the breathing animator
    // ends up as the only one on the object.
    Engine::SceneObject& object = AddCentred(panel, "btnContinue", LowerButtonPosition, WideButtonSize);
    UiKit::AddImage(object, "UI/button_green");
    Engine::Button& button = object.AddComponent<Engine::Button>();
    ButtonFactory::WithClickSound(button);
    // The name "Label" matters: AddVideoMark finds the caption by it, so this line has to stay
    // ahead of that call.
    AddOutlinedLabel(UiKit::AddStretched(object, "Label"), Texts::Get("result.continue"), ButtonFontSize);
    AddVideoMark(button);
    auto& breath = object.AddComponent<Util::RepeatScalingButtonAnimator>();
    breath.time = BreathTime;
    breath.scale = BreathScale;
    breath.ease = Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // eases in and out of every breath
    result.btnContinue = &button;
    result.btnRepeatAnimation = &breath;
}

// The gauge and its number stay hidden until a countdown begins.
Util::CircleCountdownTimer& AddCountdown(Engine::SceneObject& panel) {
    // Sits on UpperButtonPosition, the place the coin video button and the reward label use in the
    // retire choice.
    Engine::SceneObject& object = AddCentred(panel, "Countdown", CountdownPosition, CountdownSize);
    Engine::Image& gauge = UiKit::AddImage(object, "UI/gauge_ring");
    // A filled image can be drawn in part, which lets the ring show how much of the countdown is
    // left.
    gauge.SetType(Engine::ImageType::Filled);
    gauge.SetColor(GaugeColor);
    gauge.SetRaycastTarget(false);
    gauge.SetEnabled(false);
    Engine::SceneObject& number = UiKit::AddStretched(object, "TimeLabel");
    // The number is a child stretched over the gauge, so it stays in the middle of the ring if
    // CountdownSize changes.
    Engine::Label& label = AddOutlinedLabel(number, "", CountdownFontSize);
    label.SetEnabled(false);
    // The timer is given only the label by reference; the gauge is the Image on the timer's own
    // object, so the two must stay together.
    auto& timer = object.AddComponent<Util::CircleCountdownTimer>();
    timer.timeLabel = &label;
    timer.setCount = CountdownSeconds;
    timer.setInterval = CountdownInterval;
    return timer;
}

// The Score component goes on the same object as the label it writes to. AddEarnedCoin relies on
// this when it takes the Score's object to move and resize the number.
Score& AddScoreComponent(Engine::SceneObject& number, Engine::Label& label) {
    auto& score = number.AddComponent<Score>();
    score.textMesh = &label;
    return score;
}

Score& AddPlayScore(Engine::SceneObject& panel) {
    // The caption's box is 1.4 times its font size high, 52 * 1.4 = 72.8 units, to leave room
    // above and below the letters.
    Engine::SceneObject& caption = AddCentred(panel, "Caption", CaptionPosition, {ScoreSize.x, CaptionFontSize * 1.4f});
    UiKit::AddLabel(caption, Texts::Get(CaptionTextKey), CaptionFontSize).SetColor(UiKit::InkColor);
    Engine::SceneObject& number = AddCentred(panel, "PlayScoreLabel", ScorePosition, ScoreSize);
    Engine::Label& label = AddOutlinedLabel(number, "0", ScoreFontSize);
    label.SetColor(ScoreColor);
    // Replaces the outline AddOutlinedLabel has just set: 6 * 1.5 = 9 units.
    label.SetOutline(OutlineWidth * 1.5f, UiKit::InkColor);
    return AddScoreComponent(number, label);
}

// A caption over a number, in a box of StatSize.
Engine::SceneObject& AddStat(Engine::SceneObject& panel, const std::string& name, const std::string& caption,
                             Vector2 position) {
    Engine::SceneObject& stat = AddCentred(panel, name, position, StatSize);
    // The caption hangs from the top edge of the stat box and takes 40 * 1.3 = 52 of its 130
    // units.
    Engine::SceneObject& captionObject =
        UiKit::AddRect(stat, "Caption", TopCentre, {0, 0}, {StatSize.x, StatCaptionFontSize * 1.3f});
    UiKit::AddLabel(captionObject, caption, StatCaptionFontSize).SetColor(UiKit::InkColor);
    return stat;
}

// The number fills the box below the caption.
Score& AddStatNumber(Engine::SceneObject& stat, const std::string& name, Engine::Color color) {
    // What the caption leaves over: 130 - 52 = 78 units, measured up from the bottom edge. The
    // factor 1.3 has to match the one in AddStat, or the two boxes overlap or part.
    const float height = StatSize.y - StatCaptionFontSize * 1.3f;
    Engine::SceneObject& number = UiKit::AddRect(stat, name, BottomCentre, {0, 0}, {StatSize.x, height});
    Engine::Label& label = AddOutlinedLabel(number, "0", StatFontSize);
    label.SetColor(color);
    return AddScoreComponent(number, label);
}

// The stat box is made first and passed straight on as the parent of its number.
Score& AddBestScore(Engine::SceneObject& panel) {
    return AddStatNumber(AddStat(panel, "Best", Texts::Get(BestCaptionTextKey), BestPosition), "BestScoreLabel", BestColor);
}

// The coin before the number, as the coin display shows it: the number starts
// right of the box's middle and the coin stands before it.
Score& AddEarnedCoin(Engine::SceneObject& panel) {
    // Starts as an ordinary stat number across the whole box, then is narrowed to make way for the
    // coin.
    Score& coins = AddStatNumber(AddStat(panel, "Coins", Texts::Get(CoinCaptionTextKey), CoinPosition), "EarnedCoinLabel", ScoreColor);
    auto* rect = coins.Object().GetComponent<Engine::RectTransform>();
    // From the number's start to the box's right edge: 370 / 2 - (-20) = 205 units.
    const float width = StatSize.x / 2 - StatCoinNumberStart;
    // The x position is that of the rect's middle, so half the width is added: -20 + 102.5 = 82.5.
    // The number then runs from -20 to 185, the right edge of the box.
    rect->SetAnchoredPosition({StatCoinNumberStart + width / 2, 0});
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    // Left aligned, the digits grow away from the coin, and the gap between them stays the same
    // for any amount.
    coins.textMesh->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // A child of the number, hung from the middle of its left edge: it starts at -64 - 8 = -72 and
    // ends 8 units short of the digits. Moving the number takes the coin along.
    Engine::SceneObject& icon =
        UiKit::AddRect(coins.Object(), "Coin", {0, 0.5f}, {-StatCoinIconSize.x - StatCoinIconGap, 0}, StatCoinIconSize);
    UiKit::AddImage(icon, "UI/coin").SetRaycastTarget(false);
    return coins;
}

// The names "Title" and "btnShare" form the path Build uses to find the share button again, so a
// change here must be made there too.
Engine::SceneObject& AddPanel(Engine::SceneObject& root) {
    Engine::SceneObject& panel = AddCentred(root, "Panel", PanelPosition, PanelSize);
    UiKit::AddImage(panel, "UI/result_window");
    Engine::SceneObject& title = UiKit::AddRect(panel, "Title", TopCentre, {0, 0}, {PanelSize.x, PanelHeaderHeight});
    AddOutlinedLabel(title, Texts::Get(TitleTextKey), TitleFontSize);
    Util::Sns::ShareButton::AddTo(
        ButtonFactory::CreateIconButton(title, "btnShare", "UI/icon_share", MiddleRight, SharePosition));
    return panel;
}

// Transparent and letting presses through until the retire choice is shown.
Engine::CanvasGroup& AddRetireChoice(Engine::SceneObject& panel, MainGame::Result& result) {
    // The group covers the whole panel, so its two buttons can use the same panel positions as the
    // countdown and the continue button, and one group governs both buttons and the reward label.
    Engine::SceneObject& choice = UiKit::AddStretched(panel, "RetireChoice");
    auto& group = choice.AddComponent<Engine::CanvasGroup>();
    result.btnReward = &AddVideoButton(choice, "btnReward", "UI/button_blue", Texts::Get("result.getCoins"),
                                        UpperButtonPosition);
    // Centred on the same point as btnReward, so the amount appears where the button was pressed.
    Engine::SceneObject& reward = AddCentred(choice, "RewardLabel", UpperButtonPosition, {ScoreSize.x, 150});
    Engine::Label& rewardLabel = AddOutlinedLabel(reward, "", RewardLabelFontSize);
    rewardLabel.SetColor(ScoreColor);
    result.rewardLabel = &rewardLabel;
    // Takes the continue button's place at LowerButtonPosition, so the two are not meant to show
    // together.
    result.btnRetire =
        &ButtonFactory::CreateLabelButton(choice, "btnRetire", "UI/button_gray", Texts::Get("result.retire"), Centre,
                                                       LowerButtonPosition);
    return group;
}

}  // namespace

// The references stored in Result point at components inside `root`, so they belong to the object
// tree and not to Result.
MainGame::Result& Build(Engine::SceneObject& root) {
    root.AddComponent<Engine::RectTransform>().SetStretch();
    root.AddComponent<Engine::Image>().SetColor(DimmerColor);  // catches every press behind the window
    auto& windowGroup = root.AddComponent<Engine::CanvasGroup>();
    auto& result = root.AddComponent<MainGame::Result>();
    result.resultWindowGroup = &windowGroup;

    Engine::SceneObject& panel = AddPanel(root);
    result.playScore = &AddPlayScore(panel);
    // Has to follow the line that sets playScore, or the share button would be handed a reference
    // not yet filled in.
    panel.Find("Title/btnShare")->GetComponent<Util::Sns::ShareButton>()->score = result.playScore;  // the text names it
    result.score = &AddBestScore(panel);
    result.earnedCoin = &AddEarnedCoin(panel);
    result.timer = &AddCountdown(panel);
    AddContinueButton(panel, result);
    result.retireButtonGroup = &AddRetireChoice(panel, result);
    return result;
}

}  // namespace ResultWindow
