// The titan commands' replies applied to the titan controller.

#include "titan/TitanFixture.h"
#include "command/NetResult.h"
#include "command/TitanCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "support/HintCards.h"

using namespace engine;
using nlohmann::json;

namespace {

// Gives the tests a way into the titan scene and a callback that keeps a record. A typical test
// starts a game, offers a command its reply and then reads the controller's counters or the calls
// the scene noted.
class TitanCommandsTest : public TitanTest {
protected:
    // The steps let the scene change finish before the id is read. A failed ASSERT returns from
    // this helper alone, and the calling test runs on.
    void enterTitanScene() {
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
        step(0.1f, 12);
        ASSERT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kTitanSceneId);
        titan()->setTitanScene(&scene);  // the bare scene does not set itself
    }

    // A callback that records whether it fired and the data it got.
    CallFuncO* recorder() {
        // The callback captures the fixture, so it must fire while the test is alive. A missing
        // object or one that is no NetResult still counts as a call but leaves null data.
        return CallFuncO::create(
            [this](Ref* object) {
                ++callbacks;
                auto* result = dynamic_cast<NetResult*>(object);
                lastData = result ? result->getData() : nullptr;
            },
            nullptr);
    }

    int callbacks = 0;
    // A plain pointer that keeps nothing alive, so read it right after the offer. The next
    // callback overwrites it, with null too.
    Ref* lastData = nullptr;
};

// Numbers travel as text here. The tests below trace "supplyNum" to the light balls, "hungLevel"
// to the highest level reached, and 1500 with 0 to the tip "1.50K|0 ".
const json kState = {{"currHungLevel", "1"}, {"hungLevel", "2"}, {"itemNum", "40"}, {"supplyNum", "1200"},
                     {"remainKillNum", "300"}, {"currSupplyNum", "1500"}, {"currItemNum", "0"},
                     {"skills", json::array()}, {"buffs", json::array()}};

// The same reply is offered twice. Outside the scene the command still succeeds and calls back,
// but the controller must stay as it was; inside, the reply starts the game.
TEST_F(TitanCommandsTest, GetStartsTheGameOnlyInTheTitanScene) {
    auto* outside = new HVRTitanGetCommand();
    outside->setSuccessCallback(recorder());
    EXPECT_TRUE(offer(outside, kState));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(titan()->getLevelCount(), 0);  // untouched
    EXPECT_FALSE(scene.called("start"));

    enterTitanScene();
    auto* inside = new HVRTitanGetCommand();
    inside->setSuccessCallback(recorder());
    EXPECT_TRUE(offer(inside, kState));
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(titan()->getMaxLevelReached(), 2);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 1200);
    EXPECT_TRUE(scene.called("start"));
    EXPECT_TRUE(scene.called("tip 1.50K|0 "));
}

// Runs seven commands through the same error reply. The two kills made beforehand show whether a
// refused report wrongly clears what it carried.
TEST_F(TitanCommandsTest, ErrorsShowOneTextAndLeaveTheCounters) {
    begin();
    kill(2);
    for (CommandBase* command : std::initializer_list<CommandBase*>{
             new HVRTitanGetCommand(), new HVRTitanStatusCommand(3, 0, 2, 0, 0, 0), new HVRTitanExchangeCommand("2700001"),
             new HVRTitanOpenExchangeCommand(), new HVRTitanOpenSkillCommand(), new HVRTitanSkillUpCommand("2820001", 1),
             new HVRTitanBuffUpCommand("2820001", "2830001")}) {
        // Taken before the offer, so the messages after it need not touch the command.
        const std::string name = command->getCommand();
        command->setFailCallback(recorder());
        command->setSuccessCallback(recorder());
        // Without this, a text left by the previous command could satisfy the check.
        removeHintCards();
        EXPECT_TRUE(offer(command, {{"errorCode", "70000017"}})) << name;
        EXPECT_EQ(shownHintText(), "Something went wrong") << name;
    }
    // An error reply fires neither callback, not even the one for failure, so the count over the
    // whole loop stays at zero.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(titan()->getEnmeyKilled(), 2);
    EXPECT_EQ(titan()->getHeroInfo()->getSkills().at("2820001")->getCurLevel(), 0u);
}

