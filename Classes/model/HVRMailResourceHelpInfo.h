#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One resource-help report: an entry of the "collect" list of a resource-help folder (type 21).
class HVRMailResourceHelpInfo : public engine::Node {
public:
    static HVRMailResourceHelpInfo* create();
    void parse(const engine::Dictionary* report);

    std::string uid;                      ///< "uid"
    int type = 21;                        ///< a resource-help report
    int createTime = 0;                   ///< "createTime" in seconds
    HVRSafeObject<engine::Array> reward;  ///< the "reward" entries whose "v" is above 0; null without "reward"
    int pointId = 0;                      ///< "pointId"
    int level = 0;                        ///< "level"
    std::string alliance;                 ///< "alliance"
    std::string fromName;                 ///< "fromName"
    std::string pic;                      ///< "pic"
    std::string traderAlliance;           ///< "traderAlliance"

    std::string getDescription() const override { return "HVRMailResourceHelpInfo"; }
};
