// The member action panel: its buttons by the two ranks, and the rank, kick and leadership
// requests against the development server, whose refusals and time-outs change nothing.

#include <gtest/gtest.h>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "alliancemembers/MembersFixture.h"
#include "controller/HVRChatController.h"
#include "controller/HVRMailController.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "model/HVRClock.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/SentChats.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"
#include "view/dialog/mail/HVRMailViewDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Opens the member action panel on a made-up member, presses its buttons through act or
// onTouchEnded, and checks what reached the server, the member record, the shared player data, the
// posted notices and the chat. A test sets the server's answer with setReply before it acts,
// confirms the question if one comes up, waits for the request by its running count, and settles
// the replies before it looks at results. Most tests run the refused pass before the granted one,
// so a refusal that changed something would show up as a wrong starting value or an extra count.
// The fixture resets the shared data and holds the target record, which the tests read after the
// panel has gone.
constexpr int64_t kPanelNow = 1700000000;
// Stored as allianceCost[5] in SetUp and seen again as the 300 in the take-over's hint "115252 5
// 300" and its question "115254 300".
constexpr int kTakeOverPrice = 300;

// Each text is its own id followed by its placeholders, so an expected string such as "115114 Vic
// 3 2" proves both which text was picked and which values filled it, in order. Ids without an
// entry here, such as 115181 and 77000033, stand as bare numbers in the expected chat lines.
constexpr const char* kPanelTexts =
        "115114=115114 {0} {1} {2}\n115184=115184 {0} {1} {2}\n115185=115185 {0} {1} {2}\n"
        "115187=115187 {0}\n77000042=77000042 {0} {1}\n115041=115041 {0}\n115112=115112 {0}\n115251=115251\n115108=115108\n"
        "110017=110017 {0}\n110018=110018 {0}\n110016=110016\n110117=110117 {0}\n110131=110131\n"
        "115259=115259\n115252=115252 {0} {1}\n115254=115254 {0}\n115255=115255\n32901008=32901008\nconfirm=confirm\n";

// The rank 5 row grants promote, demote and kick.
constexpr const char* kPanelDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"rank\">\n"
        "    <ItemSpec id=\"7105\" rankup=\"1\" rankdown=\"1\" kick=\"1\" transfer=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";

