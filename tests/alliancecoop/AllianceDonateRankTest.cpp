// The donation ranking: its tabs and their requests, the countdown to the next refresh and the
// request it makes once per refresh time, members leaving, the rows' places and taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "alliancecoop/AllianceCoopFixture.h"
#include "command/AllianceEconomyCommands.h"
#include "model/HVRGlobalData.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Opens the ranking dialog, answers its requests by hand and checks which further requests it
// makes. Replies fill the today, week and all-time lists in the shared data, and the dialog shows
// the list of its current tab. The refresh time stamped on the rows drives the countdown and the
// repeated request, so it is given relative to the fixture's kNow. Opening the dialog already
// sends the today request, which a test answers before it looks at rows.
class AllianceDonateRankTest : public AllianceCoopTest {
protected:
    void SetUp() override {
        AllianceCoopTest::SetUp();
        // Text 103005 is the day unit of the countdown, the "d" in "1d 01:00:00".
        const std::string texts = std::string(kAllianceTexts) + kCoopTexts + "103005=d\n115823=Donations\n";
        loadLocalTables(texts.c_str(), kAllianceDatabase);
    }
    void TearDown() override {
        // The three lists live in the shared data and outlast the dialog, so rows of one test
        // would show up in the next.
        data()->donateToday.clear();
        data()->donateAll.clear();
        data()->donateWeek.clear();
        AllianceCoopTest::TearDown();
    }
    HVRAllianceDonateRankDlg* open() {
        HVRAllianceDonateRankDlg* dialog = HVRAllianceDonateRankDlg::create(5);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    static json member(const std::string& uid, int donation) {
        return {{"uid", uid}, {"name", "n" + uid}, {"donation", donation}, {"alliance_honor", donation * 2},
                {"rank", 3}, {"pic", "g012"}};
    }
    // A ranking reply whose rows refresh at that world time.
    static json ranking(const std::vector<json>& rows, double refreshAt) {
        // The rows are copied before they are stamped, as the caller's are const. The time is part
        // of each row and not of the reply, so an empty ranking carries no refresh time at all.
        std::vector<json> stamped = rows;
        for (json& row : stamped) row["refreshTime"] = ms(refreshAt);
        return {{"donateRank", stamped}};
    }
    // A today reply that no request of the dialog waits for.
    static void pushToday(const json& params) {
        // The command is created with one reference owned here, as it never enters the send queue,
        // and is released once it has taken the reply. answer returns here even when it fails, so
        // the release still happens.
        auto* command = new AllianceDonateTodayCommand();
        answer(command, params);
        command->release();
    }
    static std::vector<std::string> uids(HVRAllianceDonateRankDlg* dialog) {
        std::vector<std::string> out;
        for (const auto& row : dialog->getList()) out.push_back(row->uid);
        return out;
    }
    // Null when the table has no cell at that index, so a test that may lack the row must check
    // before using it.
    static HVRAllianceDonateRankCell* row(HVRAllianceDonateRankDlg* dialog, ssize_t index) {
        return dynamic_cast<HVRAllianceDonateRankCell*>(dialog->getTable()->cellAtIndex(index));
    }
    // Presses inside the row's touch area and releases dy points higher, so a test can tell a tap
    // from a drag.
    static void tapRow(HVRAllianceDonateRankCell* cell, float dy) {
        Node* area = cell->getTouchArea();
        const Vec2 start = area->convertToWorldSpace(Vec2(40, 40));
        Touch touch;
        touch.setTouchInfo(0, start, true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, start + Vec2(0, dy), false);
        cell->onTouchEnded(&touch, nullptr);
    }
};

// Today is asked on opening and all-time on its first visit, after which the held list is shown
// again. Three visits to the all-time tab therefore make one request.
TEST_F(AllianceDonateRankTest, TheAllTimeTabAsksOnItsFirstVisitOnly) {
    HVRAllianceDonateRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTab(), HVRAllianceDonateRankDlg::kToday) << "whatever it is created with";
    ASSERT_EQ(sentNames(), std::vector<std::string>({"al.donate.rank.today"}));
    answer(lastCommand("al.donate.rank.today"), ranking({member("u2", 50), member("u1", 40)}, kNow + 600));
    EXPECT_EQ(uids(dialog), std::vector<std::string>({"u2", "u1"}));
    // The button of the tab on show is disabled.
    EXPECT_FALSE(dialog->getTabButton(0)->isEnabled());

