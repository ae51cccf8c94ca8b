// The fourteen-day log-in page of the Christmas hub: its day cells, the selected day's rewards and
// the claim with its reply, refusal and silence, against the development server.

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVREventNotifications.h"
#include "events/ChristmasFixture.h"
#include "view/dialog/Christmas/ChristmasLoginRDView.h"
#include "view/dialog/Christmas/LoginDayCell.h"
#include "view/dialog/Christmas/LoginRdCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Puts the log-in page straight on the running scene, without the hub around it, so its cells,
// rewards and claim can be checked on their own.
class ChristmasLoginTest : public ChristmasFixture {
protected:
    void TearDown() override {
        if (m_page) m_page->removeFromParent();
        m_page = nullptr;
        ChristmasFixture::TearDown();
    }
    // The page of the held log-in days, on screen.
    ChristmasLoginRDView* open(int currentDay, int isValid) {
        // The reply is stored before create because the page is built from the days the controller
        // holds. The page of an earlier call is taken off as well, so one page at a time is on
        // screen.
        christmas()->endGetLogin14Day(dict(loginReply(currentDay, isValid)));
        if (m_page) m_page->removeFromParent();
        m_page = ChristmasLoginRDView::create();
        if (!m_page) return nullptr;
        Director::getInstance()->getRunningScene()->addChild(m_page.get());
        return m_page.get();
    }
    // Keeps the child order of the day node, which the tests rely on: index 0 is day 1 and index
    // 13 is day 14.
    static std::vector<LoginDayCell*> cells(ChristmasLoginRDView* page) {
        std::vector<LoginDayCell*> all;
        for (Node* child : page->getDayNode()->getChildren())
            if (auto* cell = dynamic_cast<LoginDayCell*>(child)) all.push_back(cell);
        return all;
    }
    static std::vector<LoginRdCell*> rewards(ChristmasLoginRDView* page) {
        std::vector<LoginRdCell*> all;
        for (Node* child : page->getScrollView()->getContainer()->getChildren())
            if (auto* row = dynamic_cast<LoginRdCell*>(child)) all.push_back(row);
        return all;
    }
    static LoginRdCell* rewardAt(ChristmasLoginRDView* page, const Vec2& at) {
        for (LoginRdCell* row : rewards(page))
            if (row->getPosition() == at) return row;
        return nullptr;
    }
    static bool claimShown(ChristmasLoginRDView* page) {
        return page->getRdBtn()->isVisible() && page->getRdBtn()->isEnabled() && page->getBtnMsgLabel()->isVisible();
    }
    static float listTop(ChristmasLoginRDView* page) { return page->getInfoList()->getContentSize().height; }

    HVRSafeObject<ChristmasLoginRDView> m_page;
};

TEST_F(ChristmasLoginTest, TheDaysShowTheirStateAndTheDueDayIsLitAndSelected) {
    // With today open the due day is the one after currentDay: 5 and 0 give day 6. Once today is
    // claimed it stays at currentDay. Day 14 with today open has no day 15 to move to, so day 14
    // remains selected and no claim is offered.
    const struct {
        const char* label;
        int currentDay;
        int isValid;
        int lit;        ///< the highlighted day
        int selected;
        bool claim;     ///< the claim button shows
    } cases[] = {
        {"day 0, today open", 0, 0, 1, 1, true},
        {"day 5 claimed today", 5, 1, 5, 5, false},
        {"day 5, today open", 5, 0, 6, 6, true},
        {"all fourteen claimed", 14, 1, 14, 14, false},
        {"day 14, the server says open", 14, 0, 14, 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ChristmasLoginRDView* page = open(c.currentDay, c.isValid);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getSelectedDay(), c.selected);
        EXPECT_EQ(claimShown(page), c.claim);
        const std::vector<LoginDayCell*> days = cells(page);
        ASSERT_EQ(days.size(), 14u);
        for (LoginDayCell* cell : days) {
            SCOPED_TRACE(cell->getDay());
            const bool claimed = cell->getDay() <= c.currentDay;
            const bool special = LoginDayCell::isSpecialDay(cell->getDay());
            EXPECT_EQ(textOf(cell->getDayLabel()), std::to_string(cell->getDay()) + " day");
            EXPECT_EQ(shown(cell->getOkSpr()), claimed);
            // The claimed mark takes the place of the day's own picture, so exactly one of the
            // three sprites shows in a cell: with currentDay 5, day 5 shows the mark and day 6 its
            // special or normal picture.
            EXPECT_EQ(shown(cell->getSpeSpr()), !claimed && special);
            EXPECT_EQ(shown(cell->getNormalSpr()), !claimed && !special);
            EXPECT_EQ(shown(cell->getGolwSpr()), cell->getDay() == c.lit);
        }
        // In these rows day 1 lists one reward, and days 5, 6 and 14 list three.
        EXPECT_EQ(rewards(page).size(), static_cast<size_t>(std::min(c.selected, 3)));
    }
}

