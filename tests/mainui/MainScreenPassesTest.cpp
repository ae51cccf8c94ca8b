/*
 * Runs the main screen's once-per-second work and checks what it asks of the server, writes to the
 * store and shows: the join guide's stages, the zombie warning, the fire and watchtower entries
 * and the online reward. A test fills the shared player, enemy and mail data, then calls
 * onEnterFrame or updateTime directly, or lets step() run the frames where slides take part. Enemy
 * arrivals are given in seconds of the world clock and turned into the server's milliseconds on
 * the way in. The join guide runs only behind a static switch, which the fixtures turn off again
 * at the end.
 */
#include <string>

#include "command/KingdomCommands.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRNetController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "mainui/MainScreenSupport.h"
#include "model/HVRMailInfo.h"
#include "scene/world/HVRWorldController.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/tip/HVRZombieAttackNewView.h"

using namespace engine;

namespace {

// Looks through both the waiting and the sent requests, so an ask counts whether or not it has
// gone out. The loop takes the addresses of the two lists to avoid copying them.
int leaderAsks() {
    int asks = 0;
    HVRNetController* net = HVRNetController::shared();
    for (const auto& list : {&net->getRequestQueue(), &net->getSentQueue()})
        for (const auto& command : *list)
            if (command && command->getCommand() == "get.leader.pt") ++asks;
    return asks;
}

// A reference, so tests can set the value as well as read it. In this field -1 means not known and
// free to ask, -2 means asked and waiting, and a tile number is the answer.
int& leaderPoint() { return HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId; }

// A zombie attack arriving at a second of the world clock, in the server's milliseconds as the
// enemy push sends them.
void pushZombie(const std::string& uuid, double arrival) {
    // Arrivals are handed over in world seconds because the passes count down on that clock, while
    // the push carries server milliseconds. Pushing the same uuid again moves the arrival of that
    // attack and adds no second one.
    const double arrivalMs = HVRGlobalData::shared()->renewTime(arrival * 1000);
    Dictionary* march = Dictionary::create();
    march->setObject(String::create(uuid), "uuid");
    march->setObject(Integer::create(9), "type");
    march->setObject(Double::create(arrivalMs), "arrivalTime");
    march->setObject(Double::create(arrivalMs), "et");
    HVREnemyInfoController::getInstance()->pushEnemyData(march);
}

// Starts in the last stage of the join guide with the main city at level 5, the level that stage
// waits for, so a single pass is enough to make it act.
class MainScreenPassTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The join guide runs over a city.
        scenes()->gotoLoading(false);
        scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
        // Static and so shared by all tests; TearDown turns it off, as the join guide would
        // otherwise run in tests that do not expect it.
        HVRGameUI::_enableSanBuQu = true;
        ui()->joinGuideStage = 3;
        setMainCityLevel(5);
    }
    void TearDown() override {
        HVRGameUI::_enableSanBuQu = false;
        // The hint counters are static too and would carry over into the next test's counts.
        HVRZombieAttackNewView::resetHints();
        MainScreenTest::TearDown();
    }
    UserDefault* store() const { return UserDefault::getInstance(); }
};

}  // namespace

