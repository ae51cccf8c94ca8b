/*
 * Holds one achievement for each series plus two medal walls, and passes claimed ids on to the
 * game service. Server records enter through updateAchievement, which finds the series in the item
 * database and then refreshes the held entry, replaces it, or leaves it alone. The player's medal
 * levels merge two sources: initMedalInfo builds the wall from the server list, then
 * updateMyMedalInfo raises it from the series. Claimed ids gather in m_claimed, which
 * postCompleteAchievementToGoogle walks once the data is marked ready.
 */
#include "controller/HVRAchievementController.h"

#include <nlohmann/json.hpp>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "command/AchievementCommands.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, nullptr); }

// A medal record per item of the database group "medal", by item id.
std::map<std::string, HVRMedalInfo> medalWall() {
    std::map<std::string, HVRMedalInfo> wall;
    for (const Dictionary::Entry& entry : *H::dbGroup("medal")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        wall[entry.first].setXmlData(item);
    }
    return wall;
}

// Candidate replaces held: visibility first, then unclaimed before claimed, then the lower show
// level among unclaimed ones and the higher among claimed ones.
bool replaces(const HVRAchievementInfo& candidate, const HVRAchievementInfo& held) {
    // An unclaimed candidate with show 5 loses to an unclaimed held one with show 3, so the lower
    // step stays current. Between two claimed ones an equal show is enough to replace, and a
    // claimed candidate doesn't displace a visible unclaimed one.
    if (candidate.visible && !held.visible) return true;
    if (!candidate.visible || !held.visible) return false;
    if (candidate.state < 2) return held.state == 2 || held.show > candidate.show;
    return held.state == 2 && candidate.show >= held.show;
}

}  // namespace

void HVRAchievementController::initSingleton() {
    purgeData();
    m_reportPending = false;
    m_openFlag = 1;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(
        this, &HVRAchievementController::postCompleteAchievement, notice::kResponsed3rdPlatform);
}

// The observer is removed under the same name initSingleton registered, and before release, which
// may destroy the controller the registration points to.
void HVRAchievementController::destroySingleton(HVRAchievementController* controller) {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(controller, notice::kResponsed3rdPlatform);
    controller->release();
}

// Static and null-tolerant, so it can be called while no controller exists. m_reportPending is
// left as it is: a report that waits for data still waits after a purge.
void HVRAchievementController::purgeData() {
    HVRAchievementController* controller = HVRSingleton<HVRAchievementController>::existing();
    if (!controller) return;
    controller->m_dataReady = false;
    controller->m_firstOpen = true;
    controller->m_series.clear();
    controller->m_claimed.clear();
    controller->m_myMedals.clear();
    controller->m_otherMedals.clear();
}

void HVRAchievementController::getDataFromServer() { (new AchieveGetCommand())->sendAndRelease(); }

void HVRAchievementController::getMedalDataFormServer() { (new MedalInitCommand())->sendAndRelease(); }

void HVRAchievementController::firstOpenPopup() {
    if (!m_firstOpen) return;
    // Cleared before sending, so further calls do nothing until purgeData sets the flag again.
    m_firstOpen = false;
    (new AchieveFindCmd())->sendAndRelease();
}

// --- the achievements ---

std::string HVRAchievementController::getKeyByItemId(const std::string& id) {
    return R::getString(H::dbItem(id), "series");
}

// The pointer leads into m_series. Adding other series keeps it valid, but loadSeries overwrites
// the same object, so it may later describe another id; purgeData ends its life.
HVRAchievementInfo* HVRAchievementController::getAchievement(const std::string& seriesKey) {
    auto found = m_series.find(seriesKey);
    return found != m_series.end() ? &found->second : nullptr;
}

void HVRAchievementController::updateAchievement(Dictionary* record, bool notify) {
    const std::string id = R::getString(record, "id");
    if (id.empty()) return;
    const std::string key = getKeyByItemId(id);
    if (key.empty()) return;
    auto held = m_series.find(key);
    if (held != m_series.end() && held->second.id == id) {
        // The held id is refreshed without asking replaces, so a change to claimed or invisible is
        // taken in as it comes.
        held->second.updateData(record);
        held->second.refreshVisibleFlag();
        if (held->second.state == 2) m_claimed.insert(id);
        if (notify) post(notice::kAchievementStateChange);
        return;
    }
    if (held != m_series.end()) {
        HVRAchievementInfo candidate;
        candidate.initData(id);
        candidate.updateData(record);
        candidate.refreshVisibleFlag();
        // The id is noted before the comparison: a claimed achievement that loses to the held one
        // must still appear in the report to the game service.
        if (candidate.state == 2) m_claimed.insert(id);
        // A losing candidate leaves the series unchanged, so nothing is posted even when notify is
        // set.
        if (!replaces(candidate, held->second)) return;
    }
    loadSeries(key, id, record, notify);
}

