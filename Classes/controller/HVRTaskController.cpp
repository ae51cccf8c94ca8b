/*
 * Keeps the quests in two maps that share the same objects: initQuest fills the definitions from
 * the database, and server records then make some of them active by id. updateTask applies later
 * records, compares each state before and after to choose a guide step, and posts the same update
 * as a granted claim. The recommended quest, the dialog list and the badge count read only the
 * active map. initQuest has to run before updateTask, since a record whose id has no definition is
 * skipped.
 */
#include "controller/HVRTaskController.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

const char kLevelUpDelayKey[] = "quest_levelup_delay";
const char kShareTimeKey[] = "facebookShareDataTime";
constexpr float kLevelUpDelay = 1.5f;
constexpr int kTutorialMonsterQuest = 2000150;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The records of a list in order, up to its first element that is not a dictionary.
template <typename F>
void eachRecord(Array* records, F&& apply) {
    if (!records) return;
    for (Ref* element : *records) {
        auto* record = dynamic_cast<Dictionary*>(element);
        if (!record) return;
        apply(record);
    }
}

}  // namespace

void HVRTaskController::initSingleton() {
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRTaskController::onLevelUpRewardDelay,
                                                                   notice::kLevelUpRewardDelay);
}

// The timer and the observer both point at the controller, so they go before the release;
// otherwise either could call into a deleted object.
void HVRTaskController::destroySingleton(HVRTaskController* controller) {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(controller);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(controller, notice::kLevelUpRewardDelay);
    controller->release();
}

// The lambda captures nothing and only posts kPlayerLevelup; scheduling it with the controller as
// target is what lets destroySingleton cancel a pending one.
void HVRTaskController::onLevelUpRewardDelay(Ref*) {
    Director::getInstance()->getScheduler()->scheduleOnce([](float) { post(notice::kPlayerLevelup); }, this,
                                                          kLevelUpDelay, kLevelUpDelayKey);
}

// --- the records ---

void HVRTaskController::initQuest(Array* records) {
    m_gettingReward = false;
    m_definitions.clear();
    m_typeCounts.clear();
    m_active.clear();
    for (const Dictionary::Entry& entry : *H::dbGroup("quest")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        HVRQuestInfo* quest = HVRQuestInfo::create();
        quest->parse(item);
        if (quest->itemId.empty()) continue;
        m_definitions[quest->itemId] = quest;
        ++m_typeCounts[quest->type];
    }
    // The definitions and the type counts must be complete here, because storeActive relies on
    // both.
    eachRecord(records, [this](Dictionary* record) {
        const std::string id = R::getString(record, "id");
        if (HVRQuestInfo* quest = getQuestDefinition(id)) storeActive(id, quest, record);
    });
}

// The active map gets the definition object itself, not a copy, so parseServerDic also changes
// what getQuestDefinition returns, and the state outlives the quest's removal from m_active.
void HVRTaskController::storeActive(const std::string& id, HVRQuestInfo* quest, const Dictionary* record) {
    quest->parseServerDic(record);
    quest->typeCount = m_typeCounts[quest->type];
    m_active[id] = quest;
}

void HVRTaskController::updateTask(Array* records) {
    if (!records) return;
    std::string guide;
    std::string lastId;
    eachRecord(records, [&](Dictionary* record) {
        const std::string id = R::getString(record, "id");
        // Taken before the id is looked up: an unknown id in the last record leaves
        // maybeStartGuide without an active quest, so no guide starts.
        lastId = id;
        int before = -1;
        if (HVRQuestInfo* quest = getActiveQuest(id)) {
            before = quest->state;
            quest->parseServerDic(record);
        } else if (HVRQuestInfo* definition = getQuestDefinition(id)) {
            before = definition->state;
            storeActive(id, definition, record);
        } else {
            return;
        }
        HVRQuestInfo* quest = getActiveQuest(id);
        // Only a change from 0 to 1 counts, so a repeated record in state 1 starts nothing; when
        // several quests complete at once, the last one with a guide text wins.
        if (before == 0 && quest->state == 1 && !quest->guide.empty()) guide = quest->guide;
    });
    maybeStartGuide(lastId, guide);
    post(notice::kQuestStateUpdate);
}

