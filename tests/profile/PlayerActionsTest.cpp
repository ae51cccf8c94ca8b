// The actions pop-up on another player against the development server: its column by the buttons
// it holds, the view, mail and block actions, and the removal of a member, announced only after
// "al.kick" succeeds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRShieldInfo.h"
#include "profile/ProfileFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

using profile::ProfileFixture;

// The tests fill the pop-up through InitCommonBtns (a name and uid) or InitBtns (an alliance
// member), press its buttons by control events and then look at two things: the dialog on top and
// the frames the server received. Frame counts are mostly taken before a press and compared after
// it, so earlier traffic does not matter.
class PlayerActionsTest : public ProfileFixture {
protected:
    // The record is autoreleased, so no caller releases it; it should be handed on at once and not
    // kept across frames.
    static HVRAllianceDonateInfo* member(const std::string& uid, const std::string& name, int rank) {
        auto* record = new HVRAllianceDonateInfo();
        record->autorelease();
        record->uid = uid;
        record->playerName = name;
        record->rank = rank;
        return record;
    }
    // The reference is the name the pop-up is opened for. The tests leave it empty except where it
    // must differ from the name shown, as "Someone" against "Ally".
    static HVRPlayerInfoBtnDlg* open(const std::string& reference = "") {
        HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create(reference);
        if (actions) dialogs()->addDialog(actions, false, true);
        return actions;
    }
    // The event goes straight to the control, so neither position nor visibility plays a part. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    static void press(ControlButton* button) {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    }
    // Rank 0 also clears the alliance id, so the player stands outside any alliance instead of
    // being a member without a rank.
    static void ownRank(int rank) {
        self().setAllianceId(rank > 0 ? "al-own" : "");
        self().allianceInfo.rank = rank;
    }
};

TEST_F(PlayerActionsTest, TheColumnStandsByTheButtonsItHolds) {
    struct Case {
        const char* name;
        int ownRank;
        int memberRank;  ///< 0: the common buttons
        bool withMail;
        float y;
        bool manage;
    } cases[] = {
        {"mail, view, block", 0, 0, true, 240, false},
        {"view, block", 0, 0, false, 205, false},
        {"a member under a rank 4", 4, 3, true, 275, true},
        {"a member of the same rank", 4, 4, true, 240, false},
        {"rank 3 manages nobody", 3, 1, true, 240, false},
        {"the leader over an officer", 5, 4, true, 275, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownRank(c.ownRank);
        HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create("");
        ASSERT_NE(actions, nullptr);
        if (c.memberRank > 0) actions->InitBtns(member("u-m", "Mia", c.memberRank));
        else actions->InitCommonBtns("Mia", "u-m", c.withMail);
        // The height grows by 35 for each button: 205 with two, 240 with three, 275 with four.
        EXPECT_FLOAT_EQ(actions->getTotalNode()->getPositionY(), c.y);
        EXPECT_EQ(actions->getMailButton() != nullptr, c.withMail);
        // Managing takes a rank of at least 4 that is also above the member's: 4 over 3 and 5 over
        // 4 have the button, 4 over 4 and 3 over 1 do not.
        EXPECT_EQ(actions->getManageButton() != nullptr, c.manage);
        ASSERT_NE(actions->getBlockButton(), nullptr);
        EXPECT_EQ(actions->getBlockButton()->getTitleForState(Control::State::NORMAL), "Block");
    }
}

TEST_F(PlayerActionsTest, BlockingAsksFirstAndUnblockingGoesAtOnce) {
    HVRPlayerInfoBtnDlg* actions = open();
    ASSERT_NE(actions, nullptr);
    actions->InitCommonBtns("(ABC) Bob", "u-spam", true);
    const size_t locks = framesOf("chat.lock").size();
    press(actions->getBlockButton());
    EXPECT_EQ(noticeText(), "Block (ABC) Bob?");
    current<HVRYesNoDlg>()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("chat.lock", locks + 1));
    // The question shows the whole name with its tag, but the request carries the uid alone.
    EXPECT_EQ(lastSent("chat.lock"), (json{{"uid", "u-spam"}}));
    EXPECT_EQ(data()->chatShield.getList()->count(), 2u) << "both entries of the reply";
    EXPECT_EQ(current<HVRPlayerInfoBtnDlg>(), nullptr) << "the pop-up closed";

    // Blocked now: the button says so and lifts the entry by its block id, without asking.
    actions = open();
    // The name differs from the one that was blocked while the uid is the same, so "Unblock" shows
    // that the entry is looked up by uid.
    actions->InitCommonBtns("Spammer", "u-spam", true);
    EXPECT_EQ(actions->getBlockButton()->getTitleForState(Control::State::NORMAL), "Unblock");
    const size_t unlocks = framesOf("chat.unlock").size();
    press(actions->getBlockButton());
    EXPECT_EQ(current<HVRYesNoDlg>(), nullptr);
    ASSERT_TRUE(waitFor("chat.unlock", unlocks + 1));
    // "sh-1" is the block id that came with the reply to the lock; sending the player's uid here
    // would name no entry.
    EXPECT_EQ(lastSent("chat.unlock"), (json{{"uuid", "sh-1"}}));
    EXPECT_FALSE(data()->chatShield.isShield("u-spam"));

    // A cancelled confirmation sends nothing and keeps the pop-up.
    actions = open();
    actions->InitCommonBtns("Eve", "u-eve", true);
    press(actions->getBlockButton());
    current<HVRYesNoDlg>()->keypressedBtnCancel();
    pumpFrames(5);
    // The one lock counted is that of the first block above; the cancelled one adds none.
    EXPECT_EQ(framesOf("chat.lock").size(), locks + 1);
    EXPECT_EQ(current<HVRPlayerInfoBtnDlg>(), actions);
}

