#pragma once

#include <string>

#include "view/world/HVRWorldTileDialogs.h"

// The scout of a tile (an old-style tile dialog): so far it keeps the tile it is opened for; the
// detail, the cost and the send come with the scout.
class HVRScoutDlg : public HVROldBaseTile {
public:
    static constexpr const char* kLayout = "ScoutInfo";
    static HVRScoutDlg* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRScoutDlg"; }

private:
    explicit HVRScoutDlg(const HVRWorldCityInfo& info) : HVROldBaseTile(info) {}
};
