/*
 * Tracks the player's timed jobs, one record per queue id in the global data, from the server's
 * dictionaries to their end. Replies and pushes create or change records, and commands go out to
 * finish, speed up, rent or cancel. A pass run once a second finds jobs whose time is over and
 * asks for their end, announces it or frees the queue. A record's key carries its state: empty is
 * free, kLockedKey is locked, anything else names the job. World marches have entries in a second
 * table, built from the march records.
 */
#include "controller/HVRQueueController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/GeneralCommands.h"
#include "command/QueueCommands.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Names the scheduled pass. initSingleton and destroySingleton must use the same key and target;
// otherwise the pass would go on calling into a released controller.
constexpr char kPassKey[] = "HVRQueueController::onEnterFrame";
constexpr int kWorldScene = 11;

// World time in whole seconds, the scale that finishSeconds() and leaseSeconds() are compared
// with. The loops below read it once, so that all records are judged against the same moment.
int now() { return HVRGlobalData::shared()->getWorldTime(); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Types 1, 8, 9 and 10 share one treatment: their units sit in the soldiers table and their jobs
// are collected through startFinishForce.
bool isTraining(int type) { return type == 1 || (type >= 8 && type <= 10); }

}  // namespace

// --- life ---

HVRQueueController::~HVRQueueController() = default;

void HVRQueueController::initSingleton() {
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onEnterFrame(dt); }, this, 1.0f, false,
                                                      kPassKey);
}

void HVRQueueController::destroySingleton(HVRQueueController* controller) {
    Director::getInstance()->getScheduler()->unschedule(kPassKey, controller);
    controller->release();
}

// The records belong to the global data, not to this controller, so other code can change or
// remove them between two calls.
std::map<int, HVRQueueInfo>& HVRQueueController::queueTable() { return HVRGlobalData::shared()->queues; }

// Null for an unknown id, and unlike operator[] it creates no record. The pointer leads into a
// std::map: inserting other records leaves it valid, erasing this one does not.
HVRQueueInfo* HVRQueueController::getQueue(int qid) const {
    auto it = queueTable().find(qid);
    return it == queueTable().end() ? nullptr : &it->second;
}

// --- keys ---

int HVRQueueController::getQID(int type) { return HVRQueueInfo::makeQueueId(0, type); }

std::string HVRQueueController::getKey(int itemId, int type) { return HVRQueueInfo::makeKey(itemId, type); }

// The item id is the key's number without its last two digits: "10700103" gives 107001. A key that
// does not start with a number gives 0. Building keys are built differently; for those the code
// divides by 1000.
int HVRQueueController::getItemId(const std::string& key) {
    return H::clampInt(static_cast<int64_t>(std::strtoll(key.c_str(), nullptr, 10)) / 100);
}

// The server numbers queues within a type, while the table id is made from number and type
// together, so one field alone names no queue. On false, qid keeps the value it had.
bool HVRQueueController::queueIdOf(const Dictionary* dict, int& qid) {
    if (!R::hasNumber(dict, "qid") || !R::hasNumber(dict, "type")) return false;
    qid = HVRQueueInfo::makeQueueId(R::getInt(dict, "qid"), R::getInt(dict, "type"));
    return true;
}

// --- queries ---

int HVRQueueController::canMakeItemByType(int type, int seconds) const {
    const int time = now();
    for (const auto& entry : queueTable()) {
        const HVRQueueInfo& queue = entry.second;
        if (queue.type != type || queue.key == kLockedKey) continue;
        // A job past its end counts as free even though its key is still set, so the caller may
        // get a queue whose last job has not been cleared yet.
        const bool free = queue.key.empty() || queue.finishSeconds() <= time;
        const double lease = queue.leaseSeconds();
        // A lease of 0 sets no limit; any other must outlast the new job. At time 1000 a lease
        // until 1600 admits a job of 600 seconds, but not one of 601.
        if (free && (lease == 0 || lease - time >= seconds)) return entry.first;
    }
    return kNoQueue;
}

int HVRQueueController::getMinTimeQidByType(int type, const std::string& key) const {
    const int time = now();
    int best = kNoQueue;
    double bestTime = 0;
    for (const auto& entry : queueTable()) {
        const HVRQueueInfo& queue = entry.second;
        if (queue.type != type || queue.key == kLockedKey) continue;
        const double finish = queue.finishSeconds();
        // An empty key alone does not rule a record out: it is still considered while its finish
        // time lies ahead.
        if (queue.key.empty() && !(finish > time)) continue;
        // With a key given, only that job is looked for, and kNoQueue comes back if it is absent.
        // The search for the earliest end below runs for an empty key only.
        if (!key.empty()) {
            if (queue.key == key) return entry.first;
            continue;
        }
        // The first candidate is taken whatever its time. After that the strict comparison keeps
        // the lowest id on a tie, because the map is walked in ascending order.
        if (best == kNoQueue || finish < bestTime) {
            best = entry.first;
            bestTime = finish;
        }
    }
    return best;
}

int HVRQueueController::getCanRecQidByType(int type) const {
    const int time = now();
    for (const auto& entry : queueTable()) {
        const HVRQueueInfo& queue = entry.second;
        if (queue.type != type || queue.key.empty() || queue.key == kLockedKey) continue;
        const double finish = queue.finishSeconds();
        // One second of tolerance: at time 1000 a job ending at 1001 can be collected already, one
        // ending at 1002 cannot.
        if (finish <= 0 || finish <= time + 1) return entry.first;
    }
    return kNoQueue;
}

int HVRQueueController::getQueueNumByType(int type) const {
    const int time = now();
    int count = 0;
    for (const auto& entry : queueTable()) {
        const HVRQueueInfo& queue = entry.second;
        if (queue.type != type || queue.key.empty() || queue.key == kLockedKey) continue;
        if (queue.finishSeconds() > time) ++count;
    }
    return count;
}

int HVRQueueController::getQueueQidByKey(const std::string& key) const {
    for (const auto& entry : queueTable())
        if (entry.second.key == key) return entry.first;
    // Not found is 0; getFinishTimeByKey and onFinishConfirmed rely on this by testing the result
    // as a truth value.
    return 0;
}

int HVRQueueController::getQueueQidByUuid(const std::string& uuid) const {
    for (const auto& entry : queueTable())
        if (entry.second.uuid == uuid) return entry.first;
    return 0;
}

double HVRQueueController::getFinishTimeByKey(const std::string& key) const {
    const int qid = getQueueQidByKey(key);
    // at() cannot throw here, since the id has just been read from the same table.
    return qid ? queueTable().at(qid).finishSeconds() : 0;
}

