#pragma once

#include <string>

#include "Engine.h"

// One daily activity task: its definition from the database and its progress from the server.
class HVRDailyActItemInfo {
public:
    // Fills the fields the database item holds.
    void initData(const engine::Dictionary* item);
    // The database item of the id.
    void initData(const std::string& id);
    // Progress from the server, each key when present; a push that finishes the task marks it
    // just completed.
    void updateData(const engine::Dictionary* dict, bool fromPush);
    // The icon, "_" + the player's faction unless it names an item, then ".png".
    std::string getIcon() const;

    std::string id;                   ///< item "id"
    int accept1 = 0;                  ///< item "accept1": acceptance value
    std::string name;                 ///< text of the item's "name"
    std::string desc;                 ///< item "desc"
    int desc2 = 0;                    ///< item "desc2": how the requirement text is filled
    std::string target;               ///< item "target": text key of the requirement
    int point = 0;                    ///< item "point"
    int gotype = 0;                   ///< item "gotype": where the jump goes
    std::string go;                   ///< item "go": jump target
    std::string pic;                  ///< item "pic" + ".png"
    std::string icon = "Ranking_icon";///< item "icon"
    int show = 0;                     ///< item "show"
    int num = 0;                      ///< "num"
    int totalNum = 0;                 ///< "totalNum"
    int times = 0;                    ///< "times"
    int totalTimes = 0;               ///< "totalTimes"
    bool hasCom = false;              ///< "hasCom": finished
    bool locked = false;              ///< set by the controller
    bool isNew = false;               ///< set by the controller
    bool justCompleted = false;       ///< finished by the last push
};
