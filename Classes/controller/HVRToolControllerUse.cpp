// Using items: the checks before a use, the local use, "item.use" and its reply's effects.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "Ext/HVRXMLParser.h"
#include "command/PlayerCityCommands.h"
#include "command/ToolCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Protection and status items share type 4; a protection item is the status item whose "type2" is
// 1. It therefore passes the march check and, when sent, the running-status check as well.
constexpr int kProtectionType = 4;
constexpr int kStatusType = 4;
constexpr int kResourceType = 3;
constexpr int kChestType = 5;
constexpr int kStaminaItem = 200381;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// A refusal: a hint card with no icon or title, style 2, 3 s.
void refuse(const std::string& text) { HVRCommonUtils::flyHint("", "", text, 2, 3); }

// A database entry by id; null when the database has none.
Dictionary* databaseEntry(const std::string& id) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* entry = database ? database->getObjectByKey(id) : nullptr;
    // An entry without fields counts as missing, so callers need to test only for null.
    return entry && entry->count() > 0 ? entry : nullptr;
}

// Milliseconds on the server clock as world-clock seconds (0 and below stay as they are).
double worldSeconds(double milliseconds) {
    // 1500000 milliseconds become 1500 seconds, which changeTime then moves to the world clock.
    // The cap of 9.2e15 keeps the cast within int64_t, and an infinite or undefined input ends as
    // 0.
    double seconds = milliseconds / 1000;
    if (seconds > 0 && std::isfinite(seconds))
        seconds = static_cast<double>(HVRGlobalData::shared()->changeTime(static_cast<int64_t>(std::min(seconds, 9.2e15))));
    return std::isfinite(seconds) ? seconds : 0.0;
}

// A number text under the key; false (nothing read) for a missing key or one that is no number.
bool readNumber(const Dictionary* dict, const std::string& key, double& value) {
    if (!R::hasNumber(dict, key)) return false;
    value = R::getDouble(dict, key);
    // An infinite result is refused too, so a caller may use the value only after true.
    return std::isfinite(value);
}

}  // namespace

// The checks run from the owned count to the status confirmation, and each refusal returns before
// a count changes or a command goes out. The dialog comes last, so it opens only for an item that
// passed everything else.
bool HVRToolController::useTool(int itemId, int count, bool send, bool confirmed) {
    HVRToolInfo* tool = getToolInfoById(itemId);
    if (count < 1 || tool->getCNT() < count) return false;
    if (tool->type == kProtectionType && tool->type2 == 1) {
        if (HVRQueueController::getInstance()->checkMarchStatus()) {
            refuse(H::text("101439"));
            return false;
        }
    }
    const int mainLevel = HVRBuildingController::getInstance()->getMainCityLv();
    if (mainLevel < tool->lvLimit) {
        refuse(H::text("104917", {std::to_string(tool->lvLimit), tool->getName()}));
        return false;
    }
    // Stamina equal to the maximum already counts as full.
    if (itemId == kStaminaItem &&
        HVRWorldController::getInstance()->staminaValue >= HVRGlobalData::shared()->worldConfig.monsterCount) {
        refuse(H::text("103746"));
        return false;
    }
    if (tool->type == kResourceType) {
        const HVRBuildingController* city = HVRBuildingController::getInstance();
        // -1 means that no unlock level stands in the way. With the main building at 5 and iron
        // opening at 10, an iron item ("type2" 2) sets 10, and the hint names that level.
        int unlock = -1;
        if (tool->type2 == 2 && mainLevel < city->ironOpenLevel()) unlock = city->ironOpenLevel();
        else if (tool->type2 == 1 && mainLevel < city->stoneOpenLevel()) unlock = city->stoneOpenLevel();
        if (unlock >= 0) {
            refuse(H::text("104917", {std::to_string(unlock), tool->getName()}));
            return false;
        }
    }
    // The question is asked only for a use that will really be sent and was not confirmed yet.
    // onOkUse takes no argument, so the item id must be stored before the dialog can call it.
    if (tool->type == kStatusType && send && !confirmed) {
        useToolId = itemId;
        if (checkUseStateTool(itemId, CallFunc::create([] {
                // The controller is looked up when OK is pressed instead of being captured,
                // because the singleton may have been destroyed while the dialog was open.
                if (HVRToolController* tools = HVRSingleton<HVRToolController>::existing()) tools->onOkUse();
            })))
            return false;
    }
    // The local path changes the count itself and sends nothing; the sending path below leaves the
    // count alone until retUseTool brings the server's number.
    if (!send) {
        tool->setCNT(tool->getCNT() - count);
        // These two items are used without the "used" hint.
        if (itemId != 200016 && itemId != 200020)
            HVRCommonUtils::flyHintWithDefault(tool->icon, H::text("104908"), H::text("104909", {tool->getName()}), 1, 3);
        post(notice::kToolChange);
        post(notice::kRefreshToolData, Integer::create(itemId));
        return true;
    }
    // The command names the item by its uuid, not its id, so the record must hold the uuid the
    // server gave.
    auto* command = new ToolUseCommand("item.use", tool->uuid, count, -1);
    // One failure notice per failed use, an error reply or no answer alike.
    command->setFailCallback(CallFuncO::create([itemId](Ref*) { post(notice::kToolUseFailed, Integer::create(itemId)); },
                                               nullptr));
    command->sendAndRelease();
    return true;
}