// Adds to the road fixture a known clock, prices and member count, plus one target record that is
// replaced with every openPanel call.
class MemberPanelRoadTest : public MembersRoadTest {
protected:
    void SetUp() override {
        MembersRoadTest::SetUp();
        loadLocalTables(kPanelTexts, kPanelDatabase);
        HVRAllianceManager::purgeData();
        data()->setWorldTime(kPanelNow, 0);
        // Two power steps divide three waits of 3, 5 and 7 days, written in seconds. A leader of
        // power 2000000 lies between the steps and gets the middle wait, 432000 s.
        data()->replaceSteps = {1000000, 5000000};
        data()->replaceTimes = {259200, 432000, 604800};
        data()->allianceCost[5] = kTakeOverPrice;
        // The starting values that later checks count from: a granted take-over leaves 1000 - 300
        // = 700 gold, and a granted kick leaves 10 - 1 = 9 members.
        data()->playerInfo.gold = 1000;
        data()->playerInfo.allianceInfo.curMember = 10;
    }
    void TearDown() override {
        // Drops the record while the base fixture is still up, since the member itself would be
        // destroyed only after the base TearDown has run.
        m_target = nullptr;
        MembersRoadTest::TearDown();
    }
    // Opens the panel on a member of the player's alliance as the player of rank `viewer` and
    // waits for its buttons.
    HVRAllianceManagerFunView* openPanel(int viewer, int target, int64_t power = 100, double daysAway = 0,
                                         int post = 0) {
        // Clears what an earlier pass left open and runs a frame, so that getCurrentDialog and
        // question() speak of the new panel alone.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        // The viewer's rank lives in the shared player data, not in the panel's arguments, so it
        // has to be set before the panel is created.
        data()->playerInfo.allianceInfo.rank = viewer;
        auto* record = new HVRAllianceMemberInfo();
        m_target = record;
        // A new object starts with one reference and m_target has taken its own, so this leaves
        // m_target as the holder. The next openPanel call replaces it, and pointers to the earlier
        // record must not be used after that.
        record->release();
        record->setUid("u7");
        record->setName("Vic");
        record->setRank(target);
        record->setAllianceId("a1");
        record->setPower(power);
        record->setofficalType(post);
        // The record keeps its offline time in milliseconds while the clock constant is in
        // seconds. For daysAway = 6 this gives (1700000000 - 518400) * 1000, that is 1699481600 s
        // as milliseconds.
        record->setOffLineTime(static_cast<double>(kPanelNow - static_cast<int64_t>(daysAway * 86400)) * 1000.0);
        HVRAllianceManagerFunView* panel = HVRAllianceManagerFunView::create(record, Vec2::ZERO, false);
        if (!panel) return nullptr;
        HVRDialogController::getInstance()->addDialog(panel, false, false);
        // The buttons are not there as soon as the panel is added, so frames are run until the
        // list fills. A null result means creation failed or no button ever came, and callers
        // assert on it before going on.
        if (!pumpUntil([panel] { return !panel->getButtonStates().empty(); })) return nullptr;
        return panel;
    }
    // Gives null when nothing is open or when the top dialog is of another type, so the tests use
    // it both to reach a question and to prove that none was asked. Error notices are of the same
    // type and are found here too.
    static HVRYesNoDlg* question() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // Pairs of chat text and a number, as they arrived at the server. The list grows over a whole
    // test, so a test with several passes compares sizes or looks at the last entry.
    std::vector<SentChat> chats() const { return serverChats(server); }
    HVRSafeObject<HVRAllianceMemberInfo> m_target;
};

// The cases pin three rules. A promotion must leave the member below the viewer: for viewer 4,
// target 2 may rise to 3, but target 3 may not rise to 4. A member of rank 1 cannot be demoted. A
// kick works on each lower rank tried, down to viewer 2 against target 1.
TEST_F(MemberPanelRoadTest, TheViewerAndTargetRanksChooseTheUsableRankButtons) {
    struct Case {
        int viewer, target;
        bool promote, demote, kick;
    };
    const Case cases[] = {
        {5, 4, false, true, true}, {4, 3, false, true, true}, {4, 2, true, true, true},
        {3, 1, true, false, true}, {2, 1, false, false, true},
    };
    for (const Case& c : cases) {
        // Puts both ranks in one number for the failure message: viewer 5 and target 4 read 54.
        SCOPED_TRACE(c.viewer * 10 + c.target);
        HVRAllianceManagerFunView* panel = openPanel(c.viewer, c.target);
        ASSERT_NE(panel, nullptr);
        // The three buttons keep places 6, 7 and 8 in every case; a right that is missing turns
        // its place grey and does not move or remove the button.
        EXPECT_EQ(panel->positionOf(kButtonPromote), 6);
        EXPECT_EQ(panel->positionOf(kButtonDemote), 7);
        EXPECT_EQ(panel->positionOf(kButtonKick), 8);
        EXPECT_EQ(panel->isPromoteEnabled(), c.promote);
        EXPECT_EQ(panel->isDemoteEnabled(), c.demote);
        EXPECT_EQ(panel->isKickEnabled(), c.kick);
        EXPECT_EQ(panel->isPositionGrey(6), !c.promote);
        EXPECT_EQ(panel->isPositionGrey(7), !c.demote);
        EXPECT_EQ(panel->isPositionGrey(8), !c.kick);
        EXPECT_EQ(panel->getPositionText(5)->getString(), "115108");
        EXPECT_EQ(panel->isTransferEnabled(), c.viewer == 5) << "only the leader hands over";
    }
    // Rank 0 marks an applicant, who belongs to no rank yet: the panel then offers accept and
    // refuse in that order and hides place 5.
    HVRAllianceManagerFunView* applicant = openPanel(5, 0);
    ASSERT_NE(applicant, nullptr);
    EXPECT_EQ(applicant->getButtonStates(), (std::vector<int>{kButtonAccept, kButtonRefuse}));
    EXPECT_FALSE(applicant->getPosition(5)->isVisible());
}

