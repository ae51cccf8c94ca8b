#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One equipment part of the lord's equipment workshop, from its database item. Levels 1 to 4
// come from numbered keys ("show1", "value2", ...), each read up to its first missing level.
class HVREquipmentPartsInfo : public engine::Ref {
public:
    static constexpr int kMaxLevel = 4;

    // A null item leaves the defaults.
    explicit HVREquipmentPartsInfo(const engine::Dictionary* item = nullptr);

    // The shown text and first value of the first level 1 to 4 that has a shown text and values;
    // when none has, shown is empty and value untouched.
    void getPartDiasValues(std::string& shown, float& value) const;

    int id = 0;                                   ///< "id"
    int64_t seriesId = 0;                         ///< "seriesId"
    std::string name;                             ///< "name"
    std::string description;                      ///< "description"
    std::string icon;                             ///< "icon"
    int color = 0;                                ///< "color"
    int power = 0;                                ///< "power"
    std::map<int, std::string> shows;             ///< "show" + level
    std::map<int, std::vector<float>> values;     ///< "value" + level, "|"-separated decimals
    std::map<int, std::vector<int>> effects;      ///< "effect" + level, "|"-separated integers

protected:
    void parseParts(const engine::Dictionary* item);
};