// A refused switch lets the game go on: the wait mark goes and the frame damage runs again.
TEST_F(TitanCommandsTest, ARefusedSwitchUnfreezesTheGame) {
    begin({{"hungLevel", "2"}});
    kill(2);
    titan()->sendSwitchLevel(2);
    // Both states are confirmed first; otherwise the checks after the refusal could pass although
    // nothing had been frozen.
    ASSERT_TRUE(titan()->isSwitching());
    ASSERT_NE(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_TRUE(offer(new HVRTitanStatusCommand(2, 2, 2, 0, 0, 0), {{"errorCode", "1"}}));
    EXPECT_FALSE(titan()->isSwitching());
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    // The wave's hit points must fall within one frame of 0.1 seconds, which shows that damage is
    // applied again and not merely that the switching flag was cleared.
    const double hp = titan()->getWaveHP();
    titan()->onEnterFrame(0.1f);
    EXPECT_LT(titan()->getWaveHP(), hp);
    EXPECT_EQ(titan()->getEnmeyKilled(), 2);  // reported again next time
}

// Kills made while the report is in flight stay for the next report.
TEST_F(TitanCommandsTest, ASwitchReplyTakesOnlyTheReportedCounts) {
    enterTitanScene();
    begin({{"currHungLevel", "3"}, {"hungLevel", "3"}});  // waves of ten
    kill(12);
    titan()->collectScroll(2, false);
    // The order matters: 12 kills and 2 scrolls exist when the switch is sent, then 3 kills and 1
    // scroll follow. The command offered below states 12 and 2, so 15 - 12 = 3 kills and 3 - 2 = 1
    // scroll must remain.
    titan()->sendSwitchLevel(2);
    kill(3);
    titan()->collectScroll(1, false);
    EXPECT_EQ(titan()->getEnmeyKilled(), 15);
    EXPECT_TRUE(offer(new HVRTitanStatusCommand(2, 2, 12, 0, 2, 0),
                      {{"currHungLevel", "2"}, {"itemNum", "77"}, {"supplyNum", "900"}}));
    EXPECT_EQ(titan()->getEnmeyKilled(), 3);
    EXPECT_DOUBLE_EQ(titan()->getScrollDropped(), 1);
    EXPECT_EQ(titan()->getCurrentLevel(), 2);
    EXPECT_FALSE(titan()->isSwitching());
    // The reply's totals replace the owned scrolls and light balls, while the counts not yet
    // reported are reduced by subtraction.
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 77);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 900);
    EXPECT_TRUE(scene.called("level list"));
}

// Both cases report all five kills. A reply with "boss" true keeps them, while an empty reply
// still counts as accepted and takes them off.
TEST_F(TitanCommandsTest, StatusRepliesAndTheCounters) {
    struct Case {
        const char* name;
        json reply;
        int killsLeft;
    };
    const Case cases[] = {
        {"boss true keeps the counters", {{"boss", "true"}}, 5},
        {"no level still clears", json::object(), 0},
    };
    for (const Case& c : cases) {
        // A new game for each case, so the five kills the first case keeps do not add to the
        // second.
        begin();
        kill(5);
        titan()->setEnemySent(5);
        EXPECT_TRUE(offer(new HVRTitanStatusCommand(3, 0, 5, 0, 0, 0), c.reply)) << c.name;
        EXPECT_EQ(titan()->getEnmeyKilled(), c.killsLeft) << c.name;
    }
}

TEST_F(TitanCommandsTest, OpeningCommandsReportAndClear) {
    begin();
    kill(4);
    titan()->collectScroll(2, false);
    auto* shop = new HVRTitanOpenExchangeCommand();
    // The command fixes its counts when it is built: 4 kills and 2 scrolls. The kill made after
    // this is not part of the report and must survive the reply, 5 - 4 = 1.
    EXPECT_EQ(HVRDictReader::getInt(shop->getData(), "singleNum"), 4);
    EXPECT_EQ(HVRDictReader::getInt(shop->getData(), "singleItemNum"), 2);
    kill(1);
    shop->setSuccessCallback(recorder());
    EXPECT_TRUE(offer(shop, {{"hungBuy", json::array({{{"id", "2700001"}, {"num", "1"}}})}}));
    ASSERT_NE(dynamic_cast<Array*>(lastData), nullptr);
    EXPECT_EQ(titan()->getEnmeyKilled(), 1);
    EXPECT_DOUBLE_EQ(titan()->getScrollDropped(), 0);

    // A "hungBuy" of the wrong type must not fail the command. The callback runs with null, which
    // also replaces the array kept from the first reply.
    auto* again = new HVRTitanOpenExchangeCommand();
    again->setSuccessCallback(recorder());
    EXPECT_TRUE(offer(again, {{"hungBuy", "nonsense"}}));  // no array: no limits
    EXPECT_EQ(lastData, nullptr);

    EXPECT_TRUE(offer(new HVRTitanOpenSkillCommand(), {{"supplyNum", "321"}}));
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 321);
    EXPECT_EQ(titan()->getEnmeyKilled(), 0);
}

// Baseline 3, the server states 5 scrolls after the purchase: the scrolls rise by 2.
TEST_F(TitanCommandsTest, AnExchangeSettlesTheScrollsAndRefillsTheItem) {
    enterTitanScene();
    begin({{"itemNum", "10"}});
    titan()->setPurchaseScroll(3);
    EXPECT_TRUE(offer(new HVRTitanExchangeCommand("2700001"),
                      {{"itemNum", "5"},
                       {"reward", json::array({{{"type", "7"}, {"value", {{"itemId", "8000001"}, {"count", "4"}}}}})}}));
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 12);
    EXPECT_DOUBLE_EQ(titan()->getPurchaseScroll(), 5);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(8000001)->getCNT(), 4);
    EXPECT_EQ(titan()->getScrollItemNum(), (std::vector<int>{1, 0, 0}));  // counted with no shop open
}

