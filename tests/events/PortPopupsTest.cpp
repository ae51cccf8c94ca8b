// The port's small reward pop-ups against the development server: the cargo reward with its
// countdown and claim, the next-day item's detail and claim, and the pushed rewards page by page.

#include <string>
#include <vector>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRToolController.h"
#include "events/EventsFixture.h"
#include "model/HVRToolInfo.h"
#include "support/LocalTables.h"
#include "view/dialog/activity/GCMRewardCell.h"
#include "view/dialog/activity/HVRGCMRewardDlg.h"
#include "view/dialog/activity/HVRNextDayRewardHangMuDlg.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Each line is a text id and its text. The {0} in 91000003 takes the countdown, so 1700 seconds to
// go reads "Arrives in 00:28:20".
const char* const kPopupTexts =
    "91000001=Cargo\n"
    "91000002=Ready to claim\n"
    "91000003=Arrives in {0}\n"
    "91000005=Claim\n"
    "133268=No cargo on its way\n"
    "105036=Take\n"
    "105694=Collect\n"
    "89100001=Attack\n"
    "89100002=Defence\n"
    "89100003=Speed\n"
    "89100004=Load\n"
    "89100005=Life\n"
    "102209=Wood\n"
    "102210=Iron\n"
    "102212=Silver\n"
    "107518=Gold\n"
    "cargo_item=Spice crate\n"
    "hero_301=Captain Reed\n";

// The cargo item 200002, the next-day entry naming item 200003 (colour 2), the general 301.
const char* const kPopupDatabase =
    "<Database>"
    "<Group name=\"port_popups\">"
    "<ItemSpec id=\"200002\" name=\"cargo_item\" icon=\"item002\"/>"
    "<ItemSpec id=\"200003\" name=\"cargo_item\" icon=\"item003\" color=\"2\"/>"
    "<ItemSpec id=\"12000002\" itemId=\"200003\"/>"
    "<ItemSpec id=\"301\" name=\"hero_301\" icon=\"general301\"/>"
    "</Group>"
    "</Database>";

// Named frames, so that a sprite tells which picture it shows.
void addFrames(const std::vector<std::string>& names) {
    // The frame cache is a singleton, so a name registered by an earlier test may still be there,
    // and it is left as it is. Each new name gets its own SpriteFrame object over the same 48 by
    // 48 area. The pictures look alike, but the objects differ, and shows() depends on that. The
    // side of 48 is also the divisor in the scale checks below.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const std::string& name : names)
        if (!frames->getSpriteFrameByName(name)) frames->addSpriteFrame(SpriteFrame::create("popups.png", Rect(0, 0, 48, 48)), name);
}

// Compares frame objects by identity, not pixels. The name has to be registered through addFrames
// first, because the lookup by name is what gives the object to compare with. A node that is not a
// Sprite, or a null node, counts as not showing the frame.
bool shows(Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    return sprite && sprite->getSpriteFrame() == SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
}