std::string HVRQueueController::getLoginFinishQueueUuId(int type) const {
    for (const auto& entry : m_loginFinished) {
        // A login entry holds only the queue's uuid and an item id, so the type has to come from
        // the queue's record in the table.
        HVRQueueInfo* queue = getQueue(getQueueQidByUuid(entry.first));
        if (queue && queue->type == type) return entry.first;
    }
    return "";
}

// --- applying server dictionaries ---

void HVRQueueController::forgetForLoginData() {
    std::map<int, HVRQueueInfo>& table = queueTable();
    for (auto it = table.begin(); it != table.end();) {
        const int type = it->second.type;
        // Types 4, 5 and 14 to 24 survive new login data. The others are dropped first, so that a
        // queue the server no longer lists does not linger.
        const bool march = type == 4 || type == 5 || (type >= 14 && type <= 24);
        it = march ? std::next(it) : table.erase(it);
    }
    m_loginFinished.clear();
}

void HVRQueueController::initQueueData(Dictionary* dict) {
    size_t next = 0;
    initQueueDataPart(dict, next, SIZE_MAX);
}

bool HVRQueueController::initQueueDataPart(Dictionary* dict, size_t& next, size_t entries) {
    // Only the first call reads dict. The section is held in m_queueData for the later parts,
    // which continue from there as long as the caller passes back the same next.
    if (next == 0) m_queueData = R::sectionsOf(dict, {"queue"});
    auto* list = m_queueData ? dynamic_cast<Array*>(m_queueData->objectForKey("queue")) : nullptr;
    if (!list || next >= list->count()) return true;
    // A part size of 0 is raised to 1, so that each call makes progress and a caller's loop ends.
    // Comparing the remaining count avoids computing next + part for SIZE_MAX, which would
    // overflow. Ten entries in parts of 4 end at 4, 8 and 10.
    const size_t part = std::max<size_t>(entries, 1);
    const size_t end = list->count() - next > part ? next + part : list->count();
    for (size_t i = next; i < end; ++i) {
        auto* entry = dynamic_cast<Dictionary*>(list->objectAtIndex(i));
        int qid = 0;
        // Type 4 and entries without a usable id are skipped but still count as read, since next
        // moves to the end of the part regardless.
        if (!entry || R::getInt(entry, "type") == 4 || !queueIdOf(entry, qid)) continue;
        queueTable()[qid] = HVRQueueInfo(entry);
    }
    next = end;
    return next >= list->count();
}

void HVRQueueController::initLoginFinishQueues(Dictionary* dict) {
    m_finishedQueueData = R::sectionsOf(dict, {"finishedQueue"});
    auto* list = m_finishedQueueData ? dynamic_cast<Array*>(m_finishedQueueData->objectForKey("finishedQueue")) : nullptr;
    if (!list) return;
    // Cleared only once a new list is there: data without "finishedQueue" leaves the earlier
    // entries standing.
    m_loginFinished.clear();
    for (Ref* object : *list) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (entry) m_loginFinished[R::getString(entry, "qUuid")] = R::getString(entry, "itemId");
    }
}

// Creates or refreshes the record that dict names and then derives its key from "itemObj". A
// nonzero key argument wins over the derived one. The result is the new key for a building job or
// for a key passed in, and empty otherwise, also when dict names no queue.
std::string HVRQueueController::addQueueInfo(Dictionary* dict, int key) {
    int qid = 0;
    if (!queueIdOf(dict, qid)) return "";
    const int type = R::getInt(dict, "type");
    std::map<int, HVRQueueInfo>& table = queueTable();
    auto found = table.find(qid);
    // A missing record, or one without a uuid, is built from dict. Type 4 is the exception: if
    // missing, it starts as a blank entry of type 20. Both then go through updateInfo like a
    // record that was there before.
    if ((found == table.end() || found->second.uuid.empty()) && type != 4) {
        table[qid] = HVRQueueInfo(dict);
    } else if (found == table.end()) {
        HVRQueueInfo blank;
        blank.type = 20;
        table[qid] = blank;
    }
    HVRQueueInfo& queue = table[qid];
    queue.updateInfo(dict);

    std::string result;
    auto* itemObj = dynamic_cast<Dictionary*>(dict->objectForKey("itemObj"));
    if (itemObj) {
        const int itemId = R::getInt(itemObj, "itemId");
        if (type != 0) {
            queue.key = getKey(itemId, type);
            queue.itemId = itemId;
            post(notice::kQueueAdd);
            scheduleEndNotice(queue, kAtStart);
        } else if (itemId != 0) {
            int buildKey = 0;
            if (HVRBuildingController::getBuildKey(itemObj, buildKey)) {
                queue.key = std::to_string(buildKey);
                queue.itemId = itemId;
                // Must come before scheduleEndNotice, whose text depends on the state that the
                // building controller holds for this key.
                HVRBuildingController::getInstance()->pushBuildQueue(itemObj);
                result = queue.key;
                scheduleEndNotice(queue, kAtStart);
            }
        } else {
            // An "itemObj" with item id 0 means that no building job runs here, so the queue
            // becomes free.
            queue.key.clear();
        }
    }
    // openQueue passes the running job's key this way, so the job keeps it whatever "itemObj" led
    // to above.
    if (key != 0) {
        queue.key = std::to_string(key);
        result = queue.key;
    }
    return result;
}

void HVRQueueController::updateQueueInfo(int qid, double finishTime, int key) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    queue->key = std::to_string(key);
    // finishTime comes in world seconds, while the record stores updateTime in its own terms, so
    // it has to pass through the record's conversion.
    queue->updateTime = queue->fromWorldSeconds(finishTime);
    // A building key holds the building type in front of its last three digits: 403000012 / 1000
    // gives 403000.
    if (queue->type == HVRQueueInfo::kTypeBuilding) queue->itemId = key / 1000;
    post(notice::kQueueAdd);
}

void HVRQueueController::openQueue(Dictionary* dict) {
    int qid = 0;
    if (!queueIdOf(dict, qid)) return;
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) {
        queueTable()[qid] = HVRQueueInfo(dict);
    } else {
        // A running job keeps its key; a locked queue ("999") opens.
        const bool running = !queue->key.empty() && queue->key != kLockedKey;
        // Cleared before addQueueInfo, which may leave the key alone when dict carries no
        // "itemObj"; the lock mark would then stay on an open queue.
        if (!running) queue->key.clear();
        addQueueInfo(dict, running ? H::parseInt(queue->key) : 0);
    }
    if (m_rentWaitView) m_rentWaitView->removeFromParent();
    m_rentWaitView = nullptr;
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateBuildState(true, 0);
    post(notice::kQueueRemove);
    post(notice::kQueueOpen);
}

