#pragma once

#include <string>

// The battle block of a world tile. Nothing of the world data fills it yet; it is copied with
// the tile.
struct HVRBattleTileInfo {
    int value = -1;
    std::string text1;
    std::string text2;
    std::string text3;
};
