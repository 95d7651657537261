#pragma once
#include <cairo.h>

#include <string>
#include <vector>

namespace Art {

// One canvas sprite of the game's screens, sized for the 1080 x 1920
// reference canvas.
struct UiSprite {
    std::string name;
    int width, height;
    std::string use;  // where the screens show it, for the asset list
    void (*draw)(cairo_t* cr, int width, int height);
};

const std::vector<UiSprite>& UiSprites();

// The painters behind the table, grouped by kind.
namespace Ui {
// Buttons and panels.
void ButtonPlay(cairo_t*, int, int);
void ButtonGreen(cairo_t*, int, int);
void ButtonBlue(cairo_t*, int, int);
void ButtonOrange(cairo_t*, int, int);
void ButtonGray(cairo_t*, int, int);
void ButtonRound(cairo_t*, int, int);
void PopupFrame(cairo_t*, int, int);
void ResultWindow(cairo_t*, int, int);
void DayCell(cairo_t*, int, int);
void DayCellToday(cairo_t*, int, int);
void Tab(cairo_t*, int, int);
void TabSelected(cairo_t*, int, int);
void CellFrame(cairo_t*, int, int);
void CellSelected(cairo_t*, int, int);
void Cover(cairo_t*, int, int);
void GaugeRing(cairo_t*, int, int);
void White(cairo_t*, int, int);
void ScorePanel(cairo_t*, int, int);
void CoinPanel(cairo_t*, int, int);
// White icons for the round buttons.
void IconSoundOn(cairo_t*, int, int);
void IconSoundOff(cairo_t*, int, int);
void IconVibrationOn(cairo_t*, int, int);
void IconVibrationOff(cairo_t*, int, int);
void IconMenu(cairo_t*, int, int);
void IconHome(cairo_t*, int, int);
void IconShare(cairo_t*, int, int);
void IconReview(cairo_t*, int, int);
void IconSkin(cairo_t*, int, int);
void IconVideo(cairo_t*, int, int);
void IconClose(cairo_t*, int, int);
void IconBack(cairo_t*, int, int);
void IconLock(cairo_t*, int, int);
// Pictures and effects.
void Coin(cairo_t*, int, int);
void Life(cairo_t*, int, int);
void Present(cairo_t*, int, int);
void NewMark(cairo_t*, int, int);
void Check(cairo_t*, int, int);
void Finger(cairo_t*, int, int);
void ArrowHead(cairo_t*, int, int);
void ArrowBody(cairo_t*, int, int);
void Confetti(cairo_t*, int, int, int kind);
void TitleLogo(cairo_t*, int, int);
void TitleLogoJapanese(cairo_t*, int, int);
void BannerCard(cairo_t*, int, int);
void AdCard(cairo_t*, int, int);
}  // namespace Ui

}  // namespace Art