void HVRQueueController::endOpenQueue(Dictionary* dict) {
    // Comes before the error check, so that a refused rent also takes the wait view away and lets
    // rentQueue send again.
    onRentEnded();
    if (!dict || R::has(dict, "errorCode")) return;
    openQueue(dict);
}

// Reopens the gate that rentQueue closes. It runs for replies, pushes and failed requests alike,
// so a second call must do no harm: the view pointer is nulled once the view is removed.
void HVRQueueController::onRentEnded(Ref*) {
    m_rentReady = true;
    if (m_rentWaitView) m_rentWaitView->removeFromParent();
    m_rentWaitView = nullptr;
}

void HVRQueueController::pushQueue(Dictionary* message) {
    auto* params = message ? dynamic_cast<Dictionary*>(message->objectForKey("params")) : nullptr;
    auto* queue = params ? dynamic_cast<Dictionary*>(params->objectForKey("vq")) : nullptr;
    // A pushed queue takes the path of a rent reply, so it also ends a rent that is still waiting.
    if (queue) endOpenQueue(queue);
}

// --- jobs ---

void HVRQueueController::startFinishQueue(int qid, bool send) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    queue->updateTime = 0;
    queue->startTime = 0;
    queue->key.clear();
    queue->canAskHelp = true;
    // Forgets when the end was last asked for. Otherwise the next job in this queue could be held
    // up by the retry time of the previous one.
    m_finishAsked.erase(qid);
    // Copied before the notices go out: an observer may remove the record, and queue would then
    // point to freed memory.
    const std::string uuid = queue->uuid;
    const int type = queue->type;
    post(notice::kQueueRemove, Integer::create(qid));
    if (type == HVRQueueInfo::kTypeBuilding) post(notice::kRefreshBuildUpgrade);
    // With send false the server hears nothing from here. collectAltarHero, for one, passes false
    // because outside the guide it has already sent a command of its own.
    if (send) (new QueueFinishCommand(uuid))->sendAndRelease();
}

void HVRQueueController::endFinishQueue(Dictionary* dict) {
    int qid = 0;
    if (!dict || R::has(dict, "errorCode") || !queueIdOf(dict, qid)) return;
    // Only the device notice is cancelled; the record's key and times are not touched by this
    // reply.
    if (HVRQueueInfo* queue = getQueue(qid)) HVRDevice::cancelNotice(queue->qid);
}

// Finds the queue by the uuid handed in, not by fields of the reply, and then checks that the
// reply agrees with it. A reply that does not fit leaves the notice in place and goes to
// refuseQueueReply.
void HVRQueueController::endFinishQueue(Dictionary* dict, const std::string& uuid) {
    if (!dict || R::has(dict, "errorCode")) return;
    HVRQueueInfo* queue = getQueue(getQueueQidByUuid(uuid));
    if (!queue) return;
    if (!replyFitsQueue(dict, *queue, false)) {
        refuseQueueReply("queue.finish", *queue);
        return;
    }
    HVRDevice::cancelNotice(queue->qid);
}

// Compares what the reply states with the record and changes neither, so callers can refuse a
// reply before applying any of it. A field left out is not held against the reply, but one that is
// present must have the right form. speedUp adds the checks of the times.
bool HVRQueueController::replyFitsQueue(const Dictionary* dict, const HVRQueueInfo& queue, bool speedUp) const {
    if (R::has(dict, "qid") || R::has(dict, "type")) {
        if (!R::hasNumber(dict, "qid") || !R::hasNumber(dict, "type")) return false;
        // Read as 64 bits and checked for 0 to 99 before the cast. Cast straight to int,
        // 4294967297 would turn into 1 and could match a real queue.
        const int64_t number = R::getInt64(dict, "qid");
        if (number < 0 || number > 99 || R::getInt64(dict, "type") != queue.type) return false;
        if (HVRQueueInfo::makeQueueId(static_cast<int>(number), queue.type) != queue.qid) return false;
    }
    if (R::has(dict, "uuid") && R::getString(dict, "uuid") != queue.uuid) return false;
    if (Ref* object = dict->objectForKey("itemObj")) {
        const auto* itemObj = dynamic_cast<const Dictionary*>(object);
        if (!itemObj || !R::hasNumber(itemObj, "itemId")) return false;
        // A free or locked record has no job to compare with; then only the form of "itemObj" is
        // checked.
        const bool keyed = !queue.key.empty() && queue.key != kLockedKey;
        if (queue.type == HVRQueueInfo::kTypeBuilding) {
            int key = 0;
            if (!R::hasNumber(itemObj, "pos") || !HVRBuildingController::getBuildKey(itemObj, key)) return false;
            if (keyed && std::to_string(key) != queue.key) return false;
        } else if (keyed && getKey(R::getInt(itemObj, "itemId"), queue.type) != queue.key) {
            return false;
        }
    }
    if (!speedUp) return true;
    for (const char* name : {"updateTime", "startTime"}) {
        if (!R::has(dict, name)) continue;
        // Written as a negated comparison so that NaN, for which every such comparison is false,
        // is turned away along with negative times.
        if (!R::hasNumber(dict, name) || !(R::getDouble(dict, name) >= 0)) return false;
    }
    if (R::has(dict, "updateTime")) {
        const double finish = queue.toWorldSeconds(queue.fromServerTime(R::getDouble(dict, "updateTime")));
        // A speed-up must not move the end back. The limit is the later of the old end and the
        // present, plus the slack for clocks that differ: with an old end at 1500 and the time at
        // 1000, a new end at 1400 fits.
        const double latest = std::max(queue.finishSeconds(), static_cast<double>(now())) + kReplyClockSlack;
        if (!(finish <= latest)) return false;
    }
    return true;
}

void HVRQueueController::refuseQueueReply(const char* name, const HVRQueueInfo& queue) {
    logMessage("HVRQueueController: the reply of \"%s\" does not fit queue %d; taken as an error", name, queue.qid);
    // Once a building reply has been refused, the local state may differ from the server's, so the
    // building controller is told to resync that building. For other types the log entry is all.
    if (queue.type == HVRQueueInfo::kTypeBuilding)
        HVRBuildingController::getInstance()->resyncBuilding(H::parseInt(queue.key));
}

