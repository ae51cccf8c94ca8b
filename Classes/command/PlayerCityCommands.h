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