    dialog->onClickHistoryBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentCount("al.donate.rank.all"), 1);
    EXPECT_FALSE(dialog->getTimeNode()->isVisible());
    // The all-time rows carry refresh time 0, which must not be taken for a time long past that
    // calls for a new request.
    answer(lastCommand("al.donate.rank.all"), ranking({member("u3", 900)}, 0));
    EXPECT_EQ(uids(dialog), std::vector<std::string>({"u3"}));
    EXPECT_FALSE(dialog->isCountingDown()) << "the all-time ranking has no countdown";

    dialog->onClickTodayBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onClickHistoryBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onClickHistoryBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentCount("al.donate.rank.all"), 1);
    EXPECT_EQ(uids(dialog), std::vector<std::string>({"u3"}));

    // The week shows what it holds while it asks.
    dialog->onClickWeekBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentCount("al.donate.rank.week"), 1);
    EXPECT_TRUE(uids(dialog).empty());
}

TEST_F(AllianceDonateRankTest, TheCountdownShowsDaysAndAsksOncePerRefreshTime) {
    // 90000 seconds are 86400 + 3600, one day and one hour. 86399 is a second short of a day, so
    // the day part is left out.
    EXPECT_EQ(HVRAllianceDonateRankDlg::countdownText(90000), "1d 01:00:00");
    EXPECT_EQ(HVRAllianceDonateRankDlg::countdownText(86399), "23:59:59");
    EXPECT_EQ(HVRAllianceDonateRankDlg::countdownText(9), "00:00:09");

    HVRAllianceDonateRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The refresh lies 90000 seconds ahead of kNow, so the label must show the same text as the
    // direct call above.
    answer(lastCommand("al.donate.rank.today"), ranking({member("u2", 50)}, kNow + 90000));
    EXPECT_EQ(dialog->getTimeLeftText()->getString(), "1d 01:00:00");
    EXPECT_TRUE(dialog->isCountingDown());

    // A refresh time already past asks again once; a reply with the same time does not ask again.
    clearSent();
    pushToday(ranking({member("u2", 50)}, kNow - 5));
    EXPECT_EQ(sentCount("al.donate.rank.today"), 1);
    EXPECT_FALSE(dialog->isCountingDown());
    // This answers the repeated request with the very time that caused it. Asking again for a time
    // already asked for would go on for as long as the server returned it.
    answer(lastCommand("al.donate.rank.today"), ranking({member("u2", 50)}, kNow - 5));
    EXPECT_EQ(sentCount("al.donate.rank.today"), 1) << "no loop of requests";
    // A new refresh time is counted down again.
    pushToday(ranking({member("u2", 50)}, kNow + 30));
    EXPECT_EQ(dialog->getTimeLeftText()->getString(), "00:00:30");

    // An empty list shows no countdown.
    pushToday({{"donateRank", json::array()}});
    EXPECT_FALSE(dialog->isCountingDown());
    EXPECT_EQ(dialog->getTable()->cellAtIndex(0), nullptr);
}

// The same notice carries different objects. A dictionary tells of a change to a member, who stays
// in the ranking; a plain text is the uid of one who is gone.
TEST_F(AllianceDonateRankTest, OnlyAMembersUidAsTextRemovesARow) {
    HVRAllianceDonateRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    answer(lastCommand("al.donate.rank.today"), ranking({member("u2", 50), member("u3", 40)}, kNow + 60));
    postNotice(notice::kAllianceDataChange, dict({{"rank", "2"}, {"playerId", "u2"}, {"offical", "0"}}));
    EXPECT_EQ(uids(dialog), std::vector<std::string>({"u2", "u3"}));
    postNotice(notice::kAllianceDataChange, String::create("u2"));
    EXPECT_EQ(uids(dialog), std::vector<std::string>({"u3"}));
    // On the today tab the row leaves the shared list as well as the one on show.
    EXPECT_EQ(data()->donateToday.size(), 1u);

    // On the all-time tab the member leaves the list and stays on screen until the next refresh.
    dialog->onClickHistoryBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    answer(lastCommand("al.donate.rank.all"), ranking({member("u3", 900), member("u4", 10)}, 0));
    postNotice(notice::kAllianceDataChange, String::create("u4"));
    // The shared list has dropped u4 while the dialog's own list still has both rows. That second
    // list must keep the record alive, because the visible cell goes on reading it.
    EXPECT_EQ(data()->donateAll.size(), 1u);
    EXPECT_EQ(uids(dialog), std::vector<std::string>({"u3", "u4"}));
    ASSERT_NE(row(dialog, 1), nullptr);
    EXPECT_EQ(row(dialog, 1)->getNameText()->getString(), "nu4") << "its row still holds the record";
}

