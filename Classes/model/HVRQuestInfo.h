#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One quest: its definition from the game database and its state from the server.
class HVRQuestInfo : public engine::Ref {
public:
    static constexpr int kMinuteQuestId = 2302301;     ///< counts in minutes: values arrive in seconds
    static constexpr int kFirstHourQuestId = 2302302;  ///< first of eight quests that count in hours
    static constexpr int kHourQuestCount = 8;
    static constexpr int kRewardTypeFirst = 6;         ///< reward type shown first
    static constexpr int kRewardTypeSecond = 9;        ///< reward type shown after type 6

    static HVRQuestInfo* create();
    bool init() { return true; }

    // Fills the definition from the database item; every key is read, a missing one is empty or
    // 0. An item with a negative id keeps only its id and guide texts.
    void parse(const engine::Dictionary* item);
    // Applies the server state: "state", "num" (progress, in the quest's unit) and "reward" (the
    // list, type 6 first and type 9 after it), each only when sent; nothing without a dictionary.
    void parseServerDic(const engine::Dictionary* dict);

    // The text of the name key with {0} filled by the second parameter.
    std::string getName() const;
    // icon + "_" + the own player's faction + ".png"; empty for an empty icon.
    std::string getIcon1() const;
    std::string getIcon2() const;

    // A value in seconds in this quest's unit: minutes for quest 2302301, hours for the eight
    // quests from 2302302, otherwise unchanged.
    int toQuestUnit(int value) const;

    std::string itemId;      ///< "id"
    std::string guide;       ///< "guide"
    int type = 0;            ///< "type"
    int go = 0;              ///< "go": go-to target
    int gotype = 0;          ///< "gotype"
    int type1 = 0;           ///< "type1": sub-type
    int order1 = 0;          ///< "order1"
    int order2 = 0;          ///< "order2"
    std::string icon1;       ///< "icon1"
    std::string icon2;       ///< "icon2"
    std::string rewardshow;  ///< "rewardshow": the reward display text
    std::string item;        ///< "item": reward items
    std::string food;        ///< "food"
    std::string wood;        ///< "wood"
    std::string gold;        ///< "gold"
    std::string exp;         ///< "exp"
    std::string num;         ///< "num": reward count
    int profile = 0;         ///< "profile"
    int idGroup = 0;         ///< (id / 100) mod 100
    int idIndex = 0;         ///< id mod 100
    std::string para1;       ///< "para1"
    int para2 = 0;           ///< "para2" in the quest's unit
    std::string target;      ///< the text of "target"
    std::string targetKey;   ///< "target"
    std::string name;        ///< "name": text key
    int order = 0;           ///< "Order": display order
    int typeCount = 0;       ///< the database's number of quests of this type
    int state = 0;           ///< server "state"
    int curNum = 0;          ///< server "num": progress, in the quest's unit
    int curNum2 = 0;         ///< second counter
    HVRSafeObject<engine::Array> reward;  ///< reward dictionaries in display order; null until sent
};
