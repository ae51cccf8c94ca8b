// The member list's rows and the rank privileges view, headless over a scene container.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Ext/HVRAllianceStateNotifications.h"
#include "alliancemembers/MembersFixture.h"
#include "controller/HVRChatController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/SentChats.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"
#include "view/dialog/alliance/HVRAllianceRankAttrDlg.h"

using namespace engine;

namespace {

// Builds single rows, member cells and the rank privileges view in a scene without a list around
// them, then checks their labels, child nodes and answers to taps. A test fills a record, hands it
// to a cell through setData or bind, and reads the result from the cell's nodes; taps go through
// the cell's own touch handlers and show up as posts, hints or dialogs. The player's uid, alliance
// and rank in the shared data decide much of what appears, so they are set before the cells are
// used. The clock is held at a constant so that offline times come out exact.
constexpr int kNow = 1700000000;

// Keeps the object of the last post as well.
class ObjectLog : public PostLog {
public:
    // Holds a reference, so the posted object can still be read after the post has ended.
    HVRSafeObject<Ref> last;

protected:
    // The base class records the post first, so count keeps working. Any later observed post
    // replaces the kept object.
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        last = object;
    }
};

// Gives the tests a fixed clock, a player "u1" of rank 3 in alliance "a1", and helpers that build
// records, rows and cells.
class MemberRowsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The texts are written before the search path is set and the loaded texts are purged, so
        // the next lookup reads these. The writable folder comes first in the path and wins over
        // the resources.
        writeLocalTables(writableDir, memberTexts(), nullptr);
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        HVRLocalController::purge();
        HVRClock::setDeviceTime(kNow);  // the world clock stands still while a test runs
        HVRGlobalData::shared()->setWorldTime(kNow, 0);
        HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.rank = 3;
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        step();
        // The held clock is global, so it is given back here; otherwise it would stand still for
        // later tests as well.
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }
    // A record kept for the test.
    HVRAllianceMemberInfo* record(const std::string& uid, int rank, bool online) {
        auto* made = new HVRAllianceMemberInfo();
        // The list takes a reference before the creating one is released, so the returned pointer
        // stays valid for the whole test, even after a cell has been bound to another record.
        m_records.emplace_back(made);
        made->release();
        made->setUid(uid);
        made->setName(uid);
        made->setRank(rank);
        made->setOnline(online);
        made->setAllianceId("a1");
        return made;
    }
    // The row is added to the scene, which keeps it alive and gives its nodes the world positions
    // that tap needs.
    HVRAllianceMemberCell* row(int mode = 0) {
        HVRAllianceMemberCell* cell = HVRAllianceMemberCell::create(mode);
        if (cell) scene()->addChild(cell);
        return cell;
    }
    AllianceOneMembersCell* one(HVRAllianceMemberInfo* member, int mode = 0) {
        AllianceOneMembersCell* cell = AllianceOneMembersCell::create(mode);
        if (!cell) return nullptr;
        // The cell is filled before it joins the scene. Callers get null if it could not be made.
        cell->setData(member);
        scene()->addChild(cell);
        return cell;
    }
    static Touch* touchAt(const Vec2& point) {
        auto* touch = new Touch();
        touch->autorelease();
        touch->setTouchInfo(0, point, true);
        return touch;
    }
    // A tap that starts in the middle of the node and ends `drag` points higher.
    template <typename Cell>
    static void tap(Cell* cell, Node* area, float drag = 0) {
        const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        // A touch that the cell does not take at its start gets no end either, as with the
        // engine's own dispatch.
        if (!cell->onTouchBegan(touchAt(centre), nullptr)) return;
        cell->onTouchEnded(touchAt(centre + Vec2(0, drag)), nullptr);
    }

private:
    std::vector<HVRSafeObject<HVRAllianceMemberInfo>> m_records;
};