void HVRToolController::onOkUse() {
    HVRToolInfo* tool = getToolInfoById(useToolId);
    // The id is copied for the failure notice, since useToolId may name another item by the time
    // the answer comes. The checks of useTool are not repeated here; they passed before the dialog
    // opened.
    const int itemId = useToolId;
    auto* command = new ToolUseCommand("item.use", tool->uuid, 1, -1);
    command->setFailCallback(CallFuncO::create([itemId](Ref*) { post(notice::kToolUseFailed, Integer::create(itemId)); },
                                               nullptr));
    command->sendAndRelease();
}

// The item's first parameter names its status, and group / 100 names the family. With a status of
// group 302 running, an item of group 301 is weaker and only gets the notice, while 302 or 305
// asks for confirmation.
bool HVRToolController::checkUseStateTool(int itemId, CallFunc* onConfirm) {
    HVRToolInfo* tool = getToolInfoById(itemId);
    Dictionary* status = databaseEntry(tool->paraMap[1]);
    // A status that may overlap others needs no question, so the use goes ahead at once.
    if (!status || R::getInt(status, "overlap") != 0) return false;
    const int group = R::getInt(status, "group");
    auto family = statusGroupMap.find(group / 100);
    if (family == statusGroupMap.end()) return false;
    // The end times are in world seconds, as applyUseEffects stores them, so they compare directly
    // with the world time. An end of 0 or one equal to now is over.
    const auto& ends = HVRGlobalData::shared()->statusEndTimes;
    const double now = HVRGlobalData::shared()->getWorldTime();
    int running = 0;
    for (int id : family->second) {
        auto end = ends.find(id);
        if (end != ends.end() && end->second > now) {
            // The first running status in the family's list decides; later ones are not looked at.
            running = id;
            break;
        }
    }
    if (running <= 0) return false;
    Dictionary* runningStatus = databaseEntry(std::to_string(running));
    const int runningGroup = runningStatus ? R::getInt(runningStatus, "group") : 0;
    if (runningGroup <= 0) return false;
    HVRNotices* notices = HVRNotices::current();
    if (group < runningGroup) {
        if (notices) notices->showYesDialog(H::text("101433"), false, nullptr);
    } else if (notices) {
        notices->show(H::text("101432"), onConfirm, 0, false);
    }
    // True covers the refusal as well as the question, so useTool sends nothing in either case.
    return true;
}

