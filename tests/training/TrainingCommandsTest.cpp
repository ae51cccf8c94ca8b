/*
 * Checks the training, missile, chat-room, mine-help and moderator commands from both ends: what
 * each puts into its request, and what a reply does to the game. No server takes part: a test
 * makes a command, reads its name and data, or hands it a built reply through handleRecieve, whose
 * result tells whether the command claimed it. Effects are read back from shared state: the
 * recorder's result codes, the posted notices, the open dialog or hint card, and the player data.
 * Because that state outlasts a single command, tests clear it before a step that needs a fresh
 * reading. Commands made with new are released by the test that made them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "command/BuildingCommands.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "command/QueueCommands.h"
#include "controller/HVRModController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "support/HintCards.h"
#include "support/SessionFixture.h"
#include "training/TrainingFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

using R = HVRDictReader;

// Adds to the training fixture a recorder for callback results and the notices these tests look
// for. The recorder is rebuilt for each test, but the cases looped over inside one test share it.
class TrainingCommandsTest : public TrainingTest {
protected:
    void SetUp() override {
        TrainingTest::SetUp();
        posts.observe(notice::kTroopsChange);
        posts.observe(notice::kCityResourcesUpdate);
        posts.observe(notice::kUpdateArmyData);
        // The new recorder starts with one reference, held by the fixture and given back in
        // TearDown.
        recorder = new ResultRecorder();
    }
    void TearDown() override {
        // Released before the base class takes down the session the test ran in.
        recorder->release();
        TrainingTest::TearDown();
    }
    // Offers a reply to the command (its callback the recorder's); true when claimed.
    bool offer(CommandBase* command, const std::string& cmd, const json& params) {
        // Replaces any callback set on the command before, so a test that wants its own recorder
        // must call handleRecieve itself.
        command->setCallback(recorder->callback());
        return command->handleRecieve(cityDict({{"cmd", cmd}, {"params", params}}));
    }
    // Builds a job as the server sends it, with numbers as strings. The "qid" is "1" in every job,
    // so tests find a job by its uuid.
    static json queueOf(const std::string& uuid, int type, const std::string& item) {
        return {{"qid", "1"}, {"type", std::to_string(type)}, {"uuid", uuid},
                {"updateTime", std::to_string((kNow + 90) * 1000LL)}, {"itemObj", {{"itemId", item}}}};
    }

    ResultRecorder* recorder = nullptr;
};

using Make = std::function<CommandBase*()>;

// The six training orders: their parameters ("isGuide" only when true, "max" only for 1).
TEST_F(TrainingCommandsTest, TheTrainingOrdersPutTheirParameters) {
    struct Case {
        // Kept apart from the command name because several cases share one, such as the two
        // "army.cd" orders; the trace of a failure needs to tell them apart.
        const char* label;
        // A factory rather than a finished command, so that each command is created and released
        // within its own pass of the loop.
        Make make;
        const char* name;
        std::vector<std::string> keys;
    } cases[] = {
        {"soldiers", [] { return new TrainSoldierCommand("107001", 5, true); }, "army.add", {"id", "num", "gold"}},
        {"soldiers guide", [] { return new TrainSoldierCommand("107001", 5, false, true); }, "army.add",
         {"id", "num", "gold", "isGuide"}},
        {"soldiers gold", [] { return new TrainSoldierWithCommand("107001", 5, 1); }, "army.cd", {"id", "num", "max"}},
        {"soldiers gold 2", [] { return new TrainSoldierWithCommand("107001", 5, 2); }, "army.cd", {"id", "num"}},
        {"traps", [] { return new FortStartCommand("300001", 2, false); }, "fort.build", {"id", "num", "gold"}},
        {"traps gold", [] { return new FortStartUseGoldCommand("300001", 2, 1); }, "fort.cd", {"id", "num", "max"}},
        {"traps gold 0", [] { return new FortStartUseGoldCommand("300001", 2, 0); }, "fort.cd", {"id", "num"}},
        {"missiles", [] { return new MissileStartCommand("500001", 3, true); }, "missile.build", {"id", "num", "gold"}},
        {"missiles gold", [] { return new MissileStartUseGoldCommand("500001", 3, 1); }, "missile.cd",
         {"id", "num", "max"}},
        {"missiles gold 2", [] { return new MissileStartUseGoldCommand("500001", 3, 2); }, "missile.cd", {"id", "num"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CommandBase* command = c.make();
        EXPECT_EQ(command->getCommand(), c.name);
        EXPECT_EQ(command->getCheckType(), CommandBase::kNoCheck);
        std::vector<std::string> keys;
        // "cmdBaseTime" is left out because it is no parameter of the order itself. Both lists are
        // then sorted, so only the set of keys counts: a missing key fails the comparison as much
        // as an extra one does.
        for (const auto& entry : *command->getData())
            if (entry.first != "cmdBaseTime") keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        std::vector<std::string> expected = c.keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        // The key lists already prove that "max" is absent for 0 and 2; where it is present, its
        // value has to be 1.
        if (command->getData()->objectForKey("max")) {
            EXPECT_EQ(R::getInt(command->getData(), "max"), 1);
        }
        // Another command's reply is not theirs.
        EXPECT_FALSE(offer(command, "army.fire", json::object()));
        command->release();
    }
}

// An error reply of any of the six shows its text, changes nothing and hands a server failure to
// the fail callback.
TEST_F(TrainingCommandsTest, ATrainingErrorShowsItsTextAndReachesTheFailCallback) {
    struct Case {
        Make make;
        const char* name;
    } cases[] = {{[] { return new TrainSoldierCommand("107001", 5, false); }, "army.add"},
                 {[] { return new TrainSoldierWithCommand("107001", 5, 1); }, "army.cd"},
                 {[] { return new FortStartCommand("300001", 2, false); }, "fort.build"},
                 {[] { return new FortStartUseGoldCommand("300001", 2, 1); }, "fort.cd"},
                 {[] { return new MissileStartCommand("500001", 3, false); }, "missile.build"},
                 {[] { return new MissileStartUseGoldCommand("500001", 3, 1); }, "missile.cd"}};
    // The stock of 100 differs from the 5 wood in the reply, and the reply also carries a job. If
    // a command applied the reply before looking at its error, the wood would read 5 or the queues
    // would no longer be empty.
    setStock(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison below is with the whole list, so a code left from the previous command
        // would fail this one.
        recorder->codes.clear();
        CommandBase* command = c.make();
        EXPECT_TRUE(offer(command, c.name, {{"errorCode", "E200001"}, {"wood", "5"}, {"queue", queueOf("q", 1, "1")}}));
        command->release();
        EXPECT_EQ(recorder->codes, (std::vector<int>{NetResult::kServerError}));
        EXPECT_EQ(data()->resources.wood, 100);
        EXPECT_TRUE(data()->queues.empty());
        EXPECT_EQ(noticeShown(), "Not now");
        // Closes this case's notice and lets half a second pass, so that the next noticeShown
        // reads the next command's text.
        dialogs()->removeAllDialog();
        run(0.5f);
    }
}

// "army.add" without "finish" leaves the soldiers' training state but adds the job; "missile.build"
// hands the count ordered as "train" to the resource step and posts the troop changes.
TEST_F(TrainingCommandsTest, TrainingRepliesAddTheJobAndCarryTheCountOrdered) {
    // An arbitrary mark: the reply has no "finish", so a command that wrote a default such as 0
    // would wipe out the 77.
    data()->soldiers.at("107001").finishTime = 77;
    auto* soldiers = new TrainSoldierCommand("107001", 5, false);
    EXPECT_TRUE(offer(soldiers, "army.add", {{"queue", queueOf("q-s", 1, "107001")}, {"gold", "30"}}));
    soldiers->release();
    EXPECT_EQ(data()->soldiers.at("107001").finishTime, 77);
    EXPECT_NE(HVRQueueController::getInstance()->getQueueQidByUuid("q-s"), 0);
    EXPECT_EQ(data()->playerInfo.gold, 30);

    // The reply is put together by hand instead of through offer, because the test must keep the
    // params dictionary: the command writes "train" into that same object, and it is read back
    // below.
    Dictionary* params = cityDict({{"queue", queueOf("q-m", 14, "500001")}, {"wood", "12"}});
    auto* second = new MissileStartCommand("500001", 7, false);
    second->setCallback(recorder->callback());
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("missile.build"), "cmd");
    reply->setObject(params, "params");
    // Drops what the soldiers' reply posted, so the list below holds just the notices of the
    // missile order.
    posts.names.clear();
    posts.objects.clear();
    posts.threads.clear();
    EXPECT_TRUE(second->handleRecieve(reply));
    second->release();
    // The 7 comes from the command's constructor, as the reply carries no count.
    EXPECT_EQ(R::getString(params, "train"), "7");
    EXPECT_EQ(data()->resources.wood, 12);
    EXPECT_NE(HVRQueueController::getInstance()->getQueueQidByUuid("q-m"), 0);
    // Only the last code is compared, since the recorder was not cleared after the soldiers'
    // reply.
    EXPECT_EQ(recorder->codes.back(), NetResult::kSuccess);
    std::vector<std::string> troopPosts;
    for (const std::string& name : posts.names)
        if (name == notice::kArmyNumChange || name == notice::kTroopsChange) troopPosts.push_back(name);
    // The order matters here too: the army count notice has to come before the troop change. Other
    // notices may be posted in between, as the loop filters them out.
    EXPECT_EQ(troopPosts, (std::vector<std::string>{notice::kArmyNumChange, notice::kTroopsChange}));
}

// Two missile targets asked at once: each reply reaches its own command; "errorCode" present at
// all, even empty, is a failure; a reply without a point is nobody's.
TEST_F(TrainingCommandsTest, MissileTargetRepliesReachTheirOwnCommand) {
    auto* five = new MissileDetailCommand(5);
    auto* seven = new MissileDetailCommand(7);
    EXPECT_EQ(R::getInt(five->getData(), "point"), 5);
    // One recorder for each command, since a shared one could not show whose callback ran.
    auto* fiveResults = new ResultRecorder();
    auto* sevenResults = new ResultRecorder();
    five->setCallback(fiveResults->callback());
    seven->setCallback(sevenResults->callback());
    auto reply = [](const json& params) { return cityDict({{"cmd", "world.missile.detail"}, {"params", params}}); };
    EXPECT_FALSE(five->handleRecieve(reply({{"point", "7"}, {"x", "1"}})));
    EXPECT_TRUE(seven->handleRecieve(reply({{"point", "7"}, {"x", "1"}})));
    EXPECT_FALSE(five->handleRecieve(reply({{"x", "1"}})));
    // "5x" must not be read as 5: a point that is not wholly a number matches no command.
    EXPECT_FALSE(five->handleRecieve(reply({{"point", "5x"}})));
    EXPECT_TRUE(five->handleRecieve(reply({{"point", "5"}, {"errorCode", ""}})));
    // Exactly one code each: the replies that were turned down have called no callback, neither as
    // success nor as failure.
    EXPECT_EQ(sevenResults->codes, (std::vector<int>{NetResult::kSuccess}));
    EXPECT_EQ(fiveResults->codes, (std::vector<int>{NetResult::kServerError}));
    five->release();
    seven->release();
    fiveResults->release();
    sevenResults->release();
}

// The chat-room rename claims its error, shows it and fails; the mine help's error is a server
// failure (code 4) with the code shown as it stands.
TEST_F(TrainingCommandsTest, RenameAndMineHelpErrorsReachTheFailCallback) {
    struct Case {
        Make make;
        const char* name;
        const char* shown;
    } cases[] = {{[] { return new ModifyChatRoomNameCommand("Friends", "room-1"); }, "chat.room.name", "Not now"},
                 {[] { return new MineHelpInfoCommand(); }, "mine.help.info", "E200001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->codes.clear();
        CommandBase* command = c.make();
        EXPECT_TRUE(offer(command, c.name, {{"errorCode", "E200001"}}));
        command->release();
        EXPECT_EQ(recorder->codes, (std::vector<int>{NetResult::kServerError}));
        EXPECT_EQ(noticeShown(), c.shown);
        dialogs()->removeAllDialog();
        run(0.5f);
    }
    auto* rename = new ModifyChatRoomNameCommand("Friends", "room-1");
    EXPECT_EQ(R::getString(rename->getData(), "id"), "room-1");
    EXPECT_EQ(R::getString(rename->getData(), "name"), "Friends");
    // The loop's last case left its error code in the recorder, which would hide that a success
    // adds none.
    recorder->codes.clear();
    EXPECT_TRUE(offer(rename, "chat.room.name", json::object()));
    EXPECT_TRUE(recorder->codes.empty()) << "a success calls nobody";
    rename->release();
}

// The moderator commands: their parameters, their success cards and the reward's gold.
TEST_F(TrainingCommandsTest, ModeratorCommandsPutTheirParametersAndShowTheirCards) {
    struct Case {
        Make make;
        const char* name;
        json params;
    } cases[] = {
        {[] { return new MODCommand("de"); }, "mod.choose", {{"lang", "de"}}},
        {[] { return new MODLanGetCommand(); }, "modlang.list.get", json::object()},
        {[] { return new MODGetServerModInfoCommand(3); }, "mod.search.mod", {{"serverId", "3"}}},
        {[] { return new MODGetUserInfoCommand(3, "Ann"); }, "mod.search.user", {{"serverId", "3"}, {"name", "Ann"}}},
        {[] { return new MODSetCommand(3, "u-1"); }, "mod.set", {{"serverId", "3"}, {"uid", "u-1"}}},
        {[] { return new MODRewardInfoCommand(); }, "mod.get.gold.info", json::object()},
        {[] { return new MODRewardCommand(); }, "mod.get.gold", json::object()},
        {[] { return new MonsterSiegeStartCommand(); }, "monster.siege.start", json::object()},
        {[] { return new MonsterSiegeRewardInfoCommand(); }, "monster.siege.reward.info", json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandBase* command = c.make();
        EXPECT_EQ(command->getCommand(), c.name);
        for (auto it = c.params.begin(); it != c.params.end(); ++it)
            EXPECT_EQ(R::getString(command->getData(), it.key()), it.value().get<std::string>()) << it.key();
        // Equal counts rule out parameters beyond those listed. For "mod.set" that is serverId and
        // uid plus the time, so 3; for a command without parameters it is 1.
        EXPECT_EQ(command->getData()->count(), c.params.size() + 1) << "and cmdBaseTime";
        command->release();
    }

    HVRModController::getInstance()->setGoldAmount(250);
    removeHintCards();
    auto* reward = new MODRewardCommand();
    EXPECT_TRUE(offer(reward, "mod.get.gold", {{"gold", "900"}}));
    reward->release();
    // The player's gold becomes the reply's 900, not the 250 set on the moderator controller.
    EXPECT_EQ(data()->playerInfo.gold, 900);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    EXPECT_EQ(recorder->codes, (std::vector<int>{NetResult::kSuccess}));

    // Clears cards again, so the text read below can only come from the "mod.set" reply, whose
    // "remain" of 2 fills in "Left 2".
    removeHintCards();
    auto* set = new MODSetCommand(3, "u-1");
    EXPECT_TRUE(offer(set, "mod.set", {{"remain", "2"}}));
    set->release();
    EXPECT_EQ(shownHintText(), "Left 2");
}

}  // namespace
