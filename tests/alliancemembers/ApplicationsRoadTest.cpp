// The join applications through the real Java client, loopback TCP and the development server:
// "al.applylist" fills the rows by uid as text; an answer's success takes the applicant off, its
// failure gives the button back.

#include <gtest/gtest.h>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "alliancemembers/PickerFixture.h"
#include "view/dialog/alliance/HVRAllianceApplyDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Fixture for the tests below. A test opens the dialog with open(), which scripts the list and
// waits for its answer, then reads the records through uidsOf() and the cells through rowOf().
// Clicks are made by calling a cell's handlers directly, and m_posts shows which notifications
// followed.
class ApplicationsRoadTest : public PickerRoadFixture {
protected:
    void SetUp() override {
        PickerRoadFixture::SetUp();
        // The holder keeps its own reference to the log, so the one that came with new is given
        // back on the next line; clearing m_posts in TearDown then lets the log go.
        m_posts = new PostLog({notice::kAllianceAcceptOnePlayer, notice::kInvitesData});
        m_posts->release();
    }
    void TearDown() override {
        // The log goes before the base fixture is taken down, the reverse of the order in SetUp.
        m_posts = nullptr;
        PickerRoadFixture::TearDown();
    }
    // The reply is scripted before the dialog exists, because opening it sends the request. Gives
    // nullptr when the dialog can't be made or its list isn't answered, so callers assert on the
    // result before using it.
    HVRAllianceApplyDlg* open(const json& applicants, bool applyMode = true) {
        server.setReply("al.applylist", {{"list", applicants}});
        HVRAllianceApplyDlg* dialog = HVRAllianceApplyDlg::create("a1", applyMode);
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        if (!answered("al.applylist", ++m_lists)) return nullptr;
        return dialog;
    }
    static json applicant(const std::string& uid, const std::string& power = "10") {
        return {{"uid", uid}, {"name", "n" + uid}, {"pic", "g010"}, {"power", power}};
    }
    // The uids in the dialog's record order, so a comparison checks the sorting as well as the
    // content.
    static std::vector<std::string> uidsOf(const HVRAllianceApplyDlg* dialog) {
        std::vector<std::string> uids;
        for (const auto& record : dialog->getRecords()) uids.push_back(record->getUid());
        return uids;
    }
    // The apply cell is a child of the table's row, not the row itself, so it is searched for
    // among the children. Gives nullptr for an index without a row and for a row without such a
    // cell.
    static AllianceApplyCell* rowOf(HVRAllianceApplyDlg* dialog, ssize_t index) {
        TableViewCell* row = dialog->getTableView()->cellAtIndex(index);
        if (!row) return nullptr;
        for (Node* child : row->getChildren())
            if (auto* cell = dynamic_cast<AllianceApplyCell*>(child)) return cell;
        return nullptr;
    }
    HVRSafeObject<PostLog> m_posts;
    // Answers to "al.applylist" expected so far in this test. The count given to answered() is a
    // running total, so a second open() has to wait for 2, not for 1 again.
    size_t m_lists = 0;
};