void HVRToolController::retUseTool(Dictionary* params) {
    if (R::has(params, "errorCode")) {
        const std::string code = R::getString(params, "errorCode");
        if (code == "104928" || code == "104929" || code == "103746")
            HVRCommonUtils::flyHint("", "", H::text(code), 0, 3);
        return;
    }
    const int itemId = R::hasNumber(params, "itemId") ? R::getInt(params, "itemId") : 0;
    // Without a positive item id there is no record, and the steps below that need one are
    // skipped; effects in the reply are still applied.
    HVRToolInfo* tool = itemId > 0 ? getToolInfoById(itemId) : nullptr;
    if (tool && R::hasNumber(params, "count")) {
        // The old count must be read before addTool overwrites it, as the reply gives only what is
        // left. With 10 before and 7 in the reply, 3 were used and the name gets " * 3".
        const int64_t before = tool->getCNT();
        const int64_t count = R::getInt64(params, "count");
        // A negative count becomes 0, and the empty uuid leaves the record's uuid as it was.
        addTool(itemId, H::clampInt(count < 0 ? 0 : count), "");
        const int64_t used = before - tool->getCNT();
        std::string name = tool->getName();
        if (used > 1) name += " * " + std::to_string(used);
        if (!(tool->type == 2 && tool->type2 == 2)) HVRSoundController::sharedSound()->playEffects("item_use");
        if (tool->type == kResourceType) {
            static const std::map<int, const char*> kResourceTexts = {
                {200815, "170063"}, {200816, "170064"}, {200817, "170065"}, {200818, "170066"}};
            // Four resource items have their own text, filled with the number used; the other
            // resource items share 104913, filled with the name.
            auto text = kResourceTexts.find(itemId);
            HVRCommonUtils::flyHintWithDefault(
                tool->icon, "", text != kResourceTexts.end() ? H::text(text->second, {std::to_string(used)}) : H::text("104913", {name}), 1, 3);
        } else if (tool->type != kChestType) {
            HVRCommonUtils::flyHintWithDefault(tool->icon, H::text("104908"), H::text("104909", {name}), 1, 3);
        }
    }
    Dictionary* effects = R::findDict(params, "itemEffectObj");
    if (tool && tool->type == kChestType) {
        engine::logMessage("宝箱获得物品展示弹窗");
        // For these five chests, a reward of type 7 holding item 200002 is announced in the
        // country chat. The break limits it to one message per use, however many such rewards the
        // chest gave.
        if (itemId >= 209591 && itemId <= 209595 && effects) {
            if (Array* rewards = R::findArray(effects, "reward")) {
                for (Ref* element : *rewards) {
                    auto* reward = dynamic_cast<Dictionary*>(element);
                    Dictionary* value = reward ? R::findDict(reward, "value") : nullptr;
                    if (!value || R::getInt(reward, "type") != 7 || R::getInt(value, "itemId") != 200002) continue;
                    const std::string& player = HVRGlobalData::shared()->playerInfo.name;
                    HVRChatController::getInstance()->sendCountryChat(H::text("101508", {player, player}), 2);
                    break;
                }
            }
        }
        // The dialog gets the whole reply, not just the effects, and opens even if the reply had
        // no count.
        HVRDialogController::getInstance()->openDialog("HVRChestUseDlg", params, true, true);
    }
    if (itemId >= 200100 && itemId <= 200105) {
        HVRQueueController::getInstance()->openQueue(effects);
    } else if (itemId > 0 && (itemId == kCastleColourItem || (tool && tool->type == kColourItemType)) &&
               std::to_string(itemId) != HVRGlobalData::shared()->tavernConfig.k3) {
        // A missing colour becomes -1 and so ends in the log branch, without being mistaken for
        // colour 0.
        const int64_t colour = R::hasNumber(params, "color") ? R::getInt64(params, "color") : -1;
        if (colour >= 0 && colour <= 9) {
            // The colour is stored before the city is repainted and the notice posted, so both
            // work from the new value. The notice goes out even when no city is present.
            HVRGlobalData::shared()->playerInfo.buildingColor = static_cast<int>(colour);
            if (HVRCitySeam* city = HVRCitySeam::current()) city->updateAllBuildingsColor();
            post(notice::kUpdateBuildingColor);
        } else {
            engine::logMessage("item.use: the castle colour \"%s\" is not 0 to 9; the colour stays",
                               R::getString(params, "color").c_str());
        }
    }
    if (effects) applyUseEffects(effects, tool);
    // This notice comes last so that its listeners find the count and all effects already applied.
    // It carries 0 when the reply named no item.
    post(notice::kRefreshToolData, Integer::create(itemId));
}

