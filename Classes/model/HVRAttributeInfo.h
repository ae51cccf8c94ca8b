#pragma once

#include <string>

#include "Engine.h"

// The definition of one attribute (an effect shown on generals, equipment and in battle mails)
// from its game-database item.
class HVRAttributeInfo : public engine::Ref {
public:
    // Autoreleased.
    static HVRAttributeInfo* create(const engine::Dictionary* xmlItem);

    HVRAttributeInfo() = default;
    // Fills every field when the item has an "id"; otherwise the record stays empty.
    explicit HVRAttributeInfo(const engine::Dictionary* xmlItem);

    int id = 0;                ///< "id"
    int area = 0;              ///< "area"
    int type = 0;              ///< "type"
    int show = 0;              ///< "show"
    std::string effect;        ///< "effect"
    std::string name;          ///< "name": text key
    std::string icon;          ///< "icon"
    std::string description;   ///< "description": text key
    bool inMail = false;       ///< "where" contains "mail"
    int mailOrder = 0;         ///< "mail_order"
    bool isAttack = false;     ///< "attack_defend" contains "attack"
    bool isDefend = false;     ///< "attack_defend" contains "defend"
};