// Demotes the same member twice from one panel, first refused and then granted, so the second
// question must again start from rank 3.
TEST_F(MemberPanelRoadTest, ARankChangeReachesTheRecordAndTheChatOnlyWhenGranted) {
    HVRAllianceManagerFunView* panel = openPanel(4, 3);
    ASSERT_NE(panel, nullptr);
    server.setReply("al.setrank", {{"errorCode", "E_RANK"}});
    panel->act(kButtonDemote);
    ASSERT_NE(question(), nullptr);
    // The arguments are the name, the present rank and the rank after the change.
    EXPECT_EQ(question()->getMessageLabel()->getString(), "115114 Vic 3 2");
    question()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("al.setrank", 1));
    // The arrival of the request says nothing about the answer. The pending flag falls once the
    // answer is handled, and only then does an unchanged rank prove anything.
    ASSERT_TRUE(pumpUntil([panel] { return !panel->isRankChangePending(); }));
    EXPECT_EQ(lastSent("al.setrank"), (json{{"playerId", "u7"}, {"rank", 2}, {"offical", 0}}));
    EXPECT_EQ(m_target->getRank(), 3) << "a refused change keeps the rank";
    EXPECT_TRUE(chats().empty());

    // The refusal's code stands in a notice over the panel.
    while (HVRYesNoDlg* notice = question()) {
        HVRDialogController::getInstance()->removeDialog(notice);
        // Removal takes effect over a frame; without the step the loop could find the same notice
        // again.
        step();
    }
    ASSERT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), panel);
    server.setReply("al.setrank", json::object());
    // Holds the answer back long enough to see the pending state and to try a second demotion
    // while the first is still on its way.
    server.setDelay("al.setrank", 400);
    panel->act(kButtonDemote);
    ASSERT_NE(question(), nullptr);
    question()->keyPressedBtnOk();
    // The first question must be gone before the second press, or the null check below would be
    // judging the old dialog.
    ASSERT_TRUE(pumpUntil([] { return question() == nullptr; }));
    ASSERT_TRUE(panel->isRankChangePending());
    panel->act(kButtonDemote);
    EXPECT_EQ(question(), nullptr) << "one rank change at a time";
    ASSERT_TRUE(waitFor("al.setrank", 2));
    ASSERT_TRUE(pumpUntil([panel] { return !panel->isRankChangePending(); }));
    EXPECT_EQ(m_target->getRank(), 2);
    // One line for two attempts: the refused change told nobody, and the press made during the
    // wait added nothing.
    ASSERT_EQ(chats().size(), 1u);
    EXPECT_EQ(chats()[0], (std::pair<std::string, int>{"115185 Vic 3 2  (115181)", 2}));
    EXPECT_TRUE(panel->isDemoteEnabled()) << "the flags stay on";
}

// Both passes share one notice log, one member count and one chat list. That works because the
// refused pass must leave all three untouched, so the granted pass still starts from 10 members
// and empty lists.
TEST_F(MemberPanelRoadTest, AKickCountsAndTellsOnlyWhenGranted) {
    PostLog log;
    log.observe(notice::kAllianceDataChange);
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        HVRAllianceManagerFunView* panel = openPanel(5, 2);
        ASSERT_NE(panel, nullptr);
        server.setReply("al.kick", granted ? json::object() : json{{"errorCode", "E_KICK"}});
        panel->act(kButtonKick);
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->getMessageLabel()->getString(), "115041 Vic");
        question()->keyPressedBtnOk();
        // Requests are counted over the whole test, so the granted pass waits for the second one.
        ASSERT_TRUE(waitFor("al.kick", granted ? 2 : 1));
        // Lets the answer be handled before the checks. Without it the refused pass would succeed
        // simply because nothing had happened yet.
        settleReplies();
        EXPECT_EQ(lastSent("al.kick"), (json{{"playerId", "u7"}}));
        EXPECT_EQ(data()->playerInfo.allianceInfo.curMember, granted ? 9 : 10);
        EXPECT_EQ(log.objectsOf(notice::kAllianceDataChange),
                  granted ? std::vector<std::string>{"u7"} : std::vector<std::string>{});
        EXPECT_EQ(chats().size(), granted ? 1u : 0u);
    }
    EXPECT_EQ(chats().back().first, "115187 Vic  (115181)");
}

