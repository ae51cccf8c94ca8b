/*
 * Builds the parameters of the city's server requests and applies their replies to the shared game
 * state. A constructor stores what the reply will not repeat, such as the gold flag, building key
 * or unit type, and onSuccess combines it with the reply. Building replies are handed to the
 * building controller, while faction, trap, dismissal and helicopter replies are written into the
 * global data or their own controllers here. Trap replies share ResultParser for gold and
 * resources. Notices are posted after the data they announce has been written, so a listener that
 * reads the shared state finds the new values.
 */
#include "command/BuildingCommands.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/CCBoolean.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// The gold flag of "build.collect" and "build.destroy" is always 0.
int sentGold(const std::string& name, int gold) { return name == "build.upgrade" ? gold : 0; }

// A collection's "reward" list: the main screen flies it in and fills the bag after measuring the
// gains; without the screen the bag takes the new counts at once.
void collectReward(Dictionary* params) {
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) {
        screen->flyCollectReward(params);
        return;
    }
    // Each entry nests its item under "value", and both numbers are read as text and then
    // converted. The loop dereferences getArray's result directly, so it relies on getting an
    // array even when "reward" is absent.
    for (Ref* item : *R::getArray(params, "reward")) {
        const Dictionary* value = R::getDict(dynamic_cast<Dictionary*>(item), "value");
        HVRToolController::getInstance()->addTool(R::toInt(String::create(R::getString(value, "itemId"))),
                                                  R::toInt(String::create(R::getString(value, "count"))),
                                                  R::getString(value, "uuid"));
    }
}

// The "queue" dictionary of a reply to the queue controller, when there is one.
void addReplyQueue(Dictionary* params) {
    // A missing "queue" or a value of another type makes the cast yield null, and the queue
    // controller is then left alone.
    if (auto* queue = dynamic_cast<Dictionary*>(params->objectForKey("queue")))
        HVRQueueController::getInstance()->addQueueInfo(queue, 0);
}

}  // namespace

// --- building jobs ---

void BuildingJobCommand::failUnanswered(Ref* result) {
    // The guard comes first because the controller's handling could drop this command, and
    // callFail still needs it afterwards. The controller is told before the fail callback runs,
    // and it gets the key as it stands now, which setBuildKey may have changed since the send.
    HVRSafeObject<BuildingJobCommand> keep(this);
    HVRBuildingController::getInstance()->onJobUnanswered(getCommand(), m_buildKey);
    callFail(result);
}

FunBuildCommand::FunBuildCommand(const std::string& uuid, const std::string& name, int gold, int buildKey)
    : BuildingJobCommand(name, sentGold(name, gold), buildKey) {
    putParam("uuid", String::create(uuid));
    // Sends the stored flag and not the argument, so the request and the value later given to the
    // controller agree. For "build.collect" with gold 1, sentGold gives 0, and 0 is both sent and
    // kept; for "build.upgrade" the 1 stays.
    putParam("gold", Integer::create(m_goldFlag));
}

// One class serves three requests, so the name it was sent with picks the handler; any other name
// does nothing. Because the error test is off for building jobs, refused replies arrive here too.
void FunBuildCommand::onSuccess(Dictionary* params) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const std::string& name = getCommand();
    if (name == "build.upgrade") {
        city->endUpFunBuild(params, m_goldFlag, m_buildKey);
    } else if (name == "build.collect") {
        city->endGetFunBuildProduct(params);
        // The controller has already seen the reply, error or not, but a refused collection must
        // not pay out, so the reward is taken only when the reply carries no error code.
        if (errorCode(params).empty()) collectReward(params);
    } else if (name == "build.destroy") {
        city->endDestroyBuild(params, m_buildKey);
    }
}

// The new building has no uuid to send yet, so its key is computed from type and position and kept
// for matching the reply.
FunBuildCreate::FunBuildCreate(int itemId, int pos, const std::string& name, int gold)
    : BuildingJobCommand(name, gold, HVRBuildingController::getBuildKey(itemId, pos)) {
    putParam("itemId", String::create(std::to_string(itemId)));
    putParam("pos", Integer::create(pos));
    putParam("gold", Integer::create(gold));
}

// The controller settles the building under its key first, then the queues are loaded from the
// same reply.
void FunBuildCreate::onSuccess(Dictionary* params) {
    HVRBuildingController::getInstance()->endOpenFunBuild(params, m_goldFlag, m_buildKey);
    HVRQueueController::getInstance()->initQueueData(params);
}

// A move keeps key 0, since two positions are involved. If no reply comes, failUnanswered
// therefore reports key 0 unless setBuildKey has changed it.
FunBuildMove::FunBuildMove(int pos1, int pos2, int gold) : BuildingJobCommand("build.move", gold, 0) {
    putParam("pos1", Integer::create(pos1));
    putParam("pos2", Integer::create(pos2));
    putParam("gold", Integer::create(gold));
}