void HVRAchievementController::loadSeries(const std::string& key, const std::string& id, Dictionary* record,
                                          bool notify) {
    HVRAchievementInfo& entry = m_series[key];
    // Reset first, so that no field of the replaced achievement survives where the new item or
    // record doesn't set it.
    entry = HVRAchievementInfo();
    entry.initData(id);
    entry.updateData(record);
    entry.refreshVisibleFlag();
    if (entry.state == 2) m_claimed.insert(id);
    if (notify) post(notice::kAchievementStateChange);
}

void HVRAchievementController::updateAchievement(Array* records) {
    if (records) {
        for (Ref* element : *records) {
            auto* record = dynamic_cast<Dictionary*>(element);
            // An element that is no dictionary ends the loop; the records before it stay applied,
            // and the notice below still goes out, as it does for a null list.
            if (!record) break;
            updateAchievement(record, false);
        }
    }
    post(notice::kAchievementStateChange);
}

std::vector<std::string> HVRAchievementController::getVisbleAchievement() const {
    std::vector<std::string> keys;
    for (const auto& [key, achievement] : m_series)
        if (achievement.visible) keys.push_back(key);
    return keys;
}

int HVRAchievementController::getRewardAchieve() const {
    int count = 0;
    for (const auto& [key, achievement] : m_series)
        if (achievement.state == 1) ++count;
    return count;
}

// The id joins m_claimed even when its series holds nothing. No notification is posted here.
void HVRAchievementController::markClaimed(const std::string& id) {
    if (HVRAchievementInfo* held = getAchievement(getKeyByItemId(id))) held->state = 2;
    m_claimed.insert(id);
}

void HVRAchievementController::getReward(const std::string& id) {
    // The game service is told before the server has answered. Neither the held state nor
    // m_claimed changes here; that is left to markClaimed.
    doWhenComplete(id);
    (new AchieveGetRewardCommand(id))->sendAndRelease();
}

// --- the medals ---

void HVRAchievementController::initMedalInfo(Array* medals) {
    // Starting from a fresh wall drops levels of earlier lists. Pointers handed out by getMyMedal
    // are invalid from here on.
    m_myMedals = medalWall();
    if (medals) {
        for (Ref* element : *medals) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) break;
            const std::string id = R::getString(entry, "id");
            if (id.empty()) continue;
            auto found = m_myMedals.find(id);
            if (found == m_myMedals.end()) {
                m_myMedals[id].setXmlData(id);
                continue;
            }
            // A negative level is stored as 0, and a listed medal counts as obtained even at that
            // level.
            found->second.level = std::max(0, R::getInt(entry, "level"));
            found->second.obtained = true;
        }
    }
    updateMyMedalInfo();
}

void HVRAchievementController::updateMyMedalInfo() {
    for (const auto& [key, achievement] : m_series) {
        auto found = m_myMedals.find(achievement.medal);
        if (found == m_myMedals.end()) {
            // Series that name no medal share an entry under the empty key, which gets no item
            // data; getMyMedalInfo leaves it out.
            found = m_myMedals.emplace(achievement.medal, HVRMedalInfo()).first;
            if (!achievement.medal.empty()) found->second.setXmlData(achievement.medal);
        }
        HVRMedalInfo& medal = found->second;
        // An unclaimed achievement of level 3 means only level 2 is earned; once claimed it gives
        // 3, which also marks the medal obtained. The larger of this and the server's level wins,
        // so repeated calls can raise a level but not lower it.
        const int earned = achievement.state == 2 ? achievement.level : achievement.level - 1;
        medal.level = std::max(medal.level, earned);
        if (medal.level > 2) medal.obtained = true;
    }
    post(notice::kAchievementMedalGet);
}