void HVRToolController::applyUseEffects(Dictionary* effects, HVRToolInfo* tool) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const bool statusItem = tool && tool->type == kStatusType;
    double number = 0;
    // The replaced status is ended by setting its end to 0, which checkUseStateTool reads as not
    // running. This precedes "effectState", so a reply that renews the same status still leaves it
    // with the new end.
    if (R::hasNumber(effects, "oldStatus")) {
        auto old = data->statusEndTimes.find(R::getInt(effects, "oldStatus"));
        if (old != data->statusEndTimes.end()) old->second = 0;
    }
    if (Dictionary* states = R::findDict(effects, "effectState")) {
        for (const auto& [key, object] : *states) {
            auto* text = dynamic_cast<String*>(object);
            if (!text || !readNumber(states, key, number)) continue;  // a value that is no number
            int statusId = 0;
            // Digits only and at most nine of them: the largest, 999999999, fits an int, so
            // std::stoi cannot throw. Other keys, "startTime" among them, leave statusId at 0 and
            // write no end time.
            const bool numericKey = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos &&
                                    key.size() < 10;
            if (numericKey) statusId = std::stoi(key);
            if (numericKey && statusId >= 500000 && statusId <= 500004) {
                // The protection stamp keeps the number as the server sent it, while the end time
                // stored below is converted to world seconds.
                data->playerInfo.protectTimeStamp = number;
                if (HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId)
                    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->refreshWorld();
            }
            if (key != "startTime" && numericKey) data->statusEndTimes[statusId] = worldSeconds(number);
            if (!statusItem) continue;
            // The times are grouped by the item's "type2", not by status id, and kept as the
            // server's texts. Here every key other than "startTime" stands for the end.
            HVRSafeObject<Dictionary>& timing = statusTimeMap[tool->type2];
            if (!timing) {
                timing = Dictionary::create();
                if (key == "startTime") timing->setObject(String::create(text->getString()), "startTime");
                else if (!key.empty()) timing->setObject(String::create(text->getString()), "endTime");
            } else if (!R::has(timing.get(), "startTime")) {
                char now[40];
                std::snprintf(now, sizeof now, "%.f", HVRWorldController::getInstance()->getTime());
                timing->setObject(String::create(now), "startTime");
            } else if (key == "startTime") {
                timing->setObject(String::create(text->getString()), "startTime");
            } else if (!key.empty()) {
                timing->setObject(String::create(text->getString()), "endTime");
            }
        }
    }
    // Posted after the loop, so listeners reading statusTimeMap for this "type2" see the finished
    // times.
    if (statusItem) post(notice::kItemStatusTimeChange, Integer::create(tool->type2));
    if (Array* statuses = R::findArray(effects, "status")) {
        for (Ref* element : *statuses) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry || !R::hasNumber(entry, "effNum") || !R::hasNumber(entry, "stateId")) continue;
            const stateEffect effect(entry);
            std::vector<stateEffect>& list = data->statusEffects[effect.effectNum];
            // A state appears once per effect: the old entry goes and the new one joins at the
            // end, so states 1, 2, 3 with a new 2 become 1, 3, 2. The break is needed because
            // erase invalidates the iterator.
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->stateId == effect.stateId) {
                    list.erase(it);
                    break;
                }
            list.push_back(effect);
        }
    }
    // The value is the new total, not a gain, and it is the one useTool compares before the next
    // stamina item. Both fields are set before the notice.
    if (R::hasNumber(effects, "stamina")) {
        HVRWorldController* world = HVRWorldController::getInstance();
        world->staminaValue = R::getInt(effects, "stamina");
        if (readNumber(effects, "lastStaminaTime", number)) world->lastStaminaTime = number;
        post(notice::kCurrentStamine);
    }
    if (R::hasNumber(effects, "remainGold")) data->playerInfo.setGold(R::getInt64(effects, "remainGold"));
    if (Dictionary* vip = R::findDict(effects, "vip")) {
        HVRPlayerInfo& player = data->playerInfo;
        player.vipPoints = R::getInt(vip, "score");
        // Milliseconds are cut to seconds first, and only a positive end is moved to the world
        // clock, so 0 stays 0.
        const int64_t end = R::getInt64(vip, "vipEndTime") / 1000;
        player.vipEndTime = end > 0 ? H::clampInt(data->changeTime(end)) : H::clampInt(end);
        player.nextDayScore = R::getInt(vip, "nextDayScore");
        player.vipLoginDays = R::getInt(vip, "loginDays");
        // The VIP effect is updated only once points, end time and login days are all in place.
        player.updateVipEffect(false);
        post(notice::kVipRefresh);
    }
    if (R::hasNumber(effects, "freeFromItem")) data->sacrifice.setPrayCountFromItem(R::getInt(effects, "freeFromItem"));
    // "free" is shared: it belongs to the troop or the missile, whichever id the reply carries. It
    // replaces the free count, with negatives raised to 0; an unknown id changes nothing, yet the
    // notice is still posted.
    const bool freeCount = R::hasNumber(effects, "free");
    if (freeCount && R::has(effects, "armyId")) {
        auto troop = data->soldiers.find(R::getString(effects, "armyId"));
        if (troop != data->soldiers.end()) troop->second.free = std::max(0, R::getInt(effects, "free"));
        post(notice::kTroopsChange);
    }
    if (freeCount && R::has(effects, "missileId")) {
        auto missile = data->missiles.find(R::getString(effects, "missileId"));
        if (missile != data->missiles.end()) missile->second.free = std::max(0, R::getInt(effects, "free"));
        post(notice::kTroopsChange);
    }
}

// Nothing changes locally; true means only that the command was sent.
bool HVRToolController::useItemChnageName(int itemId, const std::string& nickName) {
    (new ChangeNickNameCommand(nickName, getToolInfoById(itemId)->uuid))->sendAndRelease();
    return true;
}

// The item id passed in is ignored, because the picture item is fixed.
bool HVRToolController::useItemChnagePic(int, const std::string& picture) {
    constexpr int kPictureItem = 200026;
    auto* command = new ChangePicCommand(picture);
    // The server takes the item with the change: a refused change keeps it.
    command->spendOnSuccess(kPictureItem);
    command->sendAndRelease();
    return true;
}
