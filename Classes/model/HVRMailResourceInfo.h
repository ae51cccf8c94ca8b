#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One gathering report: an entry of the "collect" list of a gathering folder (mail type 5).
class HVRMailResourceInfo : public engine::Node {
public:
    static HVRMailResourceInfo* create();
    void parse(const engine::Dictionary* report);

    std::string uid;                      ///< "uid"
    int type = 5;                         ///< a gathering report
    int createTime = 0;                   ///< "createTime" in seconds
    HVRSafeObject<engine::Array> reward;  ///< "reward" entries {"t", "v"}; null when missing
    HVRSafeObject<engine::Array> drop;    ///< "drop"; null when missing
    int pointId = 0;                      ///< "pointId": the tile index
    int level = 0;                        ///< "level"

    std::string getDescription() const override { return "HVRMailResourceInfo"; }
};
