#include "command/ToolCommands.h"

#include "command/NetResult.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

ItemBuyCommand::ItemBuyCommand(int itemId, int count, bool batch)
    : CommandBase("item.buy", kNoCheck), m_itemId(itemId), m_count(count) {
    putParam("itemId", String::create(std::to_string(itemId)));
    putParam("num", Integer::create(count));
    putParam("batch", Integer::create(batch ? 1 : 0));
}

void ItemBuyCommand::onSuccess(Dictionary* params) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (R::has(params, "remainGold")) player.setGold(R::getInt64(params, "remainGold"));
    else if (R::has(params, "gold")) player.setGold(R::getInt64(params, "gold"));
    HVRToolController* tools = HVRToolController::getInstance();
    const int64_t owned = R::has(params, "count")
                              ? R::getInt64(params, "count")
                              : static_cast<int64_t>(tools->getToolInfoById(m_itemId)->getCNT()) + m_count;
    tools->addTool(m_itemId, HVRRecordHelpers::clampInt(owned), R::getString(params, "uuid"));
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* ItemBuyCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

ToolUseCommand::ToolUseCommand(const std::string& name, const std::string& uuid, int count, int colour)
    : CommandBase(name, kNoCheck) {
    putParam("uuid", String::create(uuid));
    putParam("num", Integer::create(count));
    if (colour >= 0) putParam("color", Integer::create(colour));
}

void ToolUseCommand::onSuccess(Dictionary* params) {
    HVRToolController::getInstance()->retUseTool(params);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* ToolUseCommand::onError(Dictionary* params) {
    HVRToolController::getInstance()->retUseTool(params);
    return NetResult::createWithFail(params);
}

void ShowStatusItemCommand::onSuccess(Dictionary* params) {
    auto& table = HVRToolController::getInstance()->statusItems;
    table.clear();
    if (Array* records = R::getArray(params, "statusItems")) {
        for (Ref* element : *records) {
            auto* record = dynamic_cast<Dictionary*>(element);
            if (!record || !R::hasNumber(record, "type2") || !R::hasNumber(record, "endTime")) continue;
            table[R::getInt(record, "type2")] = record;
        }
    }
    callSuccess(NetResult::create(NetResult::kSuccess, nullptr));
}

NetResult* ShowStatusItemCommand::onError(Dictionary*) {
    return NetResult::create(NetResult::kServerError, nullptr);
}