class PortPopupsTest : public EventsFixture {
protected:
    // The texts, items and frames are in place before a test creates its first dialog, because the
    // dialogs turn item ids into names and pictures when they are built. The resource icons are
    // registered under whatever name getResourceIconByType gives, so the test does not repeat
    // those names.
    void SetUp() override {
        EventsFixture::SetUp();
        loadLocalTables(kPopupTexts, kPopupDatabase);
        addFrames({"icon_onlineReward_0.png", "icon_onlineReward_1.png", "item002.png", "item003.png", "tool_3.png",
                   "tool_4.png", "ui_gold.png", "general301.png", HVRCommonUtils::getResourceIconByType(4),
                   HVRCommonUtils::getResourceIconByType(0), HVRCommonUtils::getResourceIconByType(2)});
    }
    void TearDown() override {
        closeNotices();
        EventsFixture::TearDown();
    }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static PortActController* port() { return PortActController::getInstance(); }
    static HVRGCMRdController* pushed() { return HVRGCMRdController::getInstance(); }
    static std::string textOf(const HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }
    // Only compares addresses and never dereferences the argument, so it can be asked about a
    // dialog that has already been closed.
    static bool isOpen(HVRBaseDialog* dialog) {
        for (HVRBaseDialog* open : dialogs()->getOpenDialogs())
            if (open == dialog) return true;
        return false;
    }
    // The cargo pop-up on a cargo text and a claim time (seconds from now; none: no time), opened.
    HVRTimeRwdDlg* openCargo(const std::string& info, int claimIn) {
        // Both fields must be set before create(), which reads them from the controller and
        // returns null when the text has no usable first entry.
        port()->cargoRewardInfo = info;
        // The sentinel becomes the absolute time 0, meaning no cargo at all. An offset of 0 is
        // something else: it gives kNow, a cargo due right now.
        port()->cargoRewardTime = claimIn == kNoTime ? 0 : kNow + claimIn;
        HVRTimeRwdDlg* dialog = HVRTimeRwdDlg::create();
        // A refused dialog is not added, and the null goes back to the caller, so a test can check
        // the refusal itself.
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    // Lies far outside the offsets used by the tests, so it cannot be mistaken for a real time
    // such as -50.
    static constexpr int kNoTime = -1000000;
    // Replaces the controller's whole list. Without the clear, records from the previous case
    // would stay pending and shift the pages.
    static void setPending(const json& records) {
        pushed()->gcmRewards.clear();
        for (const json& record : records) pushed()->gcmRewards.emplace_back(dict(record));
    }
};

// Only the entry before the first "|" decides. "goods,200002,3|gold,1,1" opens with the crate,
// while "gold,1,1|goods,200002,1" is refused although goods follow. A count of 1 is left out of
// the name; larger counts are appended as "   X2".
TEST_F(PortPopupsTest, TheCargoShowsItsFirstGoodsEntryOrDoesNotOpen) {
    struct Case {
        const char* info;
        bool opens;
        const char* name;
    } cases[] = {
        {"goods,200002,2", true, "Spice crate   X2"},
        {"goods,200002,1", true, "Spice crate"},
        {"goods,200002,3|gold,1,1", true, "Spice crate   X3"},
        {"gold,1,1|goods,200002,1", false, ""},
        {"", false, ""},
        {"|", false, ""},
        {"goods,200002", false, ""},    // no count
        {"goods;200002;1", false, ""},  // not the comma form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        HVRTimeRwdDlg* dialog = openCargo(c.info, 60);
        // Has to be an ASSERT: a dialog that opened unexpectedly, or did not open, would make the
        // checks below meaningless. The refused cases end at the next line.
        ASSERT_EQ(dialog != nullptr, c.opens);
        if (!dialog) continue;
        EXPECT_EQ(textOf(dialog->getNameLabel()), c.name);
        ASSERT_EQ(dialog->getPicNode()->getChildrenCount(), 1u);
        Node* icon = dialog->getPicNode()->getChildren().at(0);
        EXPECT_TRUE(shows(icon, "item002.png"));
        // The frame is 48 on both sides, so the factor is 100 / 48, about 2.08, and small pictures
        // are enlarged.
        EXPECT_FLOAT_EQ(icon->getScale(), 100.0f / 48) << "the larger side becomes 100";
        dialogs()->removeAllDialog();
    }
    // The frame of the item's quality.
    HVRToolController::getInstance()->getToolInfoById(200002)->color = 3;
    // The colour is changed before this dialog is created, since the frame is chosen while it is
    // built. Colour 3 gives tool_4.png, one higher than the colour, just as colour 2 gives
    // tool_3.png for the next-day item.
    HVRTimeRwdDlg* dialog = openCargo("goods,200002,1", 60);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getBgNode()->getChildrenCount(), 1u);
    EXPECT_TRUE(shows(dialog->getBgNode()->getChildren().at(0), "tool_4.png"));
}

