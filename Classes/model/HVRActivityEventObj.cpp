/*
 * Builds an event from two sources: the server's keys come first, then the database item that the
 * resulting id selects. That order matters, because a new id has to be in place before the item is
 * looked up. toDic() flattens the result into texts and leaves out the rewards.
 */
#include "model/HVRActivityEventObj.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRActivityEventObj* HVRActivityEventObj::create() {
    auto* event = new HVRActivityEventObj();
    return engine::autoreleasedOrNull(event, event->init());
}

void HVRActivityEventObj::parse(const engine::Dictionary* d) {
    if (!d) return;
    if (R::has(d, "startTime")) startTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "startTime"));
    if (R::has(d, "endTime")) endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "endTime"));
    R::readIfValue(d, "id", id);
    R::readIfValue(d, "exchange", exchange);
    // The sent array itself is kept, not a copy. Without one an earlier list stays, and only a
    // record that has none gets an empty array.
    if (engine::Array* sent = R::findArray(d, "reward")) reward = sent;
    else if (!reward) reward = engine::Array::create();

    // Runs on every parse, so a dictionary without "id" reads the item of the id already held and
    // overwrites the fields below.
    const engine::Dictionary* item = HVRRecordHelpers::dbItem(id);
    name = HVRCommonUtils::getNameById(id);
    descDia = R::getString(item, "desc");
    // descDia keeps the key and desc the text found for it, so the key must be read first.
    desc = HVRRecordHelpers::text(descDia);
    desc_info = R::getString(item, "desc_info");
    activityid = R::getString(item, "activityid");
    Advertise_pic = R::getString(item, "Advertise_pic");
    story = R::getString(item, "story");
    num = R::getString(item, "num");
    type = R::getInt(item, "type");
    sort = R::getInt(item, "sort");
}

engine::Dictionary* HVRActivityEventObj::toDic() const {
    engine::Dictionary* dict = engine::Dictionary::create();
    auto put = [dict](const std::string& key, const std::string& value) {
        dict->setObject(engine::String::create(value), key);
    };
    put("name", name);
    put("type", std::to_string(type));
    // These are the converted world-clock times, not the milliseconds the server sent.
    put("startTime", std::to_string(startTime));
    put("endTime", std::to_string(endTime));
    put("id", id);
    put("desc", desc);
    put("descDia", descDia);
    put("desc_info", desc_info);
    put("sort", std::to_string(sort));
    put("activityid", activityid);
    put("Advertise_pic", Advertise_pic);
    put("exchange", exchange);
    put("story", story);
    put("num", num);
    return dict;
}
