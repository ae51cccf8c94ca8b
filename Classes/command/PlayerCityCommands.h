#pragma once

#include <string>

#include "command/CommandBase.h"

// Small city actions of the player.

// "building.addOutPut": boosts a building's output, paid with gold (no item uuid) or with a boost
// item ("goods"). The reply's "effectTime" (milliseconds) replaces the boost end the sender set at
// once, and its "gold" the player's gold. An error shows the raw error code, ends the boost and
// gives the item back; nobody is called.
class BuildingAddOutPutCommand : public CommandBase {
public:
    // `itemId` names the boost item to give back on an error (0 for a gold boost).
    BuildingAddOutPutCommand(const std::string& buildingUuid, int buildingKey, const std::string& itemUuid,
                             int itemId = 0);

    int getBuildingKey() const { return m_buildingKey; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_buildingKey;
    int m_itemId;
};

// "set.countryflag": changes the player's national flag. A success sets the player's country flag
// to the sent one, posts "ModifyNationalFlag" and closes every dialog; an error shows the raw
// error code and keeps the old flag. Nobody is called back.
class SetCountryFlagCommand : public CommandBase {
public:
    explicit SetCountryFlagCommand(const std::string& flag);

    const std::string& getFlag() const { return m_flag; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_flag;
};

// "buy.citydef": puts the city's fire out for gold. A success takes the gold left ("remainGold")
// and posts "city_resources_update", then hands the params to the success callback; an error shows
// the raw error code and calls the fail callback with code 0. The wait spinner goes either way.
class BuyCityDefCommand : public CommandBase {
public:
    BuyCityDefCommand() : CommandBase("buy.citydef", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "user.modify.nickName" {nickName, goodsUid}: the player renamed with a rename item. Every reply
// first posts "changeNameBack". An error shows its text and changes nothing. A success takes the
// gold left ("gold", posting "city_resources_update"), makes the nickname the player's name and
// lord name (and the analytics account name), closes the newest dialog, hands the player to the
// Java chat again, refreshes the kingdom chat line and the own city's name on the map, shows the
// hint 105227 and posts "msg_change_player_NAME". Nobody is called back.
class ChangeNickNameCommand : public CommandBase {
public:
    ChangeNickNameCommand(const std::string& nickName, const std::string& goodsUid);

    const std::string& getNickName() const { return m_nickName; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_nickName;
};

// "pic.change" {pic}: a new head picture. A success makes it the player's picture, takes the
// picture version ("picVer", else the version grows by 1000000) and the gold left ("gold",
// posting "city_resources_update"), uses one of the item paid with (spendOnSuccess) locally and
// posts "msg_change_player_pic". An error shows the raw error code and changes nothing: the item
// stays. Nobody is called back.
class ChangePicCommand : public CommandBase {
public:
    explicit ChangePicCommand(const std::string& picture);

    const std::string& getPicture() const { return m_picture; }
    // The server takes one of the item with the change: its count drops when the change succeeds.
    void spendOnSuccess(int itemId) { m_spentItem = itemId; }
    int getSpentItem() const { return m_spentItem; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_picture;
    int m_spentItem = 0;  ///< 0: paid with gold
};

// "chat.lock" {uid}: a player put on the player's chat block list. Each entry of "chatShield" joins
// the list (once per uid) with the hint 105319: a null or other non-entry ends the array, an
// entry without "uuid" is skipped. An error shows its text in a hint card.
class ChatLockCommand : public CommandBase {
public:
    explicit ChatLockCommand(const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "chat.unlock" {uuid}: a block-list entry lifted. The entry of the reply's "uuid" (its block id,
// never a player uid) leaves the list with the hint 105320; an unknown uuid changes nothing. Then
// "refreshShieldPanel". An error shows its text.
class ChatUnLockCommand : public CommandBase {
public:
    explicit ChatUnLockCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "chat.ban" {uid, time}: a player muted for the seconds (the ban push changes the records). The
// hint 105209, or the error's text in a hint card.
class ChatBanCommand : public CommandBase {
public:
    ChatBanCommand(const std::string& uid, int seconds);
    const std::string& getUid() const { return m_uid; }
    int getTime() const { return m_time; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
    int m_time;
};

// "chat.unban" {uid}: the player's ban lifted in the kingdom and alliance records; the hint 110068,
// or the error's text in a hint card.
class ChatUnBanCommand : public CommandBase {
public:
    explicit ChatUnBanCommand(const std::string& uid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
};

// "activation.code" {code}: redeems a gift code. Only a reply with a params dictionary is the
// command's. An error shows its text and fails without data; a success hands the params (their
// "result" tells the outcome) to the success callback.
class CDkeyRewardCommand : public CommandBase {
public:
    explicit CDkeyRewardCommand(const std::string& code);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    NetResult* onError(engine::Dictionary* params) override;
};

// What "user.check.nickName" says of a name: whether it is taken ("exist" -1) and its length as
// the server counts it ("length").
struct HVRNickNameCheck {
    int exist = 0;
    int length = 0;
};

// "user.check.nickName" {nickName}: whether a name is free. An error shows the raw error code and
// calls nobody; a success hands the params ("exist", "length") to the success callback.
class CheckNickNameCommand : public CommandBase {
public:
    explicit CheckNickNameCommand(const std::string& nickName);
    const std::string& getNickName() const { return m_nickName; }
    // The check in a callback's result: false (check unchanged) for a result without params or
    // with an "exist" or "length" that is missing or no number, as after a time-out.
    static bool readResult(engine::Ref* result, HVRNickNameCheck& check);

protected:
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_nickName;
};

// "pic.buy": a raw error calls nobody; a success calls back without data.
class BuyPicCommand : public CommandBase {
public:
    BuyPicCommand() : CommandBase("pic.buy", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "sign.set": a raw error calls nobody; a success calls back without data.
class ChangeSignSetCommand : public CommandBase {
public:
    ChangeSignSetCommand() : CommandBase("sign.set", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "lord.buy.energy": energy bought with gold. Any "errorCode" is an error and shows the text
// E100046; a reply without params is ignored. A success takes "gold", "energy" and
// "buyEnergyTimesDaily" where present and posts "city_resources_update", then "city_energy_update"
// (true). Nobody is called back.
class BuyEnergyCommand : public CommandBase {
public:
    BuyEnergyCommand() : CommandBase("lord.buy.energy", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    bool requiresParams() const override { return true; }
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "army.cancel": a troop training cancelled; the resources given back become the city's.
class ArmyCancelCommand : public CommandBase {
public:
    ArmyCancelCommand() : CommandBase("army.cancel", kNoCheck) {}
    // Reports the change, takes each resource amount of the params and posts "city_resources_update".
    static void parseResult(engine::Dictionary* params);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "fight.test" {id}: a test battle's report. A success parses it and calls back without data; an
// error ends the request, shows its text and gives the energy back.
class BattleReportCommand : public CommandBase {
public:
    BattleReportCommand(int reportId, int energyCost);
    int getReportId() const { return m_reportId; }
    int getEnergyCost() const { return m_energyCost; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_reportId;
    int m_energyCost;
};

// "general.def.ch": the city's defending general changed; the reply is only claimed.
class CityDefenceCommand : public CommandBase {
public:
    CityDefenceCommand() : CommandBase("general.def.ch", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary*) override {}
};

// "chat.shield.list": the server's block list. A success replaces the list by "chatShield" (when
// it is an array; entries without "uuid" skipped, a null or other non-entry ends it) and marks it loaded; an error
// shows its text. "refreshShieldPanel" is posted either way.
class ChatLockInfoCommand : public CommandBase {
public:
    ChatLockInfoCommand() : CommandBase("chat.shield.list", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "activity.exchange.info" {type 5}: the april-fool exchange's data to its controller.
class AprilFoolActCommand : public CommandBase {
public:
    AprilFoolActCommand();

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "activity.exchange.reward" {type 5, level}: an april-fool exchange; the reply to its controller.
class AprilFoolRewardCommand : public CommandBase {
public:
    explicit AprilFoolRewardCommand(int level);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "christmas.tree": the winter event's phase times to its controller.
class ChristmasActTimeCommand : public CommandBase {
public:
    ChristmasActTimeCommand() : CommandBase("christmas.tree", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "christmas.exchange.init": the sock exchange's levels to the controller; the mode (not sent)
// tells whether the event page waits for it (0: "christmas.data.init" with 3).
class ChristmasExchangeInitCommand : public CommandBase {
public:
    explicit ChristmasExchangeInitCommand(int mode) : CommandBase("christmas.exchange.init", kNoCheck), m_mode(mode) {}
    int getMode() const { return m_mode; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_mode;
};

// "christmas.exchange" {level}: a sock exchange; the reply, with the level sent, to the controller.
class ChristmasExchangeCommand : public CommandBase {
public:
    explicit ChristmasExchangeCommand(int level);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_level;
};

// "login14.info": the 14-day log-in rewards to the controller; "christmas.data.init" with 1 once
// its table holds any, else "christmas.request.fail" as for a refusal.
class ChristmasLogin14Command : public CommandBase {
public:
    ChristmasLogin14Command() : CommandBase("login14.info", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "login14.checkin": the day's log-in reward claimed; the reply to the controller.
class ChristmasLogin14CheckInCommand : public CommandBase {
public:
    ChristmasLogin14CheckInCommand() : CommandBase("login14.checkin", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