// The label joins a count, the unit's text id and 105593. So 3599 s gives 59 whole minutes, "59"
// before "105590"; 86399 s gives 23 hours under 105591; and 86400 s is the first value counted in
// days. Anything below a minute still reads 1.
TEST_F(MemberRowsTest, TheOfflineTimeCountsWholeUnitsFromTheWorldClock) {
    struct Case {
        double secondsAgo;
        std::string shown;
    };
    const Case cases[] = {
        {59, "1105590 105593"},       {60, "1105590 105593"},     {3599, "59105590 105593"},
        {3600, "1105591 105593"},     {86399, "23105591 105593"}, {86400, "1105592 105593"},
        {-5000, "1105590 105593"},  // a time to come reads one minute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        HVRAllianceMemberInfo* member = record("m", 2, false);
        // The record holds milliseconds, the cases seconds before now. A negative case therefore
        // lies in the future.
        member->setOffLineTime((kNow - c.secondsAgo) * 1000.0);
        EXPECT_EQ(one(member)->getOfflineLabel()->getString(), c.shown);
    }
    HVRAllianceMemberInfo* online = record("m", 2, true);
    EXPECT_EQ(one(online)->getOfflineLabel()->getString(), "115242");
    // The same online member loses the label once it belongs to another alliance: that check comes
    // before the online state.
    online->setAllianceId("a2");
    EXPECT_EQ(one(online)->getOfflineLabel()->getString(), "") << "another alliance's member";
    HVRAllianceMemberInfo* applicant = record("p", 0, false);
    applicant->setAllianceId("");
    EXPECT_EQ(one(applicant)->getOfflineLabel()->getString(), "");
    // Values that fit no whole number must still give some text; which text is left open.
    for (double broken : {std::nan(""), 1e300, -1e300}) {
        HVRAllianceMemberInfo* member = record("m", 2, false);
        member->setOffLineTime(broken);
        EXPECT_FALSE(one(member)->getOfflineLabel()->getString().empty()) << broken;
    }
}