void FunBuildMove::onSuccess(Dictionary* params) { HVRBuildingController::getInstance()->EndMoveBuild(params); }

void FunBuildAllCommand::onSuccess(Dictionary* params) { HVRBuildingController::getInstance()->retSetData(params); }

// The position doubles as the area id given back to the controller with the reply.
TileOpenCommand::TileOpenCommand(int pos, const std::string& name, int gold)
    : CommandBase(name, kNoCheck), m_areaId(pos) {
    putParam("pos", Integer::create(pos));
    putParam("gold", Integer::create(gold));
}

void TileOpenCommand::onSuccess(Dictionary* params) {
    HVRBuildingController::getInstance()->endOpenTile(params, m_areaId);
}

void HVRAnimalRefreshCommand::onSuccess(Dictionary* params) {
    HVRBuildingController::getInstance()->addHVRAnimalData(params);
}

// The marker is not part of the request. It stays on the client and reaches the controller
// together with the reply.
HVRAnimalKillCommand::HVRAnimalKillCommand(int type, int marker)
    : CommandBase("animal.kill", kNoCheck), m_marker(marker) {
    putParam("type", Integer::create(type));
}

void HVRAnimalKillCommand::onSuccess(Dictionary* params) {
    HVRBuildingController::getInstance()->retKillHVRAnimal(params, m_marker);
}

// --- faction, colour, guide and first troops ---

HVRUpdateBuildingColor::HVRUpdateBuildingColor(int color) : CommandBase("update.buildingcolor", kNoCheck) {
    putParam("color", Integer::create(color));
}

void HVRUpdateBuildingColor::onSuccess(Dictionary* params) {
    // The colour comes from the reply, not from the value sent, so the player record follows what
    // the server confirmed.
    HVRGlobalData::shared()->playerInfo.buildingColor = R::getInt(params, "color");
    callSuccess(NetResult::createWithSuccess(nullptr));
}

// The server takes the faction from elsewhere: the request always names 1.
HVRUpdateShili::HVRUpdateShili(int) : CommandBase("update.shili", kNoCheck) {
    putParam("shili", Integer::create(1));
}

void HVRUpdateShili::onSuccess(Dictionary* params) {
    HVRGlobalData::shared()->playerInfo.shili = 1;
    HVRBuildingController::getInstance()->initPosPath();
    const int faction = R::getInt(params, "shili");
    // Only a positive faction is passed to the app helper and saved in the user defaults. With 0
    // or less both keep their earlier value, while the heroes, the notice and the recorded step
    // still follow.
    if (faction > 0) {
        HVRAppLibHelper::setShili(faction);
        UserDefault::getInstance()->setIntegerForKey("user_shili", faction);
    }
    HVRCommonUtils::initUserHeroes2(params);
    post(notice::kUpdateShili);
    HVRCommonActions::recordStep("4");
}

void HVRBuildingGuideGetResourceCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    if (R::getBool(params, "success")) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    std::vector<std::pair<std::string, int64_t>> rewards;
    const int64_t gold = R::getInt64(params, "gold");
    if (gold != 0) {
        // The reply holds the new total, so the gain must be worked out before setGold overwrites
        // the old one: 100 gold held and 150 in the reply gives a reward of 50.
        rewards.emplace_back("gold", gold - data->playerInfo.gold);
        data->playerInfo.setGold(gold);
    }
    // "exp" only decides whether there is an experience reward; the amount shown is "delta".
    if (R::getInt(params, "exp") != 0) {
        rewards.emplace_back("exp", R::getInt(params, "delta"));
        post(notice::kPlayerDataChange);
    }
    HVRResourceInfo& stock = data->resources;
    // Pointers into the live stock let one loop both read the old amount and store the new one.
    const std::pair<const char*, int*> amounts[] = {
        {"food", &stock.food}, {"wood", &stock.wood}, {"iron", &stock.iron}, {"stone", &stock.stone}};
    for (const auto& amount : amounts) {
        // An absent or empty amount leaves that resource alone, whereas a reported "0" counts and
        // sets the stock to 0.
        if (R::getString(params, amount.first).empty()) continue;
        const int now = R::getInt(params, amount.first);
        // The difference is taken before the stock is replaced, and in 64 bits so that it cannot
        // overflow an int. Food at 200 with a reply of 260 gives a reward of 60 and a stock of
        // 260.
        rewards.emplace_back(amount.first, static_cast<int64_t>(now) - *amount.second);
        *amount.second = now;
    }
    // Posted once, after the loop, so listeners see all four amounts settled; the reward animation
    // starts after that.
    post(notice::kCityResourcesUpdate);
    HVRGuideController::getInstance()->flyBuildingGuideReward(rewards);
}

