// The lord profile (its bars, touches and buttons) and the honour promotion pop-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/hero/ClickTipView.h"
#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/rank/HVRAllRankListDlg.h"
#include "view/dialog/rank/HVRHonorUpDlg.h"

namespace lord_profile {

// One "id=text" pair per line. The rankings test reads 108111 back with {0} filled in, so a change
// of its wording must be made there too.
constexpr const char* kTexts =
    "7801000=Experience\n7801001=Stamina\n31000000=Honour\n108111=Rankings open at level {0}\n"
    "102192=Friends are closed\n133064=Lord\n";

// The guide data holds a single step, 4081830, the id the honour pop-up test expects as the
// current one after a confirm in the tutorial.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="guide">
    <ItemSpec id="4081830" lag="30"/>
  </Group>
</Database>
)";

// Each test starts with honour 250, between the thresholds 200 and 300, and a lord with 500 of
// 1000 experience. Tests that only read widgets create the dialog alone; those that check which
// dialog is on top, or how many there are, go through open(), which hands it to the dialog
// controller.
class LordProfileTest : public CityRoadFixture {
protected:
    LordProfileTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u-me";
        data()->playerInfo.name = "Me";
        data()->honorRange = {100, 200, 300};
        data()->playerInfo.honor = 250;
        HVRGeneralInfo& lord = data()->generals["g-lord"];
        lord.exp = 500;
        lord.maxExp = 1000;
    }
    void TearDown() override {
        // The order matters: dialogs and cards go first, two frames run, and only then are the
        // thresholds emptied, so no dialog of the test is left to meet an empty honorRange.
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        data()->honorRange.clear();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : "<none>"; }
    // Returns null when the creation fails and then adds nothing, so callers assert on the result
    // before using it.
    static HVRGeneralInfoDlg* open() {
        HVRGeneralInfoDlg* dialog = HVRGeneralInfoDlg::create();
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    // A touch that begins at the node's centre and ends `drift` points higher.
    static void tap(HVRGeneralInfoDlg* dialog, engine::Node* node, float drift = 0) {
        // Half the content size is the centre in the node's own space; converting it to world
        // space makes the touch land on the node wherever the layout has put it.
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, centre, true);
        // A touch that the dialog declines gets no end event, so the tap then changes nothing.
        if (!dialog->onTouchBegan(&touch, nullptr)) return;
        // The same touch object under the same id 0 gets a second position, so the dialog sees one
        // finger that moved by drift.
        touch.setTouchInfo(0, centre + engine::Vec2(0, drift), true);
        dialog->onTouchEnded(&touch, nullptr);
    }
};

// Each bar stays within [0, 1]; a divisor of 0 leaves it empty; the honour bar runs to the next
// rank's threshold and is full at the top rank.
TEST_F(LordProfileTest, TheBarsStayInTheirRange) {
    struct Case {
        int exp, maxExp, honour;
        float expScale;
        const char* expText;
        float honourScale;
        const char* honourText;
    };
    // The bars are clamped but the texts are not: 1500/1000 would scale to 1.5 and stays at 1.
    // Honour 50 lies under the first threshold, hence 50/100; from 300 on there is no next rank,
    // so the text keeps 300 as its divisor.
    const Case cases[] = {
        {500, 1000, 250, 0.5f, "500/1000", 250.0f / 300, "250/300"},
        {1500, 1000, 50, 1, "1500/1000", 0.5f, "50/100"},
        {10, 0, 300, 0, "10/0", 1, "300/300"},   // no divisor; the top rank
        {0, 1000, 9000, 0, "0/1000", 1, "9000/300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expText);
        // The values are written before create() because the widgets are read right after it, with
        // no refresh between.
        data()->generals["g-lord"].exp = c.exp;
        data()->generals["g-lord"].maxExp = c.maxExp;
        data()->playerInfo.honor = c.honour;
        HVRGeneralInfoDlg* dialog = HVRGeneralInfoDlg::create();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(dialog->getExpBar()->getScaleX(), c.expScale);
        EXPECT_EQ(textOf(dialog->getExpText()), c.expText);
        EXPECT_FLOAT_EQ(dialog->getHonorBar()->getScaleX(), c.honourScale);
        EXPECT_EQ(textOf(dialog->getHonorText()), c.honourText);
        // No row sets the stamina, so only its range is checked.
        EXPECT_GE(dialog->getStaminaBar()->getScaleX(), 0);
        EXPECT_LE(dialog->getStaminaBar()->getScaleX(), 1);
    }
}

// A tap on the name renames; the same touch dragged 20 points is a scroll and opens nothing; an
// open stamina tip takes the next tap.
TEST_F(LordProfileTest, ADragOfTwentyPointsOpensNothing) {
    HVRGeneralInfoDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const int before = dialogs()->getCurrDlgCount();
    tap(dialog, dialog->getNameTouch(), 20);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), before);
    // 19 points still count as a tap, which together with the 20 above pins the limit from both
    // sides.
    tap(dialog, dialog->getNameTouch(), 19);
    EXPECT_NE(dynamic_cast<HVRChangeNickNameDlg*>(dialogs()->getCurrentDialog()), nullptr);
    dialogs()->getCurrentDialog()->closeSelf();
    pumpFrames(30);

    dialog->getTipView()->setVisible(true);
    // The count is taken afresh after the rename dialog has closed. This local hides the helper
    // open() for the rest of the test.
    const int open = dialogs()->getCurrDlgCount();
    tap(dialog, dialog->getNameTouch());
    EXPECT_FALSE(dialog->getTipView()->isVisible());
    EXPECT_EQ(dialogs()->getCurrDlgCount(), open);
}

