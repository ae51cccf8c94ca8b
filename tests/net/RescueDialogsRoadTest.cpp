#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command/BuildingCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSceneController.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/building/HVRRescueHelicopter.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "view/dialog/rescue/ExploreCell.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescueDlg.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;
using nlohmann::json;

namespace {

// The helicopter's explore and rescue dialogs through the real Java client, TCP and the
// development server's scripted "get.airplaneSearch" and "get.airplane" replies; the device
// notices as the Java host records them.
class RescueDialogsRoadTest : public CityRoadFixture {
protected:
    RescueDialogsRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        server.setReply("get.airplaneSearch", kTaskList);
        takeCalls();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        takeCalls();
        CityRoadFixture::TearDown();
    }

    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
    // The host's calls about the helicopter's return notice since the last look, one a line.
    static std::string takeNoticeCalls() {
        std::istringstream calls(takeCalls());
        std::string line, notices;
        while (std::getline(calls, line)) {
            if (line.rfind("pushNotification|20151110|", 0) != 0 && line != "cancelNotification|20151110") continue;
            notices += (notices.empty() ? "" : "\n") + line;
        }
        return notices;
    }
    static HVRBaseDialog* currentDialog() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    static HVRExploreTaskController* tasks() { return HVRExploreTaskController::getInstance(); }
    // The parameters of the frames of a command, without "cmdBaseTime", oldest first.
    std::vector<json> paramsOf(const std::string& cmd) const {
        std::vector<json> params;
        for (json frame : framesOf(cmd)) {
            frame["params"].erase("cmdBaseTime");
            params.push_back(frame["params"]);
        }
        return params;
    }
    // The explore list as the helicopter opens it: the plain request, then the dialog.
    HVRExploreQuestDlg* openExploreList() {
        auto* list = new ExploreQuestCommand("", 0, 0);
        list->sendAndRelease();
        if (!pumpUntil([this] { return !framesOf("get.airplaneSearch").empty() && idle(); })) return nullptr;
        HVRExploreQuestDlg* dialog = HVRExploreQuestDlg::create();
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
        return dialog;
    }
    ExploreCell* row(HVRExploreQuestDlg* dialog, ssize_t index) {
        return dynamic_cast<ExploreCell*>(dialog->getTable()->cellAtIndex(index));
    }

    static inline const json kTaskList = {
        {"refreshTimeRemained", "600"}, {"refresh_interval", "3600"}, {"refreshPrice", "20"}, {"heroHaved", "3,7"},
        {"task", {{"taskArray", {{{"taskId", "m-crew"}, {"state", "0"}}, {{"taskId", "m-solo"}, {"state", "1"}}}}}}};
    static constexpr const char* kTexture = "Imperial/rescue-dialogs-road.png";
    static constexpr const char* kTexts = "77004099=The helicopter is back\n77004031=Your crew is not ready\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"rescue_mission\">\n"
        "    <ItemSpec id=\"m-crew\" quality=\"3\" member=\"3;7\" des=\"d\" time=\"3600\"/>\n"
        "    <ItemSpec id=\"m-solo\" quality=\"1\" member=\"9\" des=\"d\" time=\"900\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(RescueDialogsRoadTest, TheListRenewsItselfWhenItsCountdownEnds) {
    json list = kTaskList;
    list["refreshTimeRemained"] = "3";
    server.setReply("get.airplaneSearch", list);
    HVRExploreQuestDlg* dialog = openExploreList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCountDown(), 3);
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 2);
    // The renewed list: one task.
    server.setReply("get.airplaneSearch", {{"task", {{"taskArray", {{{"taskId", "m-solo"}, {"state", "0"}}}}}}});
    ASSERT_TRUE(pumpUntil([this] { return framesOf("get.airplaneSearch").size() == 2 && idle(); }, 400));
    EXPECT_EQ(paramsOf("get.airplaneSearch").back(), (json{{"refresh_now", 1}}));
    EXPECT_GE(dialog->getCountDown(), 3598) << "restarted from the interval";
    EXPECT_EQ(dialog->getTable()->getCellCount(), 1) << "reloaded on the reply";
}