TEST_F(AllianceDonateRankTest, PlacesAndTheOwnRow) {
    // Frames for the default head and for the path a picture name must not become.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFrame(SpriteFrame::create("rank-default-head", Rect(0, 0, 60, 60)), "g044.png");
    // With this frame in the cache the check of the head can fail: a cell that used the name as it
    // came would find this picture and not the default one.
    frames->addSpriteFrame(SpriteFrame::create("rank-path-head", Rect(0, 0, 60, 60)), "../../secret.png");
    HVRAllianceDonateRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    json odd = member("u9", 1234567);
    odd["pic"] = "../../secret";
    // The last row has no name, rank or picture and a donation that is no number. It must still be
    // listed, with a donation of 0, so five rows are expected.
    answer(lastCommand("al.donate.rank.today"),
           ranking({member("u2", 50), member("u1", 40), member("u3", 30), odd, {{"uid", "u5"}, {"donation", "x"}}},
                   kNow + 60));
    ASSERT_EQ(uids(dialog).size(), 5u);
    // The first three places show a mark and a background of their own in place of the number.
    for (int place = 0; place < 3; ++place) {
        HVRAllianceDonateRankCell* cell = row(dialog, place);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->getPlaceMark(place)->isVisible()) << place;
        EXPECT_TRUE(cell->getPlaceBackground(place)->isVisible()) << place;
        EXPECT_FALSE(cell->getNumText()->isVisible()) << place;
    }
    HVRAllianceDonateRankCell* fourth = row(dialog, 3);
    EXPECT_TRUE(fourth->getNumText()->isVisible());
    // The place is the row's index plus one.
    EXPECT_EQ(fourth->getNumText()->getString(), "4");
    EXPECT_EQ(fourth->getDonationText()->getString(), "1,234,567");
    ASSERT_EQ(fourth->getHeadNode()->getChildren().size(), 1u);
    auto* head = dynamic_cast<Sprite*>(fourth->getHeadNode()->getChildren().at(0));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTextureName(), "rank-default-head") << "a path is no picture name";
    EXPECT_EQ(row(dialog, 4)->getDonationText()->getString(), "0");

    // u1 is the player's own uid and stands second here. The circle marks the own row alone, and
    // the frame used for others is hidden on it.
    HVRAllianceDonateRankCell* own = row(dialog, 1);
    EXPECT_TRUE(own->getNumCircle()->isVisible());
    EXPECT_TRUE(own->getInnerFrame()->isVisible());
    EXPECT_FALSE(own->getOtherHeadFrame()->isVisible());
    EXPECT_FALSE(row(dialog, 2)->getNumCircle()->isVisible());
    EXPECT_TRUE(row(dialog, 2)->getOtherHeadFrame()->isVisible());
    EXPECT_FALSE(row(dialog, 2)->getInnerFrame()->isVisible());
    // The first place has the inner frame too, though u2 is not the player; the third has neither
    // reason for it.
    EXPECT_TRUE(row(dialog, 0)->getInnerFrame()->isVisible());
}

TEST_F(AllianceDonateRankTest, ATapOpensTheMembersActionsOrTheOwnProfile) {
    HVRAllianceDonateRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    answer(lastCommand("al.donate.rank.today"), ranking({member("u2", 50), member("u1", 40)}, kNow + 60));
    // 20 points is the largest movement that still counts as a tap, so 21 and 20 test both sides
    // of the limit.
    tapRow(row(dialog, 0), 21);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog) << "a drag of 21 points is no tap";
    tapRow(row(dialog, 0), 20);
    auto* actions = dynamic_cast<HVRPlayerInfoBtnDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->getUid(), "u2");
    // Just the actions are closed; the ranking has to stay open for its second row to be tapped.
    dialogs()->removeDialog(actions);
    tapRow(row(dialog, 1), 0);
    auto* profile = dynamic_cast<HVRRoleInfoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(profile, nullptr);
    // The addresses are compared, so a copy of the player's record with equal values would not
    // pass.
    EXPECT_EQ(profile->getPlayer(), &HVRGlobalData::shared()->playerInfo) << "the own record, shown at once";
}

}  // namespace
