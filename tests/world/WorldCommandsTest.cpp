/*
 * Drives world map commands with made-up replies and checks which they claim and what they change.
 * held() gives a command callbacks that log its results, and offer() hands it a reply and returns
 * whether the command took it as its own. The tests then read the two logs, the controllers, the
 * stored settings, or the dialogs and hint cards on screen. This state is shared within a test, so
 * loops over cases clear or re-read what they compare. Where the scene, the screen texts or
 * returned stamina matter, enterWorld() has to come first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/HVRGATrackingController.h"
#include "command/KingdomCommands.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "controller/HVRToolController.h"
#include "Ext/HVRSettings.h"
#include "model/HVRDictReader.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "Ext/HVRGameDataNotifications.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorldCommandsTest : public WorldTest {
protected:
    // The command with a recording callback for success and failure; kept for the test.
    template <typename Command>
    Command* held(Command* command) {
        // The callbacks are set before a reply can arrive. The list takes its own reference before
        // release() gives up the one from new; in the other order the command would be destroyed
        // before it is returned.
        command->setSuccessCallback(successes.callback());
        command->setFailCallback(failures.callback());
        m_held.push_back(command);
        command->release();
        return command;
    }
    static bool offer(CommandBase* command, const json& params, const std::string& name = std::string()) {
        // An empty name stands for the command's own, so a case spells out just the params. The
        // result tells whether the command claimed the reply, not whether the reply was a success.
        return command->handleRecieve(makeReply({{"cmd", name.empty() ? command->getCommand() : name}, {"params", params}}));
    }
    void enterWorld() {
        // Changing the scene takes several frames, so 12 steps of 0.1 s run before the scene is
        // looked up. A fatal GoogleTest assert may stand only in a function returning void, and it
        // ends this helper, not the test that called it.
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        step(0.1f, 12);
        ASSERT_NE(HVRWorldScene::instance(), nullptr);
    }

    // Shared by the commands a test holds. A case that counts results clears the log first, or it
    // would see those of the case before.
    ResultLog successes, failures;
    std::vector<HVRSafeObject<CommandBase>> m_held;
};

TEST_F(WorldCommandsTest, TileAndMarchMatchesBeforeClaiming) {
    // The maker is a plain function pointer, so that a fresh command is built for each row. The
    // lambdas cast their result because a lambda returning a derived pointer does not convert to
    // this function type.
    struct Case {
        const char* name;
        CommandBase* (*make)();
        json other;  ///< a reply of the name that is not the command's
        json own;
    };
    // In a refused reply a single detail is wrong or absent: another tile, uuid or time stamp, no
    // "army", or an empty "points" list. In the first row the position (10.7, 20.2) has to match x
    // 10 and y 20, so the fractions are dropped before comparing.
    const Case cases[] = {
        {"world.get", [] { return static_cast<CommandBase*>(new WorldCommand(Vec2(10.7f, 20.2f), 77, 1, 3)); },
         {{"timeStamp", 77}, {"x", 10}, {"y", 20}, {"points", json::array()}},
         {{"timeStamp", 77}, {"x", 10}, {"y", 20}, {"points", json::array({1})}}},
        {"world.get older", [] { return static_cast<CommandBase*>(new WorldCommand(Vec2(10, 20), 78, 1, 3)); },
         {{"timeStamp", 77}, {"x", 10}, {"y", 20}, {"points", "p"}},
         {{"timeStamp", 78}, {"x", 10}, {"y", 20}, {"points", "p"}}},
        {"world.user.army", [] { return static_cast<CommandBase*>(new WorldMarchDetailCommand(9)); },
         {{"point", 9}}, {{"point", 9}, {"army", json::array()}}},
        {"world.pve.count.buy", [] { return static_cast<CommandBase*>(new WorldBuyPVECommand(9)); },
         {{"point", 8}}, {{"point", 9}}},
        {"world.scout.detail", [] { return static_cast<CommandBase*>(new WorldScoutDetailCommand(9)); },
         {{"point", 8}}, {{"point", 9}}},
        {"world.get.detail", [] { return static_cast<CommandBase*>(new WorldDetailCommand(9, 3)); },
         json::object(), {{"point", 9}}},
        {"world.get.march", [] { return static_cast<CommandBase*>(new WorldMarchDetailUpdateCommand("m-1")); },
         {{"uuid", "m-2"}}, {{"uuid", "m-1"}}},
        {"common.res.syn", [] { return static_cast<CommandBase*>(new WorldResourceUpdateCommand("m-1")); },
         {{"uuid", "m-2"}}, {{"uuid", "m-1"}}},
        {"world.favo.add", [] { return static_cast<CommandBase*>(new WorldAddFavoriteCommand(9, "n", 1, 3)); },
         {{"point", 8}}, {{"point", 9}}},
        {"world.favo.get", [] { return static_cast<CommandBase*>(new WorldGetFavoriteCommand()); },
         {{"other", 1}}, {{"favo", json::array()}}},
        {"world.favo.del", [] { return static_cast<CommandBase*>(new WorldDelFavoriteCommand(9, 3)); },
         {{"point", 8}}, {{"point", 9}}},
        {"territory.cancel", [] { return static_cast<CommandBase*>(new WorldAllianceAreaCancelCommand(9, "u")); },
         {{"pointId", 8}}, {{"pointId", 9}}},
        {"world.mv", [] { return static_cast<CommandBase*>(new WorldCityMoveCommand(9, "")); },
         {{"point", 8}}, {{"point", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandBase* command = held(c.make());
        // The foreign reply comes first on purpose: refusing it must leave the command able to
        // claim its own afterwards.
        EXPECT_FALSE(offer(command, c.other));
        EXPECT_TRUE(offer(command, c.own));
    }
}

TEST_F(WorldCommandsTest, FailuresReachTheFailCallbackWithCode4) {
    struct Case {
        const char* name;
        CommandBase* (*make)();
        json error;
        int failCode;  ///< -1: nobody is called
        int successes;
    };
    // The rows with -1 still claim the error reply, but neither callback hears of it. Several
    // other rows send a tile or a "favo" value along with the error code, which must not turn the
    // refusal into a success.
    const Case cases[] = {
        // The recall's error was handed to the success callback; now it is a failure.
        {"world.march.retreat", [] { return static_cast<CommandBase*>(new WorldMarchCancelCommand("m", "i")); },
         {{"errorCode", "E1"}}, NetResult::kServerError, 0},
        // Any other refusal of the check went out as code 0.
        {"world.march.check", [] { return static_cast<CommandBase*>(new WorldMarchCheck(9, 1, 1)); },
         {{"errorCode", "E1"}}, NetResult::kServerError, 0},
        {"world.search.user", [] { return static_cast<CommandBase*>(new WorldSearchUserCommand("a", 1)); },
         {{"errorCode", "E1"}}, NetResult::kServerError, 0},
        {"world.march", [] { return static_cast<CommandBase*>(new WorldMarchCommand(9, 0, 0, nullptr)); },
         {{"errorCode", "E1"}}, -1, 0},
        // The missile dialog waited for ever with its fire button disabled.
        {"world.missile.attack", [] { return static_cast<CommandBase*>(new WorldMissileAttackCommand(9, "m")); },
         {{"errorCode", "E1"}}, NetResult::kServerError, 0},
        {"world.user.march", [] { return static_cast<CommandBase*>(new WorldMarchTimeUpCheckCommand()); },
         {{"errorCode", "E1"}}, -1, 0},
        {"world.get.detail", [] { return static_cast<CommandBase*>(new WorldDetailCommand(9, 3)); },
         {{"point", 9}, {"errorCode", "E1"}}, NetResult::kServerError, 0},
        {"world.favo.get", [] { return static_cast<CommandBase*>(new WorldGetFavoriteCommand()); },
         {{"favo", 1}, {"errorCode", "E1"}}, NetResult::kServerError, 0},
        {"territory.create", [] { return static_cast<CommandBase*>(new WorldAllianceAreaCreateCommand(9, "u")); },
         {{"errorCode", "E1"}, {"point", 4}}, NetResult::kServerError, 0},
        {"territory.cancel", [] { return static_cast<CommandBase*>(new WorldAllianceAreaCancelCommand(9, "u")); },
         {{"errorCode", "E1"}, {"pointId", 4}}, NetResult::kServerError, 0},
        {"world.mv.gold", [] { return static_cast<CommandBase*>(new WorldCityMoveGoldCommand(9)); },
         {{"errorCode", "E1"}}, NetResult::kServerError, 0},
        {"act.ls", [] { return static_cast<CommandBase*>(new WorldActivityGetCommand()); },
         {{"errorCode", "E1"}}, -1, 0},
        {"kingdom.fight.bulletin", [] { return static_cast<CommandBase*>(new GetFightInfoCommand(0, 9, 4)); },
         {{"errorCode", "E1"}}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logs are shared by the rows; without clearing, the sizes below would count the
        // results of earlier commands.
        successes.codes.clear();
        failures.codes.clear();
        failures.data.clear();
        CommandBase* command = held(c.make());
        // Claiming and failing are separate: an error reply has to be taken by its command, or it
        // would remain without an owner.
        ASSERT_TRUE(offer(command, c.error));
        EXPECT_EQ(static_cast<int>(successes.codes.size()), c.successes);
        if (c.failCode < 0) {
            EXPECT_TRUE(failures.codes.empty());
        } else {
            // Fatal, because the next line reads the first entry, which does not exist if the
            // callback was not called.
            ASSERT_EQ(failures.codes.size(), 1u);
            EXPECT_EQ(failures.codes[0], c.failCode);
        }
    }
}

TEST_F(WorldCommandsTest, PointFailuresCarryTheCommandsOwnTile) {
    // Each command is made for tile 9, while the error reply names tile 4 as "point" and 5 as
    // "pointId". The failure data has to be 9, so a caller can tell which of its tiles was refused
    // whatever the reply says.
    for (CommandBase* command : {static_cast<CommandBase*>(new WorldAllianceAreaCreateCommand(9, "u")),
                                 static_cast<CommandBase*>(new WorldAllianceAreaCancelCommand(9, "u")),
                                 static_cast<CommandBase*>(new WorldTerritoryResCreateCommand(9, 2)),
                                 static_cast<CommandBase*>(new WorldTerritoryResCancelCommand("u", 9, 2)),
                                 static_cast<CommandBase*>(new WorldCityMoveCommand(9, "")),
                                 static_cast<CommandBase*>(new WorldCrossCityMoveCommand(9, "", 4))}) {
        SCOPED_TRACE(command->getCommand());
        failures.data.clear();
        held(command);
        ASSERT_TRUE(offer(command, {{"errorCode", "E1"}, {"point", 4}, {"pointId", 5}}));
        ASSERT_EQ(failures.data.size(), 1u);
        EXPECT_EQ(HVRDictReader::toInt(failures.data[0].get()), 9);
    }
}

TEST_F(WorldCommandsTest, AreaRepliesGoToTheWorldScene) {
    enterWorld();
    // The reply repeats the time stamp 5 and the position (-1, -1), which the command needs in
    // order to recognise it. Its "points" are a string here, not an array, and that form is
    // claimed too.
    WorldCommand* command = held(new WorldCommand(Vec2(-1, -1), 5, 0, 3));
    ASSERT_TRUE(offer(command, {{"timeStamp", 5}, {"x", -1}, {"y", -1}, {"points", "abc"}}));
    ASSERT_NE(HVRWorldScene::instance()->lastMapInfo(), nullptr);
    // The reply itself has no "t"; it is added on the way to the scene and equals the command's
    // third argument. The success log stays empty because the area goes to the scene and not to
    // the callback.
    EXPECT_EQ(HVRDictReader::getString(HVRWorldScene::instance()->lastMapInfo(), "t"), "0");
    EXPECT_TRUE(successes.codes.empty());
}

TEST_F(WorldCommandsTest, AreaRequestAsksForTheGuidesMonsterAtItsStepOnly) {
    struct Case {
        const char* step;
        int targets;  ///< monster targets the tutorial keeps
        bool guide;
    };
    // Two conditions must hold together: the step is 3030200 and the tutorial keeps no monster
    // target. The other rows break one of them, the last with no step at all.
    const Case cases[] = {{"3030200", 0, true}, {"3030200", 1, false}, {"3030100", 0, false}, {"", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " with " + std::to_string(c.targets));
        HVRGuideController* guide = HVRGuideController::getInstance();
        guide->setCurrentStepId(c.step);
        // This is the guide's own array, not a copy, as the test relies on filling it here to
        // change what the command sees. It is emptied first because targets of the previous row
        // would still be in it.
        Array* targets = guide->getMonsterTargets();
        targets->removeAllObjects();
        for (int i = 0; i < c.targets; ++i) targets->addObject(Integer::create(1300 + i));
        Dictionary* params = held(new WorldCommand(Vec2(5, 6), 1, 1, 3))->getData();
        // The key has to be absent, not sent as 0. Reading an absent key as a number gives 0 as
        // well, so the number alone would not tell the two apart.
        EXPECT_EQ(HVRDictReader::has(params, "guide"), c.guide);
        EXPECT_EQ(HVRDictReader::getInt(params, "guide"), c.guide ? 1 : 0);
        EXPECT_EQ(HVRDictReader::getInt(params, "serverId"), 3);
    }
}

TEST_F(WorldCommandsTest, StaminaComesBackInTheWorldOnly) {
    data()->worldConfig.monsterDecr = 3;
    data()->worldConfig.bossDecr = 5;
    data()->worldConfig.monsterExpDecr = 7;
    world()->staminaValue = 10;
    ASSERT_TRUE(offer(held(new WorldMarchCommand(9, 0, 0, nullptr)), {{"errorCode", "103730"}}));
    EXPECT_EQ(world()->staminaValue, 10) << "outside the world nothing is given back";
    enterWorld();
    struct Case {
        CommandBase* (*make)();
        const char* code;
        int back;
    };
    // Each sender says what it took: the monster and boss costs here.
    const Case cases[] = {{[] {
                               auto* march = new WorldMarchCommand(9, 0, 0, nullptr);
                               march->setStaminaTaken(3);
                               return static_cast<CommandBase*>(march);
                           }, "103730", 3},
                          {[] {
                               auto* march = new WorldMarchCommand(9, 0, 0, nullptr);
                               march->setStaminaTaken(5);
                               return static_cast<CommandBase*>(march);
                           }, "137469", 5},
                          {[] {
                               auto* check = new WorldMarchCheck(9, 1, 1);
                               check->setStaminaTaken(7);
                               return static_cast<CommandBase*>(check);
                           }, "103730", 7}};
    for (const Case& c : cases) {
        // Read anew for each row, because the returns add up: 3, then 5, then 7 on top of the
        // value the row before left behind.
        const int before = world()->staminaValue;
        ASSERT_TRUE(offer(held(c.make()), {{"errorCode", c.code}}));
        EXPECT_EQ(world()->staminaValue, before + c.back) << c.code;
    }
}

// The configured costs came back on every such error, also when the sender had taken nothing
// (the check, the dialog's own send): a refused march gives back what its sender took, no more.
TEST_F(WorldCommandsTest, ARefusedMarchGivesBackExactlyWhatItsSenderTook) {
    // The costs are set so that a return of the configured amount would show: a refused monster
    // march that took nothing would end at 23 and not at 20.
    data()->worldConfig.monsterDecr = 3;
    data()->worldConfig.bossDecr = 5;
    data()->worldConfig.monsterExpDecr = 7;
    enterWorld();
    PostLog posts({notice::kCurrentStamine});
    struct Case {
        bool check;  ///< "world.march.check", else "world.march"
        const char* code;
        int taken;
    };
    // The amounts 0, 2, 4, 6 and 9 differ from the costs 3, 5 and 7, so a row cannot pass by
    // giving back a configured cost. E7 is in the table to show that the return does not depend on
    // a known error code.
    const Case cases[] = {
        {true, "103730", 0},  {true, "108896", 0},  {true, "E7", 0},      {true, "103730", 4},
        {false, "103730", 0}, {false, "137469", 0}, {false, "137470", 0}, {false, "115166", 0},
        {false, "E7", 0},     {false, "103730", 6}, {false, "137470", 2}, {false, "E7", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check ? "check " : "march ") + c.code + " taken " + std::to_string(c.taken));
        world()->staminaValue = 20;
        posts.names.clear();
        CommandBase* command = nullptr;
        // The amount is set and read back on the concrete class, before the pointer is stored as
        // the base type that offer() takes.
        if (c.check) {
            auto* check = new WorldMarchCheck(9, 0, 1);
            check->setStaminaTaken(c.taken);
            EXPECT_EQ(check->staminaTaken(), c.taken);
            command = check;
        } else {
            auto* march = new WorldMarchCommand(9, 0, 1, Dictionary::create());
            march->setStaminaTaken(c.taken);
            EXPECT_EQ(march->staminaTaken(), c.taken);
            command = march;
        }
        // "max" goes along with every code, though it is the soldier limit of 115166 that needs it
        // for its text.
        ASSERT_TRUE(offer(held(command), {{"errorCode", c.code}, {"max", "10"}}));
        EXPECT_EQ(world()->staminaValue, 20 + c.taken);
        // Observers are told once when stamina really comes back. With nothing taken the value
        // does not change, so no notification goes out either.
        EXPECT_EQ(posts.count(notice::kCurrentStamine), c.taken > 0 ? 1 : 0);
        dialogs()->removeAllDialog();
        removeHintCards();
    }
    // A command whose sender sets no amount counts as having taken nothing, so its refusal leaves
    // the stamina alone.
    EXPECT_EQ(WorldMarchCommand(9, 0, 1, nullptr).staminaTaken(), 0);
    EXPECT_EQ(WorldMarchCheck(9, 0, 1).staminaTaken(), 0);
}

TEST_F(WorldCommandsTest, EachMarchErrorShowsItsOwnText) {
    // The texts are loaded under the error codes themselves. The {1} in 115166 is the place for
    // the "max" of the reply, so "3800" gives "At most 3800 soldiers".
    loadLocalTables("103730=The monster is gone\n108896=Under protection\n115166=At most {1} soldiers\n"
                    "137469=The boss is gone\nE7=Refused for now\n",
                    nullptr);
    enterWorld();
    struct Case {
        bool check;
        const char* code;
        const char* notice;  ///< the one-button notice; empty for none
        const char* hint;    ///< the hint card; empty for none
    };
    // The codes for a vanished target or a protected one show a passing hint card, while the
    // soldier limit and the unlisted code E7 open a notice that has to be closed.
    const Case cases[] = {
        {false, "103730", "", "The monster is gone"},
        {false, "115166", "At most 3800 soldiers", ""},
        {false, "137469", "", "The boss is gone"},
        {false, "E7", "Refused for now", ""},
        {true, "103730", "", "The monster is gone"},
        {true, "108896", "", "Under protection"},
        // The check's unknown refusal failed without a word.
        {true, "E7", "Refused for now", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check ? "check " : "march ") + c.code);
        // One branch is cast to the base so that both sides of the conditional have a common type;
        // the two command classes do not convert to each other.
        CommandBase* command = c.check ? static_cast<CommandBase*>(new WorldMarchCheck(9, 0, 1))
                                       : new WorldMarchCommand(9, 0, 1, Dictionary::create());
        ASSERT_TRUE(offer(held(command), {{"errorCode", c.code}, {"max", "3800"}}));
        // Both places are compared in each row, so a text that appears in the wrong one, or in
        // both, fails the test.
        EXPECT_EQ(shownMessage(), c.notice);
        EXPECT_EQ(shownHintText(), c.hint);
        // Dialogs and cards stay on screen after the reply; left there, they would be read as the
        // result of the next row.
        dialogs()->removeAllDialog();
        removeHintCards();
    }
}

// A check reply whose params are no dictionary passes an empty one: no "needBreakShield", so no
// confirmation is asked.
TEST_F(WorldCommandsTest, ACheckReplyWithoutADictionaryPassesAnEmptyOne) {
    // Text, a number and an array are the wrong kinds tried. The reply is still claimed and counts
    // as a success.
    for (const json& params : {json("text"), json(7), json::array({1})}) {
        SCOPED_TRACE(params.dump());
        successes.codes.clear();
        successes.data.clear();
        CommandBase* check = held(new WorldMarchCheck(9, 0, 1));
        ASSERT_TRUE(check->handleRecieve(makeReply({{"cmd", "world.march.check"}, {"params", params}})));
        ASSERT_EQ(successes.codes, std::vector<int>{NetResult::kSuccess});
        // The cast gives null for an object of another type, so the assert below covers both a
        // missing result and a wrong one.
        auto* reply = dynamic_cast<Dictionary*>(successes.data[0].get());
        ASSERT_NE(reply, nullptr);
        EXPECT_FALSE(HVRDictReader::has(reply, "needBreakShield"));
    }
}

// A check that is never answered reaches the shared callback as a failure (code 25), so that the
// dialog does not take it for a passed check.
TEST_F(WorldCommandsTest, AnUnansweredCheckReachesItsCallbackAsAFailure) {
    // A log of its own, because setCallback registers one callback for success and failure alike,
    // unlike the pair held() installs.
    ResultLog log;
    auto* check = new WorldMarchCheck(9, 0, 1);
    check->setCallback(log.callback());
    // The test gives up its reference here and must not use the pointer afterwards; the waiting
    // request is checked by name.
    check->sendAndRelease();
    ASSERT_EQ(waitingNames(), std::vector<std::string>{"world.march.check"});
    // Dropping the queue stands in for an answer that does not come. The steps after it leave time
    // for the callback, which gets the timeout code and no data.
    HVRNetController::shared()->clearRequestQueue();
    step(0.1f, 3);
    ASSERT_EQ(log.codes.size(), 1u);
    EXPECT_EQ(log.codes[0], NetResult::kTimeout);
    EXPECT_EQ(log.data[0].get(), nullptr);
}

TEST_F(WorldCommandsTest, MarchSuccessPassesParamsForMethod4Only) {
    // Success is reported once for either method. With 4 the data holds the params, with 0 it is
    // null, so a receiver has to check it before use.
    for (int method : {4, 0}) {
        successes.data.clear();
        ASSERT_TRUE(offer(held(new WorldMarchCommand(9, method, 0, nullptr)), {{"uuid", "m"}}));
        ASSERT_EQ(successes.data.size(), 1u);
        EXPECT_EQ(successes.data[0].get() != nullptr, method == 4) << method;
    }
    // No soldiers are given, yet the request carries an empty "soldiers" dictionary and not a
    // missing one. The last argument is sent as "ept", and "wtIndex" is left out.
    WorldMarchCommand* command = held(new WorldMarchCommand(9, 3, 1, nullptr, Array::create(), 2));
    Dictionary* params = command->getData();
    EXPECT_EQ(HVRDictReader::findDict(params, "soldiers")->count(), 0u);
    EXPECT_EQ(HVRDictReader::getInt(params, "ept"), 2);
    EXPECT_FALSE(HVRDictReader::has(params, "wtIndex"));
}

TEST_F(WorldCommandsTest, ResourceSyncLeavesTheTimeUpQueueOnAnyReply) {
    // The march is queued under the uuid of the command. The reply names m-9 and is refused as
    // foreign, but by then the command has already taken its own m-1 out of the queue.
    HVRTimeUpMarchProcesser::getInstance()->addTimeUpMarch("m-1");
    WorldResourceUpdateCommand* command = held(new WorldResourceUpdateCommand("m-1"));
    EXPECT_FALSE(offer(command, {{"uuid", "m-9"}}));
    EXPECT_EQ(HVRTimeUpMarchProcesser::getInstance()->getMarches().count("m-1"), 0u);
}

TEST_F(WorldCommandsTest, SearchWithoutParamsIsAnEmptySuccess) {
    WorldSearchUserCommand* command = held(new WorldSearchUserCommand("a", 1));
    // Handed over directly, because offer() would put a "params" key into the reply. The callback
    // still gets a dictionary, so it can read the result without a check for null.
    ASSERT_TRUE(command->handleRecieve(makeReply({{"cmd", "world.search.user"}})));
    ASSERT_EQ(successes.data.size(), 1u);
    auto* data = dynamic_cast<Dictionary*>(successes.data[0].get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->count(), 0u);
}

TEST_F(WorldCommandsTest, CityMoveTakesTheItemWhoseUuidWasSent) {
    HVRToolController* tools = HVRToolController::getInstance();
    // Three kinds of item are held, so the count that drops shows which one was used. The command
    // picks it by the uuid it was sent with: u-2 goes from 3 to 2.
    tools->addTool(200005, 2, "u-5");
    tools->addTool(200002, 3, "u-2");
    tools->addTool(200001, 1, "u-1");
    // An entry is put in so that the move has something to clear; the list is expected to be empty
    // after it.
    HVREnemyInfoController::getInstance()->enemies["e"] = Dictionary::create();
    ASSERT_TRUE(offer(held(new WorldCityMoveCommand(1300, "u-2")), {{"point", 1300}}));
    EXPECT_EQ(tools->getToolInfoById(200002)->getCNT(), 2);
    EXPECT_EQ(tools->getToolInfoById(200005)->getCNT(), 2) << "not guessed";
    EXPECT_TRUE(HVREnemyInfoController::getInstance()->enemies.empty());
    EXPECT_EQ(world()->getOwnCityPoint(), world()->getPointByIndex(1300));
    // A random move is the command's on any successful move reply.
    ASSERT_TRUE(offer(held(new WorldCityMoveCommand(0, "u-1")), {{"point", 77}}));
    EXPECT_EQ(tools->getToolInfoById(200001)->getCNT(), 0);
    // An unknown uuid takes nothing.
    ASSERT_TRUE(offer(held(new WorldCityMoveCommand(5, "nope")), {{"point", 5}}));
    EXPECT_EQ(tools->getToolInfoById(200005)->getCNT(), 2);
    EXPECT_EQ(tools->getToolInfoById(200002)->getCNT(), 2);
}

TEST_F(WorldCommandsTest, CrossMoveStoresOnlyAUsableAddress) {
    UserDefault* store = UserDefault::getInstance();
    struct Case {
        json serverInfo;
        bool stored;
    };
    // The rows spoil one part at a time: the host, the number after the zone name, the port as 0,
    // the port left out, and the whole record. The last row is good and shows that a port sent as
    // text is read as a number. It stands last because the move it starts is followed up after the
    // loop.
    const Case cases[] = {{{{"ip", "bad host!"}, {"zone", "HVR7"}, {"port", 9933}}, false},
                          {{{"ip", "10.0.0.7"}, {"zone", "HVR"}, {"port", 9933}}, false},
                          {{{"ip", "10.0.0.7"}, {"zone", "HVR7"}, {"port", 0}}, false},
                          {{{"ip", "10.0.0.7"}, {"zone", "HVR7"}}, false},
                          {json("text"), false},
                          {{{"ip", "10.0.0.7"}, {"zone", "HVR7"}, {"port", "9933"}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverInfo.dump());
        store->setStringForKey("account_ip", "old");
        failures.data.clear();
        // A refused address still claims the reply and is reported through the fail callback,
        // which leaves the stored address at "old".
        ASSERT_TRUE(offer(held(new WorldCrossCityMoveCommand(9, "i", 7)), {{"serverInfo", c.serverInfo}, {"uid", "g-7"}}));
        EXPECT_EQ(store->getStringForKey("account_ip"), c.stored ? "10.0.0.7" : "old");
        EXPECT_EQ(failures.data.size(), c.stored ? 0u : 1u);
    }
    // The alliance is left before the reload, whose logout reset purges the manager.
    EXPECT_EQ(HVRAllianceManager::getInstance()->getLeaveCount(), 1);
    // The address is stored at once, but the reload waits for the next frames. The network
    // controller is checked after them.
    step(0.05f, 2);  // the reload on the new server runs
    EXPECT_EQ(store->getStringForKey("account_zone"), "HVR7");
    EXPECT_EQ(store->getStringForKey("server_id"), "7");
    EXPECT_EQ(store->getIntegerForKey("account_port"), 9933);
    EXPECT_EQ(store->getStringForKey("game_uid"), "g-7");
    EXPECT_EQ(HVRGATrackingController::changedUserServer(), "S7");
    EXPECT_EQ(HVRNetController::shared()->getIp(), "10.0.0.7");
}

TEST_F(WorldCommandsTest, CrossMoveKeepsThePictureOfTheScreenForTheReload) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    // Held by the test too, so that the picture outlives its release by the scene controller and
    // its count can still be read.
    HVRSafeObject<RenderTexture> before(RenderTexture::create(10, 10));
    scenes->setScreenSnapshot(before.get());
    // Taken while the scene controller holds the picture. A count lower by exactly one later
    // proves that this one reference was given up, and no other.
    const unsigned heldBefore = before->getReferenceCount();
    // A reply that is refused keeps the picture there was.
    ASSERT_TRUE(offer(held(new WorldCrossCityMoveCommand(9, "i", 7)), {{"serverInfo", {{"ip", "bad host!"}}}}));
    EXPECT_EQ(scenes->getScreenSnapshot(), before.get());

    ASSERT_TRUE(offer(held(new WorldCrossCityMoveCommand(9, "i", 7)),
                      {{"serverInfo", {{"ip", "10.0.0.7"}, {"zone", "HVR7"}, {"port", 9933}}}, {"uid", "g-7"}}));
    // Held across the reload, because the last line asks the picture for its parent after the
    // scenes have changed.
    HVRSafeObject<RenderTexture> picture(scenes->getScreenSnapshot());
    ASSERT_NE(picture.get(), nullptr);
    EXPECT_NE(picture.get(), before.get());
    EXPECT_EQ(before->getReferenceCount(), heldBefore - 1) << "the old picture is let go";
    EXPECT_EQ(picture->getContentSize(), Director::getInstance()->getWinSize());
    // The picture has the window's size, is cleared to opaque black and then gets the running
    // scene drawn into it once.
    EXPECT_EQ(picture->getClearColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(picture->getDrawCount(), 1u);
    ASSERT_EQ(picture->getDrawings().size(), 1u);
    EXPECT_EQ(picture->getDrawings()[0].description, Director::getInstance()->getRunningScene()->getDescription());
    // The reload's loading scene shows it.
    step(0.05f, 2);
    // A parent means that the picture has been put into a scene.
    EXPECT_NE(picture->getParent(), nullptr);
}

TEST_F(WorldCommandsTest, CrossMoveHonoursTheHostAllowList) {
    HVRSettings::set("crossMoveHosts", "10.0.0.8,10.0.0.9");
    UserDefault::getInstance()->setStringForKey("account_ip", "old");
    ASSERT_TRUE(offer(held(new WorldCrossCityMoveCommand(9, "i", 7)),
                      {{"serverInfo", {{"ip", "10.0.0.7"}, {"zone", "HVR7"}, {"port", 9933}}}}));
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("account_ip"), "old");
    ASSERT_TRUE(offer(held(new WorldCrossCityMoveCommand(9, "i", 7)),
                      {{"serverInfo", {{"ip", "10.0.0.9"}, {"zone", "HVR7"}, {"port", 9933}}}}));
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("account_ip"), "10.0.0.9");
    // The accepted move has started a reload, which is run to its end before the test is torn
    // down.
    step(0.05f, 2);
}

TEST_F(WorldCommandsTest, BookmarksAndDetails) {
    // The bookmark key is built from the tile and the server, so the command must be given the
    // same pair, 9 and 3, to remove this entry.
    world()->favoriteTable[HVRWorldController::getFavoriteKey(9, 3)].name = "x";
    ASSERT_TRUE(offer(held(new WorldDelFavoriteCommand(9, 3)), {{"point", 9}}));
    EXPECT_TRUE(world()->favoriteTable.empty());
    ASSERT_EQ(successes.data.size(), 1u);
    EXPECT_EQ(HVRDictReader::getString(dynamic_cast<Dictionary*>(successes.data[0].get()), "cmd"), "world.favo.del")
        << "the whole reply";
    ASSERT_TRUE(offer(held(new WorldDetailCommand(30, 3)),
                      {{"point", 30}, {"order", "o-1"}, {"et", 9000}, {"st", 2500},
                       {"erp", json::array({{{"t", 0}, {"wp", 30}, {"exp", 5}}, {{"t", 1}, {"wp", 30}}})}}));
    const HVRExploreInfo* camp = world()->monsterAttackTable.at(30).get();
    EXPECT_EQ(camp->order, "o-1");
    EXPECT_EQ(camp->results->count(), 2u);
    // The reply counts in milliseconds and the record in whole seconds, with the rest cut off:
    // 9000 gives 9 and 2500 gives 2.
    EXPECT_EQ(camp->endTime, 9);
    EXPECT_EQ(camp->startTime, 2);
    EXPECT_TRUE(camp->filled);
    EXPECT_EQ(world()->getMonsterAckInfoByPt(30)->count(), 2u);
    // An unknown tile gives an empty list and not null. The lookup must not create a record
    // either, or asking about a tile would make it look like a known camp.
    EXPECT_EQ(world()->getMonsterAckInfoByPt(31)->count(), 0u);
    EXPECT_EQ(world()->monsterAttackTable.count(31), 0u);
}

}  // namespace
