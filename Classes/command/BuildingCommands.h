#pragma once

#include <string>

#include "command/CommandBase.h"

// The requests of the player's city: building jobs, tiles, animals, the faction, the building
// guide's reward, the first troops, traps, dismissals and the rescue helicopter's explore quest.
// All go without a duplicate check. The building requests hand their reply's params, errors
// included, to the building controller, which decides what an error means.

// A building request the controller correlates by its building key: the reply goes to the
// controller with the gold flag and key kept from the send.
class BuildingJobCommand : public CommandBase {
public:
    BuildingJobCommand(const std::string& name, int goldFlag, int buildKey)
        : CommandBase(name, kNoCheck), m_goldFlag(goldFlag), m_buildKey(buildKey) {}
    int getGoldFlag() const { return m_goldFlag; }
    int getBuildKey() const { return m_buildKey; }
    // A moved building's job in flight follows it to its new key.
    void setBuildKey(int buildKey) { m_buildKey = buildKey; }
    // No reply: the job takes the road of a refused one.
    void failUnanswered(engine::Ref* result) override;

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }

    int m_goldFlag;
    int m_buildKey;
};

// "build.upgrade", "build.collect" or "build.destroy" of the building `uuid` (its key kept):
// claims the replies of the name it was sent with only ("build.ccd" replies are routed to the
// building controller as a push).
class FunBuildCommand : public BuildingJobCommand {
public:
    FunBuildCommand(const std::string& uuid, const std::string& name, int gold, int buildKey = 0);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "build.create" of a building type ("itemId" as decimal text) at a position.
class FunBuildCreate : public BuildingJobCommand {
public:
    FunBuildCreate(int itemId, int pos, const std::string& name, int gold);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "build.move": the buildings of two positions swap.
class FunBuildMove : public BuildingJobCommand {
public:
    FunBuildMove(int pos1, int pos2, int gold);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "build.info": every building again (the resync).
class FunBuildAllCommand : public CommandBase {
public:
    FunBuildAllCommand() : CommandBase("build.info", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "tile.open" of a city area ("gold" 1 when gold pays); the reply goes with the area id kept.
class TileOpenCommand : public CommandBase {
public:
    TileOpenCommand(int pos, const std::string& name, int gold);
    int getAreaId() const { return m_areaId; }

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    int m_areaId;
};

// "animal.refresh": the city's animals.
class HVRAnimalRefreshCommand : public CommandBase {
public:
    HVRAnimalRefreshCommand() : CommandBase("animal.refresh", kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
};

// "animal.kill" ("type" 1 for a big animal); the killed animal's spot is kept.
class HVRAnimalKillCommand : public CommandBase {
public:
    HVRAnimalKillCommand(int type, int marker);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    int m_marker;
};

// "update.buildingcolor" with the chosen "color": the reply's "color" becomes the player's.
class HVRUpdateBuildingColor : public CommandBase {
public:
    explicit HVRUpdateBuildingColor(int color);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "update.shili": always "shili" 1; the reply sets the faction, the walker paths and the heroes.
class HVRUpdateShili : public CommandBase {
public:
    explicit HVRUpdateShili(int faction);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "guider.reward": the building guide's reward; an error reaches the fail callback (code 0 with
// the params) and shows nothing.
class HVRBuildingGuideGetResourceCommand : public CommandBase {
public:
    HVRBuildingGuideGetResourceCommand() : CommandBase("guider.reward", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};

// "get.zombie": the zombie attack of the fort's level-up guide ("zombieId", left out when empty).
// Every reply of the name is claimed and changes nothing.
class ZombiePushCommand : public CommandBase {
public:
    explicit ZombiePushCommand(const std::string& zombieId);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary*) override {}
};

// "init.troops": the first troops; an error shows nothing and calls nobody.
class HVRInitTroopCommand : public CommandBase {
public:
    HVRInitTroopCommand() : CommandBase("init.troops", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary*) override { return nullptr; }
};

// The bodies the traps' and the missiles' training requests share, each under its own command
// name. Starting: "id", "num" and "gold" (true pays missing resources); a success hands the params,
// with "train" the count ordered, to the resource step, adds the reply's queue, calls back and
// posts the troop changes; an error shows its text and hands a failure to the fail callback.
class UnitTrainStartCommand : public CommandBase {
public:
    const std::string& getId() const { return m_id; }
    int getNum() const { return m_num; }
    bool getGold() const { return m_gold; }

protected:
    UnitTrainStartCommand(const std::string& name, const std::string& id, int num, bool gold);
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;
    int m_num;
    bool m_gold;
};

// Paid with gold: "id", "num" and "max" 1 only for a third argument of 1. A success runs the
// resource step, adds the reply's queue and calls back; an error as above.
class UnitTrainGoldCommand : public CommandBase {
protected:
    UnitTrainGoldCommand(const std::string& name, const std::string& id, int num, int max);
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// A type's training cancelled ("id"), or `num` of its units dismissed ("id", "num"): a success
// runs the resource step and calls nobody.
class UnitTrainChangeCommand : public CommandBase {
protected:
    UnitTrainChangeCommand(const std::string& name, const std::string& id);
    UnitTrainChangeCommand(const std::string& name, const std::string& id, int num);
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "fort.build": `num` traps of a type.
class FortStartCommand : public UnitTrainStartCommand {
public:
    FortStartCommand(const std::string& id, int num, bool gold) : UnitTrainStartCommand("fort.build", id, num, gold) {}
};

// "fort.cd": traps paid with gold ("max" 1 for the largest count).
class FortStartUseGoldCommand : public UnitTrainGoldCommand {
public:
    FortStartUseGoldCommand(const std::string& id, int num, int max) : UnitTrainGoldCommand("fort.cd", id, num, max) {}
};

// "fort.build.done": the finished traps of a queue are collected.
class FortEndCommand : public CommandBase {
public:
    FortEndCommand(const std::string& id, const std::string& uuid);

protected:
    // The same collection under another name (the missiles').
    FortEndCommand(const std::string& name, const std::string& id, const std::string& uuid);
    void onSuccess(engine::Dictionary* params) override;
    // The city added the collected power; the server refused, so it goes again.
    NetResult* onError(engine::Dictionary* params) override;
    // After the record's new count: the resource step, the troop changes posted, the collected
    // power gain cleared.
    void finishCollection(engine::Dictionary* params);

    std::string m_id;  ///< the type collected
};

// "fort.cancel" of a trap type's training.
class FortCancelCommand : public UnitTrainChangeCommand {
public:
    explicit FortCancelCommand(const std::string& id) : UnitTrainChangeCommand("fort.cancel", id) {}
};

// "fort.destory" of `num` traps of a type.
class FortDismissCommand : public UnitTrainChangeCommand {
public:
    FortDismissCommand(const std::string& id, int num) : UnitTrainChangeCommand("fort.destory", id, num) {}
};

// "army.fire", "fort.destory" or "hospital.fire": `num` soldiers, traps or wounded dismissed. The
// reply's "free" (a number, never below 0) is the owned count of the unit sent.
class fireandcomman : public CommandBase {
public:
    fireandcomman(const std::string& id, int num, const std::string& name);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "get.airplaneSearch": the helicopter's explore tasks (a task's reward, a paid refresh).
class ExploreQuestCommand : public CommandBase {
public:
    ExploreQuestCommand(const std::string& taskId, int reward, int refresh);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    bool m_refresh;
};

// The resources and gold of a trap or soldier reply.
class ResultParser {
public:
    // "wood", "iron", "stone", "food" reported; "silver", "food", "wood", "iron", "stone" and
    // "gold" set when not empty; "city_resources_update" posted.
    static void parseResult(const std::string& command, const std::string& typeId, engine::Dictionary* params);
};

// "build.consume.food.upgrade": starts the cafeteria's food-saving period (parameter "uuid", the
// cafeteria's uuid); not sent while one is waiting or in flight. A success hands the period to
// the food shop controller; an error shows its text.
class FoodUseCommand : public CommandBase {
public:
    explicit FoodUseCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};