// The last record's quest must be in state 1, but the guide may come from an earlier one: if A
// goes from 0 to 1 with a guide and B, the last, was already in 1, A's guide starts. An open
// dialog other than the level-up one prevents it.
void HVRTaskController::maybeStartGuide(const std::string& lastId, const std::string& guide) {
    HVRQuestInfo* last = getActiveQuest(lastId);
    if (!last || last->state != 1 || guide.empty()) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->getCurrDlgCount() > 0 && !dialogs->isLevelUpDialogCurrent()) return;
    const int levelUpId = dialogs->getCurrentViewId();
    HVRGuideController::getInstance()->setGuide(guide);
    // The level-up dialog stays on top of the guide.
    if (levelUpId >= 0) dialogs->reopenOnTop(dialogs->getDlgById(levelUpId));
}

HVRQuestInfo* HVRTaskController::getQuestDefinition(const std::string& id) const {
    auto found = m_definitions.find(id);
    return found != m_definitions.end() ? found->second.get() : nullptr;
}

HVRQuestInfo* HVRTaskController::getActiveQuest(const std::string& id) const {
    auto found = m_active.find(id);
    return found != m_active.end() ? found->second.get() : nullptr;
}

// --- the queries ---

HVRQuestInfo* HVRTaskController::getRecommendQuest(bool withCompleted) const {
    HVRQuestInfo* best = nullptr;
    // Id order with a strict comparison keeps the first of equal orders: the stable sort's pick.
    for (const auto& [id, quest] : m_active) {
        if (quest->type != 1 || quest->order <= 0) continue;
        if (quest->state != 0 && !(withCompleted && quest->state == 1)) continue;
        if (!best || quest->order < best->order) best = quest.get();
    }
    return best;
}

std::vector<HVRQuestInfo*> HVRTaskController::getListQuests() const {
    std::vector<HVRQuestInfo*> list;
    for (const auto& [id, quest] : m_active)
        if (quest->type == 2 && quest->order2 > 0) list.push_back(quest.get());
    // n-1 passes of neighbour exchanges: the larger list order, or state 0 before a non-zero state.
    const size_t n = list.size();
    // The condition can ask for an exchange in both directions: order 3 in state 0 and order 5 in
    // state 1 swap whichever comes first. It is therefore no valid comparison for std::sort, and
    // the fixed number of passes both ends the loop and shapes the result; with just these two,
    // the single pass reverses their id order.
    for (size_t pass = 1; pass < n; ++pass) {
        for (size_t i = 0; i + 1 < n; ++i) {
            HVRQuestInfo* a = list[i];
            HVRQuestInfo* b = list[i + 1];
            if (a->order2 > b->order2 || (a->state == 0 && b->state != 0)) std::swap(list[i], list[i + 1]);
        }
    }
    if (list.size() > 3) list.resize(3);
    return list;
}

// The two parts cannot overlap, since the list holds type 2 and the recommended quest is type 1,
// so the count is at most 4. A completed main quest behind an open one of lower order is not
// counted.
int HVRTaskController::getCompleteQuestNum() const {
    int count = 0;
    for (HVRQuestInfo* quest : getListQuests())
        if (quest->state == 1) ++count;
    HVRQuestInfo* recommended = getRecommendQuest(true);
    if (recommended && recommended->state == 1) ++count;
    return count;
}

bool HVRTaskController::onCheckSpeTask(const std::string& questId) const {
    if (questId != "2900101" && questId != "2900102") return false;
    HVRQuestInfo* quest = getActiveQuest(questId);
    return quest && quest->state == 0;
}

std::string HVRTaskController::getTypeName(int type) {
    static const char* const kNames[] = {"107501", "107517", "107504", "107502", "107506", "107505", "107503"};
    return type >= 0 && type < 7 ? kNames[type] : "";
}

std::string HVRTaskController::getTypeIcon(int type) { return "quest_icon_" + std::to_string(type) + ".png"; }

engine::Array* HVRTaskController::getQuestReward(const std::string& key) const {
    auto found = m_questRewards.find(key);
    return found != m_questRewards.end() ? found->second.get() : nullptr;
}

