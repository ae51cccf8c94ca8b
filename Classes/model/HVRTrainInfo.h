#pragma once

#include <string>

#include "Engine.h"

// One training slot of the generals' training ground (login key "train").
class HVRTrainInfo : public engine::Ref {
public:
    static HVRTrainInfo* create(const engine::Dictionary* dict);
    // Reads the slot's definition; a free slot (cost 0) is open from the start. No general trains
    // and both times are -1.
    explicit HVRTrainInfo(const engine::Dictionary* dict);

    // Applies the slot's state: a non-empty "genUid" and "finish" when sent, "end" always. The
    // slot opens when its end lies at least a second ahead of the world controller's clock, when
    // it is free or when the end is 0; an open slot stays open.
    void updateTrainInfo(const engine::Dictionary* dict);

    std::string id;          ///< "id"
    std::string genUid;      ///< "genUid": the general in training; empty for none
    std::string name;        ///< "name"
    std::string icon;        ///< "icon"
    int cost = 0;            ///< "cost": price to open the slot
    int rateExp = 0;         ///< "rate_exp": experience rate
    int totalTime = 0;       ///< "total_time"
    int spending = 0;        ///< "spending"
    int suddenly = 0;        ///< "suddenly"
    double entryTime = 0;    ///< "entry_time"
    double finishTime = -1;  ///< "finish" as sent
    double endTime = -1;     ///< "end" as sent, server milliseconds
    bool open = false;       ///< the slot may be used
};