std::vector<std::string> HVRAchievementController::getMyMedalInfo() const {
    std::vector<std::string> ids;
    for (const auto& [id, medal] : m_myMedals)
        if (!id.empty() && medal.id > 0) ids.push_back(id);
    return ids;
}

HVRMedalInfo* HVRAchievementController::getMyMedal(const std::string& id) {
    auto found = m_myMedals.find(id);
    return found != m_myMedals.end() ? &found->second : nullptr;
}

// Works like initMedalInfo but merges no series, posts nothing and skips ids the wall lacks. A
// null list leaves the plain database wall, with nothing of the player viewed before.
void HVRAchievementController::getOtherMedalInfo(Array* medals) {
    m_otherMedals = medalWall();
    if (!medals) return;
    for (Ref* element : *medals) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        if (!entry) break;
        auto found = m_otherMedals.find(R::getString(entry, "id"));
        if (found == m_otherMedals.end()) continue;
        found->second.obtained = true;
        found->second.level = std::max(0, R::getInt(entry, "level"));
    }
}

std::vector<std::string> HVRAchievementController::getOtherMedalInfo() const {
    std::vector<std::string> ids;
    for (const auto& [id, medal] : m_otherMedals)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

HVRMedalInfo* HVRAchievementController::getOtherMedal(const std::string& id) {
    auto found = m_otherMedals.find(id);
    return found != m_otherMedals.end() ? &found->second : nullptr;
}

std::string HVRAchievementController::getMedalIconName(const std::string& id) {
    // Without this an empty id would still get the suffix and look like a usable file name.
    if (id.empty()) return "";
    return R::getString(H::dbItem(id), "icon_main") + ".png";
}

void HVRAchievementController::getMedalIconColor(const std::string& id, std::map<int, std::vector<float>>& out) const {
    out.clear();
    auto found = m_myMedals.find(id);
    if (found == m_myMedals.end()) return;
    // These two lists serve every iconSub other than 1 and 2. Each list holds eight numbers, so
    // out[1] and out[2] get eight floats each; for iconSub 1 both are the same.
    const char* first = "255,100,0,100,0,0,0,0";
    const char* second = "200,50,0,100,5,0,10,0";
    if (found->second.iconSub == 1) {
        first = second = "0,150,255,100,0,0,5,0";
    } else if (found->second.iconSub == 2) {
        first = "100,50,255,100,0,0,0,0";
        second = "55,35,255,100,0,0,10,0";
    }
    for (const std::string& part : H::split(first, ",")) out[1].push_back(H::parseFloat(part));
    for (const std::string& part : H::split(second, ",")) out[2].push_back(H::parseFloat(part));
}

void HVRAchievementController::changePlayerMedalId(const std::string& medalId) {
    (new MedalSaveCommand(medalId))->sendAndRelease();
}

// --- the game service ---

void HVRAchievementController::doOpenGooglePlay() { HVRAppLibHelper::openPlatformLeaderBoards(); }

void HVRAchievementController::doOpenGooglePlayAchievement() { HVRAppLibHelper::openPlatformAchievements(); }

void HVRAchievementController::doWhenComplete(const std::string& id) {
    HVRAppLibHelper::unlockPlatformAchievement(R::getString(H::dbItem(id), "gp_id"));
}

void HVRAchievementController::postCompleteAchievementToGoogle() {
    // Until the data is ready the call only leaves a mark. setDataReady changes its flag and
    // nothing else, so a waiting report goes out only when this method is called again.
    if (!m_dataReady) {
        m_reportPending = true;
        return;
    }
    m_reportPending = false;
    HVRAppLibHelper::updatePlatformScore(HVRBuildingController::getInstance()->getMainCityLv(true));
    for (const std::string& id : m_claimed) doWhenComplete(id);
}

void HVRAchievementController::postCompleteAchievement(Ref* message) {
    auto* text = dynamic_cast<String*>(message);
    if (!text) return;
    // With exceptions switched off, malformed text yields a discarded value, which the object test
    // below turns away.
    const nlohmann::json parsed = nlohmann::json::parse(text->getCString(), nullptr, false);
    if (!parsed.is_object()) return;
    auto msgId = parsed.find("msgId");
    // The string test comes before get, which would throw on another JSON type. The spelling is
    // part of the message and has to match it exactly.
    if (msgId != parsed.end() && msgId->is_string() && msgId->get<std::string>() == "login_sucess_google")
        postCompleteAchievementToGoogle();
}
