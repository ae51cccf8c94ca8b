#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The unlock of a locked city area; its content comes with the city areas.
class HVROpenTileDlg : public HVRBaseDialog {
public:
    static HVROpenTileDlg* create(int areaId);
    int getAreaId() const { return m_areaId; }
    std::string getDescription() const override { return "HVROpenTileDlg"; }

private:
    HVROpenTileDlg() = default;
    int m_areaId = 0;
};