TEST_F(PlayerActionsTest, AnEmptyUidSendsNothing) {
    HVRPlayerInfoBtnDlg* actions = open();
    // With no uid the block button skips its question and just closes the pop-up, which is why a
    // second one is opened for the view button.
    actions->InitCommonBtns("Nobody", "", true);
    press(actions->getBlockButton());
    EXPECT_EQ(current<HVRYesNoDlg>(), nullptr);
    EXPECT_EQ(current<HVRPlayerInfoBtnDlg>(), nullptr);
    actions = open();
    actions->InitCommonBtns("Nobody", "", true);
    press(actions->getViewButton());
    settleReplies();
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "every dialog closed";
    EXPECT_TRUE(framesOf("chat.lock").empty());
    EXPECT_TRUE(framesOf("get.user.info").empty());
}

TEST_F(PlayerActionsTest, ViewOpensTheProfileOrTheOwnOne) {
    HVRPlayerInfoBtnDlg* actions = open();
    actions->InitCommonBtns("Ally", "u-ally", true);
    press(actions->getViewButton());
    // An absolute count works here, since this is the first profile request of the test.
    ASSERT_TRUE(waitFor("get.user.info", 1));
    EXPECT_EQ(lastSent("get.user.info"), (json{{"uid", "u-ally"}}));
    auto* profile = current<HVRRoleInfoDlg>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getUid(), "u-ally");
    // The first profile must be gone, or the search for the current one below could find it again.
    dialogs()->removeAllDialog();

    actions = open();
    actions->InitCommonBtns("Me", "u-me", true);
    press(actions->getViewButton());
    profile = current<HVRRoleInfoDlg>();
    ASSERT_NE(profile, nullptr);
    // The addresses are compared: the profile shows the player's own record itself, not a copy.
    EXPECT_EQ(profile->getPlayer(), &self()) << "the own record, at once";
    dialogs()->removeAllDialog();

    // Opened for another name than the one shown: a tip, and nothing asked.
    actions = open("Someone");
    actions->InitCommonBtns("Ally", "u-ally", true);
    press(actions->getViewButton());
    EXPECT_NE(current<HVRTipsDlg>(), nullptr);
    // The same pop-up is pressed a second time, so it has to outlive the tip that its first press
    // brought up.
    press(actions->getMailButton());
    settleReplies();
    // The one request is that for "u-ally"; neither the own profile nor the mismatched name added
    // another.
    EXPECT_EQ(framesOf("get.user.info").size(), 1u);
}

TEST_F(PlayerActionsTest, TheRemovalIsAnnouncedOnlyAfterTheServerAgrees) {
    PostLog posts;
    posts.observe(notice::kAllianceDataChange);
    // The leader's rank 5 over the member's 2 gives the pop-up its manage button; without it the
    // press below would fail.
    ownRank(5);
    struct Case {
        const char* name;
        json reply;
        bool announced;
    } cases[] = {
        {"refused", {{"errorCode", "E100001"}}, false},
        {"agreed", json::object(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lives through both rows, so what one row posted must not count for the next.
        posts.names.clear();
        server.setReply("al.kick", c.reply);
        HVRPlayerInfoBtnDlg* actions = open();
        actions->InitBtns(member("u-m", "Mia", 2));
        press(actions->getManageButton());
        EXPECT_EQ(noticeText(), "Remove Mia?");
        const size_t kicks = framesOf("al.kick").size();
        const size_t lines = framesOf("al.msg").size();
        current<HVRYesNoDlg>()->keyPressedBtnOk();
        // Checked before waiting for the reply, so a notice posted right at the confirmation would
        // be caught.
        EXPECT_TRUE(posts.names.empty()) << "nothing before the reply";
        ASSERT_TRUE(waitFor("al.kick", kicks + 1));
        EXPECT_EQ(lastSent("al.kick"), (json{{"playerId", "u-m"}}));
        settleReplies();
        // The chat line is sent only once the kick's reply has been handled, so the count is read
        // after the replies have settled: plus 0 when refused, plus 1 when agreed.
        EXPECT_EQ(framesOf("al.msg").size(), lines + (c.announced ? 1 : 0));
        EXPECT_EQ(posts.count(notice::kAllianceDataChange), c.announced ? 1 : 0);
        dialogs()->removeAllDialog();
    }
    // The refused row sent no line, so the last one belongs to the agreed row. The whole dump is
    // searched, which leaves open the field that holds the text; the double space is part of what
    // is expected.
    const json line = lastSent("al.msg");
    EXPECT_NE(line.dump().find("Mia was removed  (by the leader)"), std::string::npos) << line.dump();
}

}  // namespace
