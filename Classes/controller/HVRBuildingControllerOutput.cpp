// The output of the resource buildings: waiting amounts, caps, collection, the full-storage
// notification and the one-second tick that lets the army eat food.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/VipUtil.h"
#include "command/BuildingCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kStorageEffect = 132;
constexpr int kHarvestSetting = 7;  ///< the push setting of the full-storage notification
constexpr int kFoodStorage = 3;     ///< the food limit in the game data's storage limits

// The producing types in the order of the sums, with their output effects.
constexpr int kOutputTypes[5] = {409000, 412000, 413000, 414000, 415000};
// Paired by index with the types above: slot 1 is type 412000 with effect 51. addOutPut also
// relies on this order, reading stone, wood, iron and food from slots 1 to 4, so both arrays and
// those slots have to change together.
constexpr int kOutputEffects[5] = {54, 51, 50, 52, 53};

// The slot of a producing type; -1 for any other.
int outputSlot(int type) {
    for (int i = 0; i < 5; ++i)
        if (kOutputTypes[i] == type) return i;
    return -1;
}

// The four types whose output is collected (409000 is summed but produces nothing here).
bool isResourceType(int type) { return outputSlot(type) > 0; }

// (value + 100) / 100 of an effect, 0 when that is negative.
double rateFactor(int effect) {
    // An effect of 25 gives 1.25, and one of -150 gives 0 instead of an output that runs
    // backwards.
    const double factor = (static_cast<double>(HVRCommonUtils::getEffectValueByNum(effect, true)) + 100) / 100;
    return factor > 0 ? factor : 0;
}

double nowSeconds() { return HVRGlobalData::shared()->getWorldTime(); }

// A building under upgrade still counts towards the sums and addOutPut. The full-storage notice is
// stricter and looks at idle buildings when it goes through the city.
bool producing(const HVRFunBuildInfo& record) {
    return record.state == FUN_BUILD_IDLE || record.state == FUN_BUILD_UPGRADING;
}

int paraText1(const HVRFunBuildInfo& record) {
    auto it = record.paraTexts.find(1);
    return it == record.paraTexts.end() ? 0 : H::parseInt(it->second);
}

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// Adds in 64 bits and clamps afterwards, so a sum beyond the int range stops at the limit instead
// of overflowing.
int addClamped(int a, int64_t b) { return H::clampInt(static_cast<int64_t>(a) + b); }

}  // namespace

// --- the waiting output ---

int HVRBuildingController::getMaxOutPut(int key) const {
    auto it = cityTable().find(key);
    if (it == cityTable().end() || !isResourceType(it->second.type)) return 0;
    // The effect is a percentage on top of the base: para2 of 1000 with an effect of 100 gives a
    // cap of 2000.
    const float raise = HVRCommonUtils::getEffectValueByNum(kStorageEffect, true) / 100 + 1;
    return H::truncToInt(static_cast<double>(static_cast<float>(it->second.para2) * raise));
}

// Nothing is stored as the output grows: the amount is worked out from the time since refreshTime
// whenever it is asked for. Moving refreshTime is therefore what empties a building. Unknown keys,
// other types and the new-player guide give 0.
int HVRBuildingController::getOutPut(int key) const {
    auto it = cityTable().find(key);
    if (it == cityTable().end() || !isResourceType(it->second.type)) return 0;
    if (HVRGuideController::getInstance()->isInNewGuide()) return 0;
    const HVRFunBuildInfo& record = it->second;
    const double now = nowSeconds();
    const double factor = rateFactor(kOutputEffects[outputSlot(record.type)]);
    const double secs = now - record.refreshTime;
    const int64_t base = H::truncToInt(secs / 3600 * record.para1 * factor);
    // The boost covers the whole period while its end lies ahead, the part up to effectTime if it
    // ended after the last collection, and nothing if it ended earlier.
    double boosted = 0;
    if (record.effectTime >= now) boosted = secs;
    else if (record.effectTime > record.refreshTime) boosted = H::truncToInt(record.effectTime - record.refreshTime);
    // With para1 3600, factor 1 and 7200 s since collection, base is 7200. If the boost ended
    // after 3600 s and buildingBase[6] is 50, extra is 1800, so 9000 wait unless the cap is lower.
    const int64_t extra = H::truncToInt(record.para1 / 3600.0 * boosted * buildingBase[6] / 100);
    // A collection time ahead of the clock gives nothing rather than a debt.
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(base + extra, getMaxOutPut(key))));
}

float HVRBuildingController::getOutPutPerSecond(int key) const {
    auto it = cityTable().find(key);
    if (it == cityTable().end() || !isResourceType(it->second.type)) return 0;
    // Uses the plain hourly rate without the timed boost, so getFullCostTime reckons its remaining
    // time without it too.
    const float rate = static_cast<float>(it->second.para1 * (1.0 / 3600) *
                                          rateFactor(kOutputEffects[outputSlot(it->second.type)]));
    return std::min(rate, static_cast<float>(getMaxOutPut(key)));
}

