/*
 * Follows the player's record from incoming data to the main screen and counts the notifications
 * posted on the way. The first fixture plays the whole login: a data set is read from disk,
 * pushed, applied frame by frame, and the screen made during that process must show its values
 * without change posts. The second starts with the screen in place and the login marked as
 * finished, then sends single changes and pushes. Its cases compare counters before and after each
 * step, since the post log, the redraw counts and the request queue keep growing. Within a table
 * each row starts from what the previous one stored, so the rows can't be reordered freely.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/DataParse.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/CommandBase.h"
#include "command/PushBase.h"
#include "command/PushInit.h"
#include "controller/HVRNetController.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "mainui/MainScreenSupport.h"
#include "support/DialogFixture.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"

using namespace engine;

namespace {

// The login road from the pushed data set to the main screen on stage, counting the player
// record's notifications on the way.
class LoginRoadRecordsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The device time is pinned for the whole case, so nothing in the login depends on the day
        // it runs. TearDown hands the clock back because the setting is global.
        HVRClock::setDeviceTime(1700000000);
        for (const char* name : {notice::kPlayerGoldChange, notice::kPlayerDataChange}) posts.observe(name);
    }
    void TearDown() override {
        // The data set may still be in progress if an assertion ended the case early, so it is
        // cancelled before the dialogs and the fixture it works with are taken down.
        DataParse::cancelRunning();
        dialogs()->removeAllDialog();
        DialogTest::TearDown();
        HVRClock::useSystemClock();
    }
    // Takes the full login record from disk and replaces just the user's gold, so the expected
    // amount is visible in the case while the rest, such as level 12, comes from the file.
    static Dictionary* loginData(const char* gold) {
        std::ifstream in(std::string(HVR_FIXTURES_DIR) + "/login/full.json");
        std::stringstream text;
        text << in.rdbuf();
        auto* data = dynamic_cast<Dictionary*>(jsonToValue(nlohmann::json::parse(text.str())));
        HVRDictReader::getDict(data, "user")->setObject(String::create(gold), "gold");
        return data;
    }
    // The data set pushed after the login, applied a step per frame in the loading scene.
    void pushLoginData(Dictionary* params) {
        Dictionary* message = Dictionary::create();
        message->setObject(params, "params");
        PushInit::handleResponse(message);
        // Stops as soon as the data is applied and gives up after 120 frames. A run that hangs
        // therefore ends here and fails at the check of initFinished instead of blocking.
        for (int frame = 0; frame < 120 && DataParse::getRunning(); ++frame) step();
    }
    PostLog posts;
};

TEST_F(LoginRoadRecordsTest, TheRoadPostsNoPlayerChangeAndTheScreenMadeOnItShowsTheLoginGold) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->gotoLoading(false);
    // existing() looks without creating, where getInstance would make the screen and spoil the
    // check that the login does it.
    ASSERT_EQ(HVRSingleton<HVRGameUI>::existing(), nullptr);
    pushLoginData(loginData("2500"));
    ASSERT_TRUE(HVRGlobalData::shared()->initFinished);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 2500);
    HVRGameUI* gui = HVRSingleton<HVRGameUI>::existing();  // made by the road's step 44
    ASSERT_NE(gui, nullptr);
    // Making the screen and putting it on stage are separate steps; the frame after it lets the
    // entry take effect before the counts are read.
    scenes->addGUI();
    step();
    // The record writes the login's gold and level without a post: the screen reads them once made.
    EXPECT_EQ(posts.count(notice::kPlayerGoldChange), 0);
    EXPECT_EQ(posts.count(notice::kPlayerDataChange), 0);
    // The avatar block is drawn by the screen's making and by the road's "InitFinish", no more.
    EXPECT_EQ(gui->refreshInits(), 1);
    EXPECT_EQ(gui->userDataRefreshes(), 2);
    EXPECT_EQ(gui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(2500));
    // The counter's target is checked besides the label, so a later tick of the counter can't move
    // the text away from 2500.
    EXPECT_EQ(gui->getGoldCounter()->getTargetValue(), 2500);
    EXPECT_EQ(gui->m_level->getString(), "12");
}

// The main screen follows the player record and the controllers' notices, on stage or off it.
class ScreenFollowsRecordsTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        for (const char* name : {notice::kPlayerGoldChange, notice::kPlayerDataChange}) posts.observe(name);
        // Without this flag the pushes of these cases would arrive as if the login were still
        // under way.
        HVRGlobalData::shared()->initFinished = true;  // pushes are handled after the login data
    }
    static HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }
    static Dictionary* dict(const nlohmann::json& value) { return dynamic_cast<Dictionary*>(jsonToValue(value)); }
    static void push(const nlohmann::json& message) { PushBase::handleResponse(dict(message)); }
    // Counts the level requests waiting in the queue; each match adds one. The queue isn't emptied
    // here, so callers compare two readings.
    static int levelUpsAsked() {
        int n = 0;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) n += command->getCommand() == "user.lv";
        return n;
    }
    PostLog posts;
};

// The label follows the gold even without a parent, unlike the bar notifications that need the
// stage. Setting a value that ends up equal to the stored one must neither post nor redraw.
TEST_F(ScreenFollowsRecordsTest, TheGoldShownFollowsEachChangeOfTheStoredGoldOnceOnStageOrOff) {
    struct Case {
        const char* name;
        int64_t value;
        int stored;
        // Whether the stored gold differs after clamping, which isn't the same as whether the
        // value passed in differs from the last one.
        bool changes;
        bool onStage;
    };
    // int64_t{5} makes the product run in 64 bits; five million million would overflow int. That
    // value is stored as INT_MAX, so the six million million after it clamps to the same number
    // and changes nothing. Values below zero leave the gold as it was.
    const Case cases[] = {
        {"a new value", 2500, 2500, true, true},
        {"the same value again", 2500, 2500, false, true},
        {"past the range of int", int64_t{5} * 1000 * 1000 * 1000 * 1000, INT_MAX, true, true},
        {"another value clamped alike", int64_t{6} * 1000 * 1000 * 1000 * 1000, INT_MAX, false, true},
        {"a value below the range keeps the gold", -int64_t{5} * 1000 * 1000 * 1000 * 1000, INT_MAX, false, true},
        {"a negative value keeps the gold", -1, INT_MAX, false, true},
        {"a new value off stage", 70, 70, true, false},
        {"back on stage", 80, 80, true, true},
    };
    HVRGameUI* gui = ui();
    for (const Case& c : cases) {
        // Moves the screen only when the row wants the other side, so consecutive rows on stage
        // don't add it twice.
        if (c.onStage != (gui->getParent() != nullptr)) {
            if (c.onStage) scenes()->addGUI();
            else gui->removeFromParentAndCleanup(false);
        }
        // A placeholder the screen would not write itself, so a redraw with the same amount is
        // noticed too.
        gui->m_labelGold2->setString("unchanged");
        const int before = posts.count(notice::kPlayerGoldChange);
        EXPECT_EQ(player().setGold(c.value), c.changes) << c.name;
        EXPECT_EQ(player().gold, c.stored) << c.name;
        EXPECT_EQ(posts.count(notice::kPlayerGoldChange) - before, c.changes ? 1 : 0) << c.name;
        EXPECT_EQ(gui->m_labelGold2->getString(), c.changes ? HVRCommonUtils::ITOA_K(c.stored) : "unchanged") << c.name;
        if (c.changes) {
            EXPECT_EQ(gui->getShownGold(), c.stored) << c.name;
        }
    }
}

TEST_F(ScreenFollowsRecordsTest, UpdateGoldShowsTheBarAgainWhenTheGoldStays) {
    HVRGameUI* gui = ui();
    player().setGold(300);
    // The wood label can show 4321 only if updateGold draws the whole bar, because nothing
    // announced this write.
    HVRGlobalData::shared()->resources.wood = 4321;  // written without a notice
    gui->updateGold(300);
    // The one post comes from setGold above; updateGold with the same 300 adds none.
    EXPECT_EQ(posts.count(notice::kPlayerGoldChange), 1);
    EXPECT_EQ(gui->m_wood->getString(), HVRCommonUtils::ITOA_K(4321));
    gui->updateGold(int64_t{400});
    EXPECT_EQ(player().gold, 400);
    EXPECT_EQ(posts.count(notice::kPlayerGoldChange), 2);
    EXPECT_EQ(gui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(400));
}

// The second row sends exp 140 alone and is measured against the maxExp of 100 kept from the
// first, so one level request is queued while the level shown stays 7.
TEST_F(ScreenFollowsRecordsTest, EachPlayerPushDrawsTheAvatarOnceAndAnOverflowAsksForTheLevel) {
    struct Case {
        const char* name;
        nlohmann::json message;
        std::string level;
        int asked;
    };
    const Case cases[] = {
        {"experience", {{"cmd", "push.user.update"}, {"params", {{"level", "7"}, {"exp", "40"}, {"maxExp", "100"}}}},
         "7", 0},
        {"an overflow", {{"cmd", "push.user.update"}, {"params", {{"exp", "140"}}}}, "7", 1},
        {"the player's record", {{"cmd", "player.info"}, {"params", {{"level", "8"}, {"exp", "10"}, {"maxExp", "200"}}}},
         "8", 0},
        {"a push without params", {{"cmd", "push.user.update"}}, "8", 0},
    };
    HVRGameUI* gui = ui();
    for (const Case& c : cases) {
        const int refreshes = gui->userDataRefreshes();
        const int posted = posts.count(notice::kPlayerDataChange);
        const int asked = levelUpsAsked();
        push(c.message);
        // A push without params must not post or draw; each of the others does so exactly once.
        const int drawn = c.message.contains("params") ? 1 : 0;
        EXPECT_EQ(posts.count(notice::kPlayerDataChange) - posted, drawn) << c.name;
        EXPECT_EQ(gui->userDataRefreshes() - refreshes, drawn) << c.name;
        EXPECT_EQ(gui->m_level->getString(), c.level) << c.name;
        EXPECT_EQ(levelUpsAsked() - asked, c.asked) << c.name;
    }
}

TEST_F(ScreenFollowsRecordsTest, TheMainBuildingsNewLevelShowsTheBarsAndTheSecondBuildQueue) {
    HVRGameUI* gui = ui();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // The queue record is there from the start, so at level 2 it is the building's level that
    // holds back the second cell.
    HVRGlobalData::shared()->queues[1101] = HVRQueueInfo();
    setMainCityLevel(2);
    gui->updateBuildState(true, 0);
    ASSERT_EQ(gui->getBuildQueueCell2(), nullptr);
    const int bars = gui->resBarShows();
    // Created after the preparation, so its list holds just the posts caused by the new level, in
    // their order.
    PostLog order({notice::kFunBuildOpen, notice::kPersonTalk});
    setMainCityLevel(3);
    city->updateDataAboutBuild(HVRBuildingController::kMainBuildingKey);
    EXPECT_EQ(gui->resBarShows(), bars + 1);
    ASSERT_NE(gui->getBuildQueueCell2(), nullptr);
    EXPECT_FLOAT_EQ(gui->getBuildQueueCell2()->getPositionY(), -190);
    // The city's talk follows the screen's refresh, as it did when the controller called the screen.
    EXPECT_EQ(order.names, (std::vector<std::string>{notice::kFunBuildOpen, notice::kPersonTalk}));
    // Another building's new level leaves the bars alone.
    city->updateDataAboutBuild(403000001);
    EXPECT_EQ(gui->resBarShows(), bars + 1);
}

}  // namespace
