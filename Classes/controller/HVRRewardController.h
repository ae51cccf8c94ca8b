#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRRewardTextSeam.h"
#include "Ext/HVRSingleton.h"

// The one place that reads a reward record ({"type", "value", "total", "itemId"}) and applies it:
// the shown name and picture of every reward kind, the grant of a reward list to the player's
// state (the server's "total" is the new stored amount), its hint text and the flat display lists
// of (type, value, count) integer triples. It holds no state. Main thread only. It answers the
// records' boss reward texts through HVRRewardTextSeam.
class HVRRewardController final : public HVRRewardTextSeam {
public:
    // Destroys the singleton (it keeps nothing); the next getInstance() makes another.
    HVR_SINGLETON(HVRRewardController, getInstance, purgeData)
    ~HVRRewardController() { detach(this); }

    // The reward kinds ("type"); 15 has no name on the wire, 17 is a hero-equipment piece.
    enum RewardType {
        R_WOOD = 0,
        R_STONE = 1,
        R_IRON = 2,
        R_FOOD = 3,
        R_SILVER = 4,
        R_GOLD = 5,
        R_EXP = 6,
        R_GOODS = 7,
        R_GENERAL = 8,
        R_POWER = 9,
        R_HONOR = 10,
        R_ALLIANCE_POINT = 11,
        R_CHIP = 12,
        R_DIAMOND = 13,
        R_EQUIP = 14,
        R_ALTAR_HERO = 16,
        R_HERO_EQUIPMENT = 17,
    };
    // One reward as the server sends it: {"type", "value", "total", "itemId"}, every scalar text.
    using RewardRecord = engine::Dictionary;
    // A flat list of engine integers, three a reward: type, value (or id), count.
    using RewardTripleList = engine::Array;

    // The picture of a reward kind (goods, generals, altar heroes and hero equipment by their id);
    // empty for kinds without one.
    std::string getPicByType(int type, int value) const;
    // The shown name of a reward kind; empty for kinds without one.
    std::string getNameByType(int type, int value) const;
    // Applies the records: exp first, power next, the rest in their order; a record without a
    // numeric "type", or whose amount or goods value cannot be read, is skipped. The amount kinds
    // take "total" (a number of at least 0) as the new stored amount, goods take "count", an altar
    // hero is unlocked, a hero-equipment piece added; gold given is reported once to the
    // game-centre kit. Posts "city_resources_update" once. The caller's array is emptied. With
    // `fly` answers the hint text of what was granted, otherwise (and for no records) empty.
    std::string retReward(engine::Array* rewards, bool fly);
    // The hint text of a triple list: each reward's name, " + " and its amount (goods their count,
    // generals and altar heroes no amount) and two spaces.
    std::string flyReward(RewardTripleList* triples) const;
    // The display twin of retReward: the triples of the records without changing anything (goods
    // the count beyond the owned one, or the "num" of a list shown before its claim; altar heroes
    // and hero-equipment pieces (type, item id, 1)). Null for no records.
    RewardTripleList* retRewardArr(engine::Array* rewards) const;
    // The name and the count of triple n of retRewardArr(rewards); "" and 0 past the list.
    std::string getRewardNameInArrayByIndex(engine::Array* rewards, int index) const;
    int getRewardCountInArrayByIndex(engine::Array* rewards, int index) const;
    // A scout report's amounts: {"type", "value", "notCollect"} (texts) for each of "exp", "power",
    // "wood", "stone", "iron", "food", "silver", "chip", "diamond" present, with the amount of
    // key + "_not_collected" (0 without it).
    engine::Array* getRewardArr(engine::Dictionary* amounts) const;
    // A boss reward text ("name,id,amount" joined by "|"): {"t", "v", "id"} (texts) for the names
    // exp, power, silver, stone, wood, iron, food and goods, in text order.
    engine::Array* getBossReward(const std::string& text) const override;
    // The kind of a server name ("wood" ... "altar_hero"); -1 for any other.
    int getTypeByName(const std::string& name) const;

    // One entry of a mail's reward text ("name,id,amount").
    struct TextReward {
        int type = 0;          ///< getTypeByName of the name
        std::string id = "0";  ///< the item id or value
        int count = 0;         ///< the amount
    };
    // The entries of a reward text joined by "|"; an entry of fewer than three fields is kind 0,
    // id "0", amount 0.
    std::vector<TextReward> parseRewardText(const std::string& text) const;

private:
    HVRRewardController() { attach(this); }
};
