#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSeam.h"

// What the tile records read of the world map's tile layers while the map exists (the world
// scene's map attaches itself while it lives). With no map attached a record reads no terrain.
// The world data's parse reads it on its thread under the world scene's lock.
class HVRWorldTerrainSeam : public HVRSeam<HVRWorldTerrainSeam> {
public:
    // The tile id of a layer ("ground", "tile") at a tile point; 0 when there is none.
    virtual int getTileGIDAt(const std::string& layer, const engine::Vec2& tile) = 0;
    // The properties of a tile id (a dictionary whose "terrain" is a list of terrain keys), or null.
    virtual engine::Ref* getPropertiesForGID(int gid) = 0;
    // A layer's property dictionary: terrain key to a dictionary of "name" and "type"; or null.
    virtual engine::Dictionary* getLayerProperties(const std::string& layer) = 0;

protected:
    ~HVRWorldTerrainSeam() = default;
};
