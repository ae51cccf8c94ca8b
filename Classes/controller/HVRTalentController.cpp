/*
 * Manages the talent levels and the points left to spend on them. The constructor fills the shared
 * talent table from the database, initController sets the learnt levels from the login data, and
 * makeEndowment then derives the points. Raising a level changes the client's state alone until
 * saveTalentData sends all learnt levels as one text.
 */
#include "controller/HVRTalentController.h"

#include <cstdint>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/AccountCommands.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kPointsItemBase = 100100;

void postChange(Ref* object) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTalentStatusChange, object);
}

int pointsOfLevel() {
    // The player's level is the offset into the items: level 12 reads item 100112. The sum is made
    // in 64 bits so that it cannot overflow an int.
    const int64_t item = static_cast<int64_t>(kPointsItemBase) + HVRGlobalData::shared()->playerInfo.level;
    return H::parseInt(HVRCommonUtils::getPropById(std::to_string(item), "endowment"));
}

}  // namespace

HVRTalentController::HVRTalentController() : talents(HVRTalentTable::shared()->talents) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    for (const Dictionary::Entry& entry : *database->getGroupByKey("endowment")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        // An entry that is no dictionary, or whose key is no decimal number, is passed over, so it
        // cannot end up in the table under a wrongly parsed id.
        if (!item || !R::isDecimalText(entry.first)) continue;
        talents[H::parseInt(entry.first)] = HVRTalentInfo::create(item);
    }
}

void HVRTalentController::initController(Dictionary* loginData) {
    if (Array* learnt = R::findArray(loginData, "talent")) {
        for (Ref* element : *learnt) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry || !R::hasNumber(entry, "id") || !R::hasNumber(entry, "level")) continue;
            HVRTalentInfo* talent = getInfoById(R::getInt(entry, "id"));
            const int level = R::getInt(entry, "level");
            // Unknown talents and negative levels are ignored and leave the table as it was.
            if (talent && level >= 0) talent->curLevel = level;
        }
    }
    // Runs even when the login data has no talent list, and after the levels are set, because the
    // points left depend on them.
    makeEndowment();
}

void HVRTalentController::makeEndowment() {
    totalPoints = pointsOfLevel();
    // With 10 points and talents at levels 3 and 4, 3 remain. The result can fall below 0 when
    // more is learnt than the level grants; updateTalentLevel then refuses further raises.
    int64_t remaining = totalPoints;
    for (const auto& entry : talents)
        if (entry.second) remaining -= entry.second->curLevel;
    remainingPoints = H::clampInt(remaining);
}

void HVRTalentController::updateTalentLevel(int talentId) {
    HVRTalentInfo* talent = getInfoById(talentId);
    if (!talent || talent->curLevel >= talent->levelMax || remainingPoints <= 0) return;
    // Level and points move together, before the notification, so listeners see a matching pair.
    ++talent->curLevel;
    --remainingPoints;
    postChange(Integer::create(talentId));
}

std::string HVRTalentController::getTalentData() const {
    std::string data;
    for (const auto& entry : talents) {
        if (!entry.second || entry.second->curLevel <= 0) continue;
        if (!data.empty()) data += "|";
        // Writes id;level pairs joined by bars: talents 101 at level 2 and 105 at level 1 give
        // "101;2|105;1". Unlearnt talents are left out, so the text is empty when nothing is
        // learnt.
        data += std::to_string(entry.first) + ";" + std::to_string(entry.second->curLevel);
    }
    return data;
}

void HVRTalentController::saveTalentData() { (new TalentSaveCommand(getTalentData()))->sendAndRelease(); }

void HVRTalentController::reSetTalentData(const std::string& goodsUid) {
    (new TalentClearCommand(goodsUid))->sendAndRelease();
}

void HVRTalentController::clearTalentLevels() {
    for (const auto& entry : talents) {
        if (!entry.second || entry.second->curLevel <= 0) continue;
        entry.second->curLevel = 0;
        postChange(Integer::create(entry.first));
    }
    // The points are worked out after the loop, so the notifications for single talents go out
    // before the totals change. The last one, without an object, is sent when both are up to date.
    totalPoints = pointsOfLevel();
    remainingPoints = totalPoints;
    postChange(nullptr);
}

HVRTalentInfo* HVRTalentController::getInfoById(int talentId) const {
    auto it = talents.find(talentId);
    // Null stands both for an unknown id and for an entry without a talent, so one check by the
    // caller covers the two.
    return it == talents.end() ? nullptr : it->second.get();
}
