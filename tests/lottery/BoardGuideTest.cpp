// The card board's guide: the first opening's two steps, then the two multiplier pointers, each
// step stored; and the bubble of a face-up card before the shuffle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "lottery/LotteryFixture.h"
#include "view/dialog/Lottery/LotteryAct2View.h"

using namespace engine;
using namespace lottery_test;

namespace {

// Opens the real view over a board delivered as a chest's reply and drives it with touches through
// the GL view, so the tests follow the same touch path as a player.
class BoardGuideTest : public ControllerTest {
protected:
    // The chest's board, laid out in the order when one is given.
    LotteryAct2View* open(const std::string& order = "") {
        lottery()->lotteryActCmdBack(dict({{"rewards", {{"rewardId", "100"}}}, {"lottery", board(kBoard)}}));
        // The order is stored after the reply is handled and before the view is created, so it is
        // in place when the view is built.
        if (!order.empty()) store()->setStringForKey(HVRLotteryController::kBoardOrderKey, order);
        LotteryAct2View* view = LotteryAct2View::create();
        EXPECT_NE(view, nullptr);
        // EXPECT does not leave the function, and ASSERT cannot be used where a value is returned,
        // so a failed creation is guarded here and the null goes back to the caller.
        if (view) dialogs()->addDialogInView(view, true, false, false);
        run(0.5f);  // "FadeIn", then the guide's start
        return view;
    }
    static void tapAt(const Vec2& point) {
        GLView* gl = Director::getInstance()->getOpenGLView();
        gl->touchBegan(0, point);
        gl->touchEnded(0, point);
    }
    static int step() { return LotteryAct2View::guideStep(); }
};

TEST_F(BoardGuideTest, TheFirstOpeningGuidesTwoStepsAndEachMultiplierPointsAtItsCard) {
    // Step 0 stands for a guide not yet begun. Two taps lead to 2, the first pointer sets 3 and
    // its tap 4, the second pointer sets 5 and its tap 6.
    store()->setIntegerForKey(LotteryAct2View::kGuideKey, 0);
    LotteryAct2View* view = open();
    ASSERT_NE(view, nullptr);
    const HVRLayoutMembers& ui = view->ui();
    EXPECT_TRUE(ui.isVisible("m_guideNode0"));
    EXPECT_EQ(step(), 0);

    // The point lies away from any particular button on purpose: a tap there is enough to move the
    // guide on.
    tapAt(Vec2(10, 400));
    EXPECT_EQ(step(), 1);
    EXPECT_FALSE(ui.isVisible("m_guideNode0"));
    EXPECT_TRUE(ui.isVisible("m_guideSp0"));
    EXPECT_TRUE(ui.button("m_quitBtn")->isEnabled()) << "enabled again on release";
    tapAt(Vec2(10, 400));
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(ui.isVisible("m_guideSp0"));

    // The rows depend on their order, because each pointer continues from the step the one before
    // it left. Arrow place and flips differ by card position, so the second row also shows that
    // the flips of the first are undone.
    const struct {
        int position;
        int stepAfter;
        Vec2 arrow;
        bool flipX, flipY;
    } pointers[] = {{7, 3, Vec2(0, -150), true, true}, {2, 5, Vec2(140, 80), false, false}};
    for (const auto& c : pointers) {
        SCOPED_TRACE(c.position);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLotteryAct2Guide,
                                                                            Integer::create(c.position));
        EXPECT_EQ(step(), c.stepAfter);
        EXPECT_TRUE(ui.isVisible("m_guideNode2"));
        Sprite* arrow = ui.sprite("m_guideArrow");
        EXPECT_EQ(arrow->getPosition(), c.arrow);
        EXPECT_EQ(arrow->isFlippedX(), c.flipX);
        EXPECT_EQ(arrow->isFlippedY(), c.flipY);
        // The pointer takes the next touch, wherever it is, and is dismissed with it.
        tapAt(Vec2(10, 400));
        EXPECT_EQ(step(), c.stepAfter + 1);
        EXPECT_FALSE(ui.isVisible("m_guideNode2"));
    }
}

TEST_F(BoardGuideTest, AFaceUpCardShowsItsRewardInTheBubble) {
    // Step 6 is where the guide ends, so no guide step takes the touch meant for the card.
    store()->setIntegerForKey(LotteryAct2View::kGuideKey, 6);
    // The reversed order is its own inverse: slot n lies on card 8 - n, which puts slot 3 on card
    // 5.
    LotteryAct2View* view = open("8,7,6,5,4,3,2,1,0");
    ASSERT_NE(view, nullptr);
    // The bubble belongs to the time before the shuffle, so the board must still be waiting for
    // it.
    ASSERT_TRUE(view->getCanShuffle());
    // Slot 3 (the item) lies on the card tagged 5.
    Node* area = view->ui().node("m_aniList")->getChildByTag(5)->getChildByTag(0);
    // Touches are given in world coordinates, so the middle of the card's area is converted from
    // its local space.
    const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
    GLView* gl = Director::getInstance()->getOpenGLView();
    gl->touchBegan(0, centre);
    EXPECT_EQ(view->getTouchedIndex(), 5);
    EXPECT_TRUE(view->ui().isVisible("m_desNode"));
    EXPECT_EQ(view->ui().label("m_desName")->getString(), "Ruby");
    // The bubble lasts only as long as the touch: release hides it and sets the touched index back
    // to -1.
    gl->touchEnded(0, centre);
    EXPECT_FALSE(view->ui().isVisible("m_desNode"));
    EXPECT_EQ(view->getTouchedIndex(), -1);
}

}  // namespace