int HVRBuildingController::getFullCostTime(int key) const {
    const int output = getOutPut(key);
    const int cap = getMaxOutPut(key);
    // Also the exit for a key whose cap is 0, such as an unknown key or a type that is not
    // collected: 0 is not below 0, so the result is 0 seconds. Past this point there is space
    // left, e.g. cap 1000, output 400 and 2 per second give 300 s.
    if (output >= cap) return 0;
    const float perSecond = getOutPutPerSecond(key);
    // A building without output (or of another type) never fills.
    if (!(perSecond > 0)) return kNeverFull;
    return H::truncToInt((cap - output) / static_cast<double>(perSecond));
}

bool HVRBuildingController::canShowOutPut(int key) const {
    const int cap = getMaxOutPut(key);
    // The threshold is 2 percent of the cap, cut to a whole number: 20 for a cap of 1000. Below a
    // cap of 50 it is 0, so even an empty building passes.
    return cap > 0 && getOutPut(key) >= H::truncToInt(cap * 0.02);
}

bool HVRBuildingController::isFullOutPut(int key) const {
    const int cap = getMaxOutPut(key);
    // Without the test of the cap, buildings that collect nothing would count as full, because 0
    // >= 0 holds.
    return cap > 0 && getOutPut(key) >= cap;
}

// --- collection ---

bool HVRBuildingController::startGetFunBuildProduct(int key) {
    auto it = cityTable().find(key);
    if (it == cityTable().end()) return false;
    // The amount has to be read before refreshTime is reset, or the flying output would show
    // almost nothing.
    HVRSceneController::getInstance()->onFlyOutPut(key, getOutPut(key));
    // Empties the building at once, without waiting for the reply. The stock is not raised here;
    // endGetFunBuildProduct takes it from the reply.
    it->second.refreshTime = nowSeconds();
    (new FunBuildCommand(it->second.uuid, "build.collect", 0, key))->sendAndRelease();
    resyncAfterRequest();
    return true;
}

void HVRBuildingController::endGetFunBuildProduct(Dictionary* params) {
    if (!params || !R::getString(params, "errorCode").empty()) return;
    HVRGlobalData::shared()->resources.setResourceData(params);
    updateHavestPush(0);
}

void HVRBuildingController::refreshResTime(Dictionary* data) {
    auto* list = data ? dynamic_cast<Array*>(data->objectForKey("refreshBuildings")) : nullptr;
    if (list) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            int key = 0;
            // Entries without a numeric time or a usable key are skipped one by one, so a bad
            // entry does not stop the rest. This getBuildKey writes the key through its second
            // argument.
            if (!entry || !R::hasNumber(entry, "refreshTime") || !getBuildKey(entry, key)) continue;
            auto it = cityTable().find(key);
            if (it == cityTable().end()) continue;
            double seconds = R::getDouble(entry, "refreshTime") / 1000;
            if (!std::isfinite(seconds)) continue;
            // Positive times are converted from the server's clock, while 0 and below are stored
            // as they are. The division above turned milliseconds into seconds, and the cap keeps
            // the cast within int64_t.
            if (seconds > 0)
                seconds = static_cast<double>(HVRGlobalData::shared()->changeTime(
                    static_cast<int64_t>(std::min(seconds, 9.2e18))));
            it->second.refreshTime = seconds;
        }
    }
    updateHavestPush(0);
}

// --- sums and rates ---

void HVRBuildingController::updateAllOutPut() {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Leaves the earlier sums and rates standing until the game data is loaded and the city has
    // buildings.
    if (!data->initFinished || cityTable().empty()) return;
    // Food eaten per second, as a negative rate: an hourly upkeep of 7200 gives -2.
    // updateResPreSed adds it up tick by tick.
    m_foodRate = -static_cast<double>(HVRArmyController::getInstance()->getTotalUpKeep()) / 3600;
    m_outputSums.fill(0);
    for (const auto& entry : cityTable()) {
        const int slot = outputSlot(entry.second.type);
        if (slot >= 0 && producing(entry.second)) m_outputSums[slot] += paraText1(entry.second);
    }
    for (int i = 0; i < 5; ++i) m_outputRates[i] = m_outputSums[i] * rateFactor(kOutputEffects[i]) / 3600;
}

double HVRBuildingController::getOutputSum(int type) const {
    const int slot = outputSlot(type);
    return slot < 0 ? 0 : m_outputSums[slot];
}

double HVRBuildingController::getOutputRate(int type) const {
    const int slot = outputSlot(type);
    return slot < 0 ? 0 : m_outputRates[slot];
}

