#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// One scroll of the hero equipment, from its database item.
class HVRScrollsInfo : public engine::Ref {
public:
    static HVRScrollsInfo* create(const engine::Dictionary* item);
    // Reads "position", "name", "des", "icon" and "range" (";"-separated); a null item gives an
    // empty scroll.
    explicit HVRScrollsInfo(const engine::Dictionary* item);

    // The icon + ".png".
    std::string getNamePng() const { return icon + ".png"; }

    int position = 0;        ///< "position"
    std::string name;        ///< "name": text key
    std::string des;         ///< "des": text key
    std::string icon;        ///< "icon"
    std::vector<int> range;  ///< "range"
};