// Replies without a usable "reward" refill nothing; the scrolls still settle.
TEST_F(TitanCommandsTest, AnExchangeWithoutARewardStillSettles) {
    enterTitanScene();
    // The values go from no reward at all, through wrong types and an empty list, to entries that
    // lack an item or its id.
    const json rewards[] = {json(), json("text"), json::array(), json::array({"x"}), json::array({json::object()}),
                            json::array({{{"value", "v"}}}), json::array({{{"value", json::object()}}})};
    for (const json& reward : rewards) {
        // Every pass starts again from 10 scrolls with a baseline of 10, so the stated 4 gives 10
        // + (4 - 10) = 4 each time.
        begin({{"itemNum", "10"}});
        titan()->setPurchaseScroll(10);
        json reply = {{"itemNum", "4"}};
        // A null entry stands for a reply without the key, so the key is left out and not sent as
        // null.
        if (!reward.is_null()) reply["reward"] = reward;
        EXPECT_TRUE(offer(new HVRTitanExchangeCommand("2700001"), reply)) << reward.dump();
        EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 4) << reward.dump();
    }
    // A reward without an item id must not leave a tool behind under the id 0.
    EXPECT_FALSE(HVRToolController::getInstance()->hasToolInfo(0));
}

// Baseline 1000, 1200 owned, the server states 700: 900 left and the baseline 700. The skill's level
// rises with no dialog open.
TEST_F(TitanCommandsTest, SkillAndBuffPurchasesSettleTheLightBalls) {
    begin({{"supplyNum", "1200"}});
    titan()->setPurchaseLightBall(1000);
    auto* skill = new HVRTitanSkillUpCommand("2820001", 2);
    skill->setSuccessCallback(recorder());
    EXPECT_TRUE(offer(skill, {{"supplyNum", "700"}}));
    // 1200 + (700 - 1000) = 900: the 200 light balls above the baseline are kept through the
    // purchase.
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 900);
    EXPECT_DOUBLE_EQ(titan()->getPurchaseLightBall(), 700);
    EXPECT_EQ(titan()->getHeroInfo()->getSkills().at("2820001")->getCurLevel(), 2u);
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 120);
    ASSERT_NE(dynamic_cast<Dictionary*>(lastData), nullptr);

    auto* buff = new HVRTitanBuffUpCommand("2820001", "2830002");
    buff->setSuccessCallback(recorder());
    EXPECT_TRUE(offer(buff, {{"supplyNum", "600"}}));
    // The second purchase counts from the moved baseline: 900 + (600 - 700) = 800. Had the
    // baseline stayed at 1000, the result would be 500.
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 800);
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 140);
    // The skill command handed over a dictionary, the buff command hands over nothing. Null here
    // also proves that the second callback ran.
    EXPECT_EQ(lastData, nullptr);
}

// The status command takes the same six arguments in each mode but sends different parts: status 1
// sends the status alone, 2 adds the level and the four counts, 3 adds just the two "single"
// counts.
TEST_F(TitanCommandsTest, RequestsCarryTheirParameters) {
    struct Case {
        CommandBase* command;
        json params;
    };
    const Case cases[] = {
        {new HVRTitanGetCommand(), json::object()},
        {new HVRTitanStatusCommand(1, 4, 5, 6, 7, 8), {{"status", 1}}},
        {new HVRTitanStatusCommand(2, 4, 5, 1, 7, 8),
         {{"status", 2}, {"level", 4}, {"singleNum", 5}, {"bossNum", 1}, {"singleItemNum", 7}, {"bossItemNum", 8}}},
        {new HVRTitanStatusCommand(3, 4, 5, 6, 7, 8), {{"status", 3}, {"singleNum", 5}, {"singleItemNum", 7}}},
        {new HVRTitanExchangeCommand("2700002"), {{"id", "2700002"}}},
        {new HVRTitanSkillUpCommand("2820001", 3), {{"id", "2820001"}, {"level", 3}}},
        {new HVRTitanBuffUpCommand("2820001", "2830001"), {{"skillId", "2820001"}, {"buffId", "2830001"}}},
    };
    for (const Case& c : cases) {
        json params = json::object();
        // Turns the command's dictionary back into json, integers as numbers and strings as text,
        // so that a number sent as text would not match the table.
        for (const auto& entry : *c.command->getData()) {
            if (auto* number = dynamic_cast<Integer*>(entry.second)) params[entry.first] = number->getValue();
            else if (auto* text = dynamic_cast<String*>(entry.second)) params[entry.first] = text->getString();
        }
        // This entry is not part of the parameters the table lists; erasing a key that is absent
        // does nothing.
        params.erase("cmdBaseTime");
        EXPECT_EQ(params, c.params) << c.command->getCommand();
        EXPECT_EQ(c.command->getCheckType(), CommandBase::kNoCheck);
        // The commands are never offered here, so the test itself gives up the reference that new
        // created.
        c.command->release();
    }
}

}  // namespace