TEST_F(RescueDialogsRoadTest, StartingAndClaimingMissions) {
    HVRSafeObject<HVRExploreQuestDlg> dialog(openExploreList());  // held past the closing
    ASSERT_NE(dialog.get(), nullptr);

    // The claim of the finished mission: its task goes, the reply's reward is granted.
    server.setReply("get.airplaneSearch", {{"task", {{"reward", {{{"type", "5"}, {"value", "20"}, {"total", "1020"}}}}}}});
    HVRGlobalData::shared()->playerInfo.gold = 1000;
    ASSERT_NE(row(dialog.get(), 1), nullptr);
    row(dialog.get(), 1)->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([this] { return framesOf("get.airplaneSearch").size() == 2 && idle(); }));
    EXPECT_EQ(paramsOf("get.airplaneSearch").back(), (json{{"taskId", "m-solo"}, {"reward", 1}}));
    ASSERT_EQ(tasks()->getTaskItems()->count(), 1u);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 1020) << "the reward's gold";
    EXPECT_EQ(dialog->getTable()->getCellCount(), 1);

    // A crew not rescued yet: the hint, nothing sent.
    tasks()->setSavedHeros("3");
    ExploreCell* crew = ExploreCell::create(static_cast<Dictionary*>(tasks()->getTaskItems()->objectAtIndex(0)),
                                            HVRRescuePictures::group("rescue_mission"), 0);
    ASSERT_FALSE(crew->canStart());
    crew->onQuestBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(20);
    EXPECT_EQ(framesOf("get.airplaneSearch").size(), 2u);

    // With the crew: the start is sent and every dialog closes on its reply.
    tasks()->setSavedHeros("7,3");
    dialog->onRefresh();
    ASSERT_NE(row(dialog.get(), 0), nullptr);
    EXPECT_TRUE(row(dialog.get(), 0)->canStart());
    row(dialog.get(), 0)->onQuestBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([this] { return framesOf("get.airplaneSearch").size() == 3 && idle(); }));
    EXPECT_EQ(paramsOf("get.airplaneSearch").back(), (json{{"taskId", "m-crew"}}));
    pumpFrames(30);
    EXPECT_EQ(currentDialog(), nullptr);
}

TEST_F(RescueDialogsRoadTest, RescueAndExploreSwitchIntoEachOther) {
    HVRExploreQuestDlg* explore = openExploreList();
    ASSERT_NE(explore, nullptr);
    // A refused rescue request changes nothing.
    server.setReply("get.airplane", {{"errorCode", "E100001"}});
    explore->onRescueBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([this] { return framesOf("get.airplane").size() == 1 && idle(); }));
    pumpFrames(10);
    EXPECT_EQ(currentDialog(), explore);
    EXPECT_EQ(takeNoticeCalls(), "");

    // The rescue page's data: the helicopter's return notice is set again, the rescue dialog
    // replaces the list.
    server.setReply("get.airplane", {{"startTime", "1700000000000"}, {"time", "1800"}, {"heroToSave", "9"},
                                     {"heroHaved", "3,7"}});
    explore->onRescueBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<HVRRescueDlg*>(currentDialog()) != nullptr; }));
    EXPECT_EQ(paramsOf("get.airplane").back(), (json{{"type", 1}}));
    EXPECT_EQ(takeNoticeCalls(), "cancelNotification|20151110\npushNotification|20151110|1800|The helicopter is back|0|27");
    EXPECT_EQ(tasks()->getHeroToSave(), 9);

    // And back: the rescue dialog asks for the list and gives way to it.
    auto* rescue = static_cast<HVRRescueDlg*>(currentDialog());
    rescue->onExploreBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<HVRExploreQuestDlg*>(currentDialog()) != nullptr; }));
    EXPECT_EQ(paramsOf("get.airplaneSearch").back(), json::object());
}

// The dialogs reach the city's helicopter through the city seam: the rescue button prepares the
// rescue flight ("get.airplane" type 2) and the helicopter takes off on the reply.
TEST_F(RescueDialogsRoadTest, TheDialogsSendTheCitysHelicopterOff) {
    const int key = HVRBuildingController::getBuildKey(400000, 0);
    HVRFunBuildInfo& main = data()->buildings[key];
    main.key = key;
    main.type = 400000;
    main.level = 12;
    main.state = FUN_BUILD_IDLE;
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 200, 120)),
                                                    HVRRescueHelicopter::kStandFrame);
    TextureCache::getInstance()->addImage(kTexture, Size(512, 512));
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    HVRSceneController::getInstance()->getLevelNode(0)->addChild(city);
    ASSERT_TRUE(pumpUntil([city] { return city->isBuildingsReady(); }, 60));
    HVRRescueHelicopter* helicopter = city->showRescueHelicopter();
    ASSERT_NE(helicopter, nullptr);

    server.setReply("get.airplane", {{"startTime", "1700000000000"}, {"time", "1800"}});
    HVRRescueDlg* rescue = HVRRescueDlg::create();
    HVRDialogController::getInstance()->addDialogInView(rescue, true, false, false);
    rescue->onRescueBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([this] { return !framesOf("get.airplane").empty() && idle(); }));
    EXPECT_EQ(paramsOf("get.airplane").back(), (json{{"type", 2}}));
    EXPECT_TRUE(pumpUntil([helicopter] { return helicopter->isHelicopterAway(); }));
    city->removeFromParent();
}

}  // namespace
