#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The view of a running healing in the hospital; its content comes with the city dialogs.
class HealthingView : public HVRBaseDialog {
public:
    static HealthingView* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HealthingView"; }

private:
    HealthingView() = default;
    int m_buildingKey = 0;
};
