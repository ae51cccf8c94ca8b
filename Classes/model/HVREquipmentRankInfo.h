#pragma once

#include <string>

#include "Engine.h"

// One row of the equipment power ranking.
class HVREquipmentRankInfo : public engine::Node {
public:
    static HVREquipmentRankInfo* create();
    // The frame update of the node stays reachable beside the row update.
    using engine::Node::update;

    // Reads the server row, then the item's looks from its database item. False, with the row
    // unchanged, when "power" is no number.
    bool update(const engine::Dictionary* dict);

    std::string uid;          ///< "uid"
    std::string uuid;         ///< "uuid"
    std::string itemId;       ///< "itemId"
    std::string playerName;   ///< "name"
    std::string itemName;     ///< item "name"
    std::string description;  ///< item "des"
    std::string icon;         ///< item "icon"
    std::string attribute;    ///< "attribute"
    int rankIndex = 0;        ///< "rankIndex"
    int serverId = 0;         ///< "serverId"
    int power = 0;            ///< "power"
    int shili = 0;            ///< "shili": faction
    int color = 0;            ///< item "color"
    int heroLevelLimit = 0;   ///< item "heroLevelLimit"
};