// As text "10020" comes before "9" because '1' is less than '9'; as numbers they would stand the
// other way round. The reply lists "9" first, so its own order can't pass for the sorted one. The
// power 1234567.9 loses its fraction and shows as "P1234567".
TEST_F(ApplicationsRoadTest, RowsFollowTheUidsAsTextAndShowWholePower) {
    HVRAllianceApplyDlg* dialog = open(json::array({applicant("9"), applicant("10020", "1234567.9")}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastSent("al.applylist"), (json{{"page", 1}}));
    EXPECT_EQ(uidsOf(dialog), (std::vector<std::string>{"10020", "9"}));
    AllianceApplyCell* first = rowOf(dialog, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPowerLabel()->getString(), "P1234567");
    EXPECT_EQ(first->getNameLabel()->getString(), "n10020");
    EXPECT_EQ(first->getManageButton()->getCurrentTitle(), "115044");
    EXPECT_EQ(first->getMailButton()->getCurrentTitle(), "115045");
    EXPECT_TRUE(first->getMailButton()->isVisible());
    EXPECT_FALSE(dialog->getTip()->isVisible());
    EXPECT_EQ(rowOf(dialog, 2), nullptr);
}

TEST_F(ApplicationsRoadTest, AnEmptyListShowsTheTip) {
    // The second list isn't empty, but neither the text nor the number in it is an applicant
    // object. Both are skipped, and the tip must go by the records that are left, not by the
    // length of the reply.
    for (const json& list : {json::array(), json::array({"x", 3})}) {
        SCOPED_TRACE(list.dump());
        HVRAllianceApplyDlg* dialog = open(list);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->getRecords().empty());
        EXPECT_TRUE(dialog->getTip()->isVisible());
        EXPECT_EQ(dialog->getTip()->getString(), "115172");
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(ApplicationsRoadTest, ARefusedAcceptEnablesTheButtonAgainAndKeepsTheApplicant) {
    HVRAllianceApplyDlg* dialog = open(json::array({applicant("p1"), applicant("p2")}));
    ASSERT_NE(dialog, nullptr);
    server.setReply("al.acceptapply", {{"errorCode", "E_FULL"}});
    // The delay keeps the request open long enough to see the button disabled and to click a
    // second time before the answer.
    server.setDelay("al.acceptapply", 200);
    AllianceApplyCell* row = rowOf(dialog, 0);
    row->onManageBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(row->getManageButton()->isEnabled());
    // Calling the handler directly goes past the control's own touch handling, so the handler
    // itself has to turn the second click away. The single frame counted below shows that it does.
    row->onManageBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answered("al.acceptapply", 1));
    pumpUntil([row] { return row->getManageButton()->isEnabled(); });
    EXPECT_TRUE(row->getManageButton()->isEnabled());
    EXPECT_EQ(framesOf("al.acceptapply").size(), 1u) << "a disabled button sends nothing";
    EXPECT_EQ(lastSent("al.acceptapply"), (json{{"playerId", "p1"}}));
    EXPECT_EQ(uidsOf(dialog), (std::vector<std::string>{"p1", "p2"}));
    // A refused accept must leave all three places as they were: the dialog's records, the
    // manager's map and the notification log.
    EXPECT_EQ(HVRAllianceManager::getInstance()->applyUserMap.count("p1"), 1u);
    EXPECT_EQ(m_posts->count(notice::kAllianceAcceptOnePlayer), 0);
}

TEST_F(ApplicationsRoadTest, AnAcceptedApplicantLeavesTheTableAndJoinsTheMembers) {
    HVRAllianceApplyDlg* dialog = open(json::array({applicant("p1"), applicant("p2")}));
    ASSERT_NE(dialog, nullptr);
    server.setReply("al.acceptapply", json::object());
    rowOf(dialog, 0)->onManageBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answered("al.acceptapply", 1));
    // The row goes only once the client has handled the reply, so frames are pumped until the
    // record count drops from 2 to 1.
    pumpUntil([dialog] { return dialog->getRecords().size() == 1; });
    EXPECT_EQ(uidsOf(dialog), (std::vector<std::string>{"p2"}));
    EXPECT_EQ(HVRAllianceManager::getInstance()->applyUserMap.count("p1"), 0u);
    // The notification carries the applicant's uid as its object; the member list uses that uid to
    // move the applicant into rank 1.
    EXPECT_EQ(m_posts->objectsOf(notice::kAllianceAcceptOnePlayer), (std::vector<std::string>{"p1"}));
    // Row 0 now belongs to "p2". Its button must not keep the disabled state that the click on
    // "p1" left behind.
    EXPECT_TRUE(rowOf(dialog, 0)->getManageButton()->isEnabled());
}

TEST_F(ApplicationsRoadTest, ARefusalTakesTheApplicantOffOnlyOnSuccess) {
    HVRAllianceApplyDlg* dialog = open(json::array({applicant("p1"), applicant("p2")}));
    ASSERT_NE(dialog, nullptr);
    server.setReply("al.refuseapply", {{"errorCode", "E_GONE"}});
    // Row 1 is "p2", as the records are sorted by uid. In apply mode the mail button is the one
    // that refuses an applicant.
    AllianceApplyCell* row = rowOf(dialog, 1);
    row->onMailClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(row->getMailButton()->isEnabled());
    ASSERT_TRUE(answered("al.refuseapply", 1));
    pumpUntil([row] { return row->getMailButton()->isEnabled(); });
    EXPECT_TRUE(row->getMailButton()->isEnabled());
    EXPECT_EQ(uidsOf(dialog), (std::vector<std::string>{"p1", "p2"}));

    server.setReply("al.refuseapply", json::object());
    // The cell is looked up again instead of using the earlier pointer, and the total awaited is 2
    // because the failed attempt was answered too.
    rowOf(dialog, 1)->onMailClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answered("al.refuseapply", 2));
    pumpUntil([dialog] { return dialog->getRecords().size() == 1; });
    EXPECT_EQ(lastSent("al.refuseapply"), (json{{"playerId", "p2"}}));
    EXPECT_EQ(uidsOf(dialog), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(HVRAllianceManager::getInstance()->applyUserMap.count("p2"), 0u);
    // A refusal takes the applicant off the list and the map but must not announce a new member.
    EXPECT_EQ(m_posts->count(notice::kAllianceAcceptOnePlayer), 0);
}

// The first dialog's only task is to leave a list behind for the second. The second isn't made
// with open(), which would wait for the reply and hide what is shown before it.
TEST_F(ApplicationsRoadTest, WithoutApplyModeTheLastListShowsBeforeTheReply) {
    ASSERT_NE(open(json::array({applicant("p1")})), nullptr);
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    // Set after the first list has been answered, so only the second request is slow. The checks
    // follow with no frames pumped in between, well inside the 300 ms.
    server.setDelay("al.applylist", 300);
    HVRAllianceApplyDlg* again = HVRAllianceApplyDlg::create("a1", false);
    ASSERT_NE(again, nullptr);
    HVRDialogController::getInstance()->addDialogInView(again, true);
    EXPECT_EQ(uidsOf(again), (std::vector<std::string>{"p1"}));
    EXPECT_FALSE(again->getTip()->isVisible());
}

}  // namespace