// The button is on only when there is a claim time and the clock has reached it. 1700 seconds are
// 28 minutes and 20 seconds, hence 00:28:20. A time 50 seconds in the past is as due as one
// falling exactly now.
TEST_F(PortPopupsTest, TheCargoCountsDownAndTurnsDueInTheSameRefresh) {
    struct Case {
        int claimIn;
        bool enabled;
        const char* text;
        const char* icon;
    } cases[] = {
        {kNoTime, false, "No cargo on its way", HVRTimeRwdDlg::kIconWaiting},
        {1700, false, "Arrives in 00:28:20", HVRTimeRwdDlg::kIconWaiting},
        {0, true, "Ready to claim", HVRTimeRwdDlg::kIconDue},
        {-50, true, "Ready to claim", HVRTimeRwdDlg::kIconDue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimIn);
        HVRTimeRwdDlg* dialog = openCargo("goods,200002,1", c.claimIn);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getOkButton()->isEnabled(), c.enabled);
        EXPECT_EQ(textOf(dialog->getLimitTimeLabel()), c.text);
        EXPECT_EQ(dialog->getIconName(), c.icon);
        dialogs()->removeAllDialog();
    }

    // A reward time of 0 stays off whatever the clock says.
    HVRTimeRwdDlg* none = openCargo("goods,200002,1", kNoTime);
    ASSERT_NE(none, nullptr);
    // Compared naively, a time of 0 lies in the past and would count as due. The clock is moved
    // far ahead and the refresh is called by hand to show that 0 is treated as "none" before any
    // comparison.
    HVRClock::setDeviceTime(kNow + 100000);
    none->updateTime(1);
    EXPECT_FALSE(none->getOkButton()->isEnabled());
    dialogs()->removeAllDialog();
    // openCargo counts from the fixed kNow, while the dialog reads the clock. If the clock stayed
    // ahead, the next cargo, 2 seconds away, would be due as soon as it opened.
    HVRClock::setDeviceTime(kNow);

    HVRTimeRwdDlg* dialog = openCargo("goods,200002,1", 2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isScheduled("HVRTimeRwdDlg.updateTime"));
    // Two things have to move: the device time, from which the remaining seconds are worked out,
    // and the frame step, which lets the scheduled refresh run. With 2 seconds at the start, one
    // second later leaves 00:00:01.
    HVRClock::setDeviceTime(kNow + 1);
    step(1.0f);
    EXPECT_EQ(textOf(dialog->getLimitTimeLabel()), "Arrives in 00:00:01");
    EXPECT_EQ(dialog->getLimitTimeLabel()->getColor(), Color3B::WHITE);
    HVRClock::setDeviceTime(kNow + 2);
    step(1.0f);
    // At exactly the claim time the same tick changes button, text, colour and icon, so a player
    // never sees 00:00:00 with the button still off.
    EXPECT_TRUE(dialog->getOkButton()->isEnabled());
    EXPECT_EQ(textOf(dialog->getLimitTimeLabel()), "Ready to claim");
    EXPECT_EQ(dialog->getLimitTimeLabel()->getColor(), Color3B::GREEN);
    EXPECT_EQ(dialog->getIconName(), HVRTimeRwdDlg::kIconDue);
    EXPECT_FALSE(dialog->isScheduled("HVRTimeRwdDlg.updateTime")) << "the due state is final";
}

// The claim is made once with a normal reply and once with an error. Both must end the wait and
// close the dialog, so an error cannot leave it stuck with its button off.
TEST_F(PortPopupsTest, OneCargoClaimAtATimeAndAnyReplyCloses) {
    for (bool error : {false, true}) {
        SCOPED_TRACE(error ? "error reply" : "reward reply");
        server.useScriptedError("cargo.reward", error);
        // The delay holds the reply back long enough for the second tap and the refresh to happen
        // while the claim is still under way.
        server.setDelay("cargo.reward", 200);
        HVRTimeRwdDlg* dialog = openCargo("goods,200002,1", 0);
        ASSERT_NE(dialog, nullptr);
        // The reply closes the dialog, which may drop the last other reference to it. This one
        // keeps the object alive for the getWaitView() check after that.
        AutoSafeRef keep(dialog);
        // Frames of the first pass are still counted in the second, so the expectations are
        // relative to this number.
        const size_t before = framesOf("cargo.reward").size();
        dialog->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_NE(dialog->getWaitView(), nullptr);
        EXPECT_FALSE(dialog->getOkButton()->isEnabled()) << "off while the claim is under way";
        dialog->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);  // a second tap in flight
        // The cargo is due, so a plain refresh would switch the button on again and allow another
        // claim. The claim under way has to win over the due time.
        dialog->updateTime(1);
        EXPECT_FALSE(dialog->getOkButton()->isEnabled()) << "the refresh keeps it off";
        // Waiting for the first frame is not enough to rule out a second one, so the exact count
        // is checked only after the replies have settled.
        ASSERT_TRUE(waitFor("cargo.reward", before + 1));
        settleReplies();
        EXPECT_EQ(framesOf("cargo.reward").size(), before + 1) << "one claim sent";
        EXPECT_FALSE(isOpen(dialog));
        EXPECT_EQ(dialog->getWaitView(), nullptr);
        closeNotices();
    }
    // The last pass leaves the error and the delay switched on, so both are taken back here.
    server.useScriptedError("cargo.reward", false);
    server.setDelay("cargo.reward", 0);
}

