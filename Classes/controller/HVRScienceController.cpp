/*
 * Sends research and donation requests as commands and writes the replies into the shared game
 * data. The request methods alter no science record themselves; that waits for the matching reply
 * handler, which stores what the reply carries and then posts notifications for listeners to read
 * the new state. Personal levels live in HVRGlobalData, where both level replies meet in
 * applyNewLevel. Alliance sciences live in HVRAllianceSciences, whose tables the controller holds
 * by reference and purges in its destructor.
 */
#include "controller/HVRScienceController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREffectShares.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/AllianceEconomyCommands.h"
#include "command/QueueCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kCityDefenceEffect = 125;  ///< effect that also raises the city defence
constexpr int kWallKey = 419000001;      ///< the wall; its para2 bounds the city defence

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void showError(Dictionary* reply) {
    HVRCommonUtils::flyText(H::text(R::getString(reply, "errorCode")), Color3B::RED, 0.5f);
}

bool hasError(Dictionary* reply) { return R::has(reply, "errorCode"); }

// The science id of an alliance reply or push; -1 when it names none.
int scienceIdOf(const Dictionary* reply) { return R::hasNumber(reply, "scienceId") ? R::getInt(reply, "scienceId") : -1; }

// The first "|"-separated number of a parameter text; 0 when it has none, not a number when the
// first piece is no decimal number.
float firstValue(const std::string& para) {
    // Only the piece before the first bar counts: "12.5|3" gives 12.5. A first piece such as "abc"
    // gives a NaN, which makes each difference taken with it NaN too, so applyNewLevel can detect
    // it with one finiteness test.
    std::vector<std::string> values = H::split(para, "|");
    if (values.empty()) return 0.f;
    return R::isDecimalText(values[0]) ? H::parseFloat(values[0]) : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

HVRScienceController::HVRScienceController()
    : allianceSciences(HVRAllianceSciences::shared()->sciences),
      floors(HVRAllianceSciences::shared()->floors),
      effectMap(HVRAllianceSciences::shared()->effects),
      m_alliance(*HVRAllianceSciences::shared()) {
    // Registers the address of the shared table itself, not of a copy, so later changes to the
    // alliance effects are visible through it. The destructor must detach the same address.
    HVREffectShares::attach(HVREffectShares::kAllianceScience, &effectMap);
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    for (const Dictionary::Entry& entry : *database->getGroupByKey("scienceType"))
        scienceTypes.push_back(H::parseInt(entry.first));
    // The ids are sorted as numbers after parsing, so 9 comes before 10, which a sort of the text
    // keys would reverse. Without a database the constructor has already returned and the list
    // stays empty.
    std::sort(scienceTypes.begin(), scienceTypes.end());
}

HVRScienceController::~HVRScienceController() {
    // Detaching comes before the purge, because effectMap refers to a table inside the object that
    // purgeData ends. In the reverse order the registered pointer would outlive its table.
    HVREffectShares::detach(HVREffectShares::kAllianceScience, &effectMap);
    HVRAllianceSciences::purgeData();
}

// --- personal research ---

int HVRScienceController::getScienceLevel(int scienceId) const {
    const auto& tree = HVRGlobalData::shared()->science.scienceMap;
    auto it = tree.find(scienceId);
    return it == tree.end() ? 0 : it->second.level;
}

// The result true means that the request was sent, not that the server agreed. The player's gold,
// queue and science record stay as they are until retResearchScience gets the answer.
bool HVRScienceController::startResearchScience(int scienceId, int gold) {
    (new ScienceResearchCommand(std::to_string(scienceId), gold))->sendAndRelease();
    return true;
}

bool HVRScienceController::startDirResearchScience(int scienceId) {
    (new ScienceDirectlyCommand(std::to_string(scienceId)))->sendAndRelease();
    return true;
}

bool HVRScienceController::startFinishScience(int scienceId, const std::string& queueUuid) {
    (new ScienceResearchFinishCommand(std::to_string(scienceId), queueUuid))->sendAndRelease();
    return true;
}

bool HVRScienceController::costCD(int key, const std::string& itemId) {
    return HVRArmyController::speedUpQueueWithItem(key, itemId, 4);
}

void HVRScienceController::retResearchScience(Dictionary* reply) {
    if (!reply) return;
    if (hasError(reply)) {
        showError(reply);
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    // The queue part does two jobs: it gives the science its end time, when the tree has that
    // science, and it is handed to the queue controller whether or not the science was found.
    if (auto* queue = dynamic_cast<Dictionary*>(reply->objectForKey("queue"))) {
        Dictionary* itemObj = R::getDict(queue, "itemObj");
        if (R::hasNumber(itemObj, "itemId")) {
            auto science = data->science.scienceMap.find(R::getInt(itemObj, "itemId"));
            if (science != data->science.scienceMap.end()) {
                // The server's time is in milliseconds and the division drops the fraction: 5999
                // becomes 5. Only a positive number of seconds goes through changeTime; 999 ms or
                // less gives 0 or below, which is stored unconverted.
                const int64_t seconds = R::getInt64(queue, "updateTime") / 1000;
                science->second.cdTime = static_cast<double>(seconds > 0 ? data->changeTime(seconds) : seconds);
            }
        }
        HVRQueueController::getInstance()->addQueueInfo(queue, 0);
    }
    // Gold is written before the resources, because the resource update posts a notification and
    // its listeners should find the new gold. The else branch below posts that notification itself
    // when the reply has no resources.
    if (R::hasValue(reply, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(reply, "gold"));
    if (auto* resource = dynamic_cast<Dictionary*>(reply->objectForKey("resource")))
        data->resources.setResourceData(resource);  // posts "city_resources_update"
    else post(notice::kCityResourcesUpdate);
    post(notice::kScienceCellState);
}

void HVRScienceController::retDirResearchScience(Dictionary* reply) { applyNewLevel(reply, true); }

void HVRScienceController::retFinishScience(Dictionary* reply) { applyNewLevel(reply, false); }

void HVRScienceController::applyNewLevel(Dictionary* reply, bool instant) {
    if (!reply) return;
    if (hasError(reply)) {
        if (instant) showError(reply);
        return;
    }
    // A reply that names no science, or one the tree lacks, ends within the next lines, before
    // gold, resources, power or effects are touched and before anything is posted.
    if (!R::hasNumber(reply, "itemId")) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    const int scienceId = R::getInt(reply, "itemId");
    auto found = data->science.scienceMap.find(scienceId);
    if (found == data->science.scienceMap.end()) return;
    HVRScienceItemInfo& science = found->second;

    // The old value has to be taken before initItemInfo fills the record from the reply, since the
    // effects are moved by the difference between para2 before and after.
    const float oldValue = firstValue(science.para2);
    science.initItemInfo(reply);
    // Cleared after the refill, so that a completed research keeps no end time in its record.
    science.cdTime = 0;
    if (instant) {
        if (auto* resource = dynamic_cast<Dictionary*>(reply->objectForKey("resource")))
            data->resources.setResourceData(resource);
        if (R::hasValue(reply, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(reply, "gold"));
    }
    if (R::hasNumber(reply, "sciencePower")) updateSciencePower(R::getDouble(reply, "sciencePower"));

    // The effect table holds sums from several sources, so the difference is added instead of the
    // value. If para2 goes from "3|8" to "5|9", the change is 2; with para1 "101|125" both effects
    // rise by 2, and the second pieces 8 and 9 play no part.
    const float change = firstValue(science.para2) - oldValue;
    // A value that is no finite number moves no effect.
    if (science.para1 != "trap" && science.para1 != "army" && !H::split(science.para2, "|").empty() &&
        std::isfinite(change)) {
        for (const std::string& piece : H::split(science.para1, "|")) {
            const int effect = H::parseInt(piece);
            // Pieces that do not parse to a positive effect number are skipped, and the remaining
            // ones still apply.
            if (effect <= 0) continue;
            data->effects[effect] += change;
            if (effect != kCityDefenceEffect) continue;
            auto wall = data->buildings.find(kWallKey);
            const double wallDefence = wall == data->buildings.end() ? 0 : wall->second.para2;
            // The effect was already raised above, so the cap includes this change. With a wall
            // value of 1000, effect 125 going from 30 to 50 and a city defence of 900, the cap is
            // 1050 and the raised value 920, so 920 is stored; from 1040 it would be 1060, cut to
            // 1050. Without a wall the cap rests on the effect alone.
            const int64_t cap = H::toUnsigned(wallDefence + data->effects[effect]);
            // The sum is formed in 64 bits so that it cannot overflow an int; clampInt brings the
            // result back into the range of cityDefValue.
            const int64_t raised = static_cast<int64_t>(data->cityDefValue) + H::truncToInt(change);
            data->cityDefValue = H::clampInt(std::min(raised, cap));
        }
    }
    // Posted after the record, the effects and the city defence are updated, so a listener that
    // recalculates at once sees the new level.
    post(notice::kScienceResearchFinish, Integer::create(scienceId));
    if (!instant) post(notice::kScienceCellState);
    HVRCommonUtils::flyHint("science_icon.png", H::text("121984"),
                            H::text("121985", {HVRCommonUtils::getNameById(std::to_string(scienceId)),
                                               std::to_string(science.level)}),
                            0, 3.0f, 0, true, 0);
}

void HVRScienceController::updateSciencePower(double power) {
    // Written as a negated comparison so that a NaN is turned away too: every comparison with NaN
    // is false. A power of 0.9 is ignored, 1 is accepted.
    if (!(power >= 1)) return;
    HVRGlobalData::shared()->playerInfo.sciencePower = power;
    post(notice::kCollectSoldierAddPower);
    post(notice::kSciencePowerAdd);
}

// --- alliance sciences ---

int HVRScienceController::findResearchingAlSc() const {
    // The clock is read once, so all sciences are compared with the same moment. A science whose
    // finishTime equals now counts as finished, because the test is strict.
    const int now = HVRGlobalData::shared()->getWorldTime();
    for (const auto& entry : allianceSciences)
        if (entry.second->finishTime > now) return entry.first;
    return 0;
}

int HVRScienceController::getTotalAllScPoints() const {
    // Summed in 64 bits and clamped at the end, so large levels cannot wrap the total.
    int64_t total = 0;
    for (const auto& entry : allianceSciences) total += entry.second->level;
    return H::clampInt(total);
}

bool HVRScienceController::startResearchAllSc(int scienceId) {
    // The check relies on the states the client holds at this moment. An id above 0 means that
    // another research is running; then no command is sent.
    if (findResearchingAlSc() > 0) {
        HVRCommonUtils::flyHint("", "", H::text("115807", {""}), 2, 3.0f, 0, false, 0);
        return false;
    }
    (new AllScienceResearchCommand(scienceId))->sendAndRelease();
    return true;
}

bool HVRScienceController::startDonate(int scienceId, int option) {
    // The wait indicator stays up until endDonate takes it down, so each path that answers a
    // donation has to reach that method.
    HVRGameController::getInstance()->showWaitInterface();
    (new AllScienceDonateCommand(scienceId, option))->sendAndRelease();
    return true;
}

bool HVRScienceController::startDonateRefresh(int scienceId) {
    (new AllScienceDonateRefreshCommand(scienceId))->sendAndRelease();
    return true;
}

bool HVRScienceController::costCDDonate() {
    (new AllScienceDonateCDCommand())->sendAndRelease();
    return true;
}

void HVRScienceController::endDonate(Dictionary* reply) {
    // Removed before the null check, so a donation answered without a reply does not leave the
    // indicator on the screen.
    HVRGameController::getInstance()->removeWaitInterface();
    // The donation state is reset on all sciences first and the reply's options are written to one
    // science further down. Swapping the two steps would wipe the options just received.
    for (auto& entry : allianceSciences) entry.second->resetDonation();
    if (!reply) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRAllianceInfo& alliance = data->playerInfo.allianceInfo;
    R::readIfValue(reply, "point", alliance.point);
    if (R::readIfValue(reply, "accPoint", alliance.accPoint)) post(notice::kAlSciencePoint);
    R::readIfValue(reply, "donateAvailable", alliance.donateAvailable);
    if (R::hasValue(reply, "donateCDTime")) {
        const int64_t milliseconds = R::getInt64(reply, "donateCDTime");
        // A time under one second, such as 999 ms, divides to 0 and leaves the previous cool-down
        // in place. endCDDonate differs: it clears the old value first.
        if (milliseconds / 1000 > 0) alliance.donateCDTime = H::worldTimeFromMs(milliseconds);
    }
    R::readIfValue(reply, "tp", alliance.tp);
    if (R::hasValue(reply, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(reply, "gold"));
    if (auto* resource = dynamic_cast<Dictionary*>(reply->objectForKey("resource")))
        data->resources.setResourceData(resource);
    const int scienceId = scienceIdOf(reply);
    if (HVRAllianceScienceInfo* science = getAllianceScience(scienceId)) {
        if (auto* options = dynamic_cast<Dictionary*>(reply->objectForKey("options")))
            science->SetInfoFromServer(options, true);
        science->UpdatePushInfo(reply);
    }
    // Both notifications go out even when the reply names no known science; the second then
    // carries the id as read, -1 if there was none.
    post(notice::kScienceDonate);
    post(notice::kAlSciencePush, Integer::create(scienceId));
}

void HVRScienceController::endDonateRefresh(Dictionary* reply) {
    if (HVRAllianceScienceInfo* science = getAllianceScience(scienceIdOf(reply))) science->SetInfoFromServer(reply, true);
    post(notice::kScienceDonate);
}

void HVRScienceController::endCDDonate(Dictionary* reply) {
    if (reply) {
        HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
        if (R::hasValue(reply, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(reply, "gold"));
        // Set to 0 before the reply's time is looked at, so a reply without a usable
        // "donateCDTime" ends the cool-down, while one of at least a second starts a new one.
        alliance.donateCDTime = 0;
        const int64_t milliseconds = R::getInt64(reply, "donateCDTime");
        if (milliseconds / 1000 > 0) alliance.donateCDTime = H::worldTimeFromMs(milliseconds);
        alliance.donateAvailable = 1;
    }
    post(notice::kScienceDonate);
}

void HVRScienceController::pushUpdateAllInfo(Dictionary* push) {
    const int scienceId = scienceIdOf(push);
    if (HVRAllianceScienceInfo* science = getAllianceScience(scienceId)) science->UpdatePushInfo(push);
    // Listeners are told even when the id matches no science, so they must cope with an id they
    // cannot look up.
    post(notice::kAlSciencePush, Integer::create(scienceId));
}
