/*
 * Fills a daily task in two steps: initData copies the definition out of a database item, and
 * updateData lays the server's progress over it. A missing key leaves its field alone, so partial
 * dictionaries can be applied in turn; hasCom is the exception and is worked out again on each
 * update.
 */
#include "model/HVRDailyActItemInfo.h"

#include <algorithm>

#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRDailyActItemInfo::initData(const engine::Dictionary* item) {
    if (!item) return;
    R::readIfPresent(item, "id", id);
    R::readIfPresent(item, "accept1", accept1);
    if (R::has(item, "name")) name = HVRRecordHelpers::text(R::getString(item, "name"));
    R::readIfPresent(item, "desc", desc);
    R::readIfPresent(item, "desc2", desc2);
    R::readIfPresent(item, "target", target);
    R::readIfPresent(item, "point", point);
    R::readIfPresent(item, "gotype", gotype);
    R::readIfPresent(item, "go", go);
    if (R::has(item, "pic")) pic = R::getString(item, "pic") + ".png";
    R::readIfPresent(item, "icon", icon);
    R::readIfPresent(item, "show", show);
}

void HVRDailyActItemInfo::initData(const std::string& itemId) { initData(HVRRecordHelpers::dbItem(itemId)); }

void HVRDailyActItemInfo::updateData(const engine::Dictionary* d, bool fromPush) {
    if (!d) return;
    R::readIfPresent(d, "num", num);
    R::readIfPresent(d, "totalNum", totalNum);
    R::readIfPresent(d, "times", times);
    R::readIfPresent(d, "totalTimes", totalTimes);
    num = std::max(0, num);
    totalNum = std::max(0, totalNum);
    times = std::max(0, times);
    totalTimes = std::max(0, totalTimes);
    // Without a sent flag the counts decide, after their clamping to 0: 3 of 3 is finished, and so
    // is 0 of 0.
    hasCom = R::has(d, "hasCom") ? R::getBool(d, "hasCom") : times >= totalTimes;
    if (fromPush && hasCom) justCompleted = true;
}

std::string HVRDailyActItemInfo::getIcon() const {
    std::string name = icon;
    // With shili 2, "Ranking_icon" becomes "Ranking_icon_2.png"; a name with "item" anywhere in it
    // gets the extension alone.
    if (name.find("item") == std::string::npos) name += "_" + std::to_string(HVRRecordHelpers::ownPlayer().shili);
    return name + ".png";
}