TEST_F(MainScreenPassTest, AnUnansweredLeaderPointIsAskedAgainAfterABackOffAndEndsNoOtherStep) {
    HVRGameUI* gui = ui();
    leaderPoint() = -1;
    // One pass asks and marks the point as pending in the same go, which keeps the following
    // passes from asking again.
    gui->onEnterFrame(1);
    EXPECT_EQ(leaderPoint(), -2);
    EXPECT_EQ(leaderAsks(), 1);

    // While the reply is pending the zombie step still runs.
    store()->setStringForKey("ZombieAttack", "1");
    // Five seconds ahead is well inside the ten-second warning, so the zombie step has to act in
    // this very pass, although the join guide is waiting for its reply.
    pushZombie("z-1", HVRGlobalData::shared()->getWorldTime() + 5);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");

    // The error reply gives the point back; the next ask waits, and each failure waits longer.
    GetLeaderPointCommand command;
    // An error reply still counts as handled; what matters is that it sets the point from -2 back
    // to -1, without which no pass would ask again.
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "get.leader.pt"}, {"params", {{"errorCode", "E001"}}}})));
    EXPECT_EQ(leaderPoint(), -1);
    gui->onEnterFrame(1);
    EXPECT_EQ(leaderAsks(), 2);  // first retry at once, with a back-off armed for the next
    const int backoff = gui->leaderPointBackoff();
    EXPECT_GT(backoff, 0);
    // Stands for another failed reply. From here only the back-off holds the next ask.
    leaderPoint() = -1;
    // A back-off of 5, for example, means five silent passes and an ask in the sixth.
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
        // Each row starts from the pending state, so a -1 afterwards shows that the reply gave the
        // point back. Negative, absent and non-numeric values all end there and leave the way open
        // for a new ask.
        leaderPoint() = -2;
        GetLeaderPointCommand command;
        EXPECT_TRUE(command.handleRecieve(
            makeReply({{"cmd", "get.leader.pt"}, {"params", nlohmann::json::parse(row.params)}})));
        EXPECT_EQ(leaderPoint(), row.point) << row.params;
    }
}

// Two stored strings carry the warning: ZombieAttack is "1" until the warning is given, and
// ZombieAttackWin goes to "0" once for a new attack and to "1" when the warning is due.
TEST_F(MainScreenPassTest, ZombieWarningIsWrittenOncePerAttack) {
    HVRGameUI* gui = ui();
    ui()->joinGuideStage = 0;
    // Read once, so that all arrivals below are measured from the same second.
    const int now = HVRGlobalData::shared()->getWorldTime();
    store()->setStringForKey("ZombieAttack", "1");
    pushZombie("z-1", now + 11);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "0");  // new attack: reset once
    EXPECT_EQ(store()->getStringForKey("ZombieAttack", ""), "1");      // 11 s: nothing yet
    EXPECT_EQ(HVRZombieAttackNewView::hintCount(), 0);
    // Moves the same attack to the edge of the window: 11 s ahead gives no warning, 10 s does.
    pushZombie("z-1", now + 10);
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");
    EXPECT_EQ(store()->getStringForKey("ZombieAttack", ""), "0");
    EXPECT_EQ(HVRZombieAttackNewView::hintCount(), 1);
    EXPECT_EQ(HVRZombieAttackNewView::lastHint(), 1);
    // The same attack a second later does not write the flag back to "0".
    gui->onEnterFrame(1);
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");
    // A new attack starts again from "0".
    pushZombie("z-2", now + 50);
    gui->onEnterFrame(1);
    // A different uuid is what counts as new, so the reset comes even with the attack 50 s away.
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "0");
}

// The login data's incoming marches, their arrivals in the server's milliseconds.
TEST_F(MainScreenPassTest, AZombieAttackFromTheLoginDataWarnsTenSecondsAhead) {
    HVRGameUI* gui = ui();
    ui()->joinGuideStage = 0;
    const int now = HVRGlobalData::shared()->getWorldTime();
    // Gives the time as whole milliseconds in a string, the form used for the marches in the login
    // data.
    const auto serverMs = [](int worldSecond) {
        return std::to_string(static_cast<int64_t>(HVRGlobalData::shared()->renewTime(worldSecond * 1000.0)));
    };
    HVREnemyInfoController::getInstance()->initEnemyData(makeReply(
        {{"enemy", {{{"uuid", "z-login"}, {"type", "9"}, {"arrivalTime", serverMs(now + 12)}}}}}));
    store()->setStringForKey("ZombieAttack", "1");
    gui->onEnterFrame(1);
    EXPECT_EQ(HVRZombieAttackNewView::hintCount(), 0);  // 12 s ahead
    // Moves the world clock on by two seconds without waiting, which brings the arrival from 12 s
    // to 10 s ahead.
    HVRGlobalData::shared()->serverTimeAtSync += 2;
    gui->onEnterFrame(1);
    EXPECT_EQ(HVRZombieAttackNewView::hintCount(), 1);  // 10 s ahead
    EXPECT_EQ(store()->getStringForKey("ZombieAttackWin", ""), "1");
    EXPECT_EQ(store()->getStringForKey("ZombieAttack", ""), "0");
}

