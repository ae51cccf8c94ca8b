#pragma once

#include "Engine.h"
#include "view/world/HVRResourceTileInfoDlg.h"

// One soldier type of a resource point march's grid (layout "TroopArmyCell"): the resource tile's
// troop row in the point's colours, its picture a little larger and lower.
class TerritoryResourceTroopInfo : public ResourceTroopInfo {
public:
    static constexpr float kIconSize = 110;
    static TerritoryResourceTroopInfo* create(engine::Dictionary* soldier);
    void refreshView() override;
    std::string getDescription() const override { return "TerritoryResourceTroopInfo"; }

private:
    TerritoryResourceTroopInfo() = default;
};
