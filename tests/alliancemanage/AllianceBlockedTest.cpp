// The blocked commenters: "al.comment.shield.list" and "al.comment.shield.remove" against the
// development server, the two tabs, the rows and the bad entries of a list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "alliancemanage/AllianceManageFixture.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceUnlockDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Reads the list in two ways: the records behind the selected tab, and the row nodes actually
// found under the table. Tests that lift a block need both, because a record can be gone while its
// row still stands, or the other way round.
class AllianceBlockedTest : public AllianceManageFixture {
protected:
    // The reply must be set before the dialog is opened. Returns only after the dialog has stopped
    // waiting, so tests of a pending or silent request open the dialog themselves.
    HVRAllianceUnlockDlg* openList(const json& reply) {
        server.setReply("al.comment.shield.list", reply);
        HVRAllianceUnlockDlg* list = HVRAllianceUnlockDlg::create();
        EXPECT_NE(list, nullptr);
        // EXPECT_NE lets the function run on, so a null list has to be turned away here.
        if (!list) return nullptr;
        dialogs()->addDialogInView(list, true, false, false);
        EXPECT_TRUE(pumpUntil([list] { return !list->isWaiting(); }));
        pumpFrames(2);
        return list;
    }
    static std::vector<std::string> shownNames(HVRAllianceUnlockDlg* list) {
        std::vector<std::string> names;
        for (AllianceShieldInfo* record : list->getShownRecords()) names.push_back(record->shownName());
        return names;
    }
    static std::vector<HVRAllianceUnlockCell*> rows(HVRAllianceUnlockDlg* list) {
        return nodesOf<HVRAllianceUnlockCell>(list->getTable());
    }
    // Passes over rows that are detached or have no record. When records share a uuid, the first
    // matching row is returned.
    static HVRAllianceUnlockCell* rowOf(HVRAllianceUnlockDlg* list, const std::string& uuid) {
        for (HVRAllianceUnlockCell* row : rows(list))
            if (row->getParent() && row->getRecord() && row->getRecord()->uuid == uuid) return row;
        return nullptr;
    }
    // The type is sent as text, as in "2"; abbreviation and icon are empty unless given.
    static json entry(const char* uuid, int type, const char* name, const char* abbr = "", const char* icon = "") {
        return {{"uuid", uuid}, {"type", std::to_string(type)}, {"name", name}, {"abbr", abbr}, {"icon", icon}};
    }
    // Six elements of which five are entries: two players, two alliances and one of type 3. The
    // bare text among them must be skipped without losing what follows it.
    static json list() {
        return {{"list", json::array({entry("b1", 1, "Ann", "", "g012"), "not an entry", entry("b2", 2, "Bob", "ABC"),
                                      entry("b3", 1, "Cara"), entry("b4", 3, "Dax"), entry("b5", 2, "Eve", "", "")})}};
    }
};

TEST_F(AllianceBlockedTest, PlayersAndAlliancesEachHaveTheirTab) {
    HVRAllianceUnlockDlg* blocked = openList(list());
    ASSERT_NE(blocked, nullptr);
    ASSERT_EQ(framesOf("al.comment.shield.list").size(), 1u);
    EXPECT_EQ(blocked->getAllRecords().size(), 5u);
    EXPECT_EQ(blocked->selectedType(), 1);
    // The button of the selected tab is disabled, which marks it as the current one.
    EXPECT_FALSE(blocked->getTab1()->isEnabled());
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Ann", "Cara"}));
    EXPECT_EQ(rows(blocked).size(), 2u);
    EXPECT_EQ(blocked->getTip()->getString(), "");
    EXPECT_FALSE(spinnerShown());

    blocked->onTab2Click();
    EXPECT_EQ(blocked->selectedType(), 2);
    // The abbreviation is put in brackets only if there is one, so Eve stands without them.
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"(ABC) Bob", "Eve"}));
    HVRAllianceUnlockCell* bob = rowOf(blocked, "b2");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->getNameText()->getString(), "(ABC) Bob");
    // An alliance without an icon shows the stand-in flag.
    HVRAllianceUnlockCell* eve = rowOf(blocked, "b5");
    ASSERT_NE(eve, nullptr);
    auto flags = nodesOf<HVRAllianceFlagParNode>(eve->getPicContainer());
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0]->getFlagName(), "Allance_flay");

    // The type 3 entry stays in the list on no tab; switching asks nothing again.
    blocked->onTab1Click();
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Ann", "Cara"}));
    // Still the one request made on opening: both tabs are filled from the same records.
    EXPECT_EQ(framesOf("al.comment.shield.list").size(), 1u);
}

// A type or picture version that is no number reads as 0, and "-1" fits neither tab, so Ann and
// Cara are kept as records but never shown. Bob's values arrive as real numbers and are accepted
// like numeric text.
TEST_F(AllianceBlockedTest, ATypeThatIsNoNumberKeepsItsEntryOffBothTabs) {
    HVRAllianceUnlockDlg* blocked = openList(
        {{"list", json::array({{{"uuid", "b1"}, {"type", "player"}, {"name", "Ann"}, {"picVer", "new"}},
                               {{"uuid", "b2"}, {"type", 2}, {"name", "Bob"}, {"picVer", 7}},
                               {{"uuid", "b3"}, {"type", "-1"}, {"name", "Cara"}}})}});
    ASSERT_NE(blocked, nullptr);
    ASSERT_EQ(blocked->getAllRecords().size(), 3u);
    EXPECT_EQ(blocked->getAllRecords()[0]->type, 0);
    EXPECT_EQ(blocked->getAllRecords()[0]->picVer, 0);
    EXPECT_EQ(blocked->getAllRecords()[1]->picVer, 7);
    EXPECT_TRUE(blocked->getShownRecords().empty());
    // All three records exist, yet the hint appears: it depends on the rows of the tab, not on the
    // size of the whole list.
    EXPECT_EQ(blocked->getTip()->getString(), "115267");
    blocked->onTab2Click();
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Bob"}));
}