void HVRQueueController::onFinishConfirmed(const std::string& uuid) {
    // Types 3 and 6 end here: the pass only asks for their end and leaves the record busy. An
    // unknown uuid gives 0 and is ignored.
    const int qid = getQueueQidByUuid(uuid);
    if (qid) startFinishQueue(qid, false);
}

void HVRQueueController::onFinishRefused(const std::string& uuid) {
    // The pass asks again once kFinishRetrySeconds have gone by since it asked.
    (void)uuid;
}

void HVRQueueController::reportCollection(int type) {
    // These defaults serve the types without a branch below. Type 10 has a sound of its own but,
    // like them, reports no screen.
    const char* sound = "harvest_soldier";
    const char* screen = nullptr;
    if (type == 9) {
        sound = "harvest_bowman";
        screen = "Pop_ClctShtr";
    } else if (type == 8) {
        sound = "harvest_cavalryman";
        screen = "Pop_ClctVeh";
    } else if (type == 1) {
        sound = "harvest_infantry";
        screen = "Pop_ClctInf";
    } else if (type == 10) {
        sound = "harvest_chariot";
    }
    HVRSoundController::sharedSound()->playEffects(sound);
    if (screen) HVRGATrackingController::changeScreen(screen, false);
}

void HVRQueueController::collectSolider(int qid, bool flag) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    reportCollection(queue->type);
    // Taken from the record now, because startFinishQueue at the end clears the key that the item
    // id is read from.
    const std::string id = std::to_string(getItemId(queue->key));
    const std::string uuid = queue->uuid;
    HVRArmyController* army = HVRArmyController::getInstance();
    if (isTraining(queue->type)) {
        army->startFinishForce(id, uuid, flag);
    } else if (queue->type == 2) {
        army->startFinishFort(id, uuid);
    } else if (queue->type == 14) {
        army->startFinishMissile(id, uuid);
    } else {
        return;
    }
    // Reached only when one of the calls above has taken the job; for other types the record keeps
    // its key and times.
    startFinishQueue(qid, false);
}

void HVRQueueController::finishGuideJob(int qid) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    const std::string id = std::to_string(getItemId(queue->key));
    HVRGlobalData* data = HVRGlobalData::shared();
    // The type is not consulted: the id is looked up in all three tables and the finish time
    // zeroed wherever it is found. No command is sent for the job from here.
    for (auto* units : {&data->soldiers, &data->forts, &data->missiles}) {
        auto unit = units->find(id);
        if (unit != units->end()) unit->second.finishTime = 0;
    }
    startFinishQueue(qid, false);
}

void HVRQueueController::collectAltarHero(int qid, bool) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    HVRSoundController::sharedSound()->playEffects("harvest_bowman");
    // During the new player's guide no command is sent and the hero's finish time stays as it is;
    // the queue is freed in both cases.
    if (!HVRGuideController::getInstance()->isInNewGuide()) {
        const std::string heroId = std::to_string(getItemId(queue->key));
        auto& heroes = HVRGlobalData::shared()->heroes;
        auto hero = heroes.find(heroId);
        if (hero != heroes.end()) hero->second.finishTime = 0;
        (new InvokeAltarHerotimeCommand(heroId, queue->uuid))->sendAndRelease();
    }
    startFinishQueue(qid, false);
}

void HVRQueueController::autoHavestEquip(int qid, int tag) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    // Must run before startFinishQueue, which clears the key tested here. With an empty key the
    // equipment controller is not called, yet the queue is still freed and the notice with the tag
    // still goes out.
    if (!queue->key.empty()) HVREquipmentController::getInstance()->startFinishCrtEquip(queue->uuid);
    startFinishQueue(qid, false);
    post(notice::kRemoveState, Integer::create(tag));
}

void HVRQueueController::autoHavestMateTool(int qid, int tag) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    // The order matters as in autoHavestEquip: the key has to be read before it is cleared.
    if (!queue->key.empty()) HVRToolController::getInstance()->getMakeTool(queue->uuid);
    startFinishQueue(qid, false);
    post(notice::kRemoveState, Integer::create(tag));
}

void HVRQueueController::startCCDQueue(int qid, const std::string& itemId, bool finishNow, int gold,
                                       const std::string& mark, int reportKind, int count, CallFuncO* onReply) {
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    std::string itemUuid;
    if (!itemId.empty()) itemUuid = HVRToolController::getInstance()->getToolInfoById(H::parseInt(itemId))->uuid;
    auto* command = new QueueCCDCommand("queue.ccd", queue->uuid, itemUuid, gold, count, mark);
    if (onReply) command->setCallback(onReply);
    command->sendAndRelease();
    // Frees the queue without waiting for the reply. When that arrives it meets an empty key, and
    // applyCCD stops after taking over times and gold.
    if (finishNow) startFinishQueue(qid, false);
    if (gold > 0) {
        // Gold is reported in steps of 50, rounded up and capped at 10: 50 gives 1, 51 gives 2,
        // and 451 or more gives 10.
        const int tier = std::min(10, (gold + 49) / 50);
        HVRFBUtilies::appEventSpeedUp(HVRBuildingController::getInstance()->getMainCityLv(true),
                                      HVRGlobalData::shared()->playerInfo.level, reportKind, tier);
    }
}

void HVRQueueController::endCCDQueue(Dictionary* dict) {
    int qid = 0;
    if (!dict || R::has(dict, "errorCode") || !queueIdOf(dict, qid)) return;
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    // The queue was found by the reply's own qid and type, so what is left to compare here is the
    // uuid, the item and the times.
    if (!replyFitsQueue(dict, *queue, true)) {
        refuseQueueReply("build.ccd", *queue);
        return;
    }
    applyCCD(dict, *queue);
}

void HVRQueueController::endCCDQueue(Dictionary* dict, const std::string& uuid) {
    // A reply naming no queue has nothing to apply.
    if (!dict || R::has(dict, "errorCode") || (!R::has(dict, "qid") && !R::has(dict, "type"))) return;
    HVRQueueInfo* queue = getQueue(getQueueQidByUuid(uuid));
    if (!queue) return;
    if (!replyFitsQueue(dict, *queue, true)) {
        refuseQueueReply("queue.ccd", *queue);
        return;
    }
    applyCCD(dict, *queue);
}

