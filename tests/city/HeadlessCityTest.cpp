/*
 * Runs upgrade, queue rent, level change and collection once without and once with the main
 * screen, and compares what they leave behind. runRoads() drives the controllers, answers each
 * sent command with a prepared reply and gathers records, commands, notices and posts in an
 * Outcome, which both runs must match. Only display checks depend on the parameter. The last test
 * covers dialogs that controllers and pushes open themselves. The steps of runRoads() build on
 * each other's gold and records, so they can't be reordered freely.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "command/PushBase.h"
#include "city/CityFixture.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "support/RecordingNotices.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRMoveBuildingDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/HVRFiveStarTaskDlg.h"
#include "view/guiExt/FlyReward.h"

using namespace engine;
using nlohmann::json;

namespace {

// What a road leaves in the records and on the wire.
struct Outcome {
    std::vector<std::string> sent;
    std::vector<std::string> asked;
    std::vector<std::string> posted;
    int gold = 0;
    int goldPosts = 0;
    int state = 0;
    int instantPending = 0;
    std::string rentedKey;
    double rentedEnd = 0;
    bool rentReady = false;
    int bagCount = 0;

    // A new field has to be added here and in PrintTo as well: left out here, a difference in it
    // goes unnoticed; left out there, the failure message doesn't show it.
    bool operator==(const Outcome& o) const {
        return sent == o.sent && asked == o.asked && posted == o.posted && gold == o.gold &&
               goldPosts == o.goldPosts && state == o.state && instantPending == o.instantPending &&
               rentedKey == o.rentedKey && rentedEnd == o.rentedEnd && rentReady == o.rentReady &&
               bagCount == o.bagCount;
    }
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Outcome. Without it the message would show raw bytes.
void PrintTo(const Outcome& o, std::ostream* out) {
    auto list = [out](const char* name, const std::vector<std::string>& items) {
        *out << name << ":";
        for (const std::string& item : items) *out << " " << item;
        *out << "; ";
    };
    list("sent", o.sent);
    list("asked", o.asked);
    list("posted", o.posted);
    *out << "gold " << o.gold << " (" << o.goldPosts << " posts), state " << o.state << ", instant " << o.instantPending
         << ", rented " << o.rentedKey << " until " << o.rentedEnd << ", rent ready " << o.rentReady << ", bag "
         << o.bagCount;
}

// The city's gold roads run by the controllers alone (no main screen, no city scene) and with the
// main screen on stage: the records, the commands and the notices asked are the same.
class HeadlessCityTest : public CityTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        CityTest::SetUp();
        dialogs();
        // The receiver in place is remembered before the recording one takes over, so TearDown can
        // put it back.
        m_previous = HVRNotices::current();
        HVRNotices::attach(&notices);
        putBuilding(400000, 0, 1, "b-main");
        putBuilding(403000, 1, 1, "b-403");
        putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}});
        putQueue({{"qid", "3"}, {"type", "0"}, {"uuid", "q-3"}});
        // The queue sent as qid 3 of type 0 is stored under 1103. Its key marks it as locked,
        // which is the state the rent starts from; at() throws if the queue above was not stored.
        data()->queues.at(1103).key = HVRQueueController::kLockedKey;
        city()->buildingBase[7] = 900;  // seconds per rented unit
        city()->buildingBase[8] = 10;   // gold per unit
        HVRResourceInfo& stock = data()->resources;
        stock.wood = stock.food = stock.stone = stock.iron = 1000;
        for (const char* name : {notice::kFunBuildOpen, notice::kPersonTalk}) posts.observe(name);
        // Gold posts go to a log of their own. They are counted there and don't appear in the
        // ordered list of the other notifications.
        goldPosts.observe(notice::kPlayerGoldChange);
        // The screen comes last, when buildings, queues and resources exist for it to show, and
        // gets one step to settle.
        if (GetParam()) {
            HVRSceneController::getInstance()->addGUI();
            step();
        }
    }
    // Undoes SetUp in reverse: the recorder is detached while it still exists, the earlier
    // receiver returns, and the base tears down last.
    void TearDown() override {
        HVRNotices::detach(&notices);
        if (m_previous) HVRNotices::attach(m_previous);
        CityTest::TearDown();
    }
    static bool withScreen() { return GetParam(); }
    // Answers the newest command, so it has to follow the call that sent it, before anything else
    // is sent. With no command sent, back() on the empty list would be undefined.
    static bool answerLast(const std::string& cmd, const json& params) {
        return sent().back()->handleRecieve(cityDict({{"cmd", cmd}, {"params", params}}));
    }

    // An instant upgrade and a queue rent, each first refused for too little gold; then the main
    // building's new level and a collection with a reward.
    Outcome runRoads() {
        // 30 gold don't cover the price of 50: the call returns false, sends nothing and asks for
        // the gold store.
        data()->playerInfo.gold = 30;
        EXPECT_FALSE(city()->startUpFunBuild(403000001, 50, false));
        data()->playerInfo.gold = 100;
        EXPECT_TRUE(city()->startUpFunBuild(403000001, 50, false));
        // The reply confirms the 50 gold left of 100 and the new level 2. Its updateTime lies 800
        // s ahead, yet the outcome expects the upgrade to be done, as this is the instant road.
        EXPECT_TRUE(answerLast("build.upgrade", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"},
                                                 {"updateTime", ms(kNow + 800)}, {"remainGold", "50"},
                                                 {"itemObj", {{"itemId", "403000"}, {"pos", "1"}, {"level", "2"}}}}));

        // 3601 s at 900 s per unit are 4 full units and one second, rounded up to 5 units of 10
        // gold. One gold less is refused; the next call has exactly the price, which is enough.
        data()->playerInfo.gold = 49;  // 3601 s are 5 units: 50 gold
        queues()->rentQueue(1103, 3601, true);
        data()->playerInfo.gold = 50;
        queues()->rentQueue(1103, 3601, true);
        // The wait view hangs on the main screen's build-queue column while the rent is under way.
        EXPECT_EQ(queues()->getRentWaitView() != nullptr, withScreen());
        EXPECT_TRUE(answerLast("queue.rent", {{"gold", "0"},
                                              {"queue", {{"qid", "3"}, {"type", "0"}, {"uuid", "q-3"},
                                                         {"endTime", ms(kNow + 4500)}, {"itemObj", {{"itemId", "0"}}}}}}));
        // The reply ends the wait. Without the main screen there was no view to remove.
        EXPECT_EQ(queues()->getRentWaitView(), nullptr);

        // The level is written straight into the record; updateDataAboutBuild then makes the
        // controllers react to it, so it has to come second.
        data()->buildings.at(HVRBuildingController::kMainBuildingKey).level = 3;
        city()->updateDataAboutBuild(HVRBuildingController::kMainBuildingKey);

        putBuilding(412000, 20, 1, "b-20");
        city()->startGetFunBuildProduct(412000020);
        EXPECT_TRUE(answerLast("build.collect",
                               {{"reward", {{{"value", {{"itemId", "200001"}, {"count", "6"}, {"uuid", "t-1"}}}}}}}));

        Outcome outcome;
        outcome.sent = sentNames();
        for (const RecordingNotices::Asked& asked : notices.asked)
            outcome.asked.push_back(asked.op == "gotoPayTips" ? "gold store" : asked.op + ": " + asked.message);
        outcome.posted = posts.names;
        outcome.gold = data()->playerInfo.gold;
        outcome.goldPosts = goldPosts.count();
        const HVRFunBuildInfo& upgraded = data()->buildings.at(403000001);
        outcome.state = upgraded.state;
        outcome.instantPending = upgraded.instantPending;
        outcome.rentedKey = data()->queues.at(1103).key;
        outcome.rentedEnd = data()->queues.at(1103).endTime;
        outcome.rentReady = queues()->isRentReady();
        outcome.bagCount = HVRToolController::getInstance()->getToolInfoById(200001)->getCNT();
        return outcome;
    }

    // This member hides the notices() that the other city tests call; within this fixture the name
    // means the recorder.
    RecordingNotices notices;
    PostLog goldPosts;

private:
    HVRNotices* m_previous = nullptr;
};

TEST_P(HeadlessCityTest, TheGoldRoadsLeaveTheSameRecordsAndCommandsWithOrWithoutTheMainScreen) {
    // Checks the stage before anything runs: no city scene in either run, and a main screen just
    // in the run that asked for it. Otherwise both runs could be equal for the wrong reason.
    ASSERT_EQ(HVRCitySeam::current(), nullptr);
    ASSERT_EQ(HVRMainScreenSeam::current() != nullptr, withScreen());
    Outcome expected;
    // Each refused attempt adds no command: five calls on the controllers lead to three commands
    // and two store notices.
    expected.sent = {"build.upgrade", "queue.rent", "build.collect"};
    expected.asked = {"gold store", "gold store"};
    // The order counts too: the vectors are compared element by element.
    expected.posted = {notice::kQueueAdd,      notice::kQueueRemove, notice::kQueueOpen,
                       notice::kFunBuildOpen, notice::kPersonTalk,  notice::kCityResourcesUpdate};
    expected.gold = 0;
    expected.goldPosts = 2;  // 100 to 50 by the upgrade, 50 to 0 by the rent
    expected.state = FUN_BUILD_UPGRADE_DONE;
    expected.rentedEnd = kNow + 4500;
    expected.rentReady = true;
    expected.bagCount = 6;
    EXPECT_EQ(runRoads(), expected);

    // Only the main screen shows anything, and nothing made one.
    if (withScreen()) {
        HVRGameUI* gui = HVRGameUI::getInstance();
        EXPECT_EQ(gui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(0));
        EXPECT_EQ(gui->resBarShows(), 2);  // made, and the main building's new level
        EXPECT_GE(gui->buildStateRefreshes(), 1);
    } else {
        // Asks for an existing instance without making one; getInstance() would create the screen
        // whose absence is checked.
        EXPECT_EQ(HVRSingleton<HVRGameUI>::existing(), nullptr);
    }
    bool rewardFlying = false;
    // The flying reward is found by its type among the children of the layer, since nothing else
    // gives access to it here.
    for (Node* child : levelLayer(4)->getChildren()) rewardFlying = rewardFlying || dynamic_cast<FlyReward*>(child);
    EXPECT_EQ(rewardFlying, withScreen());
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

// Bool() runs the test with false and true. The name function replaces the plain index in the test
// names by absent and shown, and must give a different name for each value.
INSTANTIATE_TEST_SUITE_P(MainScreen, HeadlessCityTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("shown") : std::string("absent");
                         });

// The controllers and pushes open their dialogs by the registry row, made as before.
class CityDialogsTest : public CityTest {};

TEST_F(CityDialogsTest, TheUnlockTipTheMoveDialogAndTheRatingOpenByTheirRows) {
    putBuilding(400000, 0, 1, "b-main");
    putBuilding(412000, 20, 1, "b-20");
    // The building can't be opened yet, so the call returns false and leaves the tip for the
    // wanted type 424000 as the current dialog.
    EXPECT_FALSE(city()->startOpenFunBuild(424000, 6, 0, false, false));
    auto* tip = dynamic_cast<HVRUnlockBuildingTipDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getBuildingType(), 424000);
    dialogs()->removeAllDialog();
    step();

    city()->OpenMoveBuild();
    // The first position is just noted; the move dialog needs two and opens with the second pick.
    city()->SetMoveBuildPos(20);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    city()->SetMoveBuildPos(25);
    EXPECT_NE(dynamic_cast<HVRMoveBuildingDlg*>(dialogs()->getCurrentDialog()), nullptr);

    // The rating push waits behind the open dialog, then opens on its own.
    data()->initFinished = true;
    // A quest of type 2 is in place before the push arrives, as the rating dialog is about a
    // quest.
    fillQuests({cityDict({{"id", "2900101"}, {"type", "2"}})});
    PushBase::handleResponse(cityDict({{"cmd", "push.popup.5star"}, {"params", json::object()}}));
    // The move dialog is still open, so the push is counted as waiting.
    EXPECT_EQ(dialogs()->getPushDlgCount(), 1);
    dialogs()->removeAllDialog();
    step();
    // Sent again after the dialogs were removed and one step has passed: with nothing open the
    // dialog appears directly.
    PushBase::handleResponse(cityDict({{"cmd", "push.popup.5star"}, {"params", json::object()}}));
    EXPECT_NE(dynamic_cast<HVRFiveStarTaskDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

}  // namespace
