#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One entry of the login data's event list: texts and pictures from the database item `id`, times
// and rewards from the server.
class HVRActivityEventObj : public engine::Ref {
public:
    static HVRActivityEventObj* create();
    ~HVRActivityEventObj() override = default;
    virtual engine::Array* getReward() const { return reward.get(); }
    // Retains the new array and releases the old one.
    virtual void setReward(engine::Array* list) { reward = list; }
    virtual bool init() { return true; }

    // The server keys present ("startTime", "endTime", "id", "reward", "exchange"), then every
    // database property of `id`; a null dictionary changes nothing.
    void parse(const engine::Dictionary* dict);
    // A new dictionary of texts for Lua: "name", "type", "startTime", "endTime", "id", "desc",
    // "descDia", "desc_info", "sort", "activityid", "Advertise_pic", "exchange", "story", "num".
    engine::Dictionary* toDic() const;

    int startTime = 0;                   ///< "startTime", world clock
    int endTime = 0;                     ///< "endTime", world clock
    std::string id;                      ///< "id": the event's database item
    std::string name;                    ///< the item's display name
    std::string desc;                    ///< text of the item's "desc" key
    std::string descDia;                 ///< the item's "desc" key itself
    std::string desc_info;               ///< the item's "desc_info" key
    std::string activityid;              ///< the item's "activityid": the related offer
    std::string Advertise_pic;           ///< the item's banner picture
    std::string exchange;                ///< "exchange": "0" lists a type-6 event
    std::string story;                   ///< the item's "story" key
    std::string num;                     ///< the item's "num" text
    int type = 0;                        ///< the item's "type": which list takes the event
    int sort = 0;                        ///< the item's "sort": weight in the month-card list
    HVRSafeObject<engine::Array> reward; ///< "reward"; null until parsed, then never null
};
