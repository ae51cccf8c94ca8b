// The main screen's alliance join guide and support warning through the real Java client, loopback
// TCP and the development server, and the Java host's support kit.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HelpshiftTarvel.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRChatGreeting.h"
#include "model/HVRMailInfo.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/SentChats.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// One "key=text" pair a line. The tests compare shown hints with the texts of E100070 and 101202
// word for word, so a change here has to be made there too.
const char* const kTexts =
    "E100070=The invitation is no longer valid\n"
    "E100099=The alliance is full\n"
    "101202=Our support team answered you\n"
    "77000053=Hello, alliance!\n"
    "77000054=Glad to be here!\n"
    "77000055=Ready to fight together!\n";

// Runs the real main screen against the server. The guide's stage lives twice, in
// gui->joinGuideStage and in UserDefault, and the tests check both: 1 with an invitation shown, 2
// once accepted, 3 after the greeting, -1 when finished.
class JoinGuideRoadTest : public CityRoadFixture {
protected:
    JoinGuideRoadTest() : CityRoadFixture(kTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The uid is the prefix of the key storedStage() reads. The uid, the empty alliance id and
        // the two switches are all set before addGUI brings up the screen, so it starts as that of
        // a player without an alliance.
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.setAllianceId("");
        HVRGameUI::_enableSanBuQu = true;
        ChatServiceTarvel::enableNativeChat = true;
        HVRSceneController::getInstance()->addGUI();
        step();
        gui = HVRGameUI::getInstance();
    }
    void TearDown() override {
        // A static switch outlives the screen, so it is put back here to keep the guide out of
        // later tests.
        HVRGameUI::_enableSanBuQu = false;
        data()->mails.clear();
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }

    // One invitation mail in the mail table, its card on the screen as the one-second pass leaves it.
    void showInvitation(const std::string& mailId) {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = mailId;
        mail->type = 17;
        mail->alliance = "Northern Watch";
        data()->mails[mailId] = mail;
        gui->updateAllianceInvites(nullptr);
        ASSERT_EQ(gui->joinGuideStage, 1);
        ASSERT_EQ(gui->joinGuideInviteIndex, 1);
        gui->allianceIcon(gui->m_moveNode.get(), 1);
        // The update has moved the index on to 1. It goes back to 0, so a click on the join button
        // starts from there with one mail in the table.
        gui->joinGuideInviteIndex = 0;
    }
    // 0 means no stage was ever stored, which keeps it apart from -1, the finished guide.
    static int storedStage() { return UserDefault::getInstance()->getIntegerForKey("u77alliance_sanbuqu", 0); }
    static bool spinnerShown() { return HVRGameController::getInstance()->getWaitView() != nullptr; }
    // Adds a line to the Java host's settings and makes the host read them again.
    static void hostSetting(const std::string& line) {
        // The stream is a temporary: it closes at the end of this statement, so the line is in the
        // file before the host reads it again. Lines are appended, and a test that sets the same
        // key twice relies on the last one counting.
        std::ofstream(jvmtest::settingsPath(), std::ios::app) << line << "\n";
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }

    // Not owned: the screen belongs to the scene, and SetUp fetches this pointer anew for each
    // test.
    HVRGameUI* gui = nullptr;
};