// The points are given in the panel's own space and converted to world space, so the test does not
// depend on where the panel stands. (10, 10) lies just inside its lower left corner and (-10, -10)
// just outside.
TEST_F(PortPopupsTest, ACargoTouchOutsideThePanelCloses) {
    HVRTimeRwdDlg* dialog = openCargo("goods,200002,1", 60);
    ASSERT_NE(dialog, nullptr);
    Node* panel = dialog->getTouchNode();
    ASSERT_NE(panel, nullptr);
    Touch touch;
    const Vec2 inside = panel->convertToWorldSpace(Vec2(10, 10));
    touch.setTouchInfo(0, inside, true);
    // onTouchBegan has to accept the touch even inside the panel: the engine sends the end of a
    // touch only to a listener that claimed its beginning, and the closing is decided at the end.
    EXPECT_TRUE(dialog->onTouchBegan(&touch, nullptr));
    dialog->onTouchEnded(&touch, nullptr);
    EXPECT_TRUE(isOpen(dialog));
    const Vec2 outside = panel->convertToWorldSpace(Vec2(-10, -10));
    touch.setTouchInfo(0, outside, true);
    EXPECT_TRUE(dialog->onTouchBegan(&touch, nullptr));
    dialog->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(isOpen(dialog));
}

TEST_F(PortPopupsTest, TheNextDayItemWaitsForItsTimeThenClaims) {
    data()->playerInfo.ndr = kNow - 5;
    // This dialog is checked as create() leaves it, without being opened, so the ready state must
    // be set up there and not by a later tick.
    HVRNextDayRewardHangMuDlg* ready = HVRNextDayRewardHangMuDlg::create();
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->getClaimButton()->isEnabled());
    EXPECT_FALSE(ready->getTimeLabel()->isVisible());
    EXPECT_FALSE(ready->getTimeLeftLabel()->isVisible());
    // The name is reached in two steps: entry 12000002 names item 200003, whose name key
    // cargo_item gives the text.
    EXPECT_EQ(textOf(ready->getTitleLabel()), "Spice crate");
    EXPECT_EQ(textOf(ready->getEffectNumLabel()), "+10%");
    const char* names[] = {"Attack", "Defence", "Speed", "Load", "Life"};
    const char* values[] = {"72", "30", "80", "25", "57"};
    // The attribute labels are numbered from 1 and the two arrays from 0, hence i - 1.
    for (int i = 1; i <= HVRNextDayRewardHangMuDlg::kAttributes; ++i) {
        EXPECT_EQ(textOf(ready->getAttrName(i)), names[i - 1]) << i;
        EXPECT_EQ(textOf(ready->getAttrNum(i)), values[i - 1]) << i;
    }
    // The frame of colour 2 at 0.8, then the picture, not enlarged.
    ASSERT_EQ(ready->getIconNode()->getChildrenCount(), 2u);
    EXPECT_TRUE(shows(ready->getIconNode()->getChildren().at(0), "tool_3.png"));
    EXPECT_FLOAT_EQ(ready->getIconNode()->getChildren().at(0)->getScale(), 0.8f);
    EXPECT_TRUE(shows(ready->getIconNode()->getChildren().at(1), "item003.png"));
    EXPECT_FLOAT_EQ(ready->getIconNode()->getChildren().at(1)->getScale(), 1.0f);

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so all three parts of the countdown are
    // checked.
    data()->playerInfo.ndr = kNow + 3725;
    HVRNextDayRewardHangMuDlg* waiting = HVRNextDayRewardHangMuDlg::create();
    ASSERT_NE(waiting, nullptr);
    // Unlike the first dialog this one is put on screen, because a node's scheduled updates run
    // only while it is in the running scene, and the switch to ready comes from such an update.
    dialogs()->addDialogInView(waiting, true, false, false);
    EXPECT_FALSE(waiting->getClaimButton()->isEnabled());
    EXPECT_EQ(textOf(waiting->getTimeLabel()), "01:02:05");
    HVRClock::setDeviceTime(kNow + 3725);
    step(1.0f);
    EXPECT_TRUE(waiting->getClaimButton()->isEnabled());
    EXPECT_FALSE(waiting->getTimeLabel()->isVisible());

    const size_t before = framesOf("nextday.reward").size();
    waiting->onClaimClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("nextday.reward", before + 1));
    settleReplies();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "the reward closes the dialogs";
}