// Expects a reply that has passed replyFitsQueue. A queue without a job takes only times and gold;
// a finished job is closed in the way its type needs; a job still running has its new end copied
// to the data that belongs to it and its device notice timed again.
void HVRQueueController::applyCCD(Dictionary* dict, HVRQueueInfo& record) {
    HVRQueueInfo* queue = &record;
    const int qid = queue->qid;
    queue->updateTime = queue->fromServerTime(R::getDouble(dict, "updateTime"));
    queue->startTime = queue->fromServerTime(R::getDouble(dict, "startTime"));
    if (R::has(dict, "remainGold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(dict, "remainGold"));
    if (queue->key.empty()) return;
    const int type = queue->type;
    const int itemId = getItemId(queue->key);
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    char text[48];
    if (R::getBool(dict, "finished")) {
        queue->canAskHelp = true;
        HVRDevice::cancelNotice(qid);
        // These jobs still have to be collected, so the key stays: collectSolider reads the item
        // id from it. Only the times are zeroed.
        if (isTraining(type) || type == 2 || type == 13 || type == 14) {
            queue->updateTime = queue->startTime = 0;
            post(notice::kQueueRemove);
        } else if (type == 11 || type == 12) {
            // The key stays here too, because autoHavestEquip and autoHavestMateTool call their
            // controllers only for a queue that has one. The notice's text joins a building key
            // and a flag, such as "430000001;1" for type 12.
            queue->updateTime = queue->startTime = 0;
            post(notice::kQueueRemove);
            std::snprintf(text, sizeof(text), "%d;%d", city->getMaxLvBuildByType(type == 11 ? 429000 : 430000, 999),
                          type == 12 ? 1 : 0);
            post(notice::kQuickTroops, String::create(text));
        } else {
            // Copied before clearing, since the notice for type 0 still needs the building type:
            // key 403000012 gives "BU_403000_cd".
            const std::string key = queue->key;
            queue->key.clear();
            queue->updateTime = queue->startTime = 0;
            if (type == 0) {
                std::snprintf(text, sizeof(text), "BU_%d_cd", H::parseInt(key) / 1000);
                post(notice::kGuideIndexChange, String::create(text));
            } else if (type == 3) {
                HVRArmyController::getInstance()->setTreatEndTime(0);
                post(notice::kQueueRemove);
            } else if (type == 4 || type == 7) {
                // One second in the past, so that a comparison with the current second already
                // finds the time over.
                HVRAffairsController::getInstance()->changeCDTime(now() - 1, type == 4 ? 1 : 2);
                post(notice::kQueueRemove);
            } else if (type == 6) {
                HVRScienceController::getInstance()->retFinishScience(
                    dynamic_cast<Dictionary*>(dict->objectForKey("itemObj")));
                post(notice::kQueueRemove);
            }
        }
        return;
    }
    // From here on the job still runs. Units, heroes and sciences keep end times of their own,
    // which have to follow the queue's, or they would go on showing the old end.
    const double t = queue->finishSeconds();
    if (type == 0) {
        if (!city->hasBuilding(H::parseInt(queue->key))) return;
    } else if (isTraining(type) || type == 2 || type == 14) {
        auto& records = isTraining(type) ? data->soldiers : data->forts;
        auto record = records.find(std::to_string(itemId));
        if (record != records.end()) record->second.setEndTime(t, false);
    } else if (type == 3) {
        HVRArmyController::getInstance()->setTreatEndTime(t);
    } else if (type == 4 || type == 7) {
        HVRAffairsController::getInstance()->changeCDTime(H::truncToInt(t), type == 4 ? 1 : 2);
    } else if (type == 6) {
        auto science = data->science.scienceMap.find(itemId);
        if (science != data->science.scienceMap.end()) science->second.cdTime = t;
    } else if (type == 13) {
        auto hero = data->heroes.find(std::to_string(itemId));
        if (hero != data->heroes.end()) hero->second.setEndTime(t, false);
    } else if (type != 11 && type != 12) {
        return;
    }
    // Types without a notice text, such as 3 and 11, have no notice to move and go straight on to
    // the update. For the others the old notice is cancelled before one with the new remaining
    // time is set.
    if (!endNoticeText(*queue, kAfterSpeedUp).empty()) {
        HVRDevice::cancelNotice(qid);
        scheduleEndNotice(*queue, kAfterSpeedUp);
    } else if (type == 0) {
        return;  // a building without a running job
    }
    post(notice::kQueueTimeUpdate);
}

void HVRQueueController::rentQueue(int qid, int seconds, bool checkDuplicate) {
    // One rent at a time: a second call is dropped until onRentEnded has run for the first.
    if (!m_rentReady) return;
    const std::array<int, 9>& base = HVRBuildingController::getInstance()->buildingBase;
    const int64_t unit = base[7];
    const int64_t goldPerUnit = base[8];
    // Besides refusing a pointless request, this keeps the division below from dividing by zero.
    if (unit <= 0 || seconds <= 0) return;
    // A unit once begun is paid in full: with a unit of 3600, 4000 seconds make 2 units, so 7200
    // seconds are rented. The 64-bit types keep the sum and the products from overflowing an int.
    const int64_t units = (static_cast<int64_t>(seconds) + unit - 1) / unit;
    const int64_t price = units * goldPerUnit;
    // The gold is only compared here; nothing is deducted from the local amount when the request
    // goes out.
    if (HVRGlobalData::shared()->playerInfo.gold < price) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return;
    }
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) {
        m_rentWaitView = screen->showBuildQueueWaitView();
        if (m_rentWaitView) m_rentWaitView->setPosition(Vec2(50, -70));
    }
    auto* command = new QueueRentCommand(queue->uuid, H::clampInt(units * unit));
    if (checkDuplicate) {
        auto* check = Dictionary::create();
        check->setObject(String::create(queue->uuid), "qUUID");
        command->setCheckType(CommandBase::kCheckParams);
        command->setCheckDict(check);
    }
    // A time-out or a lost connection ends the rent as a reply does.
    command->setFailCallback(CallFuncO::create(this, &HVRQueueController::onRentEnded, nullptr));
    // Closed before sending. If the request ended while still inside the send, closing the gate
    // afterwards would undo onRentEnded and block further rents.
    m_rentReady = false;
    command->sendAndRelease();
    HVRAppLibHelper::setCustomEvent("BuyBuildQueue", "", "", "", "");
}

void HVRQueueController::startOpenQueue(const std::string& uuid) { (new QueueOpenCommand(uuid))->sendAndRelease(); }

void HVRQueueController::startCancelQueue(int qid) {
    if (HVRQueueInfo* queue = getQueue(qid)) (new QueueCancelCommand(queue->uuid))->sendAndRelease();
}

