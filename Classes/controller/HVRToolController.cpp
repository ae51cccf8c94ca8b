#include "controller/HVRToolController.h"

#include <cmath>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "command/ToolCommands.h"
#include "controller/HVRNotices.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRCitySeam.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRFBUtilies.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "platform/Log.h"

void HVRToolController::initLordData(const engine::Dictionary* lord) {
    if (HVRDictReader::has(lord, "nextDay")) {
        const int64_t nextDay = HVRDictReader::getInt64(lord, "nextDay") / 1000;
        if (nextDay > 0) nextDayTime = HVRRecordHelpers::clampInt(HVRGlobalData::shared()->changeTime(nextDay));
    }
    HVRDictReader::readIfPresent(lord, "exchange", exchangeFlag);
}

HVRToolInfo* HVRToolController::getToolInfoById(int itemId) {
    HVRSafeObject<HVRToolInfo>& record = toolMap[itemId];
    if (!record) {
        record = HVRToolInfo::create(nullptr);
        record->itemId = itemId;
    }
    return record.get();
}

void HVRToolController::initToolData(engine::Dictionary* loginData) {
    m_loginData = HVRDictReader::sectionsOf(loginData, {"items", "partArray", "materialArray"});
}

void HVRToolController::initToolReward(engine::Dictionary* loginData) {
    m_storeData = HVRDictReader::sectionsOf(loginData, {"store"});
}

void HVRToolController::addTool(int itemId, int count, const std::string& uuid) {
    HVRToolInfo* record = getToolInfoById(itemId);
    record->setCNT(count);
    if (!uuid.empty()) record->uuid = uuid;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kToolChange,
                                                                        engine::Integer::create(itemId));
}

int HVRToolController::getSPDItem(int kind) const {
    for (const auto& [itemId, tool] : toolMap) {
        if (!tool || tool->type != 2 || tool->getCNT() <= 0) continue;
        if (tool->type2 == kind || tool->type2 == 1) return itemId;
    }
    return -1;
}

bool HVRToolController::useTool(int itemId, int count, bool, bool) {
    HVRToolInfo* tool = getToolInfoById(itemId);
    if (count < 0 || tool->getCNT() < count) return false;
    tool->setCNT(tool->getCNT() - count);
    return true;
}

void HVRToolController::pushAddTool(const engine::Dictionary* dict) {
    auto it = toolMap.find(HVRDictReader::getInt(dict, "itemId"));
    if (it == toolMap.end() || !it->second) return;
    it->second->SetInfoFromServer(dict, false);
}

bool HVRToolController::buyTool(int itemId, int count, engine::CallFuncO* onBought, float price, bool silent, bool batch,
                                const std::string& source, engine::CallFuncO* onFailed) {
    if (count < 1) return false;
    const double unit = hasToolInfo(itemId) ? getToolInfoById(itemId)->price : 0.0;
    const double total = price > 0 ? static_cast<double>(price) : unit * count;
    if (!std::isfinite(total) || total <= 0) return false;
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (static_cast<double>(player.gold) < total) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return false;
    }
    HVRSafeObject<ToolBuyCommand> command(new ToolBuyCommand("item.buy", itemId, count, silent, batch ? 1 : 0));
    command->release();
    // The network controller drops a second purchase of the item while one waits: refused here,
    // so that the caller is not left waiting for a reply that never comes.
    if (HVRNetController::shared()->checkIsAlreadyInQueue(command->getCheckType(), command->getCommand(),
                                                          command->getCheckDict()))
        return false;
    if (onBought) command->setSuccessCallback(onBought);
    if (onFailed) command->setFailCallback(onFailed);
    command->send();
    if (HVRGlobalData::shared()->publishRegion != "beta") {
        const HVRToolInfo* record = getToolInfoById(itemId);
        HVRFBUtilies::appEventPurchaseItem(record->page, player.level, HVRBuildingController::getInstance()->getMainCityLv(),
                                           itemId, std::to_string(itemId), HVRRecordHelpers::truncToInt(unit),
                                           HVRRecordHelpers::truncToInt(unit * count), count, source);
    }
    return true;
}

void HVRToolController::retBuyTool(engine::Dictionary* params, bool silent, int count,
                                   const std::function<void()>& onBought) {
    using R = HVRDictReader;
    if (!R::getString(params, "errorCode").empty()) return;
    HVRToolInfo* record = nullptr;
    if (R::has(params, "item")) {
        engine::Dictionary* item = R::findDict(params, "item");
        if (item && R::hasNumber(item, "itemId") && R::hasNumber(item, "count") && hasToolInfo(R::getInt(item, "itemId"))) {
            record = getToolInfoById(R::getInt(item, "itemId"));
            record->SetInfoFromServer(item, silent);
        } else {
            engine::logMessage("item.buy: the bought \"item\" names no known item with a count; no count changes");
        }
    } else if (R::hasNumber(params, "itemId") && hasToolInfo(R::getInt(params, "itemId"))) {
        record = getToolInfoById(R::getInt(params, "itemId"));
        const int64_t owned = R::hasNumber(params, "count") ? R::getInt64(params, "count")
                                                           : static_cast<int64_t>(record->getCNT()) + count;
        const int total = HVRRecordHelpers::clampInt(owned < 0 ? 0 : owned);
        if (silent) record->cnt = total;
        else record->setCNT(total);
        const std::string uuid = R::getString(params, "uuid");
        if (!uuid.empty()) record->uuid = uuid;
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kToolChange);
    const char* goldKey = R::hasNumber(params, "remainGold") ? "remainGold" : R::hasNumber(params, "gold") ? "gold" : nullptr;
    const int gold = goldKey ? HVRRecordHelpers::truncToInt(R::getDouble(params, goldKey)) : -1;
    if (gold >= 0) {
        HVRGlobalData::shared()->playerInfo.setGold(gold);
        if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateGold(gold);
    }
    if (onBought) onBought();
    if (!record) return;
    if (!silent) {
        std::string name = record->getName();
        if (count > 1) name += " x " + std::to_string(count);
        HVRCommonUtils::flyHintWithDefault(record->icon, "", HVRRecordHelpers::text("104918", {name}), 1, 3);
    }
    HVRAppLibHelper::ZBGameCenterBuyVirtualItemsByVC(std::to_string(record->itemId), count);
}

void HVRToolController::retUseTool(engine::Dictionary* params) {
    using R = HVRDictReader;
    if (R::has(params, "errorCode")) {
        const std::string code = R::getString(params, "errorCode");
        if (code == "104928" || code == "104929" || code == "103746")
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(code), 0, 3);
        return;
    }
    const int itemId = R::getInt(params, "itemId");
    if (itemId > 0 && R::hasNumber(params, "count")) {
        const int64_t count = R::getInt64(params, "count");
        addTool(itemId, HVRRecordHelpers::clampInt(count < 0 ? 0 : count), "");
    }
    const bool colourItem =
        itemId == kCastleColourItem || (itemId > 0 && hasToolInfo(itemId) && toolMap[itemId]->type == kColourItemType);
    if (colourItem) {
        const int64_t colour = R::hasNumber(params, "color") ? R::getInt64(params, "color") : -1;
        if (colour >= 0 && colour <= 9) {
            HVRGlobalData::shared()->playerInfo.buildingColor = static_cast<int>(colour);
            if (HVRCitySeam* city = HVRCitySeam::current()) city->updateAllBuildingsColor();
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateBuildingColor);
        } else {
            engine::logMessage("item.use: the castle colour \"%s\" is not 0 to 9; the colour stays",
                               R::getString(params, "color").c_str());
        }
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData,
                                                                        engine::Integer::create(itemId));
}
