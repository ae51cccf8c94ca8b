#pragma once

#include <string>

#include "Engine.h"

// One commenter the alliance blocked from its comment board, as "al.comment.shield.list" lists it.
class AllianceShieldInfo : public engine::Ref {
public:
    static constexpr int kPlayer = 1;
    static constexpr int kAlliance = 2;

    // Autoreleased; a null dictionary gives an empty record.
    static AllianceShieldInfo* create(const engine::Dictionary* dict);
    ~AllianceShieldInfo() override = default;

    // Reads each field from the key of its name; numbers arrive as text, a bad one reads 0.
    void parse(const engine::Dictionary* dict);
    // "(" + tag + ") " + name, or the name alone without a tag.
    std::string shownName() const;

    std::string name;        ///< "name": the blocked player's or alliance's name
    std::string uuid;        ///< "uuid": the block entry, sent to lift it
    std::string allianceId;  ///< "allianceId"
    int type = 0;            ///< "type": 1 a player, 2 an alliance; the tab that shows it
    std::string icon;        ///< "icon": a head picture name or a flag kind
    std::string abbr;        ///< "abbr": the alliance tag
    int picVer = 0;          ///< "picVer": the custom head picture's version
    std::string uid;         ///< "uid": the player, for the custom picture's address

private:
    AllianceShieldInfo() = default;
};
