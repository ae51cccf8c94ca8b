#include "model/HVRActivityEventObj.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRActivityEventObj* HVRActivityEventObj::create() { return engine::autoreleasedOrNull(new HVRActivityEventObj(), true); }

void HVRActivityEventObj::parse(const engine::Dictionary* d) {
    startTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "startTime"));
    endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "endTime"));
    id = R::getString(d, "id");
    name = HVRRecordHelpers::text(HVRCommonUtils::getPropById(id, "name"));
    reward = R::getString(d, "reward");
    exchange = R::getString(d, "exchange");
    desc = R::getString(d, "desc");
    descDia = HVRRecordHelpers::text(desc);
    descInfo = R::getString(d, "desc_info");
    type = R::getInt(d, "type");
    sort = R::getInt(d, "sort");
    activityid = R::getString(d, "activityid");
    advertisePic = R::getString(d, "Advertise_pic");
    story = R::getString(d, "story");
    num = R::getInt(d, "num");
}

engine::Dictionary* HVRActivityEventObj::toDic() const {
    engine::Dictionary* dict = engine::Dictionary::create();
    auto put = [dict](const std::string& key, const std::string& value) {
        dict->setObject(engine::String::create(value), key);
    };
    put("name", name);
    put("type", std::to_string(type));
    put("startTime", std::to_string(startTime));
    put("endTime", std::to_string(endTime));
    put("id", id);
    put("desc", desc);
    put("descDia", descDia);
    put("desc_info", descInfo);
    put("sort", std::to_string(sort));
    put("activityid", activityid);
    put("Advertise_pic", advertisePic);
    put("exchange", exchange);
    put("story", story);
    put("num", std::to_string(num));
    return dict;
}
