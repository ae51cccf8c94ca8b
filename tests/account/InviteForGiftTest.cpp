#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRWorldNotifications.h"
#include "account/InviteFixture.h"
#include "command/CommonCommands.h"
#include "platform/JniHelper.h"
#include "view/dialog/HVRInviteForGiftDlg.h"
#include "view/dialog/InvitationMethodView.h"
#include "view/dialog/InviteWarningView.h"

using namespace engine;

namespace {

class InviteForGiftTest : public InviteFixture {
protected:
    // Opens the dialog as its openers do and waits for its "invite.info".
    HVRInviteForGiftDlg* openInvite() {
        const size_t before = framesOf("invite.info").size();
        HVRInviteForGiftDlg* invite = HVRInviteForGiftDlg::create();
        if (!invite) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(invite, true, false);
        if (!waitFor("invite.info", before + 1)) return nullptr;
        return invite;
    }
    void serveInfo(const nlohmann::json& reply) { server.setReply("invite.info", reply); }
    static bool coversShown(HVRInviteForGiftDlg* invite) {
        for (int slot = 1; slot <= HVRInviteForGiftDlg::kRewardSlots; ++slot)
            if (!invite->getRewardCover(slot)->isVisible()) return false;
        return true;
    }
    static void callBranchNative(const std::string& url) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "org/tarvel/ext/CppCallJava", "onBranchLinkUrlCreated",
                                                   "(Ljava/lang/String;)V"));
        jvalue arg{};
        jstring local = info.env->NewStringUTF(url.c_str());
        arg.l = local;
        info.env->CallStaticVoidMethodA(info.classID, info.methodID, &arg);
        EXPECT_FALSE(JniHelper::checkException(info.env));
        info.env->DeleteLocalRef(local);
        info.env->DeleteLocalRef(info.classID);
    }
};

TEST_F(InviteForGiftTest, TheLadderNamesTheNextCount) {
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 3},  {2, 3},   {3, 5},   {4, 5},
                                         {5, 10}, {9, 10}, {10, 20}, {19, 20}, {20, 20}, {35, 20}};
    for (const auto& [receive, next] : cases) EXPECT_EQ(HVRInviteForGiftDlg::nextCount(receive), next) << receive;
}

// (receive, invite) → (next, claimable), the bar at invite / 20 (a count above 20 or below 0
// clamped), the covers shown and the button off unless claimable.
TEST_F(InviteForGiftTest, TheInviteInformationDrawsTheLadder) {
    const struct {
        const char* receive;
        const char* invite;
        int next;
        bool claimable;
        float bar;
    } cases[] = {
        {"0", "0", 1, false, 0},       {"1", "3", 3, true, 0.15f},  {"10", "20", 20, true, 1},
        {"20", "20", 20, false, 1},    {"0", "35", 1, true, 1},     {"0", "-4", 1, false, 0},
        {"0", "lots", 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.receive) + " " + c.invite);
        HVRDialogController::getInstance()->removeAllDialog();
        serveInfo({{"receiveCount", c.receive}, {"inviteCount", c.invite}});
        HVRInviteForGiftDlg* invite = openInvite();
        ASSERT_NE(invite, nullptr);
        EXPECT_EQ(invite->getCurrentTab(), HVRInviteForGiftDlg::kInviteTab);
        EXPECT_EQ(invite->getNextCount(), c.next);
        EXPECT_EQ(invite->getRewardButton()->isEnabled(), c.claimable);
        EXPECT_EQ(coversShown(invite), !c.claimable);
        EXPECT_FLOAT_EQ(invite->getProgressBar()->getScaleX(), c.bar);
    }
}

// A failed "invite.info" draws the ladder from nothing: no inviter, next count 1, nothing claimable.
TEST_F(InviteForGiftTest, AFailedInformationDrawsAnEmptyLadder) {
    answerWithError("invite.info");
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    EXPECT_FALSE(invite->isInviterKnown());
    EXPECT_EQ(invite->getInviteCount(), 0);
    EXPECT_EQ(invite->getNextCount(), 1);
    EXPECT_FALSE(invite->getRewardButton()->isEnabled());
    EXPECT_EQ(shownHintText(), "");
}

