/*
 * Holds the constant rows that set the hammers and the anvil parts apart; the ladder classes pick
 * theirs by position, so reordering kHammers gives cards another hammer's values.
 */
#include "game/forge/ForgeTables.h"

namespace game::forge {

// Picture indices start at 1 because 0 stands for no hammer.
const std::array<HammerRow, 8> kHammers = {{
    {"Stone Hammer", 6, 1, true, 1},
    {"Copper Hammer", 7, 2, false, 5},
    {"Iron Hammer", 8, 3, false, 20},
    {"Gold Hammer", 65, 4, false, 20},
    {"Holy Hammer", 66, 5, false, 40},
    {"Dark Hammer", 67, 6, false, 40},
    {"Diamond Hammer", 68, 7, false, 50},
    {"Omega Hammer", 69, 8, false, 50},
}};

const AnvilPartRow kWaist{"WAIST", "Sprites/AnvilSprites1", "Waist", 5, 1, 100, 1.f};
const AnvilPartRow kBase{"BASE", "Sprites/AnvilSprites2", "Base", 64, 4, 10, 20000.f};
const AnvilPartRow kHorn{"HORN", "Sprites/AnvilSprites3", "Horn", 70, 4, 10, 30000.f};
const AnvilPartRow kHeel{"HEEL", "Sprites/AnvilSprites4", "Heel", 73, 4, 10, 50000.f};

}  // namespace game::forge
