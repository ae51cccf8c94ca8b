/*
 * Drives the appointment dialog for a player and checks which buttons and texts it offers and
 * which orders reach the server. The set-up scripts the officers reply, open() adds the dialog and
 * waits for that reply, and a choice is then made by a posted notification or by a touch on a row.
 * The chosen office decides between appointing and removing, and either order leaves as a
 * kingdom.king.exec frame after the confirmation's OK. The choice is visible both in the view and
 * in the static KingdomAppointCell::selected().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "kingdom/KingdomFixture.h"
#include "model/HVROfficeInfo.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/KingdomAppointView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The appointment of a player against the development server: the full office table, office
// 216001 held by "u-2" and 216003 by "u-9" of alliance NW.
class KingdomAppointTest : public KingdomRoadTest {
protected:
    void SetUp() override {
        KingdomRoadTest::SetUp();
        // officeDatabase(17) yields ids 216000 to 216016, that is the king and eight offices for
        // each of the two tabs. Texts are given for the names of 216002 and 216003, the two
        // offices whose names the tests read.
        loadLocalTables((std::string(kingdomTexts()) + "110083=110083 {1} {2}\n110084=110084 {1} {2}\n"
                                                       "138159=138159 {1}\n110069=110069\n110064=110064\n110068=110068\n"
                                                       "office216002=Marshal\noffice216003=Judge\n")
                            .c_str(),
                        officeDatabase(17).c_str());
        // The reply has to stand before open(), because adding the dialog sends the request.
        // 216002 is left out and so is vacant, and 216003 alone carries an abbreviation.
        server.setReply("kingdom.officers",
                        {{"officers",
                          {{{"positionId", 216001}, {"uid", "u-2"}, {"name", "Rival"}},
                           {{"positionId", 216003}, {"uid", "u-9"}, {"name", "Holder"}, {"abbr", "NW"}},
                           {{"positionId", 216004}, {"uid", "u-8"}, {"name", "Bartholomew Longname"}}}}});
    }
    // The view of a player, opened and its offices answered.
    KingdomAppointView* open(const std::string& uid) {
        // Frames stay counted over a whole test, so the wait is for one more than before; a fixed
        // 1 would be met by an earlier view's request.
        const size_t before = framesOf("kingdom.officers").size();
        KingdomAppointView* view = KingdomAppointView::create(uid, "Player " + uid);
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        EXPECT_TRUE(waitFor("kingdom.officers", before + 1));
        return view;
    }
    // The row of an office as the list shows it.
    static KingdomAppointCell* row(KingdomAppointView* view, int id) {
        // cellAtIndex gives null for a row that is scrolled out, and the cast passes that null on,
        // so an office that is not on show yields nullptr.
        for (ssize_t i = 0; i < view->numberOfCellsInTableView(view->getList()); ++i)
            if (auto* cell = dynamic_cast<KingdomAppointCell*>(view->getList()->cellAtIndex(i)))
                if (cell->getInfo()->id == id) return cell;
        return nullptr;
    }
    // A touch on the row's click area that moves by `move` before it lifts.
    static void tap(KingdomAppointCell* cell, const Vec2& move) {
        Node* area = cell->getClickArea();
        const Vec2 at = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(0, at, true);
        // A fatal assertion in a helper returns from the helper only, so the calling test goes on
        // to its own checks.
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, at + move, false);
        cell->onTouchEnded(&touch, nullptr);
    }
    // Makes the choice without a touch, so the row of the office need not be on show.
    static void choose(int id) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kClickOfficialsCellEvent,
                                                                            Integer::create(id));
    }
};

// The player u-2 holds 216001 and u-5 holds nothing, while 216002 is vacant and 216003 is held by
// u-9. A vacant office offers appointing, which is enabled just for a player without an office; a
// held one offers removal whoever the player is.
TEST_F(KingdomAppointTest, TheButtonsFollowTheChosenOfficeAndWhetherThePlayerHoldsOne) {
    struct Case {
        const char* player;
        int office;
        bool appointShown, appointOn, removeShown;
    };
    for (const Case& c : {Case{"u-2", 216002, true, false, false}, Case{"u-5", 216002, true, true, false},
                          Case{"u-5", 216003, false, true, true}, Case{"u-2", 216003, false, false, true}}) {
        SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.office));
        // The view of the last case goes first, so that the next one starts with nothing chosen.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        KingdomAppointView* view = open(c.player);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->getAppointButton()->isEnabled()) << "nothing chosen yet";
        EXPECT_FALSE(view->getRemoveButton()->isVisible());
        choose(c.office);
        EXPECT_EQ(view->getChosen(), c.office);
        EXPECT_EQ(view->getAppointButton()->isVisible(), c.appointShown);
        if (c.appointShown) {
            EXPECT_EQ(view->getAppointButton()->isEnabled(), c.appointOn);
        }
        EXPECT_EQ(view->getRemoveButton()->isVisible(), c.removeShown);
        EXPECT_EQ(view->getRemoveButton()->isEnabled(), c.removeShown);
    }
}

TEST_F(KingdomAppointTest, ATabChangeClearsTheChoiceAndShowsTheServants) {
    KingdomAppointView* view = open("u-5");
    ASSERT_NE(view, nullptr);
    // Eight of the seventeen offices: the king's 216000 is not offered, so the list starts at
    // 216001.
    ASSERT_EQ(view->getShown()->count(), 8u);
    EXPECT_EQ(static_cast<HVROfficeInfo*>(view->getShown()->objectAtIndex(0))->id, 216001);
    choose(216003);
    ASSERT_NE(row(view, 216003), nullptr);
    EXPECT_TRUE(row(view, 216003)->getSelectNode()->isVisible());
    view->onClickTab2(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getChosen(), -1);
    // The mark of a row rests on this static value, which outlives a single cell, so it must be
    // reset together with the view's own choice.
    EXPECT_EQ(KingdomAppointCell::selected(), -1);
    EXPECT_FALSE(view->getAppointButton()->isEnabled());
    // Back to the state of a fresh view: appointing is shown but disabled until an office is
    // chosen.
    EXPECT_TRUE(view->getAppointButton()->isVisible());
    EXPECT_FALSE(view->getRemoveButton()->isVisible());
    // The tab on show has its button disabled, which leaves the other one to be pressed.
    EXPECT_FALSE(view->getTab(2)->isEnabled());
    EXPECT_TRUE(view->getTab(1)->isEnabled());
    ASSERT_EQ(view->getShown()->count(), 8u);
    // The second tab begins after the eight officials, at 216000 + 9.
    EXPECT_EQ(static_cast<HVROfficeInfo*>(view->getShown()->objectAtIndex(0))->id, 216009);
    for (ssize_t i = 0; i < 8; ++i)
        if (auto* cell = dynamic_cast<KingdomAppointCell*>(view->getList()->cellAtIndex(i))) {
            EXPECT_FALSE(cell->getSelectNode()->isVisible());
        }
}

TEST_F(KingdomAppointTest, AVerticalDragChoosesNothingAndAHorizontalOneChooses) {
    KingdomAppointView* view = open("u-5");
    ASSERT_NE(view, nullptr);
    KingdomAppointCell* cell = row(view, 216002);
    ASSERT_NE(cell, nullptr);
    // The list scrolls vertically, so 31 points of vertical movement make the touch a drag,
    // whereas 100 points sideways still count as a tap.
    tap(cell, Vec2(0, 31));
    EXPECT_EQ(view->getChosen(), -1);
    tap(cell, Vec2(100, 0));
    EXPECT_EQ(view->getChosen(), 216002);
    EXPECT_TRUE(cell->getSelectNode()->isVisible());
}

TEST_F(KingdomAppointTest, HoldersShowTheirAbbreviationAndLongNamesAreCut) {
    KingdomAppointView* view = open("u-5");
    ASSERT_NE(view, nullptr);
    struct Case {
        int office;
        std::string shown;
    };
    // A holder's abbreviation is put in brackets before the name. "Bartholomew Longname" has 20
    // characters, of which 14 stay before the dots. A vacant office shows its own name, here the
    // text of office216002.
    for (const Case& c : {Case{216003, "(NW)Holder"}, Case{216004, "Bartholomew Lo..."}, Case{216002, "Marshal"}}) {
        SCOPED_TRACE(c.office);
        KingdomAppointCell* cell = row(view, c.office);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), c.shown);
    }
}

TEST_F(KingdomAppointTest, AppointAndRemoveConfirmThenSendTheirOrdersAndALockedOfficeTellsTheTimeLeft) {
    KingdomAppointView* view = open("u-5");
    ASSERT_NE(view, nullptr);
    // Locked for 90 s more.
    choose(216002);
    // Index 1 is 216002, as the list starts at 216001. This is the record the view itself works
    // with, so a changed appointTime counts at the next click without a new reply.
    auto* office = static_cast<HVROfficeInfo*>(view->getShown()->objectAtIndex(1));
    ASSERT_EQ(office->id, 216002);
    office->appointTime = kNow + 90;
    view->onClickAppointBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* notice = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(notice, nullptr);
    // The 90 s left are written as hours, minutes and seconds, 00:01:30.
    EXPECT_EQ(notice->getMessageLabel()->getString(), "138159 00:01:30");
    notice->keyPressedBtnOk();
    // Gives an order sent by mistake the time to arrive; without the wait the empty check below
    // would prove little.
    settleReplies();
    EXPECT_TRUE(framesOf("kingdom.king.exec").empty());

    // Past its time the confirmation names the player and office and OK sends type 0.
    office->appointTime = kNow - 1;
    view->onClickAppointBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    // {1} is the name the view was created with and {2} the office's name text.
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "110083 Player u-5 Marshal");
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("kingdom.king.exec", 1));
    // The office id travels as text, although the officers reply gave it as a number.
    EXPECT_EQ(lastSent("kingdom.king.exec"), (json{{"type", 0}, {"uid", "u-5"}, {"posId", "216002"}}));

    // Removing a holder names them and sends type 1.
    choose(216003);
    view->onRemoveAppointedBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    confirm = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "110084 Holder Judge");
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("kingdom.king.exec", 2));
    // The uid is that of the holder, u-9, not of u-5 for whom the view was opened, and the
    // confirmation names the holder without the abbreviation.
    EXPECT_EQ(lastSent("kingdom.king.exec"), (json{{"type", 1}, {"uid", "u-9"}, {"posId", "216003"}}));
}

}  // namespace
