/*
 * Writes the Markdown catalogue of the game's art and sound, one section after another into a
 * single stream. Sizes, id ranges and names in the tables come from the painters' constants and
 * theme tables, while the prose around them and the whole audio section are fixed text.
 * AssetList::Write opens the file and calls the sections in the order in which they appear in the
 * document; each section ends with a blank line or the end of its table, so the next heading
 * starts cleanly.
 */
#include "AssetList.h"

#include <fstream>
#include <stdexcept>

#include "BackgroundPainter.h"
#include "PrizePainter.h"
#include "PrizeTheme.h"
#include "RingPainter.h"
#include "StallTheme.h"
#include "ThumbnailPainter.h"
#include "UiSprites.h"

namespace Art {

namespace {

// Comes first because it carries the document's title. The scale given here, 100 pixels to a world
// unit, is the one the world positions in the later sections are worked out with.
void Conventions(std::ostream& out) {
    out << "# Game art and sound\n\n"
           "Every file below is made by `tools/artgen` (images, cairo) and `tools/sfxgen` (clips), "
           "deterministically: `tools/make-assets.sh [build-dir]` rebuilds both tools and rewrites `assets/` "
           "and `docs/art/` byte for byte. `docs/art/contact-sheet.png` shows the whole catalogue.\n\n"
           "- Images are PNG, RGBA with straight alpha.\n"
           "- World sprites are drawn at 100 pixels per world unit with the pivot at the centre.\n"
           "- UI sprites are sized in pixels of the 1080 x 1920 reference canvas.\n"
           "- Outlines are the ink colour #2a1f3d, 4-8 px at reference size.\n\n";
}

void RingSection(std::ostream& out) {
    // The ellipse constants are radii, so they are doubled to give the widths and heights a reader
    // can measure in the picture.
    out << "## Rings (skins " << RingPainter::FirstId << "-" << RingPainter::LastId << ")\n\n"
        << "`Ring/<id>_front.png` is the FRONT half (near arc, the lower half of the picture, drawn in front of a prize), `Ring/<id>_back.png` the "
           "BACK half (far arc, the upper half of the picture, drawn behind it). Both are " << RingPainter::Width << " x " << RingPainter::Height
        << " px and line up when drawn at one place: the ring's centre is the canvas centre, its outer ellipse "
        << 2 * RingBand::OuterRx << " x " << 2 * RingBand::OuterRy << " px, its inner ellipse " << 2 * RingBand::InnerRx
        << " x " << 2 * RingBand::InnerRy << " px. The back half lies wholly above the centre line, the front half "
           "wholly below it.\n\n| id | look |\n| --- | --- |\n";
    // Both ends of the id range are included, here and in the tables of the other skins.
    for (int id = RingPainter::FirstId; id <= RingPainter::LastId; ++id)
        out << "| " << id << " | " << RingPainter::Style(id).name << (id == 1 ? " (default)" : "") << " |\n";
    // The blank line ends the Markdown table; without it the next heading would follow straight on
    // the last row.
    out << "\n";
}

// World y is counted upwards from the canvas centre at y 1200, 100 px to a unit: the reference
// screen's top edge at y 240 lies at (1200 - 240) / 100 = 9.6 and its bottom edge at y 2160 at
// -9.6. Plank heights come from the function DrawLane also uses, so the text follows a change
// there. An example of the placing rule: the low plank is 110 px or 1.1 units tall, so with its
// top at -2.2 its centre goes to -2.75.
void BackgroundSection(std::ostream& out) {
    out << "## Backgrounds and lanes (skins " << BackgroundPainter::FirstId << "-" << BackgroundPainter::LastId
        << ")\n\n"
        << "`Background/<id>.png` is " << BackgroundPainter::Width << " x " << BackgroundPainter::Height
        << " px (14.4 x 24 units), a fairground stall seen from the front, drawn centred on the camera. The "
           "reference screen shows its region x 180-1260, y 240-2160; taller or wider screens see more. The awning "
           "ends at y " << StallLayout::AwningBottom << " (world y " << (1200 - StallLayout::AwningBottom) / 100
        << "), the counter starts at y " << StallLayout::CounterTop << " (world y "
        << (1200 - StallLayout::CounterTop) / 100
        << "); between them, inside the posts, the scenery is kept calm for the shelves. "
           "`Background/<id>_front.png` is the same picture's posts and tied-back curtains alone, on transparency "
           "and pixel for pixel as the whole picture shows them: the game draws it over the prizes, so that a prize "
           "at a shelf's end passes behind the posts.\n\n"
           "`Lane/<id>_low.png`, `_middle.png`, `_high.png` are shelf planks " << BackgroundPainter::LaneWidth
        << " px wide and " << BackgroundPainter::LanePixelHeight(LaneHeight::Low) << ", "
        << BackgroundPainter::LanePixelHeight(LaneHeight::Middle) << " and "
        << BackgroundPainter::LanePixelHeight(LaneHeight::High)
        << " px tall: low is the front lane (lane 0), high the back lane (lane 2, a little darker). A prize stands "
           "on the plank's top edge, so a lane sprite's centre goes half its height below the lane's top. The "
           "previews place the tops at world y 2.2 (high), 0 (middle) and -2.2 (low).\n\n"
           "| id | scene |\n| --- | --- |\n";
    for (int id = BackgroundPainter::FirstId; id <= BackgroundPainter::LastId; ++id)
        out << "| " << id << " | " << ThemeOf(id).name << (id == 1001 ? " (default)" : "") << " |\n";
    out << "\n";
}

// The formula for N is prose, while the table below asks PrizePainter::NormalCount, so a change to
// the count needs the sentence edited too. By the formula id 2001 has 5 normal prizes, 2004 has 8
// and 2005 has 5 again. The 0.9 units are fixed text as well and fit a canvas 180 px tall, whose
// centre lies 90 px above its bottom edge.
void PrizeSection(std::ostream& out) {
    out << "## Prizes (skins " << PrizePainter::FirstId << "-" << PrizePainter::LastId << ")\n\n"
        << "Every prize image is " << PrizePainter::Width << " x " << PrizePainter::Height
        << " px, standing on the canvas's bottom edge, horizontally centred, about 140 px wide: its sprite centre "
           "goes 0.9 units above the lane's top. Normal prizes `Prize/<id>_<n>.png` for n = 0 .. N-1, N = 5 + "
           "((id - 2001) % 4), are ordered by value (n = 0 the cheapest, the last one glows). `Prize/<id>_bonus.png` "
           "is the most precious prize in gold with light rays and a star badge. `Prize/<id>_fake.png` copies "
           "prize 0 but for its tell: cross-eyed for the skins with faces, a small crack for the others.\n\n"
           "| id | theme | normal prizes | fake's tell |\n| --- | --- | --- | --- |\n";
    for (int id = PrizePainter::FirstId; id <= PrizePainter::LastId; ++id) {
        const PrizeTheme& theme = PrizeThemeOf(id);
        // A tell other than CrossEyes is listed as a crack, so a third kind of tell would need a
        // case of its own here.
        out << "| " << id << " | " << theme.name << (id == 2001 ? " (default)" : "") << " | "
            << PrizePainter::NormalCount(id) << " | " << (theme.tell == FakeTell::CrossEyes ? "cross-eyed" : "crack")
            << " |\n";
    }
    // The thumbnails share this function; the leading newline closes the prize table before their
    // heading. The number of skins is written out and has to be kept in step with the id ranges by
    // hand.
    out << "\n## Thumbnails\n\n`Thumbnail/<skinId>.png`, " << ThumbnailPainter::Size << " x " << ThumbnailPainter::Size
        << " px, for all 58 skins: rings show the whole ring, backgrounds a miniature of the stall with its shelves, "
           "prize skins a group of three of their prizes. They sit on `UI/cell_frame` in the skin list.\n\n";
}

void UiSection(std::ostream& out) {
    out << "## UI sprites (`UI/<name>.png`)\n\n| name | size | use |\n| --- | --- | --- |\n";
    // Rows keep the order of the UiSprites list, and a sprite added there appears here without
    // further work.
    for (const UiSprite& sprite : UiSprites())
        out << "| `" << sprite.name << "` | " << sprite.width << " x " << sprite.height << " | " << sprite.use << " |\n";
    out << "\nIcons are white on transparent with a soft dark copy 4 px below them; they sit on `button_round`. "
           "`gauge_ring`, `white` and `arrow_*` are white so that they can be tinted. Text is drawn by the game at "
           "run time, except the title logo and the NEW badge.\n\n";
}

// Nothing here is computed, so a changed clip needs its row edited by hand. The waltz's figures
// hang together: 16 bars of 3 beats are 48 beats, and at 180 a minute each lasts a third of a
// second, 16 s in all.
void AudioSection(std::ostream& out) {
    out << "## Clips (`Audio/`)\n\nMono 16-bit PCM WAV at 22050 Hz, peaks at -1.5 dBFS.\n\n"
           "| file | content |\n| --- | --- |\n"
           "| `Se/button_default.wav` | 0.12 s soft pop, every button click |\n"
           "| `Se/ring_throw.wav` | 0.36 s whoosh, a thrown ring |\n"
           "| `Se/update_highscore.wav` | 1.6 s brass fanfare with glockenspiel, a new best score |\n"
           "| `Bgm/default.wav` | 16 s fairground waltz (180 bpm, 16 bars of 3/4 = 48 beats); notes that ring past "
           "the end are wrapped round to the start, so it loops without a seam |\n";
}

}  // namespace

// Creates the folders above the file if they are missing and replaces a file that is already
// there. A file that can't be opened throws, before a section is written.
void AssetList::Write(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    Conventions(out);
    RingSection(out);
    BackgroundSection(out);
    PrizeSection(out);
    UiSection(out);
    AudioSection(out);
}

}  // namespace Art
