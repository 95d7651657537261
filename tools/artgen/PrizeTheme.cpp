/*
 * Maps a prize skin id to its drawer and to the way its fake can be told. The table is built once
 * on first use, so the returned reference stays valid afterwards.
 */
#include "PrizeTheme.h"

#include <stdexcept>
#include <string>

#include "PrizePainter.h"

namespace Art {

const PrizeTheme& PrizeThemeOf(int prizeSkinId) {
    using namespace PrizeThemes;
    // The position is the id: 2001 is the first row and 2005 the fifth, bottles. Rows must keep
    // this order and cover the whole id range. CrossEyes rows leave the crack position at 0, as
    // PrizePainter reads it only for Crack.
    static const PrizeTheme themes[] = {
        {"toys", Toys, FakeTell::Crack, 70, 130},
        {"fruit", Fruit, FakeTell::Crack, 70, 120},
        {"animals", Animals, FakeTell::CrossEyes, 0, 0},
        {"gems", Gems, FakeTell::Crack, 74, 100},
        {"bottles", Bottles, FakeTell::Crack, 70, 130},
        {"sweets", Sweets, FakeTell::Crack, 76, 128},
        {"robots", Robots, FakeTell::CrossEyes, 0, 0},
        {"plush", Plush, FakeTell::CrossEyes, 0, 0},
        {"sea creatures", SeaCreatures, FakeTell::Crack, 36, 126},
        {"vegetables", Vegetables, FakeTell::Crack, 70, 125},
        {"instruments", Instruments, FakeTell::Crack, 66, 112},
        {"sports balls", SportsBalls, FakeTell::Crack, 70, 100},
        {"cakes", Cakes, FakeTell::Crack, 66, 140},
        {"potted plants", PottedPlants, FakeTell::Crack, 72, 150},
        {"space", Space, FakeTell::Crack, 70, 96},
        {"dinosaurs", Dinosaurs, FakeTell::CrossEyes, 0, 0},
        {"cups", Cups, FakeTell::Crack, 72, 130},
        {"hats", Hats, FakeTell::Crack, 70, 140},
        {"lamps", Lamps, FakeTell::Crack, 72, 140},
        {"mascots", Mascots, FakeTell::CrossEyes, 0, 0},
    };
    // Checked before indexing, since the array itself has no bounds check.
    if (prizeSkinId < PrizePainter::FirstId || prizeSkinId > PrizePainter::LastId)
        throw std::out_of_range("no prize skin " + std::to_string(prizeSkinId));
    return themes[prizeSkinId - PrizePainter::FirstId];
}

}  // namespace Art
