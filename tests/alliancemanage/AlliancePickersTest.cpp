// The flag and colour pickers: the strip, the refusals made on the player's side, and the change
// by "al.attr" against the development server (success, refusal, silence).

#include <gtest/gtest.h>

#include <string>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "alliancemanage/AllianceManageFixture.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "support/PostLog.h"
#include "view/dialog/alliance/HVRAllianceChangeColor.h"
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"

using namespace engine;
using nlohmann::json;

namespace {

// Opens the flag or colour picker as a dialog, taps a cell and presses the change button through
// its handler, then checks the notice or hint, the waiting spinner, the command sent and the
// alliance's record. Refusals made on the player's side must send nothing; the others come from
// the server's scripted error. A successful change closes the picker, so tests that look at it
// afterwards retain it first. Notices are dialogs too and have to be removed before the next one
// is read.
class AlliancePickersTest : public AllianceManageFixture {
protected:
    void SetUp() override {
        AllianceManageFixture::SetUp();
        // The third value, 300, is the price the flag picker shows, and the sixth, 500, the one of
        // the colour picker. The gold limits in the tests below are built on these two.
        data()->allianceCost = {10, 20, 300, 0, 0, 500, 0};  // k1, k2, k3, k5, k6, k7, k8
        alliance().icon = "Wolf";
        alliance().color = 2;
        alliance().apr = 8;
        // Level 120 is above the 100 points that colour 3 asks for, so with place 8 only the place
        // stands in the way.
        HVRAllianceScienceInfo* science = HVRAllianceScienceInfo::create(Dictionary::create());
        science->level = 120;
        HVRScienceController::getInstance()->allianceSciences[900100] = science;
        posts.observe(notice::kChangeAllianceIcon);
        posts.observe(notice::kChangeAllianceColor);
    }
    void TearDown() override {
        // The sciences live in a shared controller that outlasts the test, so the entry must be
        // removed here or it would count in later tests.
        HVRScienceController::getInstance()->allianceSciences.clear();
        AllianceManageFixture::TearDown();
    }
    // A function that returns a value cannot use ASSERT, so a null picker is reported here and
    // handed back, and the caller stops the test. The step lets the dialog appear before it is
    // used.
    template <typename Picker>
    Picker* open(Picker* picker) {
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        dialogs()->addDialog(picker, true, true);
        step();
        return picker;
    }
    // Compares addresses only and does not touch the dialog, so it can be asked about one that has
    // closed. The caller's retain keeps that address from being reused.
    static bool isOpen(HVRBaseDialog* dialog) {
        for (HVRBaseDialog* open : dialogs()->getOpenDialogs())
            if (open == dialog) return true;
        return false;
    }
    static Color3B overlayColour(HVRAllianceChangeColor* picker) { return picker->getOverlay()->getColor(); }

    PostLog posts;
};

TEST_F(AlliancePickersTest, TheStripShowsTheFlagTappedAndScrollsItIn) {
    HVRAllianceCheckDlg* picker = open(HVRAllianceCheckDlg::create());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getSelectedFlag(), "Wolf");
    EXPECT_FALSE(picker->getChangeButton()->isEnabled());
    EXPECT_EQ(picker->getGoldText()->getString(), "300");
    for (int i = 1; i <= HVRAllianceStripPicker::kRingButtons; ++i) EXPECT_FALSE(picker->getRingNode(i)->isVisible());
    EXPECT_EQ(picker->getStrip()->getContentOffset().x, 0);

    picker->onCellTapped(14);
    // The strip scrolls over several frames; reading the offset sooner could catch it on its way.
    pumpFrames(30);
    EXPECT_EQ(picker->getStrip()->getContentOffset().x, -1490);
    EXPECT_EQ(picker->getSelectedFlag(), "Knight");
    EXPECT_EQ(picker->getSelectedIndex(), 14);
    EXPECT_TRUE(picker->getChangeButton()->isEnabled());
    // Exactly one flag node may remain in the holder: the new flag replaces the old one instead of
    // being laid over it.
    auto flags = nodesOf<HVRAllianceFlagParNode>(picker->getIconHolder());
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0]->getFlagName(), "Knight");

    // Back to the alliance's own flag: nothing to change; the strip comes back to show it.
    picker->onCellTapped(9);
    pumpFrames(30);
    EXPECT_FALSE(picker->getChangeButton()->isEnabled());
    EXPECT_EQ(picker->getStrip()->getContentOffset().x, -1278);
}

