#pragma once

#include "Engine.h"

// One lockable small tile of the city, from its database item.
class HVRTileInfo : public engine::Ref {
public:
    static HVRTileInfo* create(const engine::Dictionary* item);
    // A null item gives an empty tile.
    explicit HVRTileInfo(const engine::Dictionary* item);

    // Reads "position", "unlock" and "hide"; the state becomes 1 (locked) for unlock 0 and 2
    // (open) for unlock 1; other unlock values keep it.
    void SetInfoFromXml(const engine::Dictionary* item);

    int position = 0;  ///< "position"
    int unlock = 0;    ///< "unlock"
    int hide = 0;      ///< "hide"
    int state = 0;     ///< 0 new, 1 locked, 2 open
};
