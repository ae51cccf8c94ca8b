#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One equipment part of the lord's equipment workshop (an item of type 9), and the common base of
// the workshop's pieces. Properties 1 to 4 come from numbered keys ("show1", "value2", ...), each
// family read up to its first missing number.
class HVREquipmentPartsInfo : public engine::Ref {
public:
    static constexpr int kMaxLevel = 4;

    // A null item gives the empty definition.
    explicit HVREquipmentPartsInfo(const engine::Dictionary* item = nullptr);

    // The label and first value of the first property 1 to 4 that has a label and a value list;
    // true when it has a value. With none, shown is empty, value untouched and the result false.
    bool getPartDiasValues(std::string& shown, float& value) const;

    int id = 0;                                   ///< "id"
    int seriesId = 0;                             ///< "seriesId"
    std::string name;                             ///< "name"
    std::string description;                      ///< "description"
    std::string icon;                             ///< "icon"
    int color = 0;                                ///< "color"
    int power = 0;                                ///< "power"
    std::map<int, std::string> showMap;           ///< "show" + n: the property's label key
    std::map<int, std::vector<float>> valueMap;   ///< "value" + n, "|"-separated decimals
    std::map<int, std::vector<int>> effectMap;    ///< "effect" + n, "|"-separated effect ids

protected:
    void parseParts(const engine::Dictionary* item);
};
