#include "view/world/HVRBaseTile.h"

#include <map>
#include <mutex>

#include "Ext/GUI/CCBLoadFile.h"

namespace {

// Living rings per tile index (a count: two rings may show one tile for a moment).
std::map<uint32_t, int>& living() {
    static std::map<uint32_t, int> rings;
    return rings;
}

}  // namespace

HVRBaseTile::HVRBaseTile(const HVRWorldCityInfo& info) : m_info(info) { ++living()[m_info.cityIndex]; }

HVRBaseTile::~HVRBaseTile() {
    auto it = living().find(m_info.cityIndex);
    if (it != living().end() && --it->second <= 0) living().erase(it);
}

std::set<uint32_t> HVRBaseTile::heldIndices() {
    std::set<uint32_t> held;
    for (const auto& ring : living()) held.insert(ring.first);
    return held;
}

bool HVRBaseTile::initTile() { return init() && CCBLoadFile(kLayout, this, this) != nullptr; }

void HVRBaseTile::closeImmediately() {
    ++m_closeCount;
    removeFromParent();
}

void HVRBaseTile::resetPos(const engine::Vec2& mapPoint) {
    const engine::Size& size = getContentSize();
    setPosition(engine::Vec2(mapPoint.x - size.width / 2, mapPoint.y - size.height / 2));
}

HVRBlankTile* HVRBlankTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRBlankTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRPlayerTile* HVRPlayerTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRPlayerTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRResourceTile* HVRResourceTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRResourceTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRMonsterTile* HVRMonsterTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRMonsterTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRTerritoryTile* HVRTerritoryTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRTerritoryTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRTerritoryResourceTile* HVRTerritoryResourceTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRTerritoryResourceTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRThroneTile* HVRThroneTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRThroneTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRThroneTileLittle* HVRThroneTileLittle::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRThroneTileLittle(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

HVRTrebuchetTile* HVRTrebuchetTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRTrebuchetTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}
