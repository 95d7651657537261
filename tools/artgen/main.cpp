/*
 * Generates the game's art as PNG files, then a contact sheet, a mock screen and an asset list in
 * the docs folder. Rings, backgrounds, prizes and interface sprites are painted on fresh canvases
 * and saved under names built from their id or table name. Thumbnails follow because some are made
 * from pictures already on disk, so the order of the steps in main matters. An exception from any
 * step ends the run with an error code, leaving the files written so far.
 */
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "AssetList.h"
#include "BackgroundPainter.h"
#include "Canvas.h"
#include "PrizePainter.h"
#include "ContactSheet.h"
#include "GameMock.h"
#include "RingPainter.h"
#include "ThumbnailPainter.h"
#include "UiSprites.h"

using namespace Art;
namespace fs = std::filesystem;

namespace {

// Both halves use the same full-size canvas, so laying them at one position joins them into a
// whole ring with room for something between.
void WriteRings(const fs::path& assets) {
    for (int id = RingPainter::FirstId; id <= RingPainter::LastId; ++id) {
        const std::string base = std::to_string(id);
        Canvas front(RingPainter::Width, RingPainter::Height), back(RingPainter::Width, RingPainter::Height);
        RingPainter::Draw(front.Context(), id, RingHalf::Front);
        RingPainter::Draw(back.Context(), id, RingHalf::Back);
        front.Save(assets / "Ring" / (base + "_front.png"));
        back.Save(assets / "Ring" / (base + "_back.png"));
    }
}

// An id gives a background, a separate front layer of the same size and one lane for each of the
// three heights, whose canvas height depends on the lane.
void WriteBackgrounds(const fs::path& assets) {
    const LaneHeight heights[] = {LaneHeight::Low, LaneHeight::Middle, LaneHeight::High};
    for (int id = BackgroundPainter::FirstId; id <= BackgroundPainter::LastId; ++id) {
        const std::string base = std::to_string(id);
        Canvas background(BackgroundPainter::Width, BackgroundPainter::Height);
        BackgroundPainter::Draw(background.Context(), id);
        background.Save(assets / "Background" / (base + ".png"));
        Canvas front(BackgroundPainter::Width, BackgroundPainter::Height);
        BackgroundPainter::DrawFront(front.Context(), id);
        front.Save(assets / "Background" / (base + "_front.png"));
        for (const LaneHeight height : heights) {
            Canvas lane(BackgroundPainter::LaneWidth, BackgroundPainter::LanePixelHeight(height));
            BackgroundPainter::DrawLane(lane.Context(), id, height);
            lane.Save(assets / "Lane" / (base + "_" + BackgroundPainter::LaneName(height) + ".png"));
        }
    }
}

void WritePrize(const fs::path& file, int id, PrizeKind kind, int index) {
    Canvas canvas(PrizePainter::Width, PrizePainter::Height);
    PrizePainter::Draw(canvas.Context(), id, kind, index);
    canvas.Save(file);
}

void WritePrizes(const fs::path& assets) {
    for (int id = PrizePainter::FirstId; id <= PrizePainter::LastId; ++id) {
        const fs::path folder = assets / "Prize";
        const std::string base = std::to_string(id) + "_";
        for (int n = 0; n < PrizePainter::NormalCount(id); ++n)
            WritePrize(folder / (base + std::to_string(n) + ".png"), id, PrizeKind::Normal, n);
        // Bonus and fake have a single picture per skin, so their index is just 0 and their names
        // carry a word in place of the number, as in 2001_bonus.png beside 2001_0.png.
        WritePrize(folder / (base + "bonus.png"), id, PrizeKind::Bonus, 0);
        WritePrize(folder / (base + "fake.png"), id, PrizeKind::Fake, 0);
    }
}

void WriteUi(const fs::path& assets) {
    for (const UiSprite& sprite : UiSprites()) {
        Canvas canvas(sprite.width, sprite.height);
        sprite.draw(canvas.Context(), sprite.width, sprite.height);
        canvas.Save(assets / "UI" / (sprite.name + ".png"));
    }
}

// Thumbnails come last: background and prize thumbnails read the written images.
void WriteThumbnails(const fs::path& assets) {
    // Both ends are included. All three groups share one folder and are named by id alone, so the
    // ranges must not overlap or later thumbnails would replace earlier ones.
    const int ranges[][2] = {{RingPainter::FirstId, RingPainter::LastId},
                             {BackgroundPainter::FirstId, BackgroundPainter::LastId},
                             {PrizePainter::FirstId, PrizePainter::LastId}};
    for (const auto& range : ranges)
        for (int id = range[0]; id <= range[1]; ++id) {
            Canvas canvas(ThumbnailPainter::Size, ThumbnailPainter::Size);
            ThumbnailPainter::Draw(canvas.Context(), assets, id);
            canvas.Save(assets / "Thumbnail" / (std::to_string(id) + ".png"));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <assets-dir> <docs-art-dir>\n");
        // A wrong call returns 2, which a build script can tell from the 1 of a failed run.
        return 2;
    }
    try {
        const fs::path assets = argv[1], docs = argv[2];
        WriteRings(assets);
        WriteBackgrounds(assets);
        WritePrizes(assets);
        WriteUi(assets);
        WriteThumbnails(assets);
        ContactSheet::Write(assets, docs / "contact-sheet.png");
        GameMock::Write(assets, docs / "mock-main-game.png");
        AssetList::Write(docs / "ASSETS.md");
        // Let go of cairo's and fontconfig's caches so a leak check sees only our own memory.
        cairo_debug_reset_static_data();
        // Comes after cairo's reset because cairo's cached fonts can still hold fontconfig
        // objects.
        FcFini();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