// Takes back a cancelled job: returned goods go to the tool controller, the data behind the job is
// reset according to its type, resources are updated and the queue is freed. The branches also
// collect a title and a building, and the hint appears only if both were found.
void HVRQueueController::endCancelQueue(Dictionary* dict) {
    if (!dict || R::has(dict, "errorCode")) return;
    auto* queueDict = dynamic_cast<Dictionary*>(dict->objectForKey("queue"));
    int qid = 0;
    if (!queueIdOf(queueDict, qid)) return;
    HVRQueueInfo* queue = getQueue(qid);
    if (!queue) return;
    auto* resource = dynamic_cast<Dictionary*>(dict->objectForKey("resource"));
    if (auto* goods = dynamic_cast<Array*>(dict->objectForKey("goods")))
        for (Ref* good : *goods)
            if (auto* item = dynamic_cast<Dictionary*>(good)) HVRToolController::getInstance()->pushAddTool(item);

    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int type = queue->type;
    const int itemId = getItemId(queue->key);
    std::string title;
    int building = 0;
    auto highest = [city](std::initializer_list<int> types) {
        // Tries the types in the order given and stops at the first lookup that gives a key, so
        // 424000 counts only when 423000 gave 0. The result is 0 if none of them does.
        for (int t : types)
            if (int key = city->getMaxLvBuildByType(t, 999)) return key;
        return 0;
    };
    if (type == 0) {
        const int key = H::parseInt(queue->key);
        if (city->hasBuilding(key)) {
            building = key;
            // The state is read before cancelBuildState, which may change it; the title depends on
            // whether the building was being constructed or not.
            title = city->getFunbuildById(key).state == FUN_BUILD_CONSTRUCTING ? "135002" : "135000";
            city->cancelBuildState(key);
            HVRDevice::cancelNotice(qid);
        }
    } else if (isTraining(type)) {
        HVRDevice::cancelNotice(qid);
        auto soldier = data->soldiers.find(std::to_string(itemId));
        if (soldier != data->soldiers.end()) soldier->second.finishTime = 0;
        title = "135001";
        building = highest({423000, 424000, 425000, 426000});
        // Observers get the building type, not its key: 423000001 becomes 423000, and no building
        // found becomes 0.
        post(notice::kCancelTrain, Integer::create(building / 1000));
    } else if (type == 2 || type == 14) {
        HVRDevice::cancelNotice(qid);
        auto fort = data->forts.find(std::to_string(itemId));
        if (fort != data->forts.end()) fort->second.finishTime = 0;
        title = "135002";
        building = highest({type == 2 ? 416000 : 431000});
    } else if (type == 3) {
        building = highest({411000});
        title = "135004";
        HVRArmyController::getInstance()->cancelTreate();
    } else if (type == 6) {
        title = "135003";
        building = highest({403000});
        auto science = data->science.scienceMap.find(itemId);
        if (science != data->science.scienceMap.end()) science->second.cdTime = 0;
        post(notice::kScienceCellState);
        HVRDevice::cancelNotice(qid);
    } else if (type == 11) {
        HVREquipmentController::getInstance()->retCancelMakeEquip(dict);
    } else if (type == 13) {
        HVRDevice::cancelNotice(qid);
        auto hero = data->heroes.find(std::to_string(itemId));
        if (hero != data->heroes.end()) hero->second.finishTime = 0;
        title = "135001";
        building = highest({427000});
    }
    if (resource) {
        // The reply carries new totals, not differences, so they replace the local amounts. A
        // resource it does not name keeps its value.
        int* amounts[] = {&data->resources.food, &data->resources.wood, &data->resources.stone, &data->resources.iron};
        const char* names[] = {"food", "wood", "stone", "iron"};
        for (int i = 0; i < 4; ++i)
            if (R::hasValue(resource, names[i])) *amounts[i] = R::getInt(resource, names[i]);
    }
    if (building && !title.empty()) {
        const std::string picture = city->getFunbuildById(building).pic + "_" + std::to_string(data->artStyle) + ".png";
        HVRCommonUtils::flyHint(picture, H::text(title), H::text("102288"), 1, 3.0f, 0, false, 0);
    }
    post(notice::kCityResourcesUpdate);
    // Comes last because it clears the key, from which the branches above find the building or the
    // item.
    startFinishQueue(qid, false);
}

void HVRQueueController::removeQueue(int qid) {
    // erase returns how many records went, so removing an unknown id posts no notice.
    if (queueTable().erase(qid)) post(notice::kQueueRemove);
}

// The records stay in the table with their key and uuid; only their end time is zeroed.
void HVRQueueController::removeQueueByType(int type) {
    for (auto& entry : queueTable())
        if (entry.second.type == type) entry.second.updateTime = 0;
}

// --- the per-second pass ---

void HVRQueueController::onEnterFrame(float) {
    removeEndedMarchEntries();
    const int time = now();
    // A record may go while the pass runs (a completion posts notifications): walk the ids.
    std::vector<int> ids;
    ids.reserve(queueTable().size());
    for (const auto& entry : queueTable()) ids.push_back(entry.first);
    for (int qid : ids) {
        // Looked up afresh for each id, since handling an earlier one may have removed this
        // record.
        HVRQueueInfo* queue = getQueue(qid);
        if (!queue || queue->key.empty() || queue->key == kLockedKey) continue;
        const double finish = queue->finishSeconds();
        if (finish > time) {
            // While the game runs, the device notice is withdrawn in the last two seconds, before
            // it would go off.
            if (finish - time <= 2) HVRDevice::cancelNotice(qid);
            continue;
        }
        queue->canAskHelp = true;
        const int type = queue->type;
        if (type == 0) {
            // The end of a building job is only announced, and only in this one scene. The record
            // keeps its key here, so the pass meets the job again a second later.
            if (HVRSceneController::getInstance()->getCurrentSceneId() != kWorldScene) continue;
            HVRBuildingController* city = HVRBuildingController::getInstance();
            const int key = H::parseInt(queue->key);
            if (!city->hasBuilding(key)) continue;
            const HVRFunBuildInfo& record = city->getFunbuildById(key);
            if (record.state != FUN_BUILD_CONSTRUCTING && record.state != FUN_BUILD_UPGRADING) continue;
            // Without this copy the hint would come back every second. A record unchanged since
            // its announcement is passed over; a new job or a changed time differs from the copy
            // and is announced again.
            auto copy = m_worldFinishCopies.find(qid);
            if (copy != m_worldFinishCopies.end() && copy->second.key == queue->key &&
                copy->second.startTime == queue->startTime && copy->second.endTime == queue->endTime &&
                copy->second.updateTime == queue->updateTime)
                continue;
            m_worldFinishCopies[qid] = *queue;
            // Names the level being reached, not the present one: a building at level 4 is
            // announced with 5.
            const std::string message = H::text("137480", {H::text(record.name), " "}) +
                                        H::text("10000030", {std::to_string(record.level + 1)}) + " ";
            HVRCommonUtils::flyHint("", "", message, 0, 2.0f, 0, true, 0);
            HVRSoundController::sharedSound()->playEffects("ui_buildfinish");
        } else if (type == 3 || type == 6) {
            // The queue stays busy until the server confirms the end.
            auto asked = m_finishAsked.find(qid);
            if (asked != m_finishAsked.end() && time - asked->second < kFinishRetrySeconds) continue;
            // Noted before asking: an answer that came at once would erase the mark through
            // startFinishQueue, and setting it afterwards would bring it back.
            m_finishAsked[qid] = time;
            if (type == 3) HVRArmyController::getInstance()->startFinishHospital(queue->uuid);
            else HVRScienceController::getInstance()->startFinishScience(getItemId(queue->key), queue->uuid);
        } else if (type == 4 || type == 5 || type == 7 || type > 14) {
            // These types are freed locally, with no request from here. Types 1, 2 and 8 to 14
            // have no branch, so their key stays set after the end until something else clears it.
            queue->key.clear();
            post(notice::kQueueRemove);
        }
    }
}

