#pragma once

#include <string>

#include "command/CommandBase.h"

// Item, merchant and workshop requests. Nearly all are sent by the item controller, which also
// takes their replies; the commands route the reply. Prices sent are hints: the server works out
// what it charges.

// "item.buy" {itemId, num, batch when above 0}: items bought with gold. Queued once per item: a
// second purchase of the same item while one waits is dropped (check dictionary {"itemId"}). A
// success goes to HVRToolController::retBuyTool with the silent flag and the count, which runs the
// success callback in its turn; an error changes nothing, shows nothing and calls the fail
// callback (server failure, code 4), as a time-out does.
class ToolBuyCommand : public CommandBase {
public:
    ToolBuyCommand(const std::string& name, int itemId, int count, bool silent, int batch);

    int getCount() const { return m_count; }
    bool isSilent() const { return m_silent; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_count;
    bool m_silent;
};

// "hot.item.buy" {itemId, num, price}: a hot item bought. Every reply goes to
// HVRToolController::retBuyTool(params, false, 1); nobody is called back.
class ToolHotBuyCommand : public CommandBase {
public:
    ToolHotBuyCommand(const std::string& name, int itemId, int count, int price);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "item.use" {uuid, num} with "color" when the colour is 0 or more (the castle colour item): an
// owned item used. Every reply, an error too, goes to HVRToolController::retUseTool.
class ToolUseCommand : public CommandBase {
public:
    ToolUseCommand(const std::string& name, const std::string& uuid, int count, int colour);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "hot.item.v2.buy" {itemId, itemNum, price, priceType, num}: an offer of the travelling merchant
// bought. A success takes the gold left ("remainGold") and the resources left ("resource": wood,
// iron, stone, food; silver is not touched), posts "city_resources_update" once and hands the
// params to HVRToolController::retBuyMerchantTool. An error is claimed silently. Nobody is called
// back.
class ToolMerchantBuyCommand : public CommandBase {
public:
    ToolMerchantBuyCommand(int itemId, int itemCount, int count, int price, int priceType);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "hot.item.v2.get": the merchant's offers. A success hands the params to
// HVRToolController::retMerchantItems, then takes the gold left ("remainGold", posting
// "city_resources_update") and calls the success callback with the params. An error keeps the
// offers and calls the fail callback (code 4), so the merchant's view stops waiting.
class ToolMerchantGetCommand : public CommandBase {
public:
    ToolMerchantGetCommand() : ToolMerchantGetCommand("hot.item.v2.get") {}

protected:
    explicit ToolMerchantGetCommand(const std::string& name) : CommandBase(name, kNoCheck) {}
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "hot.item.refresh": the merchant's offers drawn again; its reply as "hot.item.v2.get".
class ToolMerchantRefreshCommand : public ToolMerchantGetCommand {
public:
    ToolMerchantRefreshCommand() : ToolMerchantGetCommand("hot.item.refresh") {}
};

// "hot.item.get": the store's hot items. Every reply goes to HVRToolController::retHotItems; then a
// success calls the success callback with the params (an error calls nobody).
class ToolHotGetCommand : public CommandBase {
public:
    ToolHotGetCommand() : CommandBase("hot.item.get", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "create.tool" {itemId as decimal text}: the workshop starts making an item. Every reply goes to
// HVRToolController::retMakeTool; nobody is called back.
class ToolCreateCommand : public CommandBase {
public:
    explicit ToolCreateCommand(int itemId);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "havest.tool" {quuid}: what the workshop queue made is collected. Every reply goes to
// HVRToolController::retGetMakeTool; nobody is called back.
class ToolHavestCommand : public CommandBase {
public:
    explicit ToolHavestCommand(const std::string& queueUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "show.status.item": the running status items. A success empties the item controller's status
// table and stores each record of "statusItems" under its "type2" (a later record of a type
// replaces an earlier one; a record without a number "type2" is left out, one without "endTime"
// is kept and counts as ended), then calls the success callback with code 0 and no data. A
// "statusItems" that is there but no list is logged and keeps the table. An error changes nothing
// and calls the fail callback with code 4.
class ShowStatusItemCommand : public CommandBase {
public:
    ShowStatusItemCommand() : CommandBase("show.status.item") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
