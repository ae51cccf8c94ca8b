/*
 * Sends analytics events through HVRGATrackingController, with the "ga_event" group deciding which
 * are switched on. The click overload and the resource reports check their switch first and then
 * call the basic addGAEvent with an empty label, which bypasses a second check. The click overload
 * also keeps a day stamp in UserDefault, so that a daily count can be sent beside the plain click
 * count.
 */
#include <ctime>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

// Analytics events, switched one by one in the game database's group "ga_event".

using engine::Dictionary;
using engine::UserDefault;

namespace {

// Today on the device's own calendar, "%Y%m%d".
std::string localDay() {
    const time_t now = static_cast<time_t>(HVRClock::deviceSeconds());
    struct tm fields {};
    // When the time can't be converted the day is the empty string.
    if (!localtime_r(&now, &fields)) return "";
    char day[16];
    return std::string(day, std::strftime(day, sizeof(day), "%Y%m%d", &fields));
}

}  // namespace

// An event without an entry, or whose entry isn't a dictionary, counts as off. With an entry, any
// "open" value other than "0" counts as on.
bool HVRCommonUtils::isGaEvent(const std::string& eventId) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return false;
    auto* item = dynamic_cast<Dictionary*>(database->getGroupByKey("ga_event")->objectForKey(eventId));
    return item && HVRDictReader::getString(item, "open") != "0";
}

void HVRCommonUtils::addGAEvent(const std::string& category, const std::string& action, int value,
                                const std::string& label) {
    // The label works purely as a switch name here: an empty one skips the check, and the event
    // itself goes out with an empty label.
    if (!label.empty() && !isGaEvent(label)) return;
    // A zero value is dropped, as is an event without a category or action.
    if (category.empty() || action.empty() || value == 0) return;
    HVRGATrackingController::sendEvent(category, action, "", value);
}

// Sends "_click" on each call that passes the filter, but "_num" just once per device day and
// storeKey. With "shop", a first call on 20240305 sends shop_click and shop_num and stores the
// day; a second call that day sends shop_click alone.
void HVRCommonUtils::addGAEvent(const std::string& storeKey, const std::string& eventName,
                                const std::string& filterName) {
    if (!filterName.empty() && !isGaEvent(filterName)) return;
    const std::string today = localDay();
    UserDefault* store = UserDefault::getInstance();
    const std::string stored = store->getStringForKey(storeKey);
    addGAEvent(eventName + "_click", "click", 1, "");
    // The stamp is compared for equality, so moving the device clock back a day also counts as a
    // new day.
    if (stored == today) return;
    store->setStringForKey(storeKey, today);
    addGAEvent(eventName + "_num", "click", 1, "");
}

// Returns false and leaves out untouched when a name is empty or the event is off.
bool HVRCommonUtils::getGAEventInfo(const std::string& eventId, const std::string& attribute, std::string& out) {
    if (eventId.empty() || attribute.empty() || !isGaEvent(eventId)) return false;
    auto* item = dynamic_cast<Dictionary*>(
        HVRLocalController::shared()->DBXMLManager()->getGroupByKey("ga_event")->objectForKey(eventId));
    // item can't be null here, because isGaEvent has just made the same lookup and cast
    // successfully.
    out = HVRDictReader::getString(item, attribute);
    return true;
}

namespace {

// Reports current minus amount, so a drop is positive: 500 held against an amount of 300 sends
// 200, and the reverse sends -200. Call it while the held value still differs from amount; once
// they are equal nothing is sent. All resources share the one switch "10001".
void reportChange(const char* category, int64_t current, int64_t amount) {
    if (amount == current || !HVRCommonUtils::isGaEvent("10001")) return;
    HVRCommonUtils::addGAEvent(category, "Change", HVRRecordHelpers::clampInt(current - amount), "");
}

}  // namespace

void HVRCommonUtils::goldChange(int64_t amount) { reportChange("GoldChange", HVRGlobalData::shared()->playerInfo.gold, amount); }
// The category sent differs from the method name here and in the next two methods, so reports must
// be searched by the category string.
void HVRCommonUtils::woodChange(int64_t amount) { reportChange("FuelChange", getCurResourceByType(0), amount); }
void HVRCommonUtils::stoneChange(int64_t amount) { reportChange("AlloyChange", getCurResourceByType(1), amount); }
void HVRCommonUtils::ironChange(int64_t amount) { reportChange("SteelChange", getCurResourceByType(2), amount); }
void HVRCommonUtils::foodChange(int64_t amount) { reportChange("FoodChange", getCurResourceByType(3), amount); }

// Resources without a value in the dictionary are skipped rather than compared as zero. Gold isn't
// read here; it has its own goldChange.
void HVRCommonUtils::resourceChange(const Dictionary* dict) {
    if (!dict || dict->count() == 0) return;
    if (HVRDictReader::hasValue(dict, "wood")) woodChange(HVRDictReader::getInt(dict, "wood"));
    if (HVRDictReader::hasValue(dict, "iron")) ironChange(HVRDictReader::getInt(dict, "iron"));
    if (HVRDictReader::hasValue(dict, "stone")) stoneChange(HVRDictReader::getInt(dict, "stone"));
    if (HVRDictReader::hasValue(dict, "food")) foodChange(HVRDictReader::getInt(dict, "food"));
}