// --- end notifications ---

std::string HVRQueueController::noticeKind(int type) {
    // Covers the same types as endNoticeText. A type added there needs a kind here as well, or its
    // notice goes out with an empty one.
    if (type == 0) return "5";
    if (isTraining(type) || type == 13) return "6";
    if (type == 2 || type == 14) return "7";
    if (type == 6) return "8";
    return "";
}

// An empty text tells the callers that there is nothing to announce. Buildings are worded by their
// state, other jobs by their type; column makes a difference for type 13 only, which has a
// separate wording after a speed-up.
std::string HVRQueueController::endNoticeText(const HVRQueueInfo& queue, int column) {
    const int type = queue.type;
    const char* key = nullptr;
    std::string name;
    if (type == HVRQueueInfo::kTypeBuilding) {
        HVRBuildingController* city = HVRBuildingController::getInstance();
        const int buildKey = H::parseInt(queue.key);
        if (!city->hasBuilding(buildKey)) return "";
        const int state = city->getFunbuildById(buildKey).state;
        if (state == FUN_BUILD_UPGRADING) key = "102115";
        else if (state == FUN_BUILD_CONSTRUCTING || state == FUN_BUILD_CONSTRUCT_ORDERED) key = "102116";
        else return "";
        name = HVRCommonUtils::getNameById(std::to_string(buildKey / 1000));
    } else {
        if (isTraining(type)) key = "102117";
        else if (type == 2 || type == 14) key = "102116";
        else if (type == 6) key = "105660";
        else if (type == 13) key = column == kAfterSpeedUp ? "30900000" : "30900090";
        else return "";
        name = HVRCommonUtils::getNameById(std::to_string(getItemId(queue.key)));
    }
    const std::string text = H::text(key, {name});
    // The text for type 6 goes out as it is; the others lose a colour mark at their start.
    return type == 6 ? text : removeTheFistTitle(text);
}

void HVRQueueController::scheduleEndNotice(const HVRQueueInfo& queue, int column) {
    const std::string text = endNoticeText(queue, column);
    if (text.empty()) return;
    // A notice is set by the time left, not by the clock: an end at 1500 seen at time 1000 gives
    // 500 seconds.
    pushQueueNotify(queue.qid, H::truncToInt(queue.finishSeconds() - now()), text);
}

void HVRQueueController::pushQueueNotify(int qid, int seconds, const std::string& text) {
    // A job already over is not announced.
    if (seconds <= 0 || !HVRCommonUtils::isPushNotify(1)) return;
    // Stands unless a push setting of type 1 exists; the first such setting decides the sound.
    std::string sound = "1";
    for (const auto& setting : HVRGlobalData::shared()->pushSettings)
        if (setting && setting->type == 1) {
            sound = std::to_string(setting->audio);
            break;
        }
    const HVRQueueInfo* queue = getQueue(qid);
    HVRDevice::pushNotice(qid, seconds, text, sound, queue ? noticeKind(queue->type) : "");
}

// Sets up the device notices anew from the table. Each queue's notice is cancelled first; only
// with status 1 are those set again whose job has more than 60 seconds left. It calls pushNotice
// directly because the sound comes as an argument here, not from the stored settings.
void HVRQueueController::ResetNoticeParam(int status, int audio) {
    const int time = now();
    for (const auto& entry : queueTable()) {
        const HVRQueueInfo& queue = entry.second;
        HVRDevice::cancelNotice(entry.first);
        const double finish = queue.finishSeconds();
        if (status != 1 || queue.key.empty() || !(finish - time > 60)) continue;
        const std::string text = endNoticeText(queue, kRebuild);
        if (text.empty()) continue;
        HVRDevice::pushNotice(entry.first, H::truncToInt(finish - time), text, std::to_string(audio),
                              noticeKind(queue.type));
    }
}

std::string HVRQueueController::removeTheFistTitle(const std::string& text) {
    // At most one mark is removed, and only at the very start: "#FF0000Done" becomes "Done", while
    // a mark further on stays in the text.
    for (const char* mark : {"#FF0000", "#FFFF00", "#00FF00"}) {
        const std::string prefix(mark);
        if (text.compare(0, prefix.size(), prefix) == 0) return text.substr(prefix.size());
    }
    return text;
}

// --- march entries ---

int HVRQueueController::getMarchQueueQid(const std::string& uuid) const {
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(uuid);
    if (it == marches.end() || !it->second) return 0;
    // The march's tag is added to the base id of its type to tell marches apart. The sum is made
    // in 64 bits, so that a large tag cannot overflow before the clamp.
    return H::clampInt(static_cast<int64_t>(getQID(HVRQueueInfo::kTypeMarch)) + it->second->marchTag);
}

