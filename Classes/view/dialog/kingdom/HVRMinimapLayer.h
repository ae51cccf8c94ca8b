#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The minimap of the world; its content comes with the world map.
class HVRMinimapLayer : public HVRBaseDialog {
public:
    static HVRMinimapLayer* create();
    std::string getDescription() const override { return "HVRMinimapLayer"; }

private:
    HVRMinimapLayer() = default;
};
