/*
 * Works on two uid-keyed maps of affairs that live in the game data, not in this class:
 * dictionaries are parsed into records, filed by affair type and later reached through
 * getAffairListByType. A record's rewardTime carries its state: 0 is not started, a time ahead of
 * the world clock is running, an earlier one is finished. The class itself holds the people
 * counter, the reward text and the two refresh times. Login data enters through initAffairsValue,
 * which must store the reward text before setPeople copies it into the local affair.
 */
#include "controller/HVRAffairsController.h"

#include <cstdint>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Together with the controller, each key names one timer, so unscheduling must use the same text
// as scheduling.
constexpr char kPersonalTimerKey[] = "HVRAffairsController::refreshWhenTimeOver";
constexpr char kAllianceTimerKey[] = "HVRAffairsController::refreshWhenLeagueTimeOver";
constexpr int kAllianceAffairQueueType = 7;

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

int now() { return HVRGlobalData::shared()->getWorldTime(); }

// Erases the list's entries the test selects.
template <typename Test>
void removeIf(int listType, Test test) {
    auto& list = HVRAffairsController::getAffairListByType(listType);
    for (auto it = list.begin(); it != list.end();) {
        // Null records go too, and are tested first because the test takes a reference. erase
        // returns the next entry, so the iterator is advanced only when nothing was removed.
        if (!it->second || test(*it->second)) it = list.erase(it);
        else ++it;
    }
}

}  // namespace

HVRAffairsController::~HVRAffairsController() = default;

void HVRAffairsController::destroySingleton(HVRAffairsController* controller) {
    // The scheduled lambdas capture the controller as a bare pointer, so both timers stop before
    // the release that may delete it.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->unschedule(kPersonalTimerKey, controller);
    scheduler->unschedule(kAllianceTimerKey, controller);
    controller->release();
}

std::map<std::string, HVRSafeObject<HVRAffairInfo>>& HVRAffairsController::getAffairListByType(int listType) {
    HVRGlobalData* data = HVRGlobalData::shared();
    return listType == 1 ? data->personalAffairs : data->allianceAffairs;
}

// --- the lists ---

void HVRAffairsController::addAffairs(Dictionary* dict) {
    if (!dict || R::getString(dict, "uid").empty()) return;
    HVRAffairInfo* affair = HVRAffairInfo::create();
    if (!affair) return;
    affair->parse(dict);
    // The type and uid come from the parsed record, so parse must run first. Type 2 lands in list
    // 1, type 4 in list 2.
    getAffairListByType(getPanelTypeByAffairType(affair->type))[affair->uid] = affair;
}

void HVRAffairsController::addAffairs(Array* affairs) {
    if (!affairs) return;
    for (Ref* element : *affairs) {
        auto* dict = dynamic_cast<Dictionary*>(element);
        if (!dict) return;
        addAffairs(dict);
    }
}

void HVRAffairsController::removeAffair(const std::string& uid) {
    if (getAffairListByType(1).erase(uid) == 0) getAffairListByType(2).erase(uid);
}

void HVRAffairsController::removeUnDoAffairs(int listType) {
    removeIf(listType, [](const HVRAffairInfo& affair) { return affair.rewardTime == 0; });
}

void HVRAffairsController::removeAffairsWhenUseGold(int listType) {
    // In the personal list an unstarted type 1 goes and an unstarted type 2 stays; type 4 is the
    // one spared in the alliance list.
    removeIf(listType, [](const HVRAffairInfo& affair) {
        return affair.rewardTime == 0 && affair.type != 2 && affair.type != 4;
    });
}

void HVRAffairsController::removeAllAffairs(int listType) { getAffairListByType(listType).clear(); }

void HVRAffairsController::refreshAffairRewardTime(const std::string& uid, int time) {
    for (int listType : {1, 2}) {
        auto& list = getAffairListByType(listType);
        auto it = list.find(uid);
        if (it != list.end() && it->second) {
            it->second->rewardTime = time;
            return;
        }
    }
}

void HVRAffairsController::changeCDTime(int time, int listType) {
    // Unstarted affairs keep their 0, since another value would hide them from removeUnDoAffairs.
    for (auto& entry : getAffairListByType(listType))
        if (entry.second && entry.second->rewardTime != 0) entry.second->rewardTime = time;
}

bool HVRAffairsController::canDealAffairs(int listType) const {
    const int time = now();
    // At world time 1000 a reward time of 1001 blocks, while 1000 and 0 do not; an empty list
    // gives true.
    for (const auto& entry : getAffairListByType(listType))
        if (entry.second && entry.second->rewardTime > time) return false;
    return true;
}

// --- speed-up ---

