#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One activity the server lists or pushes: its actions, the score thresholds and prizes of the
// player's level band, its ranking board.
class HVRActivityInfo : public engine::Ref {
public:
    static HVRActivityInfo* create();
    ~HVRActivityInfo() override = default;
    virtual bool init() { return true; }

    // Fills every field; a null dictionary changes nothing.
    void parse(const engine::Dictionary* dict);

    int level = 0;                                 ///< "level"; for type 1 without it the highest lord building's
    int st = 0;                                    ///< "st", world clock: start
    int et = 0;                                    ///< "et", world clock: over once reached
    std::string id;                                ///< "id"
    int t = 0;                                     ///< "t": type, the controller's key
    std::string lv;                                ///< "lv": ";"-separated ascending level thresholds
    std::string rewardFlag;                        ///< "rewardFlag"
    std::set<int> action;                          ///< first number of each "|" group of "action"
    std::vector<int> scoreRange;                   ///< thresholds of the level band
    HVRSafeObject<engine::Array> prize;            ///< dictionaries {"type", "value", "need"} of texts
    HVRSafeObject<engine::Array> board;            ///< "board"."1": the ranking board
    int score = 0;                                 ///< "score"; also set by the controller

    // The band of a level in the ";"-separated thresholds: the first greater one, or the last.
    static int bandOf(const std::string& thresholds, int level);
};