// Each pass opens the panel on a fresh record of rank 4. The granted answer names the old leader
// and the rank that player falls to, while the target itself must rise to 5.
TEST_F(MemberPanelRoadTest, AHandOverMakesTheMemberLeaderOnlyWhenGranted) {
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        HVRAllianceManagerFunView* panel = openPanel(5, 4);
        ASSERT_NE(panel, nullptr);
        server.setReply("al.leader.trans", granted ? json{{"oldLeaderRank", 4}, {"oldLeaderId", "u1"}}
                                                   : json{{"errorCode", "E_TRANS"}});
        panel->act(kButtonHandOver);
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->getMessageLabel()->getString(), "115112 Vic");
        question()->keyPressedBtnOk();
        ASSERT_TRUE(waitFor("al.leader.trans", granted ? 2 : 1));
        settleReplies();
        EXPECT_EQ(m_target->getRank(), granted ? 5 : 4);
    }
}

TEST_F(MemberPanelRoadTest, TheTakeOverWaitsForTheLeadersAbsenceAndRunsOnlyOnSuccess) {
    // Power 2000000 is below the second step: 432000 s (5 days); the leader is away 6 days.
    HVRAllianceManagerFunView* deputy = openPanel(2, 5, 2000000, 6);
    ASSERT_NE(deputy, nullptr);
    EXPECT_EQ(deputy->getPositionText(5)->getString(), "115251");
    // Rank 2 is too low for a take-over even though the leader's 6 days exceed the wait. The
    // button is grey, yet pressing it still answers, with a hint.
    EXPECT_TRUE(deputy->isPositionGrey(5));
    deputy->act(kButtonTakeOver);
    // The hint gives the wait in days and then the price: 432000 / 86400 = 5, and 300.
    EXPECT_EQ(shownHintText(), "115252 5 300");
    step();
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr) << "the refusal closes the panel";

    // The leader is the same as before and only the viewer's rank differs, so rank 3 is what makes
    // the button usable.
    HVRAllianceManagerFunView* panel = openPanel(3, 5, 2000000, 6);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPositionText(5)->getString(), "115251");
    EXPECT_TRUE(panel->isTransferEnabled());
    EXPECT_FALSE(panel->isPositionGrey(5));
    PostLog log;
    log.observe(notice::kAllianceLeaderChange);
    // The server takes the request but never answers, which leaves the time-out as the one way for
    // it to end.
    server.setSilent("al.leader.replace", true);
    panel->act(kButtonTakeOver);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getMessageLabel()->getString(), "115254 300");
    EXPECT_TRUE(question()->getBtnOK()->isEnabled());
    question()->keyPressedBtnOk();
    ASSERT_TRUE(server.waitForReceived("al.leader.replace", 3000));
    // Moves the clock forward and runs the time-out check by hand, so the request expires without
    // the test really waiting.
    HVRClock::advanceMonotonic(120);
    net()->checkSendTimeout(0);
    settleReplies();
    EXPECT_EQ(m_target->getRank(), 5) << "a time-out replaces nobody";
    EXPECT_EQ(log.count(notice::kAllianceLeaderChange), 0);
    // The panel stays open after the time-out and is used again below for the second attempt.
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), panel);

    // The silence is lifted before the next press so that the reply set here is really sent. The
    // unanswered request still counts, which is why the wait below asks for 2.
    server.setSilent("al.leader.replace", false);
    server.setReply("al.leader.replace", {{"gold", 700}});
    panel->act(kButtonTakeOver);
    ASSERT_NE(question(), nullptr);
    question()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("al.leader.replace", 2));
    settleReplies();
    // The replaced leader falls to rank 1, and the leader notice is posted once, for the granted
    // attempt alone.
    EXPECT_EQ(m_target->getRank(), 1);
    EXPECT_EQ(log.count(notice::kAllianceLeaderChange), 1);
    EXPECT_EQ(data()->playerInfo.gold, 700);
}