TEST_F(AllianceBlockedTest, AnEmptyTabShowsItsHint) {
    struct Case {
        const char* name;
        json reply;
        std::vector<std::string> tips;  ///< players tab, alliances tab
    };
    // A missing list and one of the wrong type both count as empty, so each tab shows its own
    // hint. With only Ann in the list, the players tab has no hint and the alliances tab does.
    const Case cases[] = {
        {"players only", {{"list", json::array({entry("b1", 1, "Ann")})}}, {"", "115268"}},
        {"no list", json::object(), {"115267", "115268"}},
        {"a list that is a text", {{"list", "Ann"}}, {"115267", "115268"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRAllianceUnlockDlg* blocked = openList(c.reply);
        ASSERT_NE(blocked, nullptr);
        EXPECT_EQ(blocked->getTip()->getString(), c.tips[0]);
        blocked->onTab2Click();
        EXPECT_EQ(blocked->getTip()->getString(), c.tips[1]);
        // The alliances tab is selected by now, and none of the replies holds an alliance.
        EXPECT_TRUE(blocked->getShownRecords().empty());
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(AllianceBlockedTest, ARefusedListShowsItsErrorAndTheEmptyTab) {
    // The refusal also carries a valid entry, to show that the error code decides and the list
    // beside it is not read.
    server.setReply("al.comment.shield.list", {{"errorCode", "E777"}, {"list", json::array({entry("b1", 1, "Ann")})}});
    HVRAllianceUnlockDlg* blocked = HVRAllianceUnlockDlg::create();
    ASSERT_NE(blocked, nullptr);
    dialogs()->addDialogInView(blocked, true, false, false);
    // Checked before any frame is pumped, while the answer can't have been handled yet.
    EXPECT_TRUE(spinnerShown());
    ASSERT_TRUE(pumpUntil([blocked] { return !blocked->isWaiting(); }));
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(noticeText(), "Refused");
    EXPECT_TRUE(blocked->getAllRecords().empty());
    EXPECT_EQ(blocked->getTip()->getString(), "115267");
}

// The row stays after the click and after a refusal, and goes only with an accepted answer.
// Nothing is removed in advance, so nothing has to be put back.
TEST_F(AllianceBlockedTest, ABlockIsLiftedOnlyWhenTheServerAgrees) {
    HVRAllianceUnlockDlg* blocked = openList(list());
    ASSERT_NE(blocked, nullptr);
    HVRAllianceUnlockCell* ann = rowOf(blocked, "b1");
    ASSERT_NE(ann, nullptr);

    server.setReply("al.comment.shield.remove", {{"errorCode", "E777"}});
    ann->onUnBlockClick();
    // The click alone changes nothing; the answer has not been pumped in yet.
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Ann", "Cara"}));
    ASSERT_TRUE(waitFor("al.comment.shield.remove", 1));
    EXPECT_EQ(lastSent("al.comment.shield.remove"), json({{"uuid", "b1"}}));
    EXPECT_EQ(noticeText(), "Refused");
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Ann", "Cara"}));
    EXPECT_EQ(blocked->getAllRecords().size(), 5u);

    server.setReply("al.comment.shield.remove", json::object());
    // The row is looked up again instead of reusing the earlier pointer, since the table may have
    // rebuilt its rows in between.
    rowOf(blocked, "b1")->onUnBlockClick();
    ASSERT_TRUE(waitFor("al.comment.shield.remove", 2));
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Cara"}));
    // The record leaves the full list too, from 5 to 4, so switching tabs can't bring it back.
    EXPECT_EQ(blocked->getAllRecords().size(), 4u);
    EXPECT_EQ(rowOf(blocked, "b1"), nullptr);
}

// Removal takes the first record with the uuid and stops there, so of two entries "b1" the second
// stays and can be lifted by a click of its own.
TEST_F(AllianceBlockedTest, TwoRecordsOfOneUuidGoOneAtATime) {
    HVRAllianceUnlockDlg* blocked =
        openList({{"list", json::array({entry("b1", 1, "Ann"), entry("b1", 1, "Ann again"), entry("b3", 1, "Cara")})}});
    ASSERT_NE(blocked, nullptr);
    rowOf(blocked, "b1")->onUnBlockClick();
    ASSERT_TRUE(waitFor("al.comment.shield.remove", 1));
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Ann again", "Cara"}));
    // Posted without a uuid: the tab is only shown again.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshDataList);
    // A notice without a uuid must match no record, so both remaining names are still there.
    EXPECT_EQ(shownNames(blocked), (std::vector<std::string>{"Ann again", "Cara"}));
}

TEST_F(AllianceBlockedTest, ASilentServerLeavesTheSpinnerOnlyWhileTheListIsOpen) {
    server.setSilent("al.comment.shield.list", true);
    HVRAllianceUnlockDlg* blocked = HVRAllianceUnlockDlg::create();
    ASSERT_NE(blocked, nullptr);
    dialogs()->addDialogInView(blocked, true, false, false);
    // No answer will come, so the test waits for the server to have received the request instead
    // of for the dialog to finish.
    ASSERT_TRUE(server.waitForReceived("al.comment.shield.list", 3000));
    pumpFrames(5);
    EXPECT_TRUE(spinnerShown());
    // The request is still open at this point, so it is closing the dialog that has to take the
    // spinner away.
    blocked->onCloseBtnClick();
    pumpFrames(30);
    EXPECT_FALSE(spinnerShown());
}

}  // namespace