TEST_F(AlliancePickersTest, TheStripMovesOnlyToShowAHiddenCell) {
    struct Case {
        int index;
        float from, to;
    };
    // The numbers fit cells 142 wide in a window of 640. Cell 14 ends at 15 * 142 = 2130, and 2130
    // - 640 gives -1490; cell 4 ends at 710 and gives -70. A cell hidden on the left is aligned to
    // its left edge: cell 2 gives -284. Cell 5 spans 710 to 852, inside the window 300 to 940, so
    // nothing moves.
    const Case cases[] = {
        {14, 0, -1490}, {3, 0, 0}, {4, 0, -70}, {0, -300, 0}, {5, -300, -300}, {2, -500, -284}, {9, -800, -800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(HVRAllianceStripPicker::offsetShowing(c.index, c.from), c.to);
    }
}

TEST_F(AlliancePickersTest, GoldEqualToThePriceChangesTheFlag) {
    // Exactly the price, which must be enough; the refusal table below covers 299.
    data()->playerInfo.gold = 300;
    HVRAllianceCheckDlg* picker = open(HVRAllianceCheckDlg::create());
    ASSERT_NE(picker, nullptr);
    // The picker closes itself on success, and the extra reference keeps the pointer valid until
    // the release at the end.
    picker->retain();
    picker->onCellTapped(14);
    picker->onChangeClick();
    EXPECT_TRUE(spinnerShown());
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_EQ(lastSent("al.attr"), json({{"icon", "Knight"}}));
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(picker); }));
    EXPECT_EQ(alliance().icon, "Knight");
    EXPECT_EQ(posts.count(notice::kChangeAllianceIcon), 1);
    EXPECT_FALSE(spinnerShown());
    picker->release();
}