// Giving the throne asks two questions in a row and sends the request after the second. A granted
// request clears the end time and hides the button; a refused one keeps both, so the player can
// try again.
TEST_F(MemberPanelRoadTest, TheThroneGoesToTheMemberAfterTwoQuestionsAndARefusalKeepsTheWindow) {
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        // An end time well ahead of the world clock is what brings the button up at place 9. It is
        // set before openPanel because the panel reads it while choosing its buttons, and again in
        // each pass.
        data()->playerInfo.relinquishEndTime = HVRWorldController::getInstance()->getTime() + 1e7;
        HVRAllianceManagerFunView* panel = openPanel(5, 4);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->positionOf(kButtonThrone), 9);
        EXPECT_TRUE(panel->getPosition(9)->isVisible());
        server.setReply("kingdom.king.choose", granted ? json::object() : json{{"errorCode", "E_KING"}});
        panel->act(kButtonThrone);
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->getMessageLabel()->getString(), "110017 Vic");
        question()->keyPressedBtnOk();
        // The second question comes up only after the first has closed, which takes a frame.
        step();
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->getMessageLabel()->getString(), "110018 Vic");
        question()->keyPressedBtnOk();
        ASSERT_TRUE(waitFor("kingdom.king.choose", granted ? 2 : 1));
        settleReplies();
        // This request names the member under "uid", where the alliance requests of this panel use
        // "playerId".
        EXPECT_EQ(lastSent("kingdom.king.choose"), (json{{"uid", "u7"}}));
        EXPECT_EQ(data()->playerInfo.relinquishEndTime > 0, !granted);
        EXPECT_EQ(panel->getPosition(9)->isVisible(), !granted);
    }
    // The player data is shared, so the end time goes back to 0 to keep the throne button out of
    // later panels.
    data()->playerInfo.relinquishEndTime = 0;
}

// Sends two king commands directly, without a panel, and gives both the same reply. Comparing the
// whole list of codes also proves that each callback ran exactly once.
TEST_F(MemberPanelRoadTest, KingCommandsReportARefusalAsAServerError) {
    struct Case {
        json reply;
        int code;
    };
    for (const Case& c : {Case{{{"errorCode", "E_KING"}}, NetResult::kServerError}, Case{json::object(), NetResult::kSuccess}}) {
        SCOPED_TRACE(c.code);
        server.setReply("kingdom.king.choose", c.reply);
        server.setReply("kingdom.king.exec", c.reply);
        std::vector<int> codes;
        auto record = [&codes](Ref* result) {
            auto* outcome = dynamic_cast<NetResult*>(result);
            // -1 stands for a callback that got something other than a NetResult, so a wrong type
            // shows up as a wrong code and not as a crash.
            codes.push_back(outcome ? outcome->getErrorCode() : -1);
        };
        auto* choose = new KingdomKingChooseCommand("u7");
        // The callback goes in before sendAndRelease, which gives up the caller's reference; the
        // command must not be touched afterwards.
        choose->setCallback(CallFuncO::create(record, nullptr));
        choose->sendAndRelease();
        auto* exec = new KingdomExecCommand();
        exec->putParam("type", Integer::create(4));
        exec->setCallback(CallFuncO::create(record, nullptr));
        exec->sendAndRelease();
        // The callbacks write into codes by reference, so the replies have to be settled while
        // that list is still in scope.
        settleReplies();
        EXPECT_EQ(codes, (std::vector<int>{c.code, c.code}));
    }
}