// --- the claim ---

void HVRTaskController::getReward(const std::string& questId, bool flag) {
    m_gettingReward = true;
    (new QuestRewardCommand(questId, flag))->sendAndRelease();
    shareFinishedQuest();
}

void HVRTaskController::resetGettingRewardFlag(float) { m_gettingReward = false; }

void HVRTaskController::getRewardSuccessHandle(const std::string& questId) {
    // Only the active entry goes; the definition stays, so a later record with this id can make
    // the quest active again.
    if (getQuestDefinition(questId)) m_active.erase(questId);
    post(notice::kQuestStateUpdate);
}

void HVRTaskController::shareFinishedQuest() {
    if (!HVRFBUtilies::fbIsLogin()) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    auto found = data->fbShareItems.find("finish_quest");
    if (found == data->fbShareItems.end() || !found->second) return;
    Dictionary* share = found->second.get();
    UserDefault* store = UserDefault::getInstance();
    const std::string last = store->getStringForKey(kShareTimeKey, "");
    // With a stored time of 1000 and a "Limit" of 60, a share at 1060 is refused and one at 1061
    // passes; without a stored time the bound is 0.
    long allowedFrom = 0;
    if (!last.empty()) allowedFrom = std::atol(last.c_str()) + R::getInt(share, "Limit");
    const long now = data->getTimeStamp();
    if (R::getInt(share, "ON") != 1 || now <= allowedFrom) return;
    if (!HVRFBUtilies::fbHasGranted(R::getString(share, "permissions"))) return;
    // The time is stored before the three texts are read, so the wait starts again even when an
    // empty one stops the post.
    store->setStringForKey(kShareTimeKey, std::to_string(now));
    store->flush();
    const std::string action = R::getString(share, "action");
    const std::string objectType = R::getString(share, "object_type");
    const std::string object = R::getString(share, "object");
    if (!action.empty() && !objectType.empty() && !object.empty())
        HVRFBUtilies::fbPostAction(action, objectType, object);
}

// --- the go action ---

bool HVRTaskController::goToQuestTarget(HVRQuestInfo* quest) {
    if (!quest) return false;
    m_lastTargetQuest = quest->itemId;
    bool moved = false;
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (quest->gotype == 1 || quest->gotype == 2) {
        // From the world scene this only closes the dialogs and leaves; the quest's place is not
        // looked up, and the answer stays false.
        if (scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
            HVRDialogController::getInstance()->removeAllDialog();
            if (HVRWorldSeam* world = HVRWorldSeam::current()) world->leaveWorld();
        } else if (HVRCitySeam* city = HVRCitySeam::current()) {
            if (quest->gotype == 1) {
                int position = 0;
                int kind = quest->go;
                // A go value of 1001 or more packs two numbers: 2005 gives position 2 and kind 5.
                // A smaller one is the kind alone with position 0, so 12 stays 12.
                if (quest->go >= 1001) {
                    position = quest->go / 1000;
                    kind = quest->go % 1000;
                }
                const int place = city->findCanBuildTile(position, kind);
                if (place != -1) {
                    if (position != 0) HVRGuideController::getInstance()->setWillBuildItemId(position);
                    city->onMoveToBuildAndPlay(place, false);
                    moved = true;
                }
            } else {
                // Only the last two digits of para1 count: "1203" gives a limit of 3, while an
                // empty text gives 999.
                const int limit = quest->para1.empty() ? 999 : H::parseInt(quest->para1) % 100;
                const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(quest->go, limit);
                if (key >= 1) {
                    city->onMoveToBuildAndPlay(key, false);
                    moved = true;
                }
            }
        }
    }
    // Separate from the gotype branch above and without effect on the answer, which can be false
    // although the world scene is opened.
    if (H::parseInt(quest->itemId) == kTutorialMonsterQuest) {
        HVRGuideController* guide = HVRGuideController::getInstance();
        guide->setSearchingMonster(true);
        guide->setGuideMonsterLevel(999);
        guide->setMonsterTargets(nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        post(notice::kGuideIndexChange, String::create("UI_world_go"));
    }
    return moved;
}
