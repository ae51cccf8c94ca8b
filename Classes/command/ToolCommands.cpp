/*
 * Fills in the item, merchant and workshop requests and routes their replies, mostly to the ret
 * methods of the item controller singleton. Errors are handled in three ways: the same ret method
 * as a success gets the params, a fail result is returned for the callback, or null is returned
 * and nobody hears of it; "item.use" does the first two together. The merchant replies also write
 * gold, and a purchase the resources, into the global data before they announce the change.
 */
#include "command/ToolCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// "remainGold" of a reply, when it is a number of 0 or more: reported, then the player's gold.
bool takeRemainGold(Dictionary* params) {
    // The result tells the caller whether gold was taken, so it can decide about the notification.
    // A missing, non-numeric or negative value leaves the player's gold as it is.
    if (!R::hasNumber(params, "remainGold")) return false;
    const int gold = HVRRecordHelpers::truncToInt(R::getDouble(params, "remainGold"));
    if (gold < 0) return false;
    // goldChange is told the new total while the player info still holds the old one; setGold
    // follows, so the two can still be compared at this point.
    HVRCommonUtils::goldChange(gold);
    HVRGlobalData::shared()->playerInfo.setGold(gold);
    return true;
}

void postResourcesUpdate() {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

}  // namespace

ToolBuyCommand::ToolBuyCommand(const std::string& name, int itemId, int count, bool silent, int batch)
    : CommandBase(name, kCheckParams), m_count(count), m_silent(silent) {
    const std::string id = std::to_string(itemId);
    putParam("itemId", String::create(id));
    putParam("num", Integer::create(count));
    // A batch of 0 or less leaves the key out of the request altogether.
    if (batch > 0) putParam("batch", Integer::create(batch));
    // The check compares the item id alone, so a purchase of 5 counts as a duplicate of a waiting
    // purchase of 1 of the same item.
    Dictionary* check = Dictionary::create();
    check->setObject(String::create(id), "itemId");
    setCheckDict(check);
}

void ToolBuyCommand::onSuccess(Dictionary* params) {
    // The controller runs the callback, and keep holds this command meanwhile. The lambda captures
    // bare pointers to the command and the params, so it must not be stored for use after
    // onSuccess has returned.
    HVRSafeObject<ToolBuyCommand> keep(this);
    HVRToolController::getInstance()->retBuyTool(params, m_silent, m_count,
                                                 [this, params] { callSuccess(NetResult::createWithSuccess(params)); });
}

NetResult* ToolBuyCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

ToolHotBuyCommand::ToolHotBuyCommand(const std::string& name, int itemId, int count, int price)
    : CommandBase(name, kNoCheck) {
    putParam("itemId", String::create(std::to_string(itemId)));
    putParam("num", Integer::create(count));
    putParam("price", Integer::create(price));
}

// No callback is handed over, unlike in ToolBuyCommand, and the count passed on is 1 whatever
// "num" was sent.
void ToolHotBuyCommand::onSuccess(Dictionary* params) { HVRToolController::getInstance()->retBuyTool(params, false, 1); }

NetResult* ToolHotBuyCommand::onError(Dictionary* params) {
    HVRToolController::getInstance()->retBuyTool(params, false, 1);
    return nullptr;
}

ToolUseCommand::ToolUseCommand(const std::string& name, const std::string& uuid, int count, int colour)
    : CommandBase(name, kNoCheck) {
    putParam("uuid", String::create(uuid));
    putParam("num", Integer::create(count));
    // Colour 0 is a real choice and is sent; a negative value such as -1 means no colour, and the
    // key is left out.
    if (colour >= 0) putParam("color", Integer::create(colour));
}