// The reply carries the name "Other", but the hint must show "Vic", the name given to the command
// when it was made.
TEST_F(MemberPanelRoadTest, AGiftRefusedForTheReceiverNamesTheKeptName) {
    server.setReply("Send.King.Present", {{"errorCode", "110117"}, {"name", "Other"}});
    (new KingsGiftPostCommand("u7", "12", "Vic", "unsent"))->sendAndRelease();
    ASSERT_TRUE(waitFor("Send.King.Present", 1));
    settleReplies();
    // The gift id is handed over as the text "12" and travels as the number 12. The name and the
    // last text stay on the client.
    EXPECT_EQ(lastSent("Send.King.Present"), (json{{"toUserId", "u7"}, {"presentId", 12}}));
    EXPECT_EQ(shownHintText(), "110117 Vic");
    server.setReply("Send.King.Facilities.Present", json::object());
    (new LittleKingsGiftPostCommand("u7", "13", "Vic", "unsent", 2))->sendAndRelease();
    ASSERT_TRUE(waitFor("Send.King.Facilities.Present", 1));
    settleReplies();
    // The second command sends its extra argument, 2, as "type"; the remaining fields match the
    // first command's.
    EXPECT_EQ(lastSent("Send.King.Facilities.Present"), (json{{"toUserId", "u7"}, {"presentId", 13}, {"type", 2}}));
    EXPECT_EQ(shownHintText(), "110131");
}

// The touch is autoreleased, so callers can pass it straight into a handler and need not free it.
Touch* panelTouch(const Vec2& point) {
    auto* touch = new Touch();
    touch->autorelease();
    touch->setTouchInfo(0, point, true);
    return touch;
}

// Touch points are given in world space, so the middle of the node's own box is converted before
// use.
Vec2 centreOf(Node* node) {
    return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

TEST_F(MemberPanelRoadTest, ATapOnAButtonActsAndATapOutsideFliesTheHeadBackAndCloses) {
    HVRAllianceManagerFunView* panel = openPanel(5, 2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getHeadNode()->getPosition(), Vec2::ZERO) << "the head flew to the icon";
    panel->onTouchEnded(panelTouch(centreOf(panel->getClickNode())), nullptr);
    EXPECT_FALSE(panel->isClosing()) << "a tap on the member does nothing";
    // Place 7 is the demotion, so a tap there must ask about moving Vic from rank 2 to rank 1. The
    // point is taken from the child with the touch tag, not from the place's own node.
    panel->onTouchEnded(panelTouch(centreOf(panel->getPosition(7)->getChildByTag(HVRAllianceManagerFunView::kTouchTag))),
                        nullptr);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getMessageLabel()->getString(), "115114 Vic 2 1");
    HVRDialogController::getInstance()->removeDialog(question());
    step();
    ASSERT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), panel);
    // A point far from all the panel's nodes. The closing flag rises at once, but the dialog stays
    // until the head has flown back.
    panel->onTouchEnded(panelTouch(Vec2(-500, -500)), nullptr);
    EXPECT_TRUE(panel->isClosing());
    EXPECT_FALSE(panel->getPosition(9)->isVisible());
    panel->onTouchEnded(panelTouch(centreOf(panel->getPosition(7)->getChildByTag(HVRAllianceManagerFunView::kTouchTag))),
                        nullptr);
    // The demotion tap that raised a question a moment ago must now raise none, so the panel
    // itself is still on top.
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), panel) << "a closing panel takes no tap";
    ASSERT_TRUE(pumpUntil([] { return HVRDialogController::getInstance()->getCurrentDialog() == nullptr; }));
}

