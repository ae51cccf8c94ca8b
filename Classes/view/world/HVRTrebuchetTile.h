#pragma once

#include <string>

#include "view/world/HVRThroneTile.h"

// The ring over a trebuchet of the throne: the throne's ring with the trebuchet's owner and a
// peace set of the information button alone.
class HVRTrebuchetTile : public HVRThroneTile {
public:
    static HVRTrebuchetTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRTrebuchetTile"; }

    std::string getShowText() override;
    int getOwnerFlag() override;
    void setPeaceTimeButtons() override;
    bool isSelfBuild() override;

private:
    explicit HVRTrebuchetTile(const HVRWorldCityInfo& info) : HVRThroneTile(info) {}
};
