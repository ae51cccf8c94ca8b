#pragma once

#include <string>

#include "Engine.h"

// One entry of the activity list.
class HVRActivityEventObj : public engine::Ref {
public:
    static HVRActivityEventObj* create();

    void parse(const engine::Dictionary* dict);
    // A new dictionary of texts: "name", "type", "startTime", "endTime", "id", "desc", "descDia",
    // "desc_info", "sort", "activityid", "Advertise_pic", "exchange", "story", "num", in that order.
    engine::Dictionary* toDic() const;

    int startTime = 0;         ///< "startTime", world clock
    int endTime = 0;           ///< "endTime", world clock
    std::string id;            ///< "id": the activity's database item
    std::string name;          ///< text of the item's "name" key
    std::string reward;        ///< "reward"
    std::string exchange;      ///< "exchange"
    std::string desc;          ///< "desc": text key of the description
    std::string descDia;       ///< text of desc
    std::string descInfo;      ///< "desc_info"
    int type = 0;              ///< "type": 2 month card, 3 alliance ruin, 6 built by Lua
    int sort = 0;              ///< "sort": display order
    std::string activityid;    ///< "activityid"
    std::string advertisePic;  ///< "Advertise_pic"
    std::string story;         ///< "story"
    int num = 0;               ///< "num"
};