// Runs four actions, each refused and then granted. Each action has a command of its own, so the
// request counts are 1 and 2 in every case.
TEST_F(MemberPanelRoadTest, ApplicantsAndPostsChangeOnlyWithTheServersYes) {
    PostLog log;
    log.observe(notice::kAllianceAcceptOnePlayer);
    log.observe(notice::kAllianceDataChange);
    // target and post are the member's rank and post before the action, sent is the exact body
    // expected at the server, and granted is the reply to a successful request.
    struct Case {
        const char* what;
        int target, post;
        const char* cmd;
        json sent;
        json granted;
    };
    const Case cases[] = {
        {"accept", 0, 0, "al.acceptapply", {{"playerId", "u7"}}, json::object()},
        {"refuse", 0, 0, "al.refuseapply", {{"playerId", "u7"}}, json::object()},
        {"appoint", 3, 0, "al.setrank", {{"playerId", "u7"}, {"rank", 4}, {"offical", 2}}, json::object()},
        {"remove", 4, 2, "al.offical.process",
         {{"allianceId", "a1"}, {"operateType", 4}, {"officalType", 2}, {"playerId", "u7"}},
         {{"operateType", 4}, {"officalType", 2}, {"playerId", "u7"}, {"rank", 4}}},
    };
    for (const Case& c : cases) {
        for (bool granted : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (granted ? " granted" : " refused"));
            // Posts of the earlier pass are dropped here. Chat lines stay at the server, so their
            // number is noted instead and compared later.
            log.names.clear();
            const size_t chatsBefore = chats().size();
            HVRAllianceManagerFunView* panel = openPanel(5, c.target, 100, 0, c.post);
            ASSERT_NE(panel, nullptr);
            server.setReply(c.cmd, granted ? c.granted : json{{"errorCode", "E_NO"}});
            const std::string what = c.what;
            if (what == "accept") panel->act(kButtonAccept);
            if (what == "refuse") panel->act(kButtonRefuse);
            if (what == "appoint") {
                // An appointment is a tap on post 2. It goes out as a rank change that carries the
                // post, so one request lifts the member from rank 3 to 4 and gives the post.
                ASSERT_TRUE(panel->getLeaderBackground()->isVisible());
                panel->onTouchEnded(panelTouch(centreOf(panel->getPost(2))), nullptr);
            }
            if (what == "remove") {
                ASSERT_TRUE(panel->getDeleteButton()->isVisible());
                panel->onTouchEnded(panelTouch(centreOf(panel->getDeleteButton())), nullptr);
            }
            ASSERT_TRUE(waitFor(c.cmd, granted ? 2 : 1));
            settleReplies();
            EXPECT_EQ(lastSent(c.cmd), c.sent);
            // The panel goes whether the server agrees or not. The cast is needed because a
            // refusal may leave a notice on top, which is not a failure here.
            EXPECT_EQ(dynamic_cast<HVRAllianceManagerFunView*>(HVRDialogController::getInstance()->getCurrentDialog()),
                      nullptr) << "the panel closes at once";
            const std::vector<std::string> accepted = log.objectsOf(notice::kAllianceAcceptOnePlayer);
            const size_t changes = log.objectsOf(notice::kAllianceDataChange).size();
            // Accepting has a notice of its own and must not post the general data change;
            // refusing posts the data change with the applicant's uid.
            if (what == "accept") {
                EXPECT_EQ(accepted, granted ? std::vector<std::string>{"u7"} : std::vector<std::string>{});
                EXPECT_EQ(changes, 0u);
            } else if (what == "refuse") {
                EXPECT_EQ(log.objectsOf(notice::kAllianceDataChange),
                          granted ? std::vector<std::string>{"u7"} : std::vector<std::string>{});
            } else {
                EXPECT_EQ(changes, granted ? 1u : 0u);
            }
            if (what == "appoint") {
                EXPECT_EQ(m_target->getRank(), granted ? 4 : 3);
                EXPECT_EQ(m_target->getofficalType(), granted ? 2 : 0);
                EXPECT_EQ(chats().size(), chatsBefore + (granted ? 1 : 0));
                if (granted) {
                    EXPECT_EQ(chats().back().first, "77000042 Vic 77000033  (115181)");
                }
            }
            if (what == "remove") {
                // Removal clears the post to 0 when granted and leaves post 2 when refused.
                EXPECT_EQ(m_target->getofficalType(), granted ? 0 : 2);
            }
        }
    }
}

