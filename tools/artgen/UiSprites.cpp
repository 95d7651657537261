/*
 * Holds the table that ties a sprite's name and pixel size to the function that paints it. WriteUi
 * in main.cpp walks the table, makes a canvas of the row's size, hands that size to the painter
 * and saves the result under the row's name. Adding a sprite therefore takes a painter declared in
 * the header and one row here. Names must stay unique, since a repeated one would overwrite the
 * earlier picture.
 */
#include "UiSprites.h"

namespace Art {

namespace {
// A table row holds a plain function pointer with no room for a kind, so the kind is baked in at
// compile time and every value yields a function of its own. ConfettiPiece<5> calls Confetti with
// 5, which gives 5 % 6, the white, and 5 % 3 = 2, the wavy ribbon.
template <int Kind>
void ConfettiPiece(cairo_t* cr, int w, int h) { Ui::Confetti(cr, w, h, Kind); }
}  // namespace

// Gives callers a reference to one shared, constant list, so they need not copy it and can keep it
// while the program runs.
const std::vector<UiSprite>& UiSprites() {
    using namespace Ui;
    // Built once, on the first call. A row reads name, width, height, use, painter. The same
    // painter may serve several sizes, as PopupFrame does at 900 x 1200 and 900 x 700, so it has
    // to work from the size it is given. Some painters keep fixed coordinates instead: Finger and
    // the logos ignore the height, so changing their rows means checking their numbers as well.
    // BannerCard and AdCard call TitleLogo and ButtonPlay with sizes written out by hand, which do
    // not follow a change to those rows.
    static const std::vector<UiSprite> sprites = {
        {"button_play", 560, 180, "title screen: the big start button (play triangle drawn in)", ButtonPlay},
        {"button_green", 480, 150, "generic button base: continue, get, unlock", ButtonGreen},
        {"button_blue", 480, 150, "generic button base: coin video, secondary actions", ButtonBlue},
        {"button_orange", 480, 150, "generic button base: coin purchase, present", ButtonOrange},
        {"button_gray", 480, 150, "generic button base: retire, disabled state", ButtonGray},
        {"button_round", 140, 140, "base of every round icon button (option menu, skin, share, review, close)", ButtonRound},
        {"icon_sound_on", 96, 96, "sound switch, on", IconSoundOn},
        {"icon_sound_off", 96, 96, "sound switch, off", IconSoundOff},
        {"icon_vibration_on", 96, 96, "vibration switch, on", IconVibrationOn},
        {"icon_vibration_off", 96, 96, "vibration switch, off", IconVibrationOff},
        {"icon_menu", 96, 96, "option menu button", IconMenu},
        {"icon_home", 96, 96, "home button of the option menu / tutorial exit", IconHome},
        {"icon_share", 96, 96, "share button", IconShare},
        {"icon_review", 96, 96, "review button (star)", IconReview},
        {"icon_skin", 96, 96, "title screen: to the skin list (hanger)", IconSkin},
        {"icon_video", 96, 96, "rewarded video marks on continue / coin video / video unlock", IconVideo},
        {"icon_close", 96, 96, "popup close buttons", IconClose},
        {"icon_back", 96, 96, "skin screen: back to the title", IconBack},
        {"icon_lock", 96, 96, "skin list: locked skin mark", IconLock},
        {"coin", 80, 80, "coin icon: coin display, prices, login bonus amounts", Coin},
        {"coin_panel", 360, 100, "pill behind the coin count (coin icon sits at its left end)", CoinPanel},
        {"life", 90, 60, "generic life icon (the game may draw lives with the ring skin halves instead)", Life},
        {"present", 200, 200, "title screen: timed present button", Present},
        {"new_mark", 110, 60, "NEW badge: new skins waiting, new cells in the skin list", NewMark},
        {"check", 120, 120, "login bonus: granted day; skin list: equipped skin", Check},
        {"finger", 160, 200, "tutorial: swiping finger, tip at the top centre", Finger},
        {"arrow_head", 160, 120, "tutorial arrow: head, pointing up; its base meets arrow_body's top", ArrowHead},
        {"arrow_body", 80, 100, "tutorial arrow: shaft, stretched vertically (no top or bottom edge)", ArrowBody},
        {"popup_frame", 900, 1200, "skin detail popup and login bonus popup panel", PopupFrame},
        {"popup_frame_small", 900, 700, "option menu and small confirmation panels", PopupFrame},
        {"day_cell", 240, 300, "login bonus: one day's cell", DayCell},
        {"day_cell_today", 240, 300, "login bonus: today's cell, highlighted", DayCellToday},
        {"result_window", 900, 1100, "main game: result window panel (score and best score labels on it)", ResultWindow},
        {"title_logo", 900, 360, "title screen logo", TitleLogo},
        {"title_logo_ja", 900, 360, "title screen logo for Japanese players", TitleLogoJapanese},
        {"tab", 300, 120, "skin list: ring / background / prize tab", Tab},
        {"tab_selected", 300, 120, "skin list: the selected tab", TabSelected},
        {"cell_frame", 220, 220, "skin list: cell behind a thumbnail", CellFrame},
        {"cell_selected", 220, 220, "skin list: frame over the equipped skin's cell", CellSelected},
        {"cover", 200, 200, "translucent dark cover over a locked cell or a purchase button", Cover},
        {"gauge_ring", 360, 360, "result window: radial countdown gauge (white, tinted and filled)", GaugeRing},
        {"white", 16, 16, "plain white quad: fade cover, dimmers, flashes (tinted)", White},
        {"confetti_0", 24, 16, "best-score confetti piece", ConfettiPiece<0>},
        {"confetti_1", 24, 16, "best-score confetti piece", ConfettiPiece<1>},
        {"confetti_2", 24, 16, "best-score confetti piece", ConfettiPiece<2>},
        {"confetti_3", 24, 16, "best-score confetti piece", ConfettiPiece<3>},
        {"confetti_4", 24, 16, "best-score confetti piece", ConfettiPiece<4>},
        {"confetti_5", 24, 16, "best-score confetti piece", ConfettiPiece<5>},
        {"score_panel", 600, 160, "main game: panel behind the score", ScorePanel},
        {"banner_card", 1080, 160, "house-ad banner at the bottom of the screen", BannerCard},
        {"ad_card", 900, 1400, "house-ad interstitial / rewarded video card", AdCard},
    };
    return sprites;
}

}  // namespace Art