// create() gives null for an empty list, so code that opens this dialog has to check the result
// before using it.
TEST_F(PortPopupsTest, NoPendingRewardOpensNoPushRewardDialog) {
    setPending(json::array());
    EXPECT_EQ(HVRGCMRewardDlg::create(), nullptr);
}

// Entries of an unknown kind, like "x,1,1", or with fewer than three fields, like "gold,0", get
// neither a cell nor a place in the summary. The row is moved left by 60 for each cell after the
// first: one cell gives 0, two give -60 and three give -120.
TEST_F(PortPopupsTest, PushedRewardsShowTheirKnownKindsCentred) {
    struct Cell {
        const char* name;
        std::string picture;
        const char* count;
    };
    struct Case {
        const char* reward;
        std::vector<Cell> cells;
        float rowX;
        const char* summary;
    } cases[] = {
        {"gold,0,5|x,1,1|general,301,2",
         {{"Gold", "ui_gold.png", "5"}, {"Captain Reed", "general301.png", "2"}},
         -60,
         "  Gold+ 5  Captain Reed+ 2"},
        {"money,0,100|wood,0,200|iron,0,300",
         {{"Silver", HVRCommonUtils::getResourceIconByType(4), "100"},
          {"Wood", HVRCommonUtils::getResourceIconByType(0), "200"},
          {"Iron", HVRCommonUtils::getResourceIconByType(2), "300"}},
         -120,
         "  Silver+ 100  Wood+ 200  Iron+ 300"},
        {"gold,0|gold,0,7", {{"Gold", "ui_gold.png", "7"}}, 0, "  Gold+ 7"},  // a short entry is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        setPending(json::array({{{"actId", "p1"}, {"title", "Gift"}, {"contents", "For you"}, {"reward", c.reward}}}));
        HVRGCMRewardDlg* dialog = HVRGCMRewardDlg::create();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(dialog->getRewardTitle()), "Gift");
        EXPECT_EQ(textOf(dialog->getRewardContent()), "For you");
        EXPECT_EQ(dialog->getSummary(), c.summary);
        EXPECT_FLOAT_EQ(dialog->getRewardNode()->getPositionX(), c.rowX);
        const auto& children = dialog->getRewardNode()->getChildren();
        // Must stop the case on a mismatch, since the loop uses the same index for the expected
        // cells.
        ASSERT_EQ(children.size(), c.cells.size());
        for (size_t i = 0; i < children.size(); ++i) {
            auto* cell = dynamic_cast<GCMRewardCell*>(children.at(i));
            ASSERT_NE(cell, nullptr);
            // Cells stand 120 apart, counted from the row's own origin. With two cells and the row
            // at -60 they end up at -60 and 60 around the centre. A skipped entry leaves no gap,
            // because the index counts shown cells.
            EXPECT_EQ(cell->getPosition(), Vec2(120.0f * static_cast<float>(i), 0));
            EXPECT_EQ(textOf(cell->getNameLabel()), c.cells[i].name);
            EXPECT_EQ(textOf(cell->getNumLabel()), c.cells[i].count);
            ASSERT_EQ(cell->getPicNode()->getChildrenCount(), 1u);
            Node* picture = cell->getPicNode()->getChildren().at(0);
            EXPECT_TRUE(shows(picture, c.cells[i].picture)) << c.cells[i].picture;
            // The scale follows the width: 96 / 48 doubles the test frame.
            EXPECT_FLOAT_EQ(picture->getScale(), 96.0f / 48) << "96 wide";
        }
    }
}