// The step of the next count fills the slots in order: a type the ladder does not draw uses up
// its slot, a step of two entries shows locks in slots 3 and 4, only four entries are shown.
TEST_F(InviteForGiftTest, TheNextStepFillsTheRewardSlots) {
    HVRInviteForGiftDlg* invite = openInvite();  // receive 1, invite 3: the step of 3
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getRewardNum(1)->getString(), "200");
    EXPECT_EQ(invite->getRewardNum(2)->getString(), "2");
    EXPECT_EQ(invite->getRewardPicNode(1)->getChildrenCount(), 1u);
    EXPECT_GE(invite->getRewardPicNode(2)->getChildrenCount(), 1u);
    EXPECT_EQ(invite->getRewardPicNode(3)->getChildrenCount(), 1u);  // a lock
    EXPECT_EQ(invite->getRewardPicNode(4)->getChildrenCount(), 1u);

    // Claimed: the receive count becomes 3 and the step of 5 is drawn: 500, slot 2 left as it was
    // (type 6), item 200002 x 4, 50; the fifth entry has no slot.
    PostLog posts({notice::kRefreshToolData});
    invite->onRewardBtnClick();
    settle("invite.reward", 1);
    EXPECT_EQ(lastSent("invite.reward"), nlohmann::json({{"count", 3}}));
    EXPECT_EQ(posts.count(notice::kRefreshToolData), 1);
    EXPECT_EQ(invite->getReceiveCount(), 3);
    EXPECT_EQ(invite->getNextCount(), 5);
    EXPECT_FALSE(invite->getRewardButton()->isEnabled());  // 3 invited, 5 needed
    EXPECT_EQ(invite->getRewardNum(1)->getString(), "500");
    EXPECT_EQ(invite->getRewardNum(2)->getString(), "2");
    EXPECT_EQ(invite->getRewardNum(3)->getString(), "4");
    EXPECT_EQ(invite->getRewardNum(4)->getString(), "50");
}

// A failed claim changes nothing and may be tried again; the tool data are refreshed either way.
TEST_F(InviteForGiftTest, AFailedClaimKeepsTheStepClaimable) {
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    answerWithError("invite.reward");
    PostLog posts({notice::kRefreshToolData});
    invite->onRewardBtnClick();
    settle("invite.reward", 1);
    EXPECT_EQ(posts.count(notice::kRefreshToolData), 1);
    EXPECT_EQ(invite->getReceiveCount(), 1);
    EXPECT_EQ(invite->getNextCount(), 3);
    EXPECT_TRUE(invite->getRewardButton()->isEnabled());
    // A success without rewards changes nothing either.
    server.setReply("invite.reward", nlohmann::json::object());
    invite->onRewardBtnClick();
    settle("invite.reward", 2);
    EXPECT_EQ(invite->getReceiveCount(), 1);
}

