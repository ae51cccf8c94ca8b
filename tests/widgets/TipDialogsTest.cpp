/*
 * Checks how the tip dialogs fit themselves to their text and how touches close them. Layout tests
 * create a dialog and read its nodes at once, without opening it. Touch tests hand it to the
 * dialog controller through open, run a frame so that it can take touches, tap, and then let half
 * a second pass before counting the dialogs left. Expected sizes are worked out from the measured
 * label, so they do not depend on the height of a line in the font.
 */
#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "support/DialogFixture.h"
#include "support/TouchCounter.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/tip/HVRTipsGuideDlg.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"
#include "view/dialog/tip/HVRTipsVipDlg.h"

using namespace engine;

namespace {

// Lines of 22-point text: enough of them make a message of any height.
std::string lines(int count) {
    std::string text;
    // The line break goes before each line but the first, so the text has no empty last line that
    // would add to its height. A count of 0 gives an empty text.
    for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + std::string("A rule of the game");
    return text;
}

class TipDialogsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    }
    // Returns the dialog in its own type so that a test can go on to its buttons and labels.
    // EXPECT is used because the ASSERT macros leave with a plain return, which does not compile
    // in a function with a result; hence the separate null check.
    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_GE(dialogs()->addDialog(dialog, false, true), 0);
        }
        return dialog;
    }
    // Reads the view ID from the dialog itself, so it is meant for a dialog that still exists.
    // After a close the tests count the open dialogs instead.
    bool isOpen(HVRBaseDialog* dialog) const { return dialogs()->getDlgById(dialog->getViewID()) == dialog; }
    static Vec2 centre() { return Vec2(320, 426); }
};

TEST_F(TipDialogsTest, PlainTipBackgroundGrowsWithALongText) {
    HVRTipsDlg* shortTip = HVRTipsDlg::create("Short", TextHAlignment::CENTER);
    ASSERT_NE(shortTip, nullptr);
    EXPECT_EQ(shortTip->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(shortTip->getBackground()->getScaleY(), 1) << "a short text leaves the layout's size";

    HVRTipsDlg* longTip = HVRTipsDlg::create(lines(12), TextHAlignment::LEFT);
    HVRLabel* label = longTip->getMessageLabel();
    // The height on screen is the label's content height times its own scale, cut to a whole
    // number as the dialog does before it adds the margin.
    const float text = std::trunc(label->getContentSize().height * label->getOriginScaleY());
    const float background = longTip->getBackground()->getContentSize().height;
    // Without a text taller than the background there would be no growth to check. The background
    // is stretched by its scale while its content size stays: a 200 high background and a text of
    // 300 would need a scale of 340 / 200 = 1.7.
    ASSERT_GT(text, background);
    EXPECT_FLOAT_EQ(background * longTip->getBackground()->getScaleY(), text + 40);
    EXPECT_EQ(label->getString(), lines(12));
}

TEST_F(TipDialogsTest, TitledTipMakesRoomForAMessageTallerThan200) {
    HVRTipsNewDlg* plain = HVRTipsNewDlg::create("Title", "Short", TextHAlignment::RIGHT, 30, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTitleLabel()->getString(), "Title");
    EXPECT_EQ(plain->getTitleLabel()->getFontSize(), 30);
    EXPECT_EQ(plain->getMessageLabel()->getFontSize(), 22) << "0 leaves the layout's size";
    EXPECT_EQ(plain->getBackground()->getContentSize().height, 250);

    auto alignment = [](HVRTipsNewDlg* tip) {
        // The cast holds only while the font control is a Label, which carries the alignment.
        return static_cast<Label*>(tip->getMessageLabel()->getFontControl())->getHorizontalAlignment();
    };
    EXPECT_EQ(alignment(plain), TextHAlignment::RIGHT);
    // The tip with the short message gives the title's resting height, from which the move in the
    // tall one is measured.
    const float titleY = plain->getTitleNode()->getPositionY();

    HVRTipsNewDlg* tall = HVRTipsNewDlg::create("Title", lines(30), TextHAlignment::RIGHT);
    const float m = tall->getMessageLabel()->getContentSize().height;
    ASSERT_GT(m, 200);
    const int height = static_cast<int>(m + 50);
    EXPECT_EQ(tall->getBackground()->getContentSize().height, height);
    // The background grows from its middle, so the title rises by half the growth to stay at the
    // top edge. The division is between integers: heights of 710 and 711 both move the title by
    // 230.
    EXPECT_EQ(tall->getTitleNode()->getPositionY(), titleY + static_cast<float>((height - 250) / 2));
    // RIGHT was asked for again, but a message over the limit is set to the left.
    EXPECT_EQ(alignment(tall), TextHAlignment::LEFT);
}

TEST_F(TipDialogsTest, TouchInsideTheBackgroundKeepsTheTipAndOutsideClosesIt) {
    HVRTipsDlg* tip = open(HVRTipsDlg::create("A rule", TextHAlignment::CENTER));
    step();
    view()->tap(centre());
    step();
    EXPECT_TRUE(isOpen(tip));
    view()->tap(Vec2(20, 20));
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    HVRTipsVipDlg* vip = open(HVRTipsVipDlg::create("VIP", "A rule"));
    step();
    EXPECT_EQ(vip->getOkButton()->getTitleForState(Control::State::HIGHLIGHTED), vip->getOkButton()->getCurrentTitle());
    EXPECT_EQ(vip->getTitleLabel()->getString(), "VIP");
    // The button is 130 points below the middle, at (320, 296).
    view()->tap(centre() + Vec2(0, -130));  // its OK button
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(TipDialogsTest, GuideTipStandsAtItsHeightAndAnyTouchClosesItAlone) {
    HVRTipsGuideDlg* centred = HVRTipsGuideDlg::create("Step", 0, TextHAlignment::CENTER);
    ASSERT_NE(centred, nullptr);
    // A height of 0 stands for the middle of the window, 852 / 2 = 426; other values are taken as
    // the y position itself.
    EXPECT_EQ(centred->getTotalNode()->getPositionY(), 426);
    EXPECT_EQ(centred->getModelLayerOpacity(), 0);
    HVRTipsGuideDlg* low = HVRTipsGuideDlg::create("Step", 100, TextHAlignment::LEFT);
    EXPECT_EQ(low->getTotalNode()->getPositionY(), 100);

    TouchCounter* behind = TouchCounter::create();
    levelLayer(0)->addChild(behind);  // the scene below the dialogs
    open(centred);
    step();
    // The same tap in the middle leaves the plain tip open. Here it has to close the dialog and
    // still not reach the counter in the layer below.
    view()->tap(centre());
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(behind->began, 0) << "the touch stops at the tip";
}

}  // namespace