// The last argument of create selects the invitation mode. The record is built here because
// openPanel always asks for the ordinary mode and fills in a rank and an alliance.
TEST_F(MemberPanelRoadTest, TheInvitationModeOffersOnlyTheInvitationWhichHidesOnSuccess) {
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        auto* record = new HVRAllianceMemberInfo();
        m_target = record;
        record->release();
        record->setUid("p9");
        record->setName("Pia");
        HVRAllianceManagerFunView* panel = HVRAllianceManagerFunView::create(record, Vec2::ZERO, true);
        ASSERT_NE(panel, nullptr);
        HVRDialogController::getInstance()->addDialog(panel, false, false);
        ASSERT_TRUE(pumpUntil([panel] { return !panel->getButtonStates().empty(); }));
        EXPECT_EQ(panel->getButtonStates(), std::vector<int>{kButtonInvite});
        EXPECT_EQ(panel->positionOf(kButtonInvite), 9);
        // The invitation sits at place 9, so the other eight places must all be hidden.
        for (int position = 1; position <= 8; ++position) EXPECT_FALSE(panel->getPosition(position)->isVisible());
        server.setReply("al.invite", granted ? json::object() : json{{"errorCode", "E_INVITE"}});
        panel->act(kButtonInvite);
        ASSERT_TRUE(waitFor("al.invite", granted ? 2 : 1));
        settleReplies();
        EXPECT_EQ(lastSent("al.invite"), (json{{"playerId", "p9"}}));
        // After a success the button hides while the panel itself stays; after a refusal it
        // remains for another try.
        EXPECT_EQ(panel->getPosition(9)->isVisible(), !granted);
        if (granted) {
            EXPECT_EQ(shownHintText(), "115259");
        }
    }
}

TEST_F(MemberPanelRoadTest, MailToAMemberOfAnotherAllianceIsItsOnlyButton) {
    HVRAllianceManagerFunView* panel = openPanel(5, 3);
    ASSERT_NE(panel, nullptr);
    // openPanel serves here to set the viewer's rank and build the record. Its panel is thrown
    // away, and a new one is opened once the record belongs to another alliance.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    m_target->setAllianceId("a2");
    panel = HVRAllianceManagerFunView::create(m_target.get(), Vec2::ZERO, false);
    ASSERT_NE(panel, nullptr);
    HVRDialogController::getInstance()->addDialog(panel, false, false);
    ASSERT_TRUE(pumpUntil([panel] { return !panel->getButtonStates().empty(); }));
    EXPECT_EQ(panel->positionOf(kButtonMail), 3);
    // Position 0 means that the button is not on the panel at all.
    EXPECT_EQ(panel->positionOf(kButtonTrade), 0);
    EXPECT_EQ(panel->positionOf(kButtonTeleport), 0);
    EXPECT_FALSE(panel->getLeaderBackground()->isVisible());
    // The viewer is rank 5, yet places 5 to 8 are grey: rank gives no rights over members of
    // another alliance.
    for (int position = 5; position <= 8; ++position) EXPECT_TRUE(panel->isPositionGrey(position)) << position;
    EXPECT_FALSE(panel->isKickEnabled()) << "another alliance's member counts the viewer as no rank";
    panel->act(kButtonMail);
    step();
    const auto& opened = HVRMailController::getInstance()->getOpenedConversations();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().uid, "u7");
    EXPECT_EQ(opened.back().title, "Vic");
    // The panel is gone; the conversation it opened is what shows.
    HVRBaseDialog* shown = HVRDialogController::getInstance()->getCurrentDialog();
    EXPECT_EQ(dynamic_cast<HVRAllianceManagerFunView*>(shown), nullptr);
    EXPECT_NE(dynamic_cast<HVRMailViewDlg*>(shown), nullptr);
}

}  // namespace
