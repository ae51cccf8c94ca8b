#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The trap and missile making view; its lists come with the training dialogs.
class HVRProduceSoldierDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "QELProductionSoldierView";

    static HVRProduceSoldierDlg* create(int buildingKey, int guideNum, bool showLight);
    int getBuildingKey() const { return m_buildingKey; }
    int getGuideNum() const { return m_guideNum; }
    bool getShowLight() const { return m_showLight; }
    std::string getDescription() const override { return "HVRProduceSoldierDlg"; }

private:
    HVRProduceSoldierDlg() = default;
    int m_buildingKey = 0;
    int m_guideNum = 0;
    bool m_showLight = false;
};
