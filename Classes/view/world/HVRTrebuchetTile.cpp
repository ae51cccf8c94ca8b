/*
 * Adapts the throne's ring to a trebuchet by overriding its text, owner flag, peace buttons and
 * own-side test, using the trebuchet fields of the tile record.
 */
#include "view/world/HVRTrebuchetTile.h"

#include "scene/world/HVRWorldController.h"

HVRTrebuchetTile* HVRTrebuchetTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRTrebuchetTile(info);
    return engine::autoreleasedOrNull(ring, ring->init());
}

// The alliance id wins over the owner's uid; with neither, the text is empty.
std::string HVRTrebuchetTile::getShowText() {
    return !m_info.trebuchetAllianceId.empty() ? m_info.trebuchetAllianceId : m_info.trebuchetOwnerUid;
}

int HVRTrebuchetTile::getOwnerFlag() {
    return m_info.trebuchetOwnerUid.empty() && m_info.trebuchetAllianceId.empty() ? 0 : 1;
}

void HVRTrebuchetTile::setPeaceTimeButtons() {
    beginButtons(1);
    setButton(1, "110076", TileInformation, &HVRThroneTile::onInfoClick);
}

bool HVRTrebuchetTile::isSelfBuild() { return HVRWorldController::getInstance()->isSelfTrebuchet(m_info); }