NetResult* HVRBuildingGuideGetResourceCommand::onError(Dictionary* params) {
    return NetResult::create(NetResult::kSuccess, params);
}

ZombiePushCommand::ZombiePushCommand(const std::string& zombieId) : CommandBase("get.zombie", kNoCheck) {
    if (!zombieId.empty()) putParam("zombieId", String::create(zombieId));
}

void HVRInitTroopCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

// --- traps and dismissals ---

UnitTrainStartCommand::UnitTrainStartCommand(const std::string& name, const std::string& id, int num, bool gold)
    : CommandBase(name, kNoCheck), m_id(id), m_num(num), m_gold(gold) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
    putParam("gold", CCBoolean::create(gold));
}

void UnitTrainStartCommand::onSuccess(Dictionary* params) {
    params->setObject(String::create(std::to_string(m_num)), "train");
    ResultParser::parseResult(getCommand(), m_id, params);
    addReplyQueue(params);
    // The callback runs once resources and queue are up to date but before the two troop notices,
    // so it should not count on listeners of those having reacted yet.
    callSuccess(NetResult::createWithSuccess(nullptr));
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
}

NetResult* UnitTrainStartCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

UnitTrainGoldCommand::UnitTrainGoldCommand(const std::string& name, const std::string& id, int num, int max)
    : CommandBase(name, kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
    if (max == 1) putParam("max", Integer::create(1));
}

// Unlike UnitTrainStartCommand, this posts no troop notices itself; the callback is its last step.
void UnitTrainGoldCommand::onSuccess(Dictionary* params) {
    ResultParser::parseResult(getCommand(), m_id, params);
    addReplyQueue(params);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* UnitTrainGoldCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

FortEndCommand::FortEndCommand(const std::string& id, const std::string& uuid)
    : FortEndCommand("fort.build.done", id, uuid) {}

FortEndCommand::FortEndCommand(const std::string& name, const std::string& id, const std::string& uuid)
    : CommandBase(name, kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("uuid", String::create(uuid));
}

// "free" replaces the owned count rather than adding to it, and the count in training drops to 0.
// A type without a record gets no hint, but the resource step and notices still run.
void FortEndCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto fort = data->forts.find(m_id);
    if (fort != data->forts.end()) {
        fort->second.train = 0;
        fort->second.free = R::getInt(params, "free");
        HVRCommonUtils::flyHint(fort->second.getBodyIcon(0), H::text("103675"),
                                H::text("103676", {fort->second.getName()}));
    }
    finishCollection(params);
}

// Kept apart from the record update so that a derived collection can change its own record first
// and then share these steps.
void FortEndCommand::finishCollection(Dictionary* params) {
    ResultParser::parseResult(getCommand(), m_id, params);
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
    post(notice::kQuickTroopsHarvest);
    // The server has accepted the collection, so the pending gain is settled. Left in place, it
    // would be subtracted from the fort power by a later refusal. It is cleared after the notices
    // have been posted.
    HVRGlobalData::shared()->playerInfo.collectedArmyPower = 0;
}

// The city added the traps' power when it collected them; the server refused, so it goes again.
NetResult* FortEndCommand::onError(Dictionary* params) {
    showErrorText(params);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // With a fort power of 530, of which 30 was added at collection, a refusal brings it back to
    // 500. Zeroing the pending gain afterwards keeps a second refusal from subtracting the same 30
    // again.
    player.fortPower -= player.collectedArmyPower;
    player.collectedArmyPower = 0;
    // A null result means the fail callback is not called; the player sees only the error text.
    return nullptr;
}

UnitTrainChangeCommand::UnitTrainChangeCommand(const std::string& name, const std::string& id)
    : CommandBase(name, kNoCheck), m_id(id) {
    putParam("id", String::create(id));
}

UnitTrainChangeCommand::UnitTrainChangeCommand(const std::string& name, const std::string& id, int num)
    : UnitTrainChangeCommand(name, id) {
    putParam("num", Integer::create(num));
}

void UnitTrainChangeCommand::onSuccess(Dictionary* params) { ResultParser::parseResult(getCommand(), m_id, params); }

fireandcomman::fireandcomman(const std::string& id, int num, const std::string& name)
    : CommandBase(name, kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
}

