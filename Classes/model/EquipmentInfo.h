#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One equipment definition of the workshop, from its database item.
class EquipmentInfo : public engine::Ref {
public:
    static constexpr int kMaxIndex = 4;  ///< numbered keys run from 1 to 4

    static EquipmentInfo* create(const engine::Dictionary* item);
    // Reads the definition; a null item gives an empty record. "material1" to "material4" are
    // "itemId;count" texts whose counts add up per item; "show", "num" and "para" + 1 to 4 are
    // read up to the first missing index ("para" lists are "|"-separated integers).
    explicit EquipmentInfo(const engine::Dictionary* item);

    // The server holds nothing for a definition.
    void SetInfoFromServer(const engine::Dictionary* dict);

    int id = 0;                                ///< "id"
    int level = 0;                             ///< "level"
    int site = 0;                              ///< "site": the slot
    int color = 0;                             ///< "color"
    std::string name;                          ///< "name": text key
    std::string description;                   ///< "description": text key
    std::string icon;                          ///< "icon"
    std::string cost;                          ///< "cost"
    int time = 0;                              ///< "time": making time
    int breakDown = 0;                         ///< "break_down"
    int breakUp = 0;                           ///< "break_up"
    std::string show;                          ///< "show"
    std::vector<std::string> materials;        ///< the non-empty "material" + 1 to 4 texts
    std::map<int, int> materialNeeds;          ///< item id to total count of the materials
    int sonEquipment = 0;                      ///< "son_equipment": the child equipment id
    std::map<int, std::string> shows;          ///< "show" + index
    std::map<int, float> nums;                 ///< "num" + index
    std::map<int, std::vector<float>> paras;   ///< "para" + index
    std::map<int, float> extraValues;          ///< filled by the workshop; empty here
};