// Three flags give three marks at 0, -30 and -60. With one flag left, its mark moves up to 0, so
// places follow the marks shown and not the kind of mark.
TEST_F(MemberRowsTest, MarksStandInTheirOrderAndAHolderWearsItsBadge) {
    HVRAllianceMemberInfo* member = record("m", 4, true);
    member->setisOverContributionPoint(true);
    member->setisOverXmlPoint(true);
    member->setIsTodayLogin(true);
    member->setofficalType(2);
    member->setPower(1234567);
    AllianceOneMembersCell* cell = one(member);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getStateNode()->getChildrenCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(cell->getStateNode()->getChildren().at(i)->getPositionX(), -30.0f * static_cast<float>(i));
    EXPECT_EQ(cell->getOfficialNode()->getChildrenCount(), 2u);
    EXPECT_EQ(cell->getPowerValue()->getString(), "1,234,567");
    member->setIsTodayLogin(false);
    member->setisOverContributionPoint(false);
    member->setofficalType(5);
    // Changes to the record show after setData runs again, which must also remove the marks and
    // the badge of the earlier call.
    cell->setData(member);
    ASSERT_EQ(cell->getStateNode()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(cell->getStateNode()->getChildren().at(0)->getPositionX(), 0);
    EXPECT_EQ(cell->getOfficialNode()->getChildrenCount(), 0u) << "no post 5";
}

TEST_F(MemberRowsTest, ARowShowsAHeadingOrItsMembers) {
    HVRAllianceMemberInfo* heading = record("", 3, false);
    heading->setIsTitle(true);
    heading->setAllianceTitle("Guards");
    heading->setappOnlineNum(2);
    heading->setAppNum(7);
    HVRAllianceMemberCell* cell = row();
    ASSERT_NE(cell, nullptr);
    // A heading is a record flagged as title. It shows the rank part and hides the member part and
    // the footer buttons, with online and total members as "2/7".
    cell->bind(heading, nullptr);
    EXPECT_TRUE(cell->getRankNode()->isVisible());
    EXPECT_FALSE(cell->getInfoNode()->isVisible());
    EXPECT_FALSE(cell->getButtonNode()->isVisible());
    EXPECT_EQ(cell->getCountText()->getString(), "2/7");
    EXPECT_EQ(cell->getTitleText()->getString(), "Guards");
    EXPECT_FLOAT_EQ(cell->getArrow()->getRotation(), 0);
    heading->setOpen(true);
    cell->bind(heading, nullptr);
    EXPECT_FLOAT_EQ(cell->getArrow()->getRotation(), 90);
    // The heading has been bound twice by now, so a single child proves that bind replaces the
    // icon and does not stack a second one.
    EXPECT_EQ(cell->getRankIcon()->getChildrenCount(), 1u);

    struct Case {
        const char* why;
        int firstRank;
        bool withSecond;
        std::vector<float> xs;
    };
    // xs lists the expected x of each member cell, so it checks their number too. A rank 5 line
    // shows one cell in the middle at 160 even when a second record is given; other lines put
    // their cells at 3 and 317.
    const Case cases[] = {
        {"a leader line of two rank 5 records", 5, true, {160}},
        {"a line of two", 2, true, {3, 317}},
        {"a line of one", 2, false, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The same row is bound again for every case, as a list reusing its rows would do, so
        // cells left from the case before would appear as extra positions.
        cell->bind(record("a", c.firstRank, true), c.withSecond ? record("b", c.firstRank, true) : nullptr);
        EXPECT_FALSE(cell->getRankNode()->isVisible());
        EXPECT_TRUE(cell->getInfoNode()->isVisible());
        std::vector<float> xs;
        for (Node* child : cell->getInfoNode()->getChildren()) xs.push_back(child->getPositionX());
        EXPECT_EQ(xs, c.xs);
    }
    // Two null records are allowed and leave an empty row.
    cell->bind(nullptr, nullptr);
    EXPECT_FALSE(cell->getInfoNode()->isVisible());
    EXPECT_EQ(cell->getInfoNode()->getChildrenCount(), 0u);
}

// The limit for a drag is exact: ending 30 points higher posts nothing, ending 29 points higher is
// still a tap. Rank 0 is used to show that it is posted as "0" and not taken for a missing value.
TEST_F(MemberRowsTest, AHeadingTapPostsItsRankAndADragPostsNothing) {
    ObjectLog log;
    log.observe(notice::kAllianceRankTitleClick);
    HVRAllianceMemberInfo* heading = record("", 0, false);
    heading->setIsTitle(true);
    HVRAllianceMemberCell* cell = row();
    ASSERT_NE(cell, nullptr);
    cell->bind(heading, nullptr);
    tap(cell, cell->getTouchArea(), 30);
    EXPECT_EQ(log.count(notice::kAllianceRankTitleClick), 0);
    tap(cell, cell->getTouchArea(), 29);
    ASSERT_EQ(log.count(notice::kAllianceRankTitleClick), 1);
    auto* info = dynamic_cast<Dictionary*>(log.last.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(HVRDictReader::getString(info, "rank"), "0");
    EXPECT_TRUE(HVRDictReader::hasNumber(info, "posX"));
    // The row that was just a heading now shows a member, so this also checks that the heading
    // state does not outlive a new bind.
    cell->bind(record("m", 3, true), nullptr);
    tap(cell, cell->getTouchArea());
    EXPECT_EQ(log.count(notice::kAllianceRankTitleClick), 1) << "a member line is no heading";
}

// The cell's mode decides what a tap does: mode 0 opens the action panel, mode 1 asks about an
// invitation.
TEST_F(MemberRowsTest, AMemberTapOpensThePanelOrTheInvitation) {
    HVRAllianceMemberInfo* member = record("u7", 2, true);
    AllianceOneMembersCell* cell = one(member, 0);
    ASSERT_NE(cell, nullptr);
    tap(cell, cell->getClickNode(), 40);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "a drag opens nothing";
    tap(cell, cell->getClickNode());
    auto* panel = dynamic_cast<HVRAllianceManagerFunView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTarget(), member);
    EXPECT_FALSE(panel->isInviteMode());
    // The panel is given the world position of the cell's head icon as its starting point.
    EXPECT_EQ(panel->getStartPosition(), cell->getHeadIcon()->convertToWorldSpace(Vec2::ZERO));
    dialogs()->removeAllDialog();
    step();

    // The uid "u1" is the player's own, so mode 1 answers with a hint and opens no question.
    AllianceOneMembersCell* self = one(record("u1", 3, true), 1);
    tap(self, self->getClickNode());
    EXPECT_EQ(shownHintText(), "115294");
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    AllianceOneMembersCell* ally = one(record("u7", 2, true), 1);
    tap(ally, ally->getClickNode());
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "115287");
}

TEST_F(MemberRowsTest, TheFooterRowOffersMailPrivilegesAndLeaving) {
    HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    struct Case {
        int rank;
        int members;
        const char* leaveTitle;
    };
    // The leave button has its own title for a leader who is the last member. A leader with others
    // left and an ordinary member both get 115039.
    for (const Case& c : {Case{5, 1, "115037"}, Case{5, 2, "115039"}, Case{3, 1, "115039"}}) {
        SCOPED_TRACE(c.rank * 10 + c.members);
        alliance.rank = c.rank;
        alliance.curMember = c.members;
        HVRAllianceMemberCell* cell = row();
        cell->bind(record("", HVRAllianceMemberCell::kFooterRank, false), nullptr);
        EXPECT_TRUE(cell->getButtonNode()->isVisible());
        EXPECT_EQ(cell->getContentSize(), Size(640, 390));
        EXPECT_EQ(cell->getButton(4)->getCurrentTitle(), c.leaveTitle);
    }
    HVRAllianceMemberCell* cell = row();
    cell->bind(record("", HVRAllianceMemberCell::kFooterRank, false), nullptr);
    cell->onBtnClick1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(HVRMailController::getInstance()->getOpenedConversations().size(), 1u);
    EXPECT_EQ(HVRMailController::getInstance()->getOpenedConversations()[0].uid, "u1");
    cell->onBtnClick2(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(dynamic_cast<HVRAllianceRankAttrDlg*>(dialogs()->getCurrentDialog()), nullptr);
    // The leader of a full alliance is told to hand over first.
    alliance.rank = 5;
    alliance.curMember = 4;
    // The row was bound under rank 3, but the click follows the rank and member count in the
    // shared data at that moment, so the leader with 4 members is stopped.
    cell->onBtnClick4(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "115249");
    EXPECT_TRUE(queuedChats().empty());

    // A member leaves: the chat line first, "al.leave" 0.3 s later, the button off meanwhile.
    dialogs()->removeAllDialog();
    step();
    alliance.rank = 3;
    cell->onBtnClick4(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "115042");
    confirm->keyPressedBtnOk();
    // The chat line is queued as soon as the question is confirmed, ahead of the leave request,
    // while the player still belongs to the alliance.
    ASSERT_EQ(queuedChats().size(), 1u);
    EXPECT_EQ(queuedChats()[0], (std::pair<std::string, int>{"115186  (115181)", 2}));
    EXPECT_FALSE(cell->getButton(4)->isEnabled());
    // Counts the leave requests in the queue; each comparison adds 1 or 0.
    auto leaves = [] {
        int count = 0;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) count += command->getCommand() == "al.leave";
        return count;
    };
    // Two steps of 0.1 s reach 0.2 s, before the delay of 0.3 s is over; the next two reach 0.4 s
    // and must have sent exactly one request.
    step(0.1f, 2);
    EXPECT_EQ(leaves(), 0);
    step(0.1f, 2);
    EXPECT_EQ(leaves(), 1);
}

// --- the rank privileges view (the shipped rights: no row for rank 2) ---

TEST_F(MemberRowsTest, PrivilegeMarksFollowTheRightsOfEachRank) {
    HVRAllianceRankAttrDlg* view = HVRAllianceRankAttrDlg::create();
    ASSERT_NE(view, nullptr);
    std::map<float, std::vector<int>> marks;  // column x -> rows
    for (Node* mark : view->getListContainer()->getChildren()) {
        // Turns a mark's height back into its row: row 0 lies at 695.9 and each row is 34.9 lower,
        // so row 23 lies at 695.9 - 802.7 = -106.8, the lowest height expected below. Rounding
        // absorbs small float errors.
        const int rowIndex = static_cast<int>(std::lround((695.9f - mark->getPositionY()) / 34.9f));
        marks[mark->getPositionX()].push_back(rowIndex);
        EXPECT_FLOAT_EQ(mark->getScale(), 0.7f);
    }
    // Uses count because the index operator would add an empty column for the missing rank.
    EXPECT_EQ(marks.count(527), 0u) << "rank 2 has no row";
    EXPECT_EQ(marks[595], (std::vector<int>{18, 19, 20, 21, 22})) << "rank 1";
    std::vector<int> leader;
    for (int i = 0; i < 24; ++i)
        if (i != kRankQuit) leader.push_back(i);
    EXPECT_EQ(marks[323], leader) << "the leader: everything but leaving, and no row for the colour";
    float lowest = 1e9;
    for (Node* mark : view->getListContainer()->getChildren()) lowest = std::min(lowest, mark->getPositionY());
    EXPECT_NEAR(lowest, -106.8f, 0.01f);
    EXPECT_EQ(view->getRowLabel(14)->getString(), HVRRecordHelpers::text("133061"));
    // The rows run from 0 to 23, so 24 is the first index without a label.
    EXPECT_EQ(view->getRowLabel(24), nullptr);
}

TEST_F(MemberRowsTest, ThePrivilegesScrollOnlyOnShortScreens) {
    HVRAllianceRankAttrDlg* view = HVRAllianceRankAttrDlg::create();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getScrollView(), nullptr);
    EXPECT_EQ(view->getScrollView()->getContainerSize().height, 1035);
    // Scrolling is tied to the height the view really got: below 920 it is on, from 920 up it is
    // off. The test therefore holds for whatever screen size it runs on.
    EXPECT_EQ(view->getScrollView()->isTouchEnabled(), view->getScrollView()->getViewSize().height < 920);
    PostLog log;
    // The log has to listen before the view is shown and removed; closing it must post the notice
    // exactly once.
    log.observe(notice::kAlertAllianceViewClose);
    dialogs()->addDialogInView(view, true);
    step();
    dialogs()->removeAllDialog();
    step();
    EXPECT_EQ(log.count(notice::kAlertAllianceViewClose), 1);
}

}  // namespace
