#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The clone building's view (the leader's clone and revival); its content comes with the city dialogs.
class CloneView : public HVRBaseDialog {
public:
    static CloneView* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "CloneView"; }

private:
    CloneView() = default;
    int m_buildingKey = 0;
};