// Below the rankings' city level a hint tells the level and nothing opens; from it the menu opens.
TEST_F(LordProfileTest, TheRankingsOpenFromTheirCityLevel) {
    HVRGeneralInfoDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    data()->rankingK3 = 99;
    dialog->onRankingBtnClick();
    EXPECT_EQ(shownHintText(), "Rankings open at level 99");
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);

    // The same dialog is clicked again without being rebuilt, so the level has to be read at the
    // click.
    data()->rankingK3 = 0;
    dialog->onRankingBtnClick();
    EXPECT_NE(dynamic_cast<HVRAllRankListDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

TEST_F(LordProfileTest, TheTutorialFindsThePackButtonOnly) {
    HVRGeneralInfoDlg* dialog = HVRGeneralInfoDlg::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getGuideTargetNode("XQ_goods"), nullptr);
    // Both lookups must give the same node. The two names below share only the prefix or only the
    // ending with this one, and neither may match.
    EXPECT_EQ(dialog->getGuideTargetNode("XQ_goods"), dialog->getGuideNode("XQ_goods"));
    EXPECT_EQ(dialog->getGuideTargetNode("XQ_skill"), nullptr);
    EXPECT_EQ(dialog->getGuideTargetNode("MC_goods"), nullptr);
}

// The confirm does nothing for 1.5 s; then it closes, and in the tutorial sets its next step.
TEST_F(LordProfileTest, TheHonourPopUpConfirmsAfterItsAnimation) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "in the tutorial" : "outside the tutorial");
        // A fresh guide controller for each pass keeps a step set by one from showing up in the
        // other.
        HVRGuideController::purgeData();
        HVRHonorUpDlg* popup = HVRHonorUpDlg::create();
        ASSERT_NE(popup, nullptr);
        popup->setNewGuideShow(tutorial);
        ASSERT_GE(dialogs()->addDialog(popup, false, true), 0);
        pumpFrames(80);  // 1.33 s
        popup->onCloseHonorUpgradeDlg();
        EXPECT_EQ(dialogs()->getCurrentDialog(), popup) << "not ready yet";
        EXPECT_EQ(popup->getBurstsShown(), HVRHonorUpDlg::kBursts) << "five bursts 0.15 s apart";
        // 80 + 12 = 92 frames are about 1.53 s at 60 frames a second, just past the 1.5 s.
        pumpFrames(12);
        ASSERT_TRUE(popup->isReady());
        popup->onCloseHonorUpgradeDlg();
        pumpFrames(30);
        EXPECT_NE(dialogs()->getCurrentDialog(), popup);
        EXPECT_EQ(HVRGuideController::getInstance()->getCurrentId(), tutorial ? "4081830" : "");
    }
}

}  // namespace lord_profile
