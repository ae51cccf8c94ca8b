/*
 * Moves the test clock past the end of marches and checks what the next world update does with
 * them: turn them, settle them at home, or queue them until the march list is asked for again.
 * advance() shifts the time and tick() runs the update that reacts to it, so a test needs both, in
 * this order. Requests are observed by their names in the waiting queue, and the server's answers
 * are handed in by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "command/NetResult.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRRecordHelpers.h"
#include "support/HintCards.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class TimeUpMarchTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        data()->playerInfo.name = "Me";
        // k5 is 1 here, so the relic ground does not lengthen a march; k2 = 100 and speed 10 make
        // 10 s per tile.
        data()->worldConfig.marchTimes = {1, 100, 0, 50, 1, 0};
        HVRTroopsController::getInstance()->marchSpeed = 10;
    }
    // Counts the requests of this name still waiting. Nothing answers them in these tests, so the
    // number adds up over several ticks.
    static int sent(const std::string& name) {
        const std::vector<std::string> names = waitingNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    static void tick() { world()->update(1.0f / 48); }
    // An own march of the player with the fields given.
    static json own(const std::string& uuid, const json& fields) {
        // By default the march runs from (10, 10) to (20, 10). The given fields are copied last,
        // so they can replace a default, as "dp" does below.
        json m = {{"uuid", uuid}, {"oType", 0}, {"o", "Me"}, {"sp", 10 + 10 * 1201 + 1}, {"dp", 20 + 10 * 1201 + 1}};
        for (auto it = fields.begin(); it != fields.end(); ++it) m[it.key()] = it.value();
        return m;
    }
};

TEST_F(TimeUpMarchTest, AnAttackTurnsTenSecondsAfterItsArrival) {
    const double t = kNowMs;
    readMarches(json::array({own("a", {{"tType", 1}, {"mType", 0}, {"sType", 0}, {"st", t - 5000}, {"et", t}})}));
    advance(9);
    tick();
    EXPECT_EQ(march("a")->state, 0) << "9 s after its arrival it still goes out";
    // 9 + 2 = 11 s lie past the 10 s limit. The way back still starts at the arrival time t, so a
    // late update does not lengthen it.
    advance(2);
    tick();
    HVRMarchInfo* m = march("a");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->state, 2);
    EXPECT_DOUBLE_EQ(m->startTime, t) << "it turned at its arrival";
    EXPECT_EQ(m->startPointIndex, 20 + 10 * 1201 + 1);
    // Its march time from the target: 9 tiles (the start counts as a 2 x 2 city) at speed 10, k2 100.
    EXPECT_DOUBLE_EQ(m->endTime, t + world()->getMarchTime(*m));
    EXPECT_DOUBLE_EQ(m->marchTime, 90000);
}

TEST_F(TimeUpMarchTest, AGatheringTurnsElevenSecondsAfterItsEnd) {
    const double t = kNowMs;
    // 100 units at 1 per second from t - 100000 end exactly at t, which is also the start of the
    // way back.
    readMarches(json::array({own("g", {{"tType", 3}, {"sType", 1}, {"q", 100}, {"spd", 1}, {"sdt", t - 100000}})}));
    advance(9);
    tick();
    EXPECT_EQ(march("g")->state, 1);
    advance(2);
    tick();
    EXPECT_EQ(march("g")->state, 2);
    EXPECT_DOUBLE_EQ(march("g")->startTime, t);
}

TEST_F(TimeUpMarchTest, TroopsHomeAreSettledOnceWithTheirHint) {
    const double t = kNowMs;
    // Both marches leave the table, but just h sends a resource request and shows a hint. The
    // second tick finds neither, so nothing is sent twice.
    readMarches(json::array({own("h", {{"tType", 1}, {"mType", 0}, {"sType", 2}, {"st", t - 9000}, {"et", t}}),
                             own("2", {{"tType", 1}, {"mType", 0}, {"sType", 2}, {"st", t - 9000}, {"et", t}})}));
    advance(1);
    tick();
    EXPECT_EQ(march("h"), nullptr);
    EXPECT_EQ(march("2"), nullptr);
    EXPECT_EQ(sent("common.res.syn"), 1) << "the scripted march 2 is not settled";
    ASSERT_EQ(shownHintCards().size(), 1u);
    EXPECT_EQ(shownFlyHint()->getTitleText()->getString(), HVRRecordHelpers::text("136002"));
    EXPECT_EQ(shownHintText(), HVRRecordHelpers::textFromOne("136003", {"Me"}));
    tick();
    EXPECT_EQ(sent("common.res.syn"), 1);
}

TEST_F(TimeUpMarchTest, AtMostThreeTimeUpRequestsUntilTheWorldOpensAgain) {
    const double t = kNowMs;
    // A march the client never turns: it waits for the server's list.
    readMarches(json::array({own("o", {{"tType", 2}, {"mType", 2}, {"sType", 0}, {"st", t - 9000}, {"et", t - 1}})}));
    HVRTimeUpMarchProcesser* timeUp = HVRTimeUpMarchProcesser::getInstance();
    tick();
    EXPECT_EQ(timeUp->getMarches().count("o"), 1u);
    EXPECT_EQ(sent("world.user.march"), 0) << "it waits 5 s first";
    // Steps of 6 s pass the 5 s wait, so the count goes 1, 2, 3 and then stays at 3. Resetting the
    // retries lets the fourth request out.
    for (int request = 1; request <= 4; ++request) {
        advance(6);
        tick();
        EXPECT_EQ(sent("world.user.march"), std::min(request, 3)) << request;
    }
    timeUp->resetRetryTime();
    advance(6);
    tick();
    EXPECT_EQ(sent("world.user.march"), 4);
}

TEST_F(TimeUpMarchTest, TwoOverdueMarchesWaitForTheNewer) {
    const double t = kNowMs;
    HVRTimeUpMarchProcesser* timeUp = HVRTimeUpMarchProcesser::getInstance();
    // After 6 s x is old enough, but y has waited for just 3 s and holds the request back. At 9 s
    // y is 6 s old and the request is due.
    timeUp->addTimeUpMarch("x");
    advance(3);
    timeUp->addTimeUpMarch("y");
    advance(3);
    EXPECT_FALSE(timeUp->isNeedSendRequest());
    advance(3);
    EXPECT_TRUE(timeUp->isNeedSendRequest());
    (void)t;
}

TEST_F(TimeUpMarchTest, TheServersListRebuildsTheMarches) {
    const double t = kNowMs;
    readMarches(json::array({own("a", {{"tType", 1}, {"sType", 0}, {"st", t}, {"et", t + 9000}}),
                             {{"uuid", "z"}, {"oType", 2}, {"sType", 0}, {"st", t}, {"et", t + 9000}}}));
    // The list stands for the player's own marches: a is not in it and goes, b comes in and is
    // stationed at its tile, and the time-up queue is emptied.
    HVRTimeUpMarchProcesser::getInstance()->addTimeUpMarch("a");
    HVRTimeUpMarchProcesser::getInstance()->requestDataBack(
        makeReply({{"m", json::array({own("b", {{"tType", 1}, {"sType", 1}, {"dp", 900}})})}}));
    EXPECT_EQ(march("a"), nullptr);
    ASSERT_NE(march("z"), nullptr) << "others' marches stay";
    ASSERT_NE(march("b"), nullptr);
    EXPECT_EQ(world()->stationedMarchTable.at(900), "b");
    EXPECT_TRUE(HVRTimeUpMarchProcesser::getInstance()->getMarches().empty());
}

TEST_F(TimeUpMarchTest, ReturnedGeneralsTakeFreePlacesByPower) {
    for (const auto& [uid, power] : std::vector<std::pair<std::string, int>>{{"g50", 50}, {"g10", 10}, {"g30", 30}}) {
        data()->generals[uid].uuid = uid;
        data()->generals[uid].power = power;
        data()->generals[uid].status = 1;
    }
    // A reference to the manager's own map, so the results can be read from it directly. Sorted by
    // rising power, the generals 10, 30 and 50 take the free places 1, 3 and 4; place 2 is taken,
    // the empty uuid uses up no place, and 5 stays free.
    auto& places = HVRGeneralManager::getInstance()->generalPlaces;
    places = {{1, ""}, {2, "busy"}, {3, ""}, {4, ""}, {5, ""}};
    data()->playerInfo.setGold(5);
    world()->onTroopBack(NetResult::createWithSuccess(makeReply({{"generals", json::array({"g50", "g10", "", "g30"})}, {"gold", 77}})));
    EXPECT_EQ(places, (std::map<int, std::string>{{1, "g10"}, {2, "busy"}, {3, "g30"}, {4, "g50"}, {5, ""}}));
    EXPECT_EQ(data()->generals.at("g50").status, 0);
    EXPECT_EQ(data()->playerInfo.gold, 77);
    // A failure changes nothing.
    places[1] = "";
    world()->onTroopBack(NetResult::create(NetResult::kServerError, makeReply({{"generals", json::array({"g10"})}})));
    EXPECT_EQ(places.at(1), "");
}

}  // namespace
