#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The training view of the soldier buildings; its lists come with the training dialogs.
class HVRProduceSoldierDlgNew : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "QELProductionSoldierViewNew";

    static HVRProduceSoldierDlgNew* create(int buildingKey, int guideNum, bool showLight);
    int getBuildingKey() const { return m_buildingKey; }
    int getGuideNum() const { return m_guideNum; }
    bool getShowLight() const { return m_showLight; }
    std::string getDescription() const override { return "HVRProduceSoldierDlgNew"; }

private:
    HVRProduceSoldierDlgNew() = default;
    int m_buildingKey = 0;
    int m_guideNum = 0;
    bool m_showLight = false;
};
