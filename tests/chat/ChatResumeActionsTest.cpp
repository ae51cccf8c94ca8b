/*
 * Plays the Java side by calling the natives by name through the fixture, then moves time forward
 * and looks at what the main thread did with them. Where a test needs an action, recordAndResume
 * stores it first and then resumes, since the resume is what starts its handling on a timer.
 * Results are read from the schedule object, the ChatServiceTarvel statics, the scene, the frames
 * sent to the server and the calls made back to the host. Checks must wait for steps or frames, as
 * the natives themselves only leave the work behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "chat/ChatFixture.h"
#include "chat/GameHostCalls.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "scene/world/HVRWorldController.h"
#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

// What the Java chat leaves for the game when it closes: the natives record it from the Java
// side's thread and the main thread runs it on its timers.
class ChatResumeActionsTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // The ChatServiceTarvel fields used below are static, so a value set by one test lasts
        // into the next unless it is reset.
        clearSnapshot();
    }
    // Fails the test without ending it when the native throws, and names the native; any other
    // answer, even an empty one, passes unseen.
    static void javaCall(const std::string& name, const std::vector<std::string>& args) {
        EXPECT_NE(gameHostCall(name, args), "(exception)") << name;
    }
    // Records the action as the Java chat does before it closes, then resumes on the channel.
    static void recordAndResume(const std::string& action, const std::string& p1, const std::string& p2,
                                bool back, int channel) {
        // The native takes six texts: the action, two parameters, two left empty here, and the
        // return flag spelled out as "true" or "false".
        javaCall("setActionAfterResume", {action, p1, p2, "", "", back ? "true" : "false"});
        javaCall("onResume", {std::to_string(channel)});
    }
    static JNIScheduleObject* schedule() { return JNIScheduleObject::getInstance(); }
    // Empty parts are kept so that positions stay fixed: "a||b" gives "a", "" and "b", and an
    // empty text gives one empty part.
    static std::vector<std::string> split(const std::string& text, char separator) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
            parts.push_back(text.substr(start, end - start));
        // The rest after the last separator counts as a part even when it is empty, so "a|" gives
        // two parts.
        parts.push_back(text.substr(start));
        return parts;
    }
    static int sceneId() { return HVRSceneController::getInstance()->getCurrentSceneId(); }
};

// Runs the same resume with isChatDialogNeedBack clear and set. The pending mails are emptied both
// times, but the channel type falls back to -1 only when the flag is clear.
TEST_F(ChatResumeActionsTest, TheMailListsResumeEmptiesTheConversationHandOver) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        mails()->notifyMailMsgToAndroid(Array::create(), "u9", "");
        // Without a hand-over to begin with, the checks for an empty list and an index of 0 would
        // prove nothing.
        ASSERT_GT(ChatServiceTarvel::m_curSendMailIndex, 0);
        // Discards the host calls made so far, so that the count below covers the resume alone.
        takeHostCalls();
        javaCall("onResume", {"3"});
        pumpFrames(1);
        EXPECT_EQ(callsOf(takeHostCalls(), "onReturnTarvelGame").size(), 1u);
        EXPECT_FALSE(ChatServiceTarvel::isChatShowing);
        EXPECT_EQ(ChatServiceTarvel::m_channelType, 3);
        // Set after the resume and its first frame, so it is the delayed clearing that meets the
        // flag.
        ChatServiceTarvel::isChatDialogNeedBack = armed;
        // The steps of 0.5 and 0.6 lie on either side of the one second: at 0.5 the mails are
        // still there, at 1.1 they are gone.
        step(0.5f);
        EXPECT_FALSE(mails()->pendingMailMsgs.empty()) << "not before a second";
        step(0.6f);
        EXPECT_TRUE(mails()->pendingMailMsgs.empty());
        EXPECT_EQ(ChatServiceTarvel::m_curSendMailIndex, 0);
        EXPECT_EQ(ChatServiceTarvel::m_channelType, armed ? 3 : -1);
        // The flag is static and the last pass leaves it set, so it is put back here.
        ChatServiceTarvel::isChatDialogNeedBack = false;
    }
}

TEST_F(ChatResumeActionsTest, BanPlayerBlocksAndInvitesNobody) {
    recordAndResume("banPlayer", "u-spam", "Spammer", false, -1);
    ASSERT_TRUE(waitFor("chat.lock", 1));
    EXPECT_EQ(lastSent("chat.lock").value("uid", ""), "u-spam");
    // Gives a follow-up request the time to go out; checked at once, the absence of an invitation
    // would mean little.
    settleReplies();
    EXPECT_TRUE(framesOf("al.invite").empty());
    EXPECT_TRUE(schedule()->actionAfterResume.empty());
    EXPECT_TRUE(schedule()->actionParam1.empty());
}

// An action the resume does not know is neither run nor dropped: its name, parameter and return
// flag stay, and another resume schedules the handling again.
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
    // A change to the world scene is the sign that the action ran, so the test has to start
    // outside it.
    ASSERT_NE(sceneId(), HVRSceneController::kWorldSceneId);
    // Texts that are no map coordinates do nothing but end the action.
    for (const auto& [x, y] : std::vector<std::pair<std::string, std::string>>{
             {"abc", "340"}, {"120", "1201"}, {"-5", "3"}, {"", "3"}, {"99999999999", "1"}, {"12.5", "3"}}) {
        // The pairs try a word, a y equal to the 1201 tiles of a row, a negative number, an empty
        // text, a number too large for 32 bits and a fraction.
        SCOPED_TRACE(x + "," + y);
        recordAndResume("gotoCoordinate", x, y, false, -1);
        step(0.05f, 2);
        // No switch may even be waiting; the three frames after this show that none comes late.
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
    // Multiplied out, 340 x 1201 is 408340, and 120 and 1 more make 408461; the added 1 gives tile
    // (0, 0) the index 1.
    EXPECT_EQ(HVRWorldController::getIndexByPoint(world->getMapCentreTile()), 408461u);
}

TEST_F(ChatResumeActionsTest, TheLeftWorkRunsOnTheMainThreadAfterItsDelay) {
    struct Case {
        const char* native;
        std::vector<std::string> args;
        const char* notice;
        float delay;
        const char* object;
    };
    const Case cases[] = {
        {"postUnreadMailNum", {"3"}, notice::kMailListChange, 0.1f, ""},
        {"helpshiftSessionEnded2", {}, notice::kShowKefuWarn, 1.0f, "-1"},
        {"selectChatRoomMember", {"", "Ann|Bo", "u1|u2"}, notice::kMailRoomNameRefresh, 1.0f, ""},
    };
    PostLog log({notice::kMailListChange, notice::kShowKefuWarn, notice::kMailRoomNameRefresh});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        javaCall(c.native, c.args);
        // A step of no length lets the recorded call start its timer before the delay is measured.
        step(0);
        // The two steps add up to 1.1 times the delay. For 0.1 s the notice must be missing after
        // 0.08 s and present after 0.11 s.
        step(c.delay * 0.8f);
        EXPECT_EQ(log.count(c.notice), 0);
        step(c.delay * 0.3f);
        EXPECT_EQ(log.objectsOf(c.notice), std::vector<std::string>{c.object});
        // The log listens to all three notices, so a single entry also shows that neither of the
        // other two was posted.
        ASSERT_EQ(log.threads.size(), 1u);
        EXPECT_EQ(log.threads.back(), std::this_thread::get_id());
        // Emptied by hand because one log serves all the cases and each counts from zero.
        log.names.clear();
        log.threads.clear();
        log.objects.clear();
    }
    EXPECT_EQ(mails()->getNewMailUnreadNum(), 3);
    EXPECT_EQ(mails()->newRoomName, "Ann|Bo") << "the members name a room without a name";
}

// While the profile is open the action is kept and the schedule waits; closing the last dialog
// makes one call to reopen the chat and clears both.
TEST_F(ChatResumeActionsTest, AProfileWithAReturnBringsTheJavaChatBackWhenItCloses) {
    // The window count is static and may carry a value from earlier, so it starts from zero here.
    ChatServiceTarvel::m_curPopupWindowNum = 0;
    recordAndResume("showPlayerInfo", "u9", "", true, 0);
    step(0);
    step(0.02f);
    EXPECT_TRUE(schedule()->waitingForPopupClose);
    EXPECT_TRUE(ChatServiceTarvel::isChatDialogNeedBack);
    EXPECT_EQ(schedule()->actionAfterResume, "showPlayerInfo") << "kept for the return";
    ASSERT_TRUE(pumpUntil([] { return HVRDialogController::getInstance()->getCurrDlgCount() > 0; }));
    takeHostCalls();
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(1);
    const std::vector<std::string> opened = callsOf(takeHostCalls(), "showChatActivityFromTarvel");
    ASSERT_EQ(opened.size(), 1u);
    // The fifth part is the one compared. Because split keeps empty parts, index 4 is the same
    // field even when an earlier one is empty.
    EXPECT_EQ(split(opened[0], '|')[4], "true") << "the chat keeps its position";
    EXPECT_FALSE(schedule()->waitingForPopupClose);
    EXPECT_TRUE(schedule()->actionAfterResume.empty());
}

}  // namespace
