#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatFixture.h"
#include "chat/GameHostCalls.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "scene/world/HVRWorldController.h"
#include "Ext/ChatService/ChatServiceSnapshot.h"

using namespace engine;

namespace {

// What the Java chat leaves for the game when it closes: the natives record it from the Java
// side's thread and the main thread runs it on its timers.
class ChatResumeActionsTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // The snapshot outlives the controllers of earlier tests.
        for (auto store : {ChatServiceSnapshot::Store::kChat, ChatServiceSnapshot::Store::kConversation,
                           ChatServiceSnapshot::Store::kUsers, ChatServiceSnapshot::Store::kMails})
            ChatServiceSnapshot::shared().clear(store);
    }
    static void javaCall(const std::string& name, const std::vector<std::string>& args) {
        EXPECT_NE(gameHostCall(name, args), "(exception)") << name;
    }
    // Records the action as the Java chat does before it closes, then resumes on the channel.
    static void recordAndResume(const std::string& action, const std::string& p1, const std::string& p2,
                                bool back, int channel) {
        javaCall("setActionAfterResume", {action, p1, p2, "", "", back ? "true" : "false"});
        javaCall("onResume", {std::to_string(channel)});
    }
    static JNIScheduleObject* schedule() { return JNIScheduleObject::getInstance(); }
    static int sceneId() { return HVRSceneController::getInstance()->getCurrentSceneId(); }
};

TEST_F(ChatResumeActionsTest, TheMailListsResumeEmptiesTheConversationHandOver) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        mails()->notifyMailMsgToAndroid(Array::create(), "u9", "");
        ASSERT_GT(ChatServiceTarvel::m_curSendMailIndex, 0);
        takeHostCalls();
        javaCall("onResume", {"3"});
        pumpFrames(1);
        EXPECT_EQ(callsOf(takeHostCalls(), "onReturnTarvelGame").size(), 1u);
        EXPECT_FALSE(ChatServiceTarvel::isChatShowing);
        EXPECT_EQ(ChatServiceTarvel::m_channelType, 3);
        ChatServiceTarvel::isChatDialogNeedBack = armed;
        step(0.5f);
        EXPECT_FALSE(mails()->chatMailArrays.empty()) << "not before a second";
        step(0.6f);
        EXPECT_TRUE(mails()->chatMailArrays.empty());
        EXPECT_EQ(ChatServiceTarvel::m_curSendMailIndex, 0);
        EXPECT_EQ(ChatServiceTarvel::m_channelType, armed ? 3 : -1);
        ChatServiceTarvel::isChatDialogNeedBack = false;
    }
}

TEST_F(ChatResumeActionsTest, BanPlayerBlocksAndInvitesNobody) {
    recordAndResume("banPlayer", "u-spam", "Spammer", false, -1);
    ASSERT_TRUE(waitFor("chat.lock", 1));
    EXPECT_EQ(lastSent("chat.lock").value("uid", ""), "u-spam");
    settleReplies();
    EXPECT_TRUE(framesOf("al.invite").empty());
    EXPECT_TRUE(schedule()->actionAfterResume.empty());
    EXPECT_TRUE(schedule()->actionParam1.empty());
}

TEST_F(ChatResumeActionsTest, AnUnknownActionWaitsForTheNextResume) {
    recordAndResume("danceParty", "a", "b", true, -1);
    step(0.05f, 2);
    EXPECT_EQ(schedule()->actionAfterResume, "danceParty");
    EXPECT_EQ(schedule()->actionParam1, "a");
    EXPECT_TRUE(schedule()->returnToChat);
    EXPECT_FALSE(schedule()->waitingForPopupClose);
    javaCall("onResume", {"-1"});
    pumpFrames(1);
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("handleResume", schedule()));
}

TEST_F(ChatResumeActionsTest, GotoCoordinateTakesOnlyTilesOfTheMap) {
    ASSERT_NE(sceneId(), HVRSceneController::kWorldSceneId);
    // Texts that are no map coordinates do nothing but end the action.
    for (const auto& [x, y] : std::vector<std::pair<std::string, std::string>>{
             {"abc", "340"}, {"120", "1201"}, {"-5", "3"}, {"", "3"}, {"99999999999", "1"}, {"12.5", "3"}}) {
        SCOPED_TRACE(x + "," + y);
        recordAndResume("gotoCoordinate", x, y, false, -1);
        step(0.05f, 2);
        EXPECT_EQ(HVRSceneController::getInstance()->pendingSwitchCount(), 0u);
        pumpFrames(3);
        EXPECT_NE(sceneId(), HVRSceneController::kWorldSceneId);
        EXPECT_TRUE(schedule()->actionAfterResume.empty());
    }
    // From the city the world opens on the tile (120 + 340 x 1201 + 1).
    recordAndResume("gotoCoordinate", "120", "340", false, -1);
    ASSERT_TRUE(pumpUntil([] { return sceneId() == HVRSceneController::kWorldSceneId; }));
    HVRWorldSeam* world = HVRWorldSeam::current();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(HVRWorldController::getIndexByPoint(world->getMapCentreTile()), 408461u);
}

}  // namespace
