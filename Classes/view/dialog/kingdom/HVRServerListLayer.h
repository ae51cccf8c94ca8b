#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The kingdoms map; its content comes with the world map.
class HVRServerListLayer : public HVRBaseDialog {
public:
    static HVRServerListLayer* create();
    std::string getDescription() const override { return "HVRServerListLayer"; }

private:
    HVRServerListLayer() = default;
};