TEST_F(ChristmasLoginTest, TheDayCellsStandInRowsOfFiveAndTheLastRowIsShifted) {
    ChristmasLoginRDView* page = open(0, 0);
    ASSERT_NE(page, nullptr);
    const std::vector<LoginDayCell*> days = cells(page);
    ASSERT_EQ(days.size(), 14u);
    // Cells are 105 apart both ways. Day 5 is in column 4, 4 x 105 = 420; day 6 starts the next
    // row at y -105. The last row holds four cells and begins at x 60, so day 14 stands at 60 + 3
    // x 105 = 375.
    const struct {
        int day;
        Vec2 at;
    } cases[] = {{1, {0, 0}}, {5, {420, 0}}, {6, {0, -105}}, {10, {420, -105}}, {11, {60, -210}}, {14, {375, -210}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(days[static_cast<size_t>(c.day - 1)]->getDay(), c.day);
        EXPECT_EQ(days[static_cast<size_t>(c.day - 1)]->getPosition(), c.at);
    }
}

TEST_F(ChristmasLoginTest, OneRewardStandsCentredAndThreeFillTwoRowsFromTheTopLeft) {
    ChristmasLoginRDView* page = open(0, 0);
    ASSERT_NE(page, nullptr);
    const float top = listTop(page);
    // A lone reward stands at x 155, halfway between the two columns at 0 and 310.
    LoginRdCell* single = rewardAt(page, Vec2(155, top - 160));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(textOf(single->getNameLabel()), "Crate");
    EXPECT_EQ(textOf(single->getNumLabel()), "5");
    ASSERT_EQ(single->getIconNode()->getChildrenCount(), 2u) << "the quality frame, then the icon";
    auto* frame = dynamic_cast<Sprite*>(single->getIconNode()->getChildren().front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getDisplayName(), "tool_3.png") << "quality 2";
    // The frame picture's larger side is 200, so fitting it to 90 gives a scale of 0.45.
    EXPECT_FLOAT_EQ(frame->getScale(), 90.0f / 200) << "the larger side is 90";

    // Another day is tapped: its rewards, no claim, the other cells' highlight off.
    cells(page)[2]->onClickShow();
    EXPECT_EQ(page->getSelectedDay(), 3);
    EXPECT_FALSE(claimShown(page));
    for (LoginDayCell* cell : cells(page)) EXPECT_EQ(shown(cell->getGolwSpr()), cell->getDay() == 3) << cell->getDay();
    ASSERT_EQ(rewards(page).size(), 3u);
    // Rewards fill the left column, then the right, then the next row 105 lower, measured down
    // from the list's height.
    LoginRdCell* first = rewardAt(page, Vec2(0, top - 105));
    LoginRdCell* second = rewardAt(page, Vec2(310, top - 105));
    LoginRdCell* third = rewardAt(page, Vec2(0, top - 210));
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(textOf(first->getNameLabel()), "Crate");
    EXPECT_EQ(textOf(second->getNumLabel()), "100");
    EXPECT_EQ(second->getIconNode()->getChildrenCount(), 1u) << "a resource has no frame";

    // A day the controller lacks lists nothing.
    christmas()->loginRewardMap.erase(9);
    // Index 8 is day 9. Its entry was erased while the page was open, so the empty list shows that
    // rewards are looked up at the tap.
    cells(page)[8]->onClickShow();
    EXPECT_TRUE(rewards(page).empty());
}

TEST_F(ChristmasLoginTest, AClaimEndsWithItsReplyOrKeepsTheButtonWhenRefusedOrUnanswered) {
    const struct {
        const char* label;
        bool refused;
        bool silent;
    } cases[] = {{"answered", false, false}, {"refused", true, false}, {"unanswered", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        server.setReply("login14.checkin", {{"day", "1"}, {"reward", json::array({resource("0", "100")})}});
        // The call runs in each round, also to switch the error off; its result matters only in
        // the refused one.
        ASSERT_TRUE(server.useScriptedError("login14.checkin", c.refused) || !c.refused);
        server.setSilent("login14.checkin", c.silent);
        // Opening with 0, 0 puts the controller back to day 1 being due, so a claim of the round
        // before has no effect here.
        ChristmasLoginRDView* page = open(0, 0);
        ASSERT_NE(page, nullptr);
        const size_t before = framesOf("login14.checkin").size();
        page->onRdClick();
        page->onRdClick();
        EXPECT_NE(page->getWaitView(), nullptr);
        if (c.silent) {
            timeOut("login14.checkin", before + 1);
        } else {
            settle("login14.checkin", before + 1);
        }
        EXPECT_EQ(framesOf("login14.checkin").size(), before + 1) << "one claim while one waits";
        EXPECT_EQ(page->getWaitView(), nullptr);
        // An unanswered claim is treated like a refused one: the spinner goes, the button stays
        // for another try and loginIsValid keeps the 0 from open. Only the reply marks day 1 and
        // sets the value to 1.
        const bool claimed = !c.refused && !c.silent;
        EXPECT_EQ(claimShown(page), !claimed);
        EXPECT_EQ(shown(cells(page)[0]->getOkSpr()), claimed);
        EXPECT_EQ(christmas()->loginIsValid, claimed ? 1 : 0);
        server.useScriptedError("login14.checkin", false);
        server.setSilent("login14.checkin", false);
        removeHintCards();
        settleReplies();
    }
}

}  // namespace