int HVRAffairsController::costCD(int affairType, const std::string& itemId) {
    if (affairType < 1) return 0;
    if (!itemId.empty()) {
        HVRToolController* tools = HVRToolController::getInstance();
        const int id = H::parseInt(itemId);
        if (!tools->hasToolInfo(id) || tools->getToolInfoById(id)->getCNT() < 1) {
            HVRCommonUtils::flyText(H::text("102198"), Color3B::RED, 0.5f);
            return 0;
        }
        HVRToolInfo* tool = tools->getToolInfoById(id);
        tool->setCNT(tool->getCNT() - 1);
    }
    HVRQueueController* queues = HVRQueueController::getInstance();
    // The queue is looked up by the type as text, 3 as "3"; a qid of 0 counts as no queue and
    // starts nothing.
    if (const int qid = queues->getQueueQidByKey(std::to_string(affairType)))
        queues->startCCDQueue(qid, itemId, false, 0, "", 0, 1);
    return 1;
}

// --- refresh times ---

void HVRAffairsController::setRefreshTime(int serverSeconds, int listType) {
    // 0 skips the conversion, so it stays the mark for no refresh time.
    const int time =
        serverSeconds != 0 ? H::clampInt(HVRGlobalData::shared()->changeTime(serverSeconds)) : 0;
    m_refreshTimes[listType == 1 ? 0 : 1] = time;
    if (serverSeconds == 0) return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // One timer serves both lists, so both keys are cleared before the earlier time is chosen
    // again.
    scheduler->unschedule(kPersonalTimerKey, this);
    scheduler->unschedule(kAllianceTimerKey, this);
    int list = listType == 1 ? 1 : 2;
    int due = time;
    // An unset 0 would win the comparison, so it is made only when both times are set. With 5000
    // for list 1, 4000 for list 2 and the clock at 3900, list 2 is chosen with a delay of 100;
    // equal times pick list 1.
    if (m_refreshTimes[0] != 0 && m_refreshTimes[1] != 0) {
        list = m_refreshTimes[0] <= m_refreshTimes[1] ? 1 : 2;
        due = m_refreshTimes[list - 1];
    }
    const int delay = due - now();
    if (delay <= 0) {
        if (list == 1) refreshWhenTimeOver(0);
        else refreshWhenLeagueTimeOver(0);
        return;
    }
    if (list == 1)
        scheduler->schedule([this](float dt) { refreshWhenTimeOver(dt); }, this, 1.0f, 1, static_cast<float>(delay),
                            false, kPersonalTimerKey);
    else
        scheduler->schedule([this](float dt) { refreshWhenLeagueTimeOver(dt); }, this, 1.0f, 1,
                            static_cast<float>(delay), false, kAllianceTimerKey);
}

int HVRAffairsController::getRefreshTime(int listType) const { return m_refreshTimes[listType == 1 ? 0 : 1]; }

// --- people ---

void HVRAffairsController::setPeople(int n) {
    maxPeople = 100;
    people = n;
    if (n > 99 && getAffairListByType(1).count(kLocalAffairUid) == 0) {
        // The reward time is read as server milliseconds: the world time just passed.
        HVRGlobalData* data = HVRGlobalData::shared();
        // The cast to double comes before the multiplication, because world seconds above 2147483
        // times 1000 overflow a 32-bit int. World time 5000 passes 4999000 to renewTime.
        const double serverMs = data->renewTime((static_cast<double>(data->getWorldTime()) - 1) * 1000);
        Dictionary* local = Dictionary::create();
        local->setObject(String::create(kLocalAffairUid), "uid");
        local->setObject(String::create("8300"), "id");
        local->setObject(String::create("1"), "type");
        local->setObject(String::create(reward), "reward");
        local->setObject(String::create(std::to_string(static_cast<int64_t>(serverMs))), "rewardTime");
        addAffairs(local);
        post(notice::kAffairNumChange);
    }
    post(notice::kAffairPeopleChange);
}

void HVRAffairsController::quitLeague() {
    HVRQueueController* queues = HVRQueueController::getInstance();
    for (const auto& entry : HVRGlobalData::shared()->queues)
        if (entry.second.type == kAllianceAffairQueueType) {
            queues->removeQueue(entry.first);
            // Removing the queue may erase the entry the loop stands on, so the loop ends before
            // it would advance.
            break;
        }
    removeUnDoAffairs(2);
    setRefreshTime(0, 2);
}

void HVRAffairsController::initAffairsValue(const Dictionary* value) {
    reward = R::getString(value, "reward");
    setPeople(R::getInt(value, "people"));
    const int refresh = H::secondsFromMs(R::getInt64(value, "time"));
    setRefreshTime(refresh, 1);
    setRefreshTime(refresh, 2);
}