namespace {

// An attack arriving at a second of the world clock, its times in milliseconds as the server sends them.
void pushZombieWithPower(const std::string& uuid, double arrival, double power) {
    // Also carries the zombies' total power, which the watchtower weighs against the army of the
    // player.
    const double arrivalMs = HVRGlobalData::shared()->renewTime(arrival * 1000);
    Dictionary* march = Dictionary::create();
    march->setObject(String::create(uuid), "uuid");
    march->setObject(Integer::create(9), "type");
    march->setObject(Double::create(arrivalMs), "arrivalTime");
    march->setObject(Double::create(arrivalMs), "et");
    march->setObject(Double::create(power), "zombieTotalPower");
    HVREnemyInfoController::getInstance()->pushEnemyData(march);
}

// The one-second passes over the own city.
class MainScreenSecondTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        scenes()->gotoLoading(false);
        scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
        // A fatal failure in SetUp keeps the test body from running, so no case goes on over
        // another scene.
        ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
    }
    void TearDown() override {
        HVRGameUI::_enableSanBuQu = false;
        MainScreenTest::TearDown();
    }
    // Counted from the world controller's clock in milliseconds; a negative value gives a fire
    // that is already over.
    static void burnFor(double milliseconds) {
        HVRGlobalData::shared()->cityFireTime = HVRWorldController::getInstance()->getTime() + milliseconds;
    }
    // The frame name of the watchtower's one icon.
    static std::string icon(HVRGameUI* gui) {
        // With any number of icons but one it returns a text such as "(2 icons)", which matches no
        // frame name and puts the count into the failure message.
        const auto& children = gui->m_showAttack->getChildren();
        return children.size() == 1 ? children.front()->getName() : "(" + std::to_string(children.size()) + " icons)";
    }
};

}  // namespace

// Shown entries stack from 347 upwards, 100 points apart, in the order they were registered and
// not in the order they appeared. The king's gift is kept above the topmost one.
TEST_F(MainScreenSecondTest, TheFireAndWatchtowerEntriesStackInTheColumnWithTheKingsGiftAbove) {
    HVRGameUI* gui = ui();
    HVRGlobalData::shared()->playerInfo.officer = "216000";
    burnFor(60000);
    gui->updateTime(0);
    EXPECT_TRUE(shown(gui->m_fireNode.get()));
    EXPECT_FALSE(shown(gui->m_watchNode.get()));
    EXPECT_FLOAT_EQ(gui->m_fireNode->getPositionY(), 347);  // the first shown entry
    // The gift lies 80 points per shown entry above the top one: 347 + 80 = 427 with one entry,
    // 447 + 160 = 607 with two.
    EXPECT_FLOAT_EQ(gui->m_kingsGiftNode->getPositionY(), 80 + 347);
    EXPECT_TRUE(shown(gui->m_kingsGiftNode.get()));

    pushZombieWithPower("z-1", HVRGlobalData::shared()->getWorldTime() + 60, 10);
    gui->updateTime(0);
    EXPECT_TRUE(shown(gui->m_watchNode.get()));
    EXPECT_FLOAT_EQ(gui->m_watchNode->getPositionY(), 347);  // registered before the fire entry
    // The watchtower comes first in the column, so the fire entry, alone at 347 until now, is
    // pushed up to 447.
    EXPECT_FLOAT_EQ(gui->m_fireNode->getPositionY(), 447);
    EXPECT_FLOAT_EQ(gui->m_kingsGiftNode->getPositionY(), 160 + 447);

    // The fire is over: the entry leaves the column and the watchtower keeps its place.
    burnFor(-1000);
    HVRGlobalData::shared()->playerInfo.officer = "";
    gui->updateTime(0);
    EXPECT_FALSE(shown(gui->m_fireNode.get()));
    EXPECT_FLOAT_EQ(gui->m_watchNode->getPositionY(), 347);
    EXPECT_FALSE(shown(gui->m_kingsGiftNode.get()));
}