void fireandcomman::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string& name = getCommand();
    if (name == "army.fire" || name == "fort.destory") {
        // The reference binds to one of the two live maps, so the new count is written straight
        // into the player's record.
        auto& troops = name == "army.fire" ? data->soldiers : data->forts;
        auto troop = troops.find(m_id);
        // The count is checked for being a number first, because a missing one must not be
        // mistaken for an empty stock. A reply of -3 is stored as 0, and a type without a record
        // is skipped.
        if (!R::hasNumber(params, "free"))
            engine::logMessage("%s: the reply's \"free\" is no number; the owned count stays", name.c_str());
        else if (troop != troops.end())
            troop->second.free = std::max(0, R::getInt(params, "free"));
    } else if (name == "hospital.fire") {
        // The reply lists wounded by type, so every listed type is updated, not just the one sent.
        // Entries that are no dictionary or lack an id are skipped, which keeps a record with an
        // empty key from being created.
        for (Ref* item : *R::getArray(params, "hospital")) {
            auto* entry = dynamic_cast<Dictionary*>(item);
            const std::string treatId = R::getString(entry, "id");
            if (!entry || treatId.empty()) continue;
            // The subscript creates the record when the type is new, which is why its id is set
            // again here.
            HVRTreatInfo& treat = data->treats[treatId];
            treat.id = treatId;
            treat.dead = R::getInt(entry, "dead");
        }
    }
    // Both notices go out whichever branch ran, even when no count changed.
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
}

// --- the rescue helicopter ---

ExploreQuestCommand::ExploreQuestCommand(const std::string& taskId, int reward, int refresh)
    : CommandBase("get.airplaneSearch", kNoCheck), m_refresh(refresh != 0) {
    // A reward claim makes sense only for a named task, so "reward" is left out when the task id
    // is empty. Any non-zero reward or refresh is sent as 1.
    if (!taskId.empty()) {
        putParam("taskId", String::create(taskId));
        if (reward != 0) putParam("reward", Integer::create(1));
    }
    if (refresh != 0) putParam("refresh_now", Integer::create(1));
}

void ExploreQuestCommand::onSuccess(Dictionary* params) {
    HVRExploreTaskController* tasks = HVRExploreTaskController::getInstance();
    // Each setting is touched only when the reply names it, so a partial reply keeps the earlier
    // values.
    if (R::has(params, "refreshTimeRemained")) tasks->setRefreshTimeRemained(R::getInt(params, "refreshTimeRemained"));
    if (R::has(params, "refresh_interval")) tasks->setRefreshInterval(R::getInt(params, "refresh_interval"));
    if (R::has(params, "refreshPrice")) tasks->setRefreshPrice(R::getInt(params, "refreshPrice"));
    if (R::has(params, "heroHaved")) tasks->setSavedHeros(R::getString(params, "heroHaved"));
    Dictionary* task = R::getDict(params, "task");
    // A single new task is appended to the present list, while "taskArray" replaces the whole
    // list. When both are present, the new task wins and the array is ignored.
    if (auto* added = dynamic_cast<Dictionary*>(task->objectForKey("new_task"))) {
        tasks->getTaskItems()->addObject(added);
    } else if (auto* list = dynamic_cast<Array*>(task->objectForKey("taskArray"))) {
        tasks->setTaskItems(list);
    }
    // Duration and start belong together, so the countdown changes only when both are present.
    if (R::has(task, "time") && R::has(task, "startTime")) {
        HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
        helicopter->setCDTime(R::getInt(task, "time"));
        // The start time is divided by 1000 before being narrowed to an int: 1500000000000 becomes
        // 1500000000, which fits, while the undivided value would not.
        helicopter->setStartTime(H::clampInt(R::getInt64(task, "startTime") / 1000));
        helicopter->setRescueReward(false);
    }
    if (auto* rewards = dynamic_cast<Array*>(task->objectForKey("reward"))) tasks->setRewardList(rewards);
    // Gold changes only for a command sent as a refresh. The reply's "remainGold" is preferred;
    // without it the price is deducted locally, so 500 gold and a price of 20 leave 480.
    if (m_refresh) {
        const int64_t gold = R::has(params, "remainGold")
                                 ? R::getInt64(params, "remainGold")
                                 : static_cast<int64_t>(HVRGlobalData::shared()->playerInfo.gold) - tasks->getRefreshPrice();
        HVRGlobalData::shared()->playerInfo.setGold(gold);
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

// --- the resource part of trap and soldier replies ---

void ResultParser::parseResult(const std::string&, const std::string&, Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The gold first: the resources' update posts the notice the screens redraw on.
    if (!R::getString(params, "gold").empty()) data->playerInfo.gold = R::getInt(params, "gold");
    data->resources.setResourceData(params);
}

// --- the cafeteria ---

FoodUseCommand::FoodUseCommand(const std::string& uuid) : CommandBase("build.consume.food.upgrade", kCheckName) {
    putParam("uuid", String::create(uuid));
}

void FoodUseCommand::onSuccess(Dictionary* params) { HVRFoodShopController::getInstance()->parseData(params); }
