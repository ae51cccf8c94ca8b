#include "model/HVRDailyActItemInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRDailyActItemInfo::initData(const engine::Dictionary* item) {
    if (!item) return;
    if (R::has(item, "id")) id = R::getString(item, "id");
    if (R::has(item, "accept1")) accept1 = R::getInt(item, "accept1");
    if (R::has(item, "name")) name = HVRRecordHelpers::text(R::getString(item, "name"));
    if (R::has(item, "desc")) desc = R::getString(item, "desc");
    if (R::has(item, "desc2")) desc2 = R::getString(item, "desc2");
    if (R::has(item, "target")) target = R::getInt(item, "target");
    if (R::has(item, "point")) point = R::getInt(item, "point");
    if (R::has(item, "gotype")) gotype = R::getInt(item, "gotype");
    if (R::has(item, "go")) go = R::getString(item, "go");
    if (R::has(item, "pic")) pic = R::getString(item, "pic") + ".png";
    if (R::has(item, "icon")) icon = R::getString(item, "icon");
    if (R::has(item, "show")) show = R::getInt(item, "show");
}

void HVRDailyActItemInfo::initData(const std::string& itemId) { initData(HVRRecordHelpers::dbItem(itemId)); }

void HVRDailyActItemInfo::updateData(const engine::Dictionary* d, bool fromPush) {
    if (!d) return;
    if (R::has(d, "num")) num = R::getInt(d, "num");
    if (R::has(d, "totalNum")) totalNum = R::getInt(d, "totalNum");
    if (R::has(d, "times")) times = R::getInt(d, "times");
    if (R::has(d, "totalTimes")) totalTimes = R::getInt(d, "totalTimes");
    hasCom = R::has(d, "hasCom") ? R::getBool(d, "hasCom") : times >= totalTimes;
    if (fromPush && hasCom) justCompleted = true;
}

std::string HVRDailyActItemInfo::getIcon() const {
    std::string name = icon;
    if (name.find("item") == std::string::npos) name += "_" + std::to_string(HVRRecordHelpers::ownPlayer().shili);
    return name + ".png";
}
