#include "Ext/VipUtil.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"

int VipUtil::getVipLevel(int64_t points) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return 0;
    int best = 0;
    int bestId = -1;
    for (const auto& entry : *database->getGroupByKey("vip")) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
        int id = engine::String(entry.first).intValue();
        if (!item || id <= bestId || HVRDictReader::getInt64(item, "point") > points) continue;
        bestId = id;
        best = id - 7000 + 1;
    }
    return best;
}
