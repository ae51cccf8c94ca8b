#pragma once

#include <string>

#include "Engine.h"
#include "model/HVRToolInfo.h"

// A forge material: an item record whose `color` is its quality grade.
class HVRMaterialInfo : public HVRToolInfo {
public:
    // An empty item record; the dictionary is not read.
    explicit HVRMaterialInfo(const engine::Dictionary* dict);
    HVRMaterialInfo(const engine::Dictionary* dict, bool flag);

    // The hero-equipment forge's text colour and quality name of the grade (HVREQUMinfo).
    engine::Color3B getColorByType() const;
    std::string getQualityByColor() const;
};