// The fire lasts 60 s and the way to the world 1.2 s, so the entry goes because of the scene and
// not because the fire has ended.
TEST_F(MainScreenSecondTest, TheFireShowsOnlyInTheOwnCity) {
    HVRGameUI* gui = ui();
    burnFor(60000);
    gui->updateTime(0);
    ASSERT_TRUE(shown(gui->m_fireNode.get()));
    scenes()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    step(0.1f, 12);
    ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kWorldSceneId);
    gui->updateTime(0);
    EXPECT_FALSE(shown(gui->m_fireNode.get()));
}

// Yellow runs from equal strength up to 1.2 times the zombies' power, both ends included. Against
// 100 that is 100 to 120, with 121 green and 99 red.
TEST_F(MainScreenSecondTest, TheWatchtowerIconComparesTheArmyWithTheZombies) {
    struct Case {
        double army, zombies;
        const char* icon;
    } cases[] = {{100, 100, "icon_yellow.png"}, {120, 100, "icon_yellow.png"}, {121, 100, "icon_green.png"},
                 {99, 100, "icon_red.png"}};
    HVRGameUI* gui = ui();
    const double arrival = HVRGlobalData::shared()->getWorldTime() + 60;
    for (const Case& row : cases) {
        HVRGlobalData::shared()->playerInfo.armyPower = row.army;
        // The same uuid each time, so there is one enemy with the power of the present row and no
        // pile of four.
        pushZombieWithPower("z-1", arrival, row.zombies);
        gui->updateTime(0);
        EXPECT_EQ(icon(gui), row.icon) << row.army << " against " << row.zombies;
    }
}

TEST_F(MainScreenSecondTest, AnArrivedEnemyIsDroppedAndTheWatchtowerGoesOut) {
    HVRGameUI* gui = ui();
    PostLog posts({"msg_show_fire_build", "msg_unshow_fire_build"});
    const int now = HVRGlobalData::shared()->getWorldTime();
    // The pass itself drops an enemy whose arrival has gone by. The second one is still on its way
    // and keeps the watchtower lit.
    pushZombieWithPower("z-1", now - 1, 10);  // already there
    pushZombieWithPower("z-2", now + 30, 10);
    gui->updateTime(0);
    EXPECT_EQ(HVREnemyInfoController::getInstance()->enemies.count("z-1"), 0u);
    EXPECT_TRUE(shown(gui->m_watchNode.get()));
    EXPECT_EQ(posts.count("msg_show_fire_build"), 1);
    HVREnemyInfoController::getInstance()->clearEnemies();
    gui->updateTime(0);
    EXPECT_FALSE(shown(gui->m_watchNode.get()));
    // The post goes out when the watchtower changes from lit to dark, as the counterpart of the
    // one sent when it was lit.
    EXPECT_EQ(posts.count("msg_unshow_fire_build"), 1);
}

