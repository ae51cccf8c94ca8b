// The fort's effects list from the database group "territory_effect" and the unlock conditions of
// an alliance's n-th fort from the group "territory".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "alliancewar/TerritoryRoadFixture.h"
#include "view/dialog/alliance/TerritoryFunctionCell.h"
#include "view/dialog/alliance/TerritoryFunctionView.h"
#include "view/dialog/alliance/TerritoryUnlockTipsView.h"

using namespace engine;

using TerritoryTipsTest = TerritoryRoadTest;

// Four cards of 160 make the content height of 640. The expected positions are compared in child
// order, so a card added out of turn fails as well.
TEST_F(TerritoryTipsTest, EachEffectIsACard160ApartItsIconGreyBeforeState2) {
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        TerritoryFunctionView* view = TerritoryFunctionView::create(state);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getContentHeight(), 640);
        std::vector<float> ys;
        for (Node* child : view->getScrollView()->getContainer()->getChildren()) {
            auto* card = dynamic_cast<TerritoryFunctionCell*>(child);
            ASSERT_NE(card, nullptr);
            ys.push_back(card->getPositionY());
            ASSERT_NE(card->getIcon(), nullptr);
            const GLProgram* program = card->getIcon()->getGLProgram();
            // A missing program counts as not grey: it fails the check in state 1 without being
            // dereferenced.
            EXPECT_EQ(program && program->getName() == GLProgram::SHADER_GRAY, state < 2);
        }
        EXPECT_EQ(ys, (std::vector<float>{0, 160, 320, 480}));
    }
    EXPECT_EQ(TerritoryFunctionCell::iconOf("3"), "storage_buff.png");
    // An id that has no icon gives an empty name.
    EXPECT_EQ(TerritoryFunctionCell::iconOf("9"), "");
}

// Sets the members above, at and below what a fort asks for, to show how a bar is filled and when
// its two end pieces appear.
TEST_F(TerritoryTipsTest, TheConditionsFillTheirBarsAndTheFirstTwoFortsHaveTwo) {
    data()->playerInfo.allianceInfo.curMember = 30;
    data()->playerInfo.allianceInfo.fightpower = 0;
    TerritoryUnlockTipsView* view = TerritoryUnlockTipsView::create("Fort 2", 2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitleLabel()->getString(), "Fort 2");
    EXPECT_EQ(view->getConditionLabel(1)->getString(), "30/20");
    // 30 members of 20 would be 1.5, but the bar stops at its full width of 1.
    EXPECT_FLOAT_EQ(view->getBar(1)->getScaleX(), 1);
    EXPECT_TRUE(view->getLeftEnd(1)->isVisible());
    EXPECT_TRUE(view->getRightEnd(1)->isVisible());
    EXPECT_FLOAT_EQ(view->getBar(2)->getScaleX(), 0);  // no power yet
    EXPECT_FALSE(view->getLeftEnd(2)->isVisible());
    EXPECT_FALSE(view->getRightEnd(2)->isVisible());
    // Only the node of the third condition is hidden for the second fort; its label is still
    // filled in, as the next check shows.
    EXPECT_FALSE(view->getConditionNode(3)->isVisible());
    EXPECT_EQ(view->getLockLabel(3)->getString(), "Science 1");

    TerritoryUnlockTipsView* third = TerritoryUnlockTipsView::create("Fort 3", 3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->getConditionNode(3)->isVisible());
    EXPECT_EQ(third->getLockLabel(3)->getString(), "Science 5000");
    // Exactly meeting the condition already fills the bar.
    EXPECT_FLOAT_EQ(third->getBar(1)->getScaleX(), 1);  // 30 of 30

    // A number without its item keeps the layout's texts and shows no icons.
    TerritoryUnlockTipsView* none = TerritoryUnlockTipsView::create("Fort 7", 7);
    // An unknown number still yields a view, so the null check here is about creation and not
    // about the missing item.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getLockLabel(1)->getString(), "");
    EXPECT_TRUE(none->getIconNode(1)->getChildren().empty());
}
