#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One achievement: its definition from the database and the player's progress from the server.
class HVRAchievementInfo {
public:
    // Reads the database item of the id.
    void initData(const std::string& id);
    void initData(const engine::Dictionary* item) { setXmlData(item); }
    void setXmlData(const std::string& id);
    void setXmlData(const engine::Dictionary* item);

    // A server entry: "id" selects the definition; "num", "state" and "reward" when present.
    void updateData(const engine::Dictionary* dict);
    // A progress push: "num" when present; a visible achievement whose count reached its target
    // becomes claimable.
    void updateNumData(const engine::Dictionary* dict);
    // Visible from the show level of the main building on; true when that changed.
    bool refreshVisibleFlag();

    // The count reached the target and the reward was not taken.
    bool hasReachedTarget() const { return currentValue >= target && state == 0; }

    std::string id;                        ///< item "id"
    int series = 0;                        ///< item "series"
    std::string seriesKey;                 ///< item "series" as text
    double target = 1.0;                   ///< item "para1"; 1 when missing
    int show = 0;                          ///< item "show": main-building level from which it shows
    int level = 0;                         ///< item "level": the level within its series
    std::string medal;                     ///< item "medal"
    std::string iconMain;                  ///< item "icon_main" + ".png"
    std::string iconSub;                   ///< item "icon_sub" + ".png"
    std::string name;                      ///< text of the item's "type"
    std::string description;               ///< text of the item's "dialog" with the target
    double currentValue = 0;               ///< "num"
    int state = 0;                         ///< "state": 0 open, 1 claimable, 2 claimed
    int claimable = 0;                     ///< 1 when the reward may be taken
    bool visible = false;                  ///< shown in the list
    HVRSafeObject<engine::Array> rewards;  ///< "reward": reward dictionaries
};