TEST_F(MainScreenSecondTest, TheWatchtowerShowsTheMarchesOfTheLoginData) {
    HVRGameUI* gui = ui();
    HVRGlobalData::shared()->playerInfo.armyPower = 50;
    const int now = HVRGlobalData::shared()->getWorldTime();
    const auto serverMs = [](int worldSecond) {
        return std::to_string(static_cast<int64_t>(HVRGlobalData::shared()->renewTime(worldSecond * 1000.0)));
    };
    // All values are strings here, unlike in the enemy push. An army of 50 against a power of 100
    // gives the red icon, which shows that the power was read from the text.
    HVREnemyInfoController::getInstance()->initEnemyData(makeReply(
        {{"enemy",
          {{{"uuid", "gone"}, {"type", "2"}, {"arrivalTime", serverMs(now - 1)}},
           {{"uuid", "z-login"}, {"type", "9"}, {"zombieTotalPower", "100"}, {"arrivalTime", serverMs(now + 60)}}}}}));
    gui->updateTime(0);
    EXPECT_TRUE(shown(gui->m_watchNode.get()));
    EXPECT_EQ(icon(gui), "icon_red.png");
    // Has to be an ASSERT, since the next check reads the first element.
    ASSERT_EQ(HVREnemyInfoController::getInstance()->getList().size(), 1u);  // the arrived one dropped
    EXPECT_EQ(HVREnemyInfoController::getInstance()->getList()[0]->uuid, "z-login");
}

// Seven invitations are on hand and five may show. The index starts at the end, so 7, 6, 5, 4 and
// 3 come in turn and the two oldest places stay out.
TEST_F(MainScreenSecondTest, FiveInvitationsFromTheEndSlideInOneAfterTheOther) {
    HVRGameUI* gui = ui();
    HVRGameUI::_enableSanBuQu = true;
    gui->joinGuideStage = 1;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->playerInfo.setAllianceId("");
    for (int i = 1; i <= 7; ++i) {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = "m" + std::to_string(i);
        mail->invitation = 1;
        data->mails[mail->uid] = mail;
        gui->joinGuideInvites.push_back(mail->uid);
    }
    gui->joinGuideInviteIndex = 7;
    step(1.0f, 24);
    EXPECT_TRUE(gui->invitesShown().empty());  // 25 s to the first
    step(1.0f, 1);
    EXPECT_EQ(gui->invitesShown(), (std::vector<int>{7}));
    EXPECT_TRUE(gui->joinGuidePlaying);
    // The slide takes up to one more second, from the resting place at -130 to -250.
    step(1.0f, 1);
    EXPECT_FLOAT_EQ(gui->m_moveNode->getPositionX(), -250);  // slid in
    // Each stays 20 s, slides out, and the next comes 25 s later.
    step(1.0f, 400);
    EXPECT_EQ(gui->invitesShown(), (std::vector<int>{7, 6, 5, 4, 3}));
    EXPECT_FALSE(gui->joinGuidePlaying);
    EXPECT_FLOAT_EQ(gui->m_moveNode->getPositionX(), -130);
    data->mails.clear();
}

// The first id leads to a mail whose invitation mark is not set, the second to no mail at all.
// Both are passed over, and the index still runs down to 0.
TEST_F(MainScreenSecondTest, AnInvitationMailWithoutTheMarkDoesNotSlideIn) {
    HVRGameUI* gui = ui();
    HVRGameUI::_enableSanBuQu = true;
    gui->joinGuideStage = 1;
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->uid = "m1";
    HVRGlobalData::shared()->mails["m1"] = mail;
    gui->joinGuideInvites = {"m1", "missing"};
    gui->joinGuideInviteIndex = 2;
    for (int second = 0; second < 50; ++second) gui->onEnterFrame(1);
    EXPECT_TRUE(gui->invitesShown().empty());
    EXPECT_FALSE(gui->joinGuidePlaying);
    EXPECT_EQ(gui->joinGuideInviteIndex, 0);
    HVRGlobalData::shared()->mails.clear();
}

