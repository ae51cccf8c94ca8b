#pragma once

#include "view/dialog/HVRBaseDialog.h"

class HVRArmyInfo;

// The information and dismissal pop-up of one unit type of a training building; for now it keeps
// what it was opened with.
class HVRSoldierInfoDlg : public HVRBaseDialog {
public:
    // The unit record (held by the game data, not owned) and the building key.
    static HVRSoldierInfoDlg* create(HVRArmyInfo* unit, int buildingKey);

    HVRArmyInfo* getUnit() const { return m_unit; }
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVRSoldierInfoDlg"; }

protected:
    HVRSoldierInfoDlg() = default;

private:
    HVRArmyInfo* m_unit = nullptr;
    int m_buildingKey = 0;
};
