#pragma once

#include "command/CommandBase.h"

// "item.buy" {itemId, num, batch}: items bought with gold. A success takes the gold left
// ("remainGold", else "gold") and the item's owned count ("count", else the count bought added),
// then the success callback; an error shows its text and calls the fail callback, as a time-out
// does.
class ItemBuyCommand : public CommandBase {
public:
    ItemBuyCommand(int itemId, int count, bool batch);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_itemId;
    int m_count;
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

// "show.status.item": the running status items. A success empties the item controller's status
// table and stores each record of "statusItems" under its "type2" (a later record of a type
// replaces an earlier one; a record without a number "endTime" or "type2" is left out), then calls
// the success callback with code 0 and no data. An error changes nothing and calls the fail
// callback with code 4.
class ShowStatusItemCommand : public CommandBase {
public:
    ShowStatusItemCommand() : CommandBase("show.status.item") {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