TEST_F(MainScreenSecondTest, TheLeaderInviteWaitsForNoDialog) {
    HVRGameUI* gui = ui();
    HVRGameUI::_enableSanBuQu = true;
    gui->joinGuideStage = 2;
    HVRGlobalData::shared()->playerInfo.allianceInfo.leaderName = "Aldric";
    // An open dialog holds the invitation back without using it up: the same stage plays it in the
    // first pass after the dialog is gone.
    HVRDialogController::getInstance()->addDialog(HVRYesNoDlg::create("A", "OK"), false, true);
    gui->onEnterFrame(1);
    EXPECT_FALSE(gui->joinGuidePlaying);
    HVRDialogController::getInstance()->removeAllDialog();
    ASSERT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    gui->onEnterFrame(1);
    EXPECT_TRUE(gui->joinGuidePlaying);
    EXPECT_EQ(gui->m_title->getString(), text("77000051"));
    EXPECT_NE(gui->m_tomic->getString().find("Aldric"), std::string::npos) << gui->m_tomic->getString();
    // After 5 s of waiting the panel slides in.
    step(1.0f, 6);
    EXPECT_FLOAT_EQ(gui->m_moveNode->getPositionX(), -250);
    EXPECT_EQ(gui->invitesFadeIns(), 1);
}

TEST_F(MainScreenSecondTest, TheOnlineRewardCountsDownThenGlows) {
    HVRGameUI* gui = ui();
    PortActController* port = PortActController::getInstance();
    const int now = HVRGlobalData::shared()->getTimeStamp();

    gui->m_onlineRewardNode->setVisible(true);
    // Set against getTimeStamp, the clock of this countdown, not the world time used for the
    // enemies.
    port->cargoRewardTime = now + 65;
    gui->onEnterFrame(1);
    const std::string countdown = gui->m_onlineLebal->getString();
    EXPECT_TRUE(countdown == CC_SECTOA(65) || countdown == CC_SECTOA(64)) << countdown;  // a second may tick
    EXPECT_EQ(gui->m_onlineLebal->getColor(), Color3B::WHITE);
    EXPECT_TRUE(shown(gui->m_onlineReward0.get()));
    EXPECT_FALSE(shown(gui->m_onlineReward1.get()));
    EXPECT_EQ(gui->m_onlineRewardNode->getChildByTag(10086), nullptr);

    port->cargoRewardTime = now - 1;
    // Two passes after the end, so that a holder added in every pass would be counted twice below.
    gui->onEnterFrame(1);
    gui->onEnterFrame(1);
    EXPECT_EQ(gui->m_onlineLebal->getString(), text("91000004"));
    EXPECT_EQ(gui->m_onlineLebal->getColor(), Color3B::GREEN);
    EXPECT_FALSE(shown(gui->m_onlineReward0.get()));
    EXPECT_TRUE(shown(gui->m_onlineReward1.get()));
    int holders = 0;
    for (Node* child : gui->m_onlineRewardNode->getChildren()) holders += child->getTag() == 10086;
    EXPECT_EQ(holders, 1);  // made once

    // Zero means that there is no reward to wait for, and the whole entry goes; a time merely in
    // the past keeps it showing.
    port->cargoRewardTime = 0;
    gui->onEnterFrame(1);
    EXPECT_FALSE(shown(gui->m_onlineRewardNode.get()));
}

TEST_F(MainScreenPassTest, WithTheLeadersTileTheLastStageInvitesAfterTwoSeconds) {
    HVRGameUI* gui = ui();
    HVRGlobalData::shared()->playerInfo.allianceInfo.leaderName = "Aldric";
    leaderPoint() = 7205;
    // Replaces the level 5 from SetUp, so the first pass has the tile and the stage but not the
    // level, and nothing may play.
    setMainCityLevel(4);  // the last stage waits for level 5
    gui->onEnterFrame(1);
    EXPECT_FALSE(gui->joinGuidePlaying);
    setMainCityLevel(5);
    gui->onEnterFrame(1);
    EXPECT_TRUE(gui->joinGuidePlaying);
    // A tile is already stored, so the stage goes straight to the invitation and sends no request.
    EXPECT_EQ(leaderAsks(), 0);
    EXPECT_EQ(gui->m_title->getString(), text("77000065"));
    EXPECT_NE(gui->m_tomic->getString().find("Aldric"), std::string::npos) << gui->m_tomic->getString();
    // Two seconds of waiting and one for the slide.
    step(1.0f, 3);
    EXPECT_FLOAT_EQ(gui->m_moveNode->getPositionX(), -250);
}