// The dialog pages through the controller's shared list, and a claim takes the shown record out of
// it. The page number is therefore a position in a shrinking list, and the tests follow both the
// page and the id of the record on it.
TEST_F(PortPopupsTest, PushedRewardsPageAndClaimTheShownRecord) {
    const json three = json::array({{{"actId", "a1"}, {"title", "One"}, {"reward", "gold,0,1"}},
                                    {{"actId", "a2"}, {"title", "Two"}, {"reward", "gold,0,2"}},
                                    {{"actId", "a3"}, {"title", "Three"}, {"reward", "gold,0,3"}}});
    setPending(three);
    HVRGCMRewardDlg* dialog = HVRGCMRewardDlg::create();
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialog(dialog, false, true);
    // The last claim closes the dialog, so a reference is held to the end of the test.
    AutoSafeRef keep(dialog);
    // An arrow can be touched only if there is a page on its side: of three pages, the first has
    // no left and the last no right. The steps go 0, 1, 2, 1 and must end on page 1, where the
    // claims below begin.
    struct Step {
        int by;  ///< -1 left, +1 right
        int page;
        const char* actId;
        bool left;
        bool right;
    } steps[] = {
        {0, 0, "a1", false, true}, {+1, 1, "a2", true, true}, {+1, 2, "a3", true, false}, {-1, 1, "a2", true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        if (s.by > 0) dialog->onRightBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        if (s.by < 0) dialog->onLeftBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(dialog->getPage(), s.page);
        EXPECT_EQ(dialog->getActId(), s.actId);
        EXPECT_EQ(dialog->getLeftButton()->isTouchEnabled(), s.left);
        EXPECT_EQ(dialog->getRightButton()->isTouchEnabled(), s.right);
    }

    // The claim on page 1 sends the shown id, notes the rewards and shows the record now there.
    const size_t before = framesOf("activity.accept.reward").size();
    dialog->onRewardClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("activity.accept.reward", before + 1));
    EXPECT_EQ(lastSent("activity.accept.reward"), (json{{"actId", "a2"}}));
    EXPECT_EQ(shownNotice(), "  Gold+ 2");
    // Taking a2 out of a1, a2, a3 leaves a1, a3. The page stays 1, and that position now holds a3.
    EXPECT_EQ(dialog->getActId(), "a3");
    EXPECT_EQ(dialog->getPage(), 1);
    settleReplies();

    // Claiming the last page shows the first; the dialog stays open.
    dialog->onRewardClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Counted from the same starting number, so each further claim must add one frame.
    ASSERT_TRUE(waitFor("activity.accept.reward", before + 2));
    EXPECT_EQ(lastSent("activity.accept.reward"), (json{{"actId", "a3"}}));
    EXPECT_EQ(dialog->getActId(), "a1");
    // Without a3 only a1 is left and page 1 no longer exists. The page has to go back to 0, or it
    // would point past the end of the list.
    EXPECT_EQ(dialog->getPage(), 0);
    EXPECT_TRUE(isOpen(dialog));
    EXPECT_FALSE(dialog->getLeftButton()->isTouchEnabled());
    EXPECT_FALSE(dialog->getRightButton()->isTouchEnabled()) << "one record: both arrows inert";
    settleReplies();

    // The last record's claim closes the dialog.
    dialog->onRewardClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("activity.accept.reward", before + 3));
    EXPECT_EQ(lastSent("activity.accept.reward"), (json{{"actId", "a1"}}));
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_TRUE(pushed()->getRewards().empty());
    settleReplies();
}

}  // namespace