void HVRQueueController::addMarchQueueInfo(const std::string& uuid) {
    HVRWorldController* world = HVRWorldController::getInstance();
    // A default thread id means that the main thread has not been recorded; the call then goes
    // ahead on the current thread.
    if (world->mainThreadId != std::thread::id() && std::this_thread::get_id() != world->mainThreadId) {
        // The queue tables belong to the main thread.
        Director::getInstance()->getScheduler()->runOnMainThread([uuid] {
            // The uuid was captured by value, since the caller's string may be gone by now, and
            // the march is looked up again when this runs.
            HVRQueueController::getInstance()->addMarchQueueInfo(uuid);
        });
        return;
    }
    auto found = world->marchs.find(uuid);
    if (found == world->marchs.end() || !found->second) return;
    const HVRMarchInfo& m = *found->second;
    if (m.marchType == 8 || m.ownerType != 0) return;
    const double now = world->getTime();
    const int qid = getMarchQueueQid(uuid);
    // Reuses the entry of a march seen before, so an update replaces it in place. It starts as a
    // march on the way with the march's own times; the branches below change that where the march
    // is doing something else.
    HVRQueueInfo& entry = HVRGlobalData::shared()->marchQueues[qid];
    entry.type = kMarchOnTheWay;
    entry.qid = qid;
    entry.uuid = uuid;
    entry.updateTime = m.endTime;
    entry.startTime = m.startTime;
    std::string text;
    // Sets span and type together. Branches that do not call it keep the march's times and
    // kMarchOnTheWay.
    auto window = [&entry](double from, double to, int code) {
        entry.startTime = from;
        entry.updateTime = to;
        entry.type = code;
    };
    // A stay with no known end still needs an update time ahead of now, or removeEndedMarchEntries
    // would drop its entry within a second.
    const double farEnd = now + 1000000000.0 + std::rand() % 10000000;
    const double never = std::numeric_limits<double>::max();
    // Chooses text, span and type by territoryStat. With collecting set, states 0 and 6 have a
    // text; without it, 0, 2, 5 and 6 do. In other states the text is emptied and the entry counts
    // as on the way.
    auto territory = [&](bool collecting) {
        if (collecting) {
            // Target type 18.
            if (m.territoryStat == 0) {
                text = H::text("115305");
                window(m.territoryStartTime, m.territoryUpdateTime, kMarchTerritory);
            } else if (m.territoryStat == 6) {
                text = H::text("108735");
                window(m.territoryStartTime, m.getDigEndTime(), kMarchTerritoryCollecting);
            } else {
                text.clear();
                entry.type = kMarchOnTheWay;
            }
            return;
        }
        const char* key = m.territoryStat == 0 ? "115305" : m.territoryStat == 2 ? "115346"
                          : m.territoryStat == 5 ? "115310" : m.territoryStat == 6 ? "115347" : nullptr;
        if (key) {
            text = H::text(key);
            window(m.territoryStartTime, m.territoryUpdateTime, kMarchTerritory);
        } else {
            text.clear();
            entry.type = kMarchOnTheWay;
        }
    };
    if (m.state == 0) {
        if (m.marchType == 10) {
            text = H::text("108572");
        } else {
            const Vec2 tile = world->getPointByIndex(m.endPointIndex);
            text = H::text("108740", {std::to_string(static_cast<int>(tile.x)), std::to_string(static_cast<int>(tile.y))});
        }
    } else if (m.state == 2) {
        text = H::text("108572");
    } else if (m.state == 1 && (m.marchType == 4 || m.marchType == 5)) {
        if (m.targetType == 6) {
            // A start still ahead, or no real exploration start, means that the rally is
            // gathering, so the span runs from rallyTime to startTime.
            if (m.startTime >= now || !(m.exploreStart > 1.0)) {
                text = H::text("115136");
                window(m.rallyTime, m.startTime, kMarchRallying);
            } else {
                text = H::text("108736");
                window(m.exploreStart, m.exploreEnd, kMarchExploring);
            }
        } else if (m.startTime >= now) {
            text = H::text(m.targetType == 10 || m.targetType == 12 ? "110078" : "115136");
            window(m.rallyTime, m.startTime, kMarchRallying);
        } else if (m.targetType == 14) {
            text = H::text("115136");
            window(m.rallyTime, m.startTime, kMarchRallying);
            const int stat = m.territoryStat;
            // For states 1, 3, 4 and those above 6, territory() would empty the text just set, so
            // the rally text and span stay.
            if (!(stat == 1 || stat == 3 || stat == 4 || stat > 6)) territory(false);
        } else {
            text = H::text("110078");
            window(now, farEnd, kMarchStayingLong);
        }
    } else if (m.state == 1) {
        switch (m.targetType) {
            case 3:
                text = H::text("108735");
                window(m.collectStart, m.getDigEndTime(), kMarchCollecting);
                break;
            case 14: territory(false); break;
            case 18: territory(true); break;
            case 6:
                text = H::text("108736");
                window(m.exploreStart, m.exploreEnd, kMarchExploring);
                break;
            case 1:
                text = H::text("102306");
                window(now, farEnd, kMarchStayingLong);
                break;
            case 10:
            case 12:
                text = H::text("110078");
                window(now, never, kMarchStaying);
                break;
            default:
                text = H::text("108737");
                window(now, never, kMarchStaying);
        }
    }
    // In a march entry the key holds this display text, not a job key as in the queue table.
    entry.key = text;
    // A time long past, so that the next removeEndedMarchEntries drops the entry of a defeated
    // march.
    if (m.defeated) entry.updateTime = 1.0;
    // While the world holds notices back, only its flag is raised and nothing is posted from here.
    if (world->holdQueueNotice) world->queueRemoved = true;
    else post(notice::kQueueRemove);
}

void HVRQueueController::removeEndedMarchEntries() {
    auto& entries = HVRGlobalData::shared()->marchQueues;
    if (entries.empty()) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    const double now = world->getTime();
    bool removed = false;
    for (auto it = entries.begin(); it != entries.end();) {
        // An entry goes when its march has left the world's table or its own time is over,
        // whichever comes first.
        if (world->marchs.count(it->second.uuid) == 0 || it->second.updateTime <= now) {
            it = entries.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // One notice serves however many entries went, and it is posted after the loop, when observers
    // can no longer disturb the iterator.
    if (removed) post(notice::kQueueRemove);
}

// Reads the world's marches directly, not the entries in marchQueues, so the answer does not
// depend on when the per-second pass last ran. One matching march whose end lies ahead is enough.
bool HVRQueueController::checkMarchStatus() const {
    HVRWorldController* world = HVRWorldController::getInstance();
    const double now = world->getTime();
    for (const auto& entry : world->marchs) {
        if (!entry.second) continue;
        const HVRMarchInfo& m = *entry.second;
        const int t = m.targetType;
        const int mt = m.marchType;
        if (m.ownerType != 0 || t == 2 || t == 3 || t == 6 || t == 9 || t == 15) continue;
        if ((mt == 0 || mt == 1 || mt == 4 || mt == 5 || mt == 11) && m.endTime > now) return true;
    }
    return false;
}
