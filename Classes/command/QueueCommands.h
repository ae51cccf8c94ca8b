#pragma once

#include <string>

#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"

// The requests of the city's timed work: queues, training, healing, the wall line-up and research.
// All go without a duplicate check unless the sender sets one. The queue, science and wall
// requests hand their reply's params, errors included, to their controller.

// A request whose every reply goes to its controller untouched.
class HandOverCommand : public CommandBase {
public:
    using CommandBase::CommandBase;

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
};

// "queue.open" of a queue.
class QueueOpenCommand : public HandOverCommand {
public:
    explicit QueueOpenCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "queue.ccd": a speed-up with an item (its uuid) or with gold (empty item uuid); "mark" only
// when given. A reply with an "errorCode" reaches the fail callback (no text shown); another
// reaches the success callback (its params as data) before it is applied.
class QueueCCDCommand : public HandOverCommand {
public:
    QueueCCDCommand(const std::string& name, const std::string& queueUuid, const std::string& itemUuid, int isGold,
                    int count, const std::string& mark);

protected:
    ErrorTest errorTest() const override { return kErrorCodeText; }
    NetResult* onError(engine::Dictionary* params) override;
    // The reply is checked against the queue of the uuid sent.
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_queueUuid;
};

// "queue.finish" of a queue.
class QueueFinishCommand : public HandOverCommand {
public:
    explicit QueueFinishCommand(const std::string& uuid);

protected:
    // The reply is checked against the queue of the uuid sent.
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_queueUuid;
};

// "queue.cancel" of a queue's job.
class QueueCancelCommand : public HandOverCommand {
public:
    explicit QueueCancelCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "queue.rent" of a queue for whole seconds. Every outcome (a reply of any kind, a time-out)
// ends the rent request in the queue controller.
class QueueRentCommand : public HandOverCommand {
public:
    QueueRentCommand(const std::string& queueUuid, int rentTime);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "army.add": `num` soldiers of a type ("gold" true pays missing resources; "isGuide" true only in
// the tutorial).
class TrainSoldierCommand : public CommandBase {
public:
    TrainSoldierCommand(const std::string& id, int num, bool gold, bool isGuide = false);
    const std::string& getId() const { return m_id; }
    int getNum() const { return m_num; }
    bool getGold() const { return m_gold; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    // The error text shown; a server failure to the fail callback.
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;
    int m_num;
    bool m_gold;
};

// "army.cd": soldiers paid with gold ("max" 1 for the largest count).
class TrainSoldierWithCommand : public CommandBase {
public:
    TrainSoldierWithCommand(const std::string& id, int num, int max);

protected:
    void onSuccess(engine::Dictionary* params) override;
    // The error text shown; a server failure to the fail callback.
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "army.complete": the trained soldiers of a queue are collected.
class TrainSoldiertimeCommand : public CommandBase {
public:
    TrainSoldiertimeCommand(const std::string& id, const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_id;
};

// "hospital.cure": soldier type id to the count to heal, then "isBuyRes".
class TreatStartCommand : public CommandBase {
public:
    TreatStartCommand(engine::Dictionary* counts, int isBuyRes);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    HVRSafeObject<engine::Dictionary> m_counts;
};

// "hospital.cd": the healing paid with gold.
class TreatStartUseGoldCommand : public CommandBase {
public:
    explicit TreatStartUseGoldCommand(engine::Dictionary* counts);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "hospital.cure.done": the healing of a queue ended. The queue controller completes the queue
// once the server confirms.
class TreatEndCommand : public CommandBase {
public:
    explicit TreatEndCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uuid;
};

// "hospital.cancel": the healing is cancelled.
class TreatCancelCommand : public CommandBase {
public:
    TreatCancelCommand() : CommandBase("hospital.cancel", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "wall.defence" (or "wall.prepare"): the wall line-up, pairs "id:count" joined by "|" (a pair
// without both fields, or whose id is a reserved parameter name such as "cmdBaseTime", is
// skipped); "autoType" when 0 or more. It claims the reply of the name it was sent with; a
// "wall.prepare" reply is claimed and ignored.
class TroopsCommand : public HandOverCommand {
public:
    TroopsCommand(const std::string& name, const std::string& lineUp, int autoType);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "wall.auto.def": the automatic wall mode.
class TroopsAutoCommand : public HandOverCommand {
public:
    explicit TroopsAutoCommand(int autoType);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "science.research" ("gold" 1 pays missing resources).
class ScienceResearchCommand : public HandOverCommand {
public:
    ScienceResearchCommand(const std::string& itemId, int gold);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "science.directly": the research paid with gold.
class ScienceDirectlyCommand : public HandOverCommand {
public:
    explicit ScienceDirectlyCommand(const std::string& itemId);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "science.upgrade": the research of a queue ended. The queue controller completes the queue once
// the server confirms.
class ScienceResearchFinishCommand : public HandOverCommand {
public:
    ScienceResearchFinishCommand(const std::string& itemId, const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_uuid;
};

// "science.data.init": the research table again.
class ScienceDataInitCommand : public CommandBase {
public:
    ScienceDataInitCommand() : CommandBase("science.data.init", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "science.cd.clear": a research finished at once; only the reply of its "itemId" is its own.
class ScienceInstantFinishCommand : public CommandBase {
public:
    explicit ScienceInstantFinishCommand(const std::string& itemId);

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_itemId;
};

// The hospital part of a healing reply.
class TreatResultParser {
public:
    // "army" entries (up to the first that is no dictionary) refresh the free soldiers and end the
    // healing with a hint each; "hospital" entries refresh the wounded; "gold" sets the gold;
    // "resource" applies its amounts and gold and posts "city_resources_update".
    static void parseResult(const std::string& command, engine::Dictionary* params);
};