void ToolUseCommand::onSuccess(Dictionary* params) {
    // The controller takes the reply first, so the callback already finds its changes in place.
    // onError keeps the same order with a fail result.
    HVRToolController::getInstance()->retUseTool(params);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* ToolUseCommand::onError(Dictionary* params) {
    HVRToolController::getInstance()->retUseTool(params);
    return NetResult::createWithFail(params);
}

ToolMerchantBuyCommand::ToolMerchantBuyCommand(int itemId, int itemCount, int count, int price, int priceType)
    : CommandBase("hot.item.v2.buy", kNoCheck) {
    // Two counts go out: itemCount as "itemNum" and count as "num". The constructor takes five
    // ints in a row, so a swapped pair compiles without complaint.
    putParam("itemId", String::create(std::to_string(itemId)));
    putParam("itemNum", Integer::create(itemCount));
    putParam("price", Integer::create(price));
    putParam("priceType", Integer::create(priceType));
    putParam("num", Integer::create(count));
}

void ToolMerchantBuyCommand::onSuccess(Dictionary* params) {
    // The result is not needed, because the notification below goes out whether or not gold was
    // taken.
    takeRemainGold(params);
    if (Dictionary* resource = R::findDict(params, "resource")) {
        // As with the gold, the change is reported before the stored resources are overwritten.
        HVRCommonUtils::resourceChange(resource);
        HVRGlobalData::shared()->resources.setCityResources(resource);
    }
    // Posted once after both gold and resources are stored, so listeners never see only one of
    // them updated.
    postResourcesUpdate();
    HVRToolController::getInstance()->retBuyMerchantTool(params);
}

NetResult* ToolMerchantBuyCommand::onError(Dictionary*) { return nullptr; }

void ToolMerchantGetCommand::onSuccess(Dictionary* params) {
    HVRSafeObject<ToolMerchantGetCommand> keep(this);
    HVRToolController::getInstance()->retMerchantItems(params);
    // The offers are already in the controller when this notification goes out. Without valid gold
    // in the reply nothing is posted, since no resource changed.
    if (takeRemainGold(params)) postResourcesUpdate();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* ToolMerchantGetCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

void ToolHotGetCommand::onSuccess(Dictionary* params) {
    HVRSafeObject<ToolHotGetCommand> keep(this);
    HVRToolController::getInstance()->retHotItems(params);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* ToolHotGetCommand::onError(Dictionary* params) {
    // An error goes through the same method as a success, so the controller has to tell the two
    // apart from the params.
    HVRToolController::getInstance()->retHotItems(params);
    return nullptr;
}

ToolCreateCommand::ToolCreateCommand(int itemId) : CommandBase("create.tool", kNoCheck) {
    putParam("itemId", String::create(std::to_string(itemId)));
}

void ToolCreateCommand::onSuccess(Dictionary* params) { HVRToolController::getInstance()->retMakeTool(params); }

NetResult* ToolCreateCommand::onError(Dictionary* params) {
    HVRToolController::getInstance()->retMakeTool(params);
    return nullptr;
}

ToolHavestCommand::ToolHavestCommand(const std::string& queueUuid) : CommandBase("havest.tool", kNoCheck) {
    putParam("quuid", String::create(queueUuid));
}

void ToolHavestCommand::onSuccess(Dictionary* params) { HVRToolController::getInstance()->retGetMakeTool(params); }

NetResult* ToolHavestCommand::onError(Dictionary* params) {
    HVRToolController::getInstance()->retGetMakeTool(params);
    return nullptr;
}

void ShowStatusItemCommand::onSuccess(Dictionary* params) {
    auto& table = HVRToolController::getInstance()->statusItems;
    // Three cases are kept apart: a key with something other than a list keeps the table, a
    // missing key empties it, and a list replaces its whole content.
    if (R::has(params, "statusItems") && !R::findArray(params, "statusItems")) {
        engine::logMessage("show.status.item: \"statusItems\" is no list; the status items stay");
    } else {
        table.clear();
        if (Array* records = R::findArray(params, "statusItems")) {
            for (Ref* element : *records) {
                auto* record = dynamic_cast<Dictionary*>(element);
                // A bad record is skipped on its own; the others of the list are still stored.
                if (!record || !R::hasNumber(record, "type2")) continue;
                table[R::getInt(record, "type2")] = record;
            }
        }
    }
    callSuccess(NetResult::create(NetResult::kSuccess, nullptr));
}

NetResult* ShowStatusItemCommand::onError(Dictionary*) {
    // The error's params are dropped, so the fail callback gets the code but no data.
    return NetResult::create(NetResult::kServerError, nullptr);
}
