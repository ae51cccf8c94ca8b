#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// The bonus of a full equipment suit, from its database item.
class HVREquipSuitInfo : public engine::Ref {
public:
    static constexpr int kMaxPieces = 8;
    static constexpr int kMaxLevel = 4;

    // A null item gives the empty definition.
    explicit HVREquipSuitInfo(const engine::Dictionary* item = nullptr);

    int id = 0;                                ///< "id"
    std::string name;                          ///< "name"
    std::string description;                   ///< "description"
    std::string image;                         ///< "image"
    int isCore = 0;                            ///< "isCore"
    std::vector<int> equipIds;                 ///< "equipId" + 1 to 8
    std::map<int, std::string> showMap;        ///< "show" + n: the property's label key
    std::map<int, float> valueMap;             ///< "value" + n
    std::map<int, std::vector<int>> effectMap; ///< "effect" + n, "|"-separated effect ids
};
