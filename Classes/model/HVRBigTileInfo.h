#pragma once

#include <string>

#include "Engine.h"

// One big tile of the city (a block of small tiles opened together), from its database item.
class HVRBigTileInfo : public engine::Ref {
public:
    static HVRBigTileInfo* create(const engine::Dictionary* item);
    // A null item gives an empty tile.
    explicit HVRBigTileInfo(const engine::Dictionary* item);

    // Reads every field; the state becomes 1 (locked) for unlock 0, 2 (open) for unlock 1 and 16
    // for unlock 2; other unlock values keep it.
    void SetInfoFromXml(const engine::Dictionary* item);

    int id = 0;             ///< "id"
    int unlock = 0;         ///< "unlock"
    int silver = 0;         ///< "silver": opening cost
    int wood = 0;           ///< "wood"
    int stone = 0;          ///< "stone"
    int food = 0;           ///< "food"
    int iron = 0;           ///< "iron"
    std::string position;   ///< "position": the small tiles it covers, ";"-separated
    int level = 0;          ///< "lv"
    int pos = 0;            ///< "pos"
    int exploreId = 0;      ///< "exploreid"
    int state = 0;          ///< 0 new, 1 locked, 2 open, 16 unlock 2
};