TEST_F(AlliancePickersTest, TheFlagIsRefusedOnThePlayersSideWithoutSending) {
    struct Case {
        const char* name;
        int rank;
        int gold;
        int tapped;  ///< -1 none
        const char* notice;
        const char* hint;
    };
    // Each row fails a single test: rank 1 lacks the flag right, -1 leaves the alliance's own flag
    // selected, and 299 is one below the price. The same flag gives a passing hint, the other two
    // a notice.
    const Case cases[] = {
        {"no flag right", 1, 5000, 14, "115257", ""},
        {"the same flag", 4, 5000, -1, "", "105228"},
        {"one gold short", 4, 299, 14, "E100001", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alliance().rank = c.rank;
        data()->playerInfo.gold = c.gold;
        HVRAllianceCheckDlg* picker = open(HVRAllianceCheckDlg::create());
        ASSERT_NE(picker, nullptr);
        if (c.tapped >= 0) picker->onCellTapped(c.tapped);
        picker->onChangeClick();
        EXPECT_EQ(noticeText(), c.notice);
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_FALSE(spinnerShown());
        dialogs()->removeAllDialog();
        removeHintCards();
        step();
    }
    // Gives a command sent by mistake time to reach the server before the log is checked for being
    // empty.
    pumpFrames(40);
    EXPECT_TRUE(framesOf("al.attr").empty());
    EXPECT_EQ(alliance().icon, "Wolf");
}

TEST_F(AlliancePickersTest, TheSpinnerGoesOnARefusalAndWhenThePickerCloses) {
    data()->playerInfo.gold = 5000;
    HVRAllianceCheckDlg* picker = open(HVRAllianceCheckDlg::create());
    ASSERT_NE(picker, nullptr);
    picker->retain();
    // The server now answers with an error. The picker has to stop waiting but stay open, so that
    // the player can try again.
    ASSERT_TRUE(server.useScriptedError("al.attr", true));
    picker->onCellTapped(0);
    picker->onChangeClick();
    ASSERT_TRUE(spinnerShown());
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_FALSE(spinnerShown());
    EXPECT_FALSE(picker->isWaiting());
    EXPECT_TRUE(isOpen(picker));
    EXPECT_EQ(alliance().icon, "Wolf");
    EXPECT_EQ(posts.count(notice::kChangeAllianceIcon), 0);
    server.useScriptedError("al.attr", false);

    // No answer comes: closing the picker takes the spinner away at once.
    server.setSilent("al.attr", true);
    dialogs()->removeAllDialog();
    step();
    picker->release();
    HVRAllianceCheckDlg* again = open(HVRAllianceCheckDlg::create());
    ASSERT_NE(again, nullptr);
    again->onCellTapped(1);
    again->onChangeClick();
    // Two frames because the refused attempt above was the first. The test waits for the frame
    // alone, as the silent server gives no answer to wait for.
    ASSERT_TRUE(pumpUntil([this] { return framesOf("al.attr").size() == 2; }));
    pumpFrames(5);
    EXPECT_TRUE(spinnerShown());
    again->onCancleClick();
    pumpFrames(60);
    EXPECT_FALSE(spinnerShown());
}

TEST_F(AlliancePickersTest, AColourTestsItsRankingPlaceAndSciencePoints) {
    struct Case {
        int index;
        const char* notice;  ///< "" when allowed
    };
    const Case cases[] = {
        {3, "need 100 points and place 5"},  // place 8 is worse than 5
        {4, "32901011"},                     // one field only: the text cannot name both
        {5, ""},                             // no item: always allowed
    };
    HVRAllianceChangeColor* picker = open(HVRAllianceChangeColor::create());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getSelectedIndex(), 2);
    EXPECT_EQ(picker->getGoldText()->getString(), "500");
    EXPECT_EQ(overlayColour(picker), HVRCommonUtils::getBuildColor(2, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        picker->onCellTapped(c.index);
        EXPECT_EQ(noticeText(), c.notice);
        if (*c.notice) {
            EXPECT_FALSE(picker->getChangeButton()->isEnabled());
            EXPECT_EQ(picker->getSelectedIndex(), 2);
            EXPECT_EQ(overlayColour(picker), HVRCommonUtils::getBuildColor(2, 1));
            // The notice has to be closed, or the next case would read the old text instead of its
            // own.
            notice()->keyPressedBtnOk();
            step();
        } else {
            EXPECT_TRUE(picker->getChangeButton()->isEnabled());
            EXPECT_EQ(picker->getSelectedIndex(), c.index);
            EXPECT_EQ(overlayColour(picker), HVRCommonUtils::getBuildColor(c.index, 1));
        }
    }
    // The answer holds the needed points, then the needed place. A bare "|" means nothing stands
    // in the way: colour 9 has no item, and place 5 exactly meets the 5 asked for colour 3.
    EXPECT_EQ(HVRAllianceChangeColor::getTipsByPowerAndRank(3), "100|5");
    EXPECT_EQ(HVRAllianceChangeColor::getTipsByPowerAndRank(9), "|");
    alliance().apr = 5;
    EXPECT_EQ(HVRAllianceChangeColor::getTipsByPowerAndRank(3), "|");
    // The alliance's own colour again: allowed, nothing to change.
    picker->onCellTapped(2);
    EXPECT_FALSE(picker->getChangeButton()->isEnabled());
}

TEST_F(AlliancePickersTest, TheColourChangeIsSaidDoneOnlyOnceTheServerAgreed) {
    data()->playerInfo.gold = 500;
    HVRAllianceChangeColor* picker = open(HVRAllianceChangeColor::create());
    ASSERT_NE(picker, nullptr);
    picker->retain();
    ASSERT_TRUE(server.useScriptedError("al.attr", true));
    picker->onCellTapped(5);
    picker->onChangeClick();
    // No notice may appear while the answer is still out; the one announcing the change belongs to
    // the success alone.
    EXPECT_EQ(noticeText(), "");
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_EQ(lastSent("al.attr"), json({{"color", 5}}));
    EXPECT_NE(noticeText(), "32901010");
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(alliance().color, 2);
    // Clears the dialog in front, so that the notice read after the second attempt is a new one.
    // The chosen colour is still selected, and the next click sends it without another tap.
    dialogs()->removeDialog(dialogs()->getCurrentDialog());
    step();

    server.useScriptedError("al.attr", false);
    picker->onChangeClick();
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(picker); }));
    EXPECT_EQ(alliance().color, 5);
    EXPECT_EQ(noticeText(), "32901010");
    EXPECT_EQ(posts.count(notice::kChangeAllianceColor), 1);
    EXPECT_FALSE(spinnerShown());
    picker->release();
}

TEST_F(AlliancePickersTest, TheColourIsRefusedWithoutTheRightOrTheGold) {
    struct Case {
        int rank, gold;
        const char* notice;
    };
    // Rank 1 has plenty of gold but lacks the right, and rank 4 has the right but is one short of
    // 500. Colour 5 has no requirement, so the tap itself cannot be what is refused.
    const Case cases[] = {{1, 5000, "32901008"}, {4, 499, "E100001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        alliance().rank = c.rank;
        data()->playerInfo.gold = c.gold;
        HVRAllianceChangeColor* picker = open(HVRAllianceChangeColor::create());
        ASSERT_NE(picker, nullptr);
        picker->onCellTapped(5);
        picker->onChangeClick();
        EXPECT_EQ(noticeText(), c.notice);
        dialogs()->removeAllDialog();
        step();
    }
    pumpFrames(40);
    EXPECT_TRUE(framesOf("al.attr").empty());
}

}  // namespace