void HVRBuildingController::addOutPut(int seconds) {
    std::array<double, 5> sums{};
    for (const auto& entry : cityTable()) {
        const int slot = outputSlot(entry.second.type);
        // Slot 0 is left out, unlike in updateAllOutPut, because type 409000 adds to no stock
        // here.
        if (slot > 0 && producing(entry.second)) sums[slot] += paraText1(entry.second);
    }
    auto gain = [&](int slot) {
        return H::truncToInt(static_cast<double>(static_cast<float>(sums[slot] * rateFactor(kOutputEffects[slot]) / 3600)) *
                             seconds);
    };
    HVRResourceInfo& stock = HVRGlobalData::shared()->resources;
    const int wood = addClamped(stock.wood, gain(2)), stone = addClamped(stock.stone, gain(1));
    const int iron = addClamped(stock.iron, gain(3)), food = addClamped(stock.food, gain(4));
    // The change calls receive the new totals while the stock still holds the old ones. The notice
    // comes last, so its listeners read the updated stock.
    HVRCommonUtils::woodChange(wood);
    HVRCommonUtils::ironChange(iron);
    HVRCommonUtils::stoneChange(stone);
    HVRCommonUtils::foodChange(food);
    stock.wood = wood;
    stock.stone = stone;
    stock.iron = iron;
    stock.food = food;
    post(notice::kCityResourcesUpdate);
}

// --- the full-storage notification ---

void HVRBuildingController::updateHavestPush(int key) {
    // With a key, the notice can only move later: if one building fills in 300 s and the notice is
    // due in 500 s, nothing changes. With key 0 the time is worked out afresh from the idle
    // resource buildings, taking the one that fills last, which is the way to bring it forward.
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (key != 0) {
        const int full = getFullCostTime(key);
        if (full == kNeverFull) return;
        const int t = addClamped(now, full);
        if (m_harvestNoticeTime >= t) return;
        m_harvestNoticeTime = t;
    } else {
        m_harvestNoticeTime = 0;
        int latest = 0;
        for (const auto& entry : cityTable())
            if (isResourceType(entry.second.type) && entry.second.state == FUN_BUILD_IDLE)
                latest = std::max(latest, getFullCostTime(entry.first));
        if (latest <= 60) {
            // Nothing is due: a notice scheduled earlier would announce storage already collected.
            HVRDevice::cancelNotice(kHarvestNoticeId);
            return;
        }
        m_harvestNoticeTime = addClamped(now, latest);
    }
    for (const auto& setting : HVRGlobalData::shared()->pushSettings) {
        if (!setting || setting->type != kHarvestSetting) continue;
        if (setting->status != 1) return;
        // Cancelled before scheduling so that the new notice replaces the pending one. With no
        // time left, the old one is removed and none follows.
        HVRDevice::cancelNotice(kHarvestNoticeId);
        const int delay = H::clampInt(static_cast<int64_t>(m_harvestNoticeTime) - now);
        if (delay > 0)
            HVRDevice::pushNotice(kHarvestNoticeId, delay, H::text("105661"), std::to_string(setting->audio), "14");
        return;
    }
}

// --- the tick ---

void HVRBuildingController::updateResPreSed(float) {
    // The order matters: updateAllOutPut sets the food rate that the next step uses, so a change
    // in upkeep counts from this tick on.
    checkFreeTime(false);
    updateAllOutPut();
    const double acc = m_foodFraction + m_foodRate;
    // The stock holds whole numbers, so the remainder is carried over: a rate of -0.25 takes
    // nothing for three ticks, then 1 on the fourth. Without the carry, a small army would eat
    // nothing.
    int whole = static_cast<int>(acc);  // |acc| is below the army's upkeep per second
    m_foodFraction = acc - whole;
    m_foodChange = addClamped(m_foodChange, whole);
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRResourceInfo& stock = data->resources;
    // A full storage blocks a gain and drops its remainder, while consumption still goes through.
    if (whole > 0 && stock.food >= data->resourceStorage[kFoodStorage]) {
        whole = 0;
        m_foodFraction = 0;
    }
    stock.food = std::max(0, addClamped(stock.food, whole));
    // Limits the notice to once in 60 calls at most, and skips it while no whole unit has changed.
    // The counter runs on in that case, so the first change after a quiet minute is announced at
    // once.
    if (std::abs(static_cast<int64_t>(m_foodChange)) >= 1 && m_secondCounter > 59) {
        post(notice::kCityResourcesUpdate);
        m_secondCounter = 0;
        m_foodChange = 0;
    }
    ++m_secondCounter;
}

void HVRBuildingController::checkFreeTime(bool force) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->playerInfo.vipEndTime > data->getWorldTime()) {
        // This runs on every tick, so the VIP value is looked up while the threshold is still the
        // base one, or when forced. A value of 5 minutes sets 300 seconds; afterwards the two
        // differ and the call returns here.
        if (freeSpeedUpThreshold != freeSpeedUpTime && !force) return;
        const int vipMinutes = VipUtil::getCurVipValueByKey("speedup");
        if (vipMinutes > 0) freeSpeedUpThreshold = H::clampInt(static_cast<int64_t>(vipMinutes) * 60);
    } else if (freeSpeedUpThreshold != freeSpeedUpTime) {
        // Once the VIP time has ended, the threshold falls back to the base value, which also lets
        // a later VIP period be picked up without force.
        freeSpeedUpThreshold = freeSpeedUpTime;
    }
}
