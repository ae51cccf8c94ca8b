#include <string>

#include "command/KingdomCommands.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRNetController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "mainui/MainScreenSupport.h"

using namespace engine;

namespace {

int leaderAsks() {
    int asks = 0;
    HVRNetController* net = HVRNetController::shared();
    for (const auto& list : {&net->getRequestQueue(), &net->getSentQueue()})
        for (const auto& command : *list)
            if (command && command->getCommand() == "get.leader.pt") ++asks;
    return asks;
}

int& leaderPoint() { return HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId; }

void pushZombie(const std::string& uuid, double arrival) {
    Dictionary* march = Dictionary::create();
    march->setObject(String::create(uuid), "uuid");
    march->setObject(Integer::create(9), "type");
    march->setObject(Double::create(arrival), "et");
    HVREnemyInfoController::getInstance()->pushEnemyData(march);
}

class MainScreenPassTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        HVRGameUI::_enableSanBuQu = true;
        ui()->joinGuideStage = 3;
        setMainCityLevel(5);
    }
    void TearDown() override {
        HVRGameUI::_enableSanBuQu = false;
        MainScreenTest::TearDown();
    }
    UserDefault* store() const { return UserDefault::getInstance(); }
};

}  // namespace

TEST_F(MainScreenPassTest, AnUnansweredLeaderPointIsAskedAgainAfterABackOffAndEndsNoOtherStep) {
    HVRGameUI* gui = ui();
    leaderPoint() = -1;
    gui->onEnterFrame(1);
    EXPECT_EQ(leaderPoint(), -2);
    EXPECT_EQ(leaderAsks(), 1);

    // While the reply is pending the zombie step still runs.
    store()->setStringForKey("ZombieAttack", "1");
    pushZombie("z-1", HVRGlobalData::shared()->getWorldTime() + 5);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");

    // The error reply gives the point back; the next ask waits, and each failure waits longer.
    GetLeaderPointCommand command;
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "get.leader.pt"}, {"params", {{"errorCode", "E001"}}}})));
    EXPECT_EQ(leaderPoint(), -1);
    gui->onEnterFrame(1);
    EXPECT_EQ(leaderAsks(), 2);  // first retry at once, with a back-off armed for the next
    const int backoff = gui->leaderPointBackoff();
    EXPECT_GT(backoff, 0);
    leaderPoint() = -1;
    for (int second = 0; second < backoff; ++second) gui->onEnterFrame(1);
    EXPECT_EQ(leaderAsks(), 2);
    gui->onEnterFrame(1);
    EXPECT_EQ(leaderAsks(), 3);
    EXPECT_GT(gui->leaderPointBackoff(), backoff);
}

TEST_F(MainScreenPassTest, TheLeaderPointReplyIsStoredOnlyWhenItIsATile) {
    struct Case {
        const char* params;
        int point;
    } cases[] = {{R"({"leaderWorldPoint": 7205})", 7205}, {R"({"leaderWorldPoint": -5})", -1}, {R"({})", -1},
                 {R"({"leaderWorldPoint": "x"})", -1}};
    for (const Case& row : cases) {
        leaderPoint() = -2;
        GetLeaderPointCommand command;
        EXPECT_TRUE(command.handleRecieve(
            makeReply({{"cmd", "get.leader.pt"}, {"params", nlohmann::json::parse(row.params)}})));
        EXPECT_EQ(leaderPoint(), row.point) << row.params;
    }
}

TEST_F(MainScreenPassTest, ZombieWarningIsWrittenOncePerAttack) {
    HVRGameUI* gui = ui();
    ui()->joinGuideStage = 0;
    const int now = HVRGlobalData::shared()->getWorldTime();
    store()->setStringForKey("ZombieAttack", "1");
    pushZombie("z-1", now + 11);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "0");  // new attack: reset once
    EXPECT_EQ(store()->getStringForKey("ZombieAttack", ""), "1");      // 11 s: nothing yet
    pushZombie("z-1", now + 10);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");
    EXPECT_EQ(store()->getStringForKey("ZombieAttack", ""), "0");
    // The same attack a second later does not write the flag back to "0".
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");
    // A new attack starts again from "0".
    pushZombie("z-2", now + 50);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "0");
}