// The inviter is recorded only from a reply naming all of uid, name and server.
TEST_F(InviteForGiftTest, TheInviterNeedsUidNameAndServer) {
    const struct {
        nlohmann::json reply;
        bool known;
    } cases[] = {
        {{{"uid", "u-inv"}, {"name", "Inviter"}, {"server", "3"}}, true},
        {{{"uid", "u-inv"}, {"name", "Inviter"}}, false},
        {{{"name", "Inviter"}, {"server", "3"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        HVRDialogController::getInstance()->removeAllDialog();
        serveInfo(c.reply);
        HVRInviteForGiftDlg* invite = openInvite();
        ASSERT_NE(invite, nullptr);
        EXPECT_EQ(invite->isInviterKnown(), c.known);
        if (c.known) {
            EXPECT_EQ(invite->getInviterNameLabel()->getString(), "[105046]Inviter");
            EXPECT_EQ(invite->getInviterServerLabel()->getString(), "[105047]3");
        }
    }
}

// Below main level 6 the code goes at once; from 6 the warning asks first, and its cancel empties
// the box. An empty code and every error answer show 105077.
TEST_F(InviteForGiftTest, TheCodeIsSentAtOnceOrAfterTheWarning) {
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    invite->onClickGiftBtn();
    EXPECT_EQ(invite->getCurrentTab(), HVRInviteForGiftDlg::kGiftTab);

    invite->getCodeBox()->setText("ABC");
    invite->onEnterClick();
    settle("invite.accept", 1);
    EXPECT_EQ(lastSent("invite.accept"), nlohmann::json({{"code", "ABC"}}));
    EXPECT_TRUE(invite->isInviterKnown());
    EXPECT_EQ(invite->getInviterName(), "Inviter");
    EXPECT_EQ(invite->getInviterServer(), "3");

    setMainLevel(6);
    invite->getCodeBox()->setText("DEF");
    invite->onEnterClick();
    pumpFrames(3);
    EXPECT_EQ(framesOf("invite.accept").size(), 1u);
    auto* warning = topDialog<InviteWarningView>();
    ASSERT_NE(warning, nullptr);
    warning->onCancelClick();
    pumpFrames(30);
    EXPECT_EQ(invite->getCodeBox()->getText(), "");
    EXPECT_EQ(framesOf("invite.accept").size(), 1u);

    invite->getCodeBox()->setText("GHI");
    invite->onEnterClick();
    ASSERT_NE(topDialog<InviteWarningView>(), nullptr);
    answerWithError("invite.accept");
    topDialog<InviteWarningView>()->onOKClick();
    settle("invite.accept", 2);
    EXPECT_EQ(lastSent("invite.accept"), nlohmann::json({{"code", "GHI"}}));
    EXPECT_EQ(shownHintText(), "[105077]");
    EXPECT_EQ(invite->getCodeBox()->getText(), "");
    removeHintCards();

    setMainLevel(5);
    invite->onEnterClick();
    pumpFrames(3);
    EXPECT_EQ(shownHintText(), "[105077]");
    EXPECT_EQ(framesOf("invite.accept").size(), 2u);
}

// The gift tab shows the social network's login prompt instead of the requests unless the player
// is logged in with a bound account or already has an inviter; the invite tab hides both.
TEST_F(InviteForGiftTest, TheGiftTabAsksToLogInUntilLinked) {
    const struct {
        bool loggedIn;
        const char* bound;
        bool inviter;
        bool prompt;
    } cases[] = {
        {false, "", false, true}, {true, "", false, true}, {false, "fb-me", false, true},
        {true, "fb-me", false, false}, {false, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loggedIn ? "in " : "out ") + c.bound + (c.inviter ? " inviter" : ""));
        HVRDialogController::getInstance()->removeAllDialog();
        socialKit(c.loggedIn);
        store()->setStringForKey("facebookUserID", c.bound);
        serveInfo(c.inviter ? nlohmann::json({{"uid", "u-inv"}, {"name", "Inviter"}, {"server", "3"}})
                            : nlohmann::json({{"inviteCount", "0"}}));
        HVRInviteForGiftDlg* invite = openInvite();
        ASSERT_NE(invite, nullptr);
        EXPECT_FALSE(invite->getTableViewNode()->isVisible() && invite->getTableViewNode()->getPositionX() == 0);
        EXPECT_TRUE(invite->getRewardNode()->isVisible());
        invite->onClickGiftBtn();
        EXPECT_EQ(invite->getFbNode()->isVisible(), c.prompt);
        EXPECT_EQ(invite->getUpBgSprite()->isVisible(), c.prompt);
        EXPECT_EQ(invite->getTableViewNode()->isVisible(), !c.prompt);
        EXPECT_FALSE(invite->getRewardNode()->isVisible());
        EXPECT_TRUE(invite->getScrollNode1()->isVisible());
        invite->onClickInviteBtn();
        EXPECT_EQ(invite->getTableViewNode()->getPositionX(), 1000);
        EXPECT_FALSE(invite->getInviteButton()->isEnabled());
        EXPECT_TRUE(invite->getGiftButton()->isEnabled());
    }
}

TEST_F(InviteForGiftTest, TheLinkDataIsOrderedJson) {
    EXPECT_EQ(HVRInviteForGiftDlg::linkDataText("d1", 7, "u1"),
              "{\"deviceid\": \"d1\", \"serverid\": 7, \"type\": \"firend_invite\", \"uid\": \"u1\"}");
    // Quotes in outside texts stay inside their strings.
    EXPECT_EQ(HVRInviteForGiftDlg::linkDataText("a\"b", -1, ""),
              "{\"deviceid\": \"a\\\"b\", \"serverid\": -1, \"type\": \"firend_invite\", \"uid\": \"\"}");
}

// Without a link the Java side is asked for one; the link it makes is stored both ways under
// hashed keys and reported with "Branch.Invite", whose success marks it "OK".
TEST_F(InviteForGiftTest, ANewLinkIsAskedForStoredAndReported) {
    g_theBranchLinkUrl.clear();
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    const std::string data = invite->getLinkData();
    EXPECT_EQ(data, HVRInviteForGiftDlg::linkDataText(HVRDevice::getDeviceUid(), 7, "u1"));
    EXPECT_EQ(callsOf(takeHostCalls(), "createBranchLinkUrl"), std::vector<std::string>{"createBranchLinkUrl|" + data});

    const std::string link = "https://link.example/u1";
    callBranchNative(link);
    settle("Branch.Invite", 1);
    EXPECT_EQ(lastSent("Branch.Invite"), nlohmann::json({{"data", data}, {"url", link}}));
    EXPECT_EQ(store()->getStringForKey(SimpleCommand::branchMarkKey(data)), link);
    EXPECT_EQ(store()->getStringForKey(SimpleCommand::branchMarkKey(link)), "OK");
    // Neither outside text names a stored key itself.
    EXPECT_EQ(store()->getStringForKey(data), "");
    EXPECT_EQ(store()->getStringForKey(link), "");

    // Copying puts the link on the clipboard and shows the ways to pass it on.
    invite->onCopyClick();
    EXPECT_EQ(callsOf(takeHostCalls(), "clipboardSetText"), std::vector<std::string>{"clipboardSetText|" + link});
    auto* methods = topDialog<InvitationMethodView>();
    ASSERT_NE(methods, nullptr);
    EXPECT_EQ(methods->getInfoLabel1()->getString(), "[105368 \n" + link + "\n]");
}

// A stored link is used again after a start of the app: reported again unless acknowledged.
TEST_F(InviteForGiftTest, AStoredLinkIsReportedUntilAcknowledged) {
    const std::string data = HVRInviteForGiftDlg::linkDataText(HVRDevice::getDeviceUid(), 7, "u1");
    const std::string link = "https://link.example/stored";
    const struct {
        const char* mark;
        size_t reports;
    } cases[] = {{"OK", 0}, {"", 0}, {"{\"uid\": \"u1\"}", 1}};
    size_t reported = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        HVRDialogController::getInstance()->removeAllDialog();
        g_theBranchLinkUrl.clear();
        store()->setStringForKey(SimpleCommand::branchMarkKey(data), link);
        store()->setStringForKey(SimpleCommand::branchMarkKey(link), c.mark);
        ASSERT_NE(openInvite(), nullptr);
        settleReplies();
        reported += c.reports;
        EXPECT_EQ(g_theBranchLinkUrl, link);
        EXPECT_TRUE(callsOf(takeHostCalls(), "createBranchLinkUrl").empty());
        EXPECT_EQ(framesOf("Branch.Invite").size(), reported);
    }
    // Later openings in the same run send nothing.
    HVRDialogController::getInstance()->removeAllDialog();
    ASSERT_NE(openInvite(), nullptr);
    settleReplies();
    EXPECT_EQ(framesOf("Branch.Invite").size(), reported);
}

}  // namespace