TEST_F(JoinGuideRoadTest, TheThreeStagesAcceptGreetAndLeadToTheLeader) {
    showInvitation("m-inv");
    gui->onJoinAllianceBtnClick();
    EXPECT_TRUE(spinnerShown());
    // No reply is scripted in this test, so alliance "al-7" with the short name "NRW" comes from
    // the development server's own answer. The stage moves only once that answer is in, and the
    // spinner covers the wait.
    ASSERT_TRUE(pumpUntil([&] { return gui->joinGuideStage == 2; }));
    const std::vector<json> frames = framesOf("al.acceptinvite");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"]["mailId"], "m-inv");
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-7");
    EXPECT_EQ(data()->playerInfo.allianceInfo.abbr, "NRW");
    const std::vector<std::string> told = callsOf(takeHostCalls(), "setPlayerAllianceInfo");
    ASSERT_FALSE(told.empty());
    // rfind with position 0 matches only at the start, so this is a prefix check; the fields after
    // the alliance id are left open.
    EXPECT_EQ(told.back().rfind("setPlayerAllianceInfo|NRW|al-7|", 0), 0u) << told.back();
    EXPECT_NE(dynamic_cast<HVRAllianceInfoDlg*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
    EXPECT_EQ(storedStage(), 2);

    // Stage 2: a greeting to the alliance chat, then the chat opens on the alliance channel.
    HVRDialogController::getInstance()->removeAllDialog();
    gui->onJoinAllianceBtnClick();
    const std::vector<SentChat> sent = serverChats(server);
    ASSERT_EQ(sent.size(), 1u);
    // The test does not fix which greeting is sent. It only asks that the text leads back to a
    // known greeting key.
    EXPECT_FALSE(HVRChatGreeting::keyOf(sent[0].first).empty()) << sent[0].first;
    EXPECT_EQ(sent[0].second, 2);
    EXPECT_EQ(gui->joinGuideStage, 3);
    EXPECT_EQ(storedStage(), 3);

    // Stage 3 waits for the leader's tile, then leads there and ends the guide.
    data()->playerInfo.allianceInfo.leaderPointId = -1;
    HVRDialogController::getInstance()->removeAllDialog();
    // With the leader's tile at -1 the click must leave the stage at 3, so the player can press
    // again once the tile is known.
    gui->onJoinAllianceBtnClick();
    EXPECT_EQ(gui->joinGuideStage, 3);
    data()->playerInfo.allianceInfo.leaderPointId = 240601;
    gui->onJoinAllianceBtnClick();
    EXPECT_EQ(HVRWorldController::getInstance()->openTileOnEnter, 240601);
    EXPECT_EQ(gui->joinGuideStage, -1);
    EXPECT_EQ(storedStage(), -1);
    // Three more clicks have followed the accept, and none of them may have sent the invitation
    // again.
    EXPECT_EQ(framesOf("al.acceptinvite").size(), 1u);
}

// Each kind of failure must leave the player where they were: no spinner, stage 1 in memory and in
// the store, and no alliance, so the invitation can be tried again. The cases differ only in what
// is shown: a notice, a hint or neither.
TEST_F(JoinGuideRoadTest, AFailedAcceptClosesTheSpinnerAndSaysWhy) {
    struct Case {
        const char* what;
        json reply;
        bool notice;  // the error's one-button notice
        const char* hint;
    } cases[] = {
        {"server error", {{"errorCode", "E100099"}}, true, ""},
        {"refused", {{"resultCode", "1"}}, false, "The invitation is no longer valid"},
        {"no alliance in the reply", {{"allianceInfo", json::object()}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply("al.acceptinvite", c.reply);
        // Frames add up over the cases, so the wait needs a count above the earlier one. In the
        // second case before is 1, and waiting for a non-empty list would end at once on the first
        // case's frame.
        const size_t before = framesOf("al.acceptinvite").size();
        showInvitation("m-inv");
        gui->onJoinAllianceBtnClick();
        ASSERT_TRUE(spinnerShown());
        ASSERT_TRUE(pumpUntil([&] { return framesOf("al.acceptinvite").size() > before && idle(); }));
        // A few frames more, so that a late notice or hint is on screen before the checks that
        // expect none.
        pumpFrames(5);
        EXPECT_FALSE(spinnerShown());
        EXPECT_EQ(gui->joinGuideStage, 1);
        EXPECT_EQ(storedStage(), 1);
        EXPECT_FALSE(data()->playerInfo.isInAlliance());
        EXPECT_EQ(dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog()) != nullptr,
                  c.notice);
        EXPECT_EQ(shownHintText(), c.hint);
        // A card or notice left over would be taken for the next case's own, such as the "refused"
        // hint in the last case, which expects an empty text.
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

TEST_F(JoinGuideRoadTest, TheSupportWarningShowsTheHostsUnreadCount) {
    HVRSceneController::getInstance()->gotoLoading(false);
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    step();
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("SWITCH_KEFU_SHOW", 1);
    store->setIntegerForKey("SWITCH_KEFU_SHOW_INFO", 0);

    // The scene change finishes over several frames, and the warning is tried only once the city
    // is the current scene.
    ASSERT_TRUE(pumpUntil([] { return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kCitySceneId; }))
        << HVRSceneController::getInstance()->getCurrentSceneId();
    HVRDialogController::getInstance()->removeAllDialog();  // a notice left by entering the city
    ASSERT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    hostSetting("supportUnread=3");
    EXPECT_EQ(HelpshiftTarvel::getNotificationCount(false), 3);
    gui->showKefuWarn(Integer::create(0));
    EXPECT_TRUE(gui->m_kefuHelpWarn->isVisible());
    // The default is 1, so a missing key fails here; only a stored 0 passes.
    EXPECT_EQ(store->getIntegerForKey("SWITCH_KEFU_SHOW", 1), 0);
    // An Integer other than 0 and -1 changes nothing.
    hostSetting("supportUnread=0");
    // The host's count is already 0 at this point, so a refresh would hide the warning. That it
    // stays visible shows that 5 is ignored, and the following call with 0 then hides it.
    gui->showKefuWarn(Integer::create(5));
    EXPECT_TRUE(gui->m_kefuHelpWarn->isVisible());
    gui->showKefuWarn(Integer::create(0));
    EXPECT_FALSE(gui->m_kefuHelpWarn->isVisible());

    // Back from the support screen: the hint once per device.
    for (int round = 0; round < 2; ++round) {
        // Set by hand in both rounds as if the support screen had been opened. The call with -1
        // clears it each time, but the hint appears only in round 0, after which
        // SWITCH_KEFU_SHOW_INFO is 1.
        gui->supportOpened = true;
        gui->showKefuWarn(Integer::create(-1));
        EXPECT_FALSE(gui->supportOpened);
        EXPECT_EQ(shownHintText(), round == 0 ? "Our support team answered you" : "") << round;
        // Without this, round 1 would find the card of round 0 and not the empty text it expects.
        removeHintCards();
    }
    EXPECT_EQ(store->getIntegerForKey("SWITCH_KEFU_SHOW_INFO", 0), 1);

    // A host answer that is no number, or below 0, counts as none.
    for (const char* bad : {"supportUnread=many", "supportUnread=-4"}) {
        hostSetting(bad);
        EXPECT_EQ(HelpshiftTarvel::getNotificationCount(false), 0) << bad;
    }
}

}  // namespace
