#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The prison and the lords it holds; its content comes with the city dialogs.
class PrisonView : public HVRBaseDialog {
public:
    static PrisonView* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "PrisonView"; }

private:
    PrisonView() = default;
    int m_buildingKey = 0;
};
