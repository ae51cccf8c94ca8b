/*
 * Checks the ticker that lays texts side by side in a clipped window and moves them left when they
 * do not fit. Rows are read from the clip node's children, whose order is the order of the texts.
 * Some tests call enterFrame directly to move exactly one step of 2 points, whatever time is
 * passed; others let the scene's clock drive it.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRRollingText.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RollingTextTest : public EngineTest {
protected:
    static Array* texts(const std::vector<std::string>& items) {
        Array* list = Array::create();
        for (const std::string& item : items) list->addObject(String::create(item));
        return list;
    }
    static std::vector<RollRender*> rows(HVRRollingText* ticker) {
        // The cast is unchecked and relies on the clip node holding nothing but rows.
        std::vector<RollRender*> out;
        for (Node* child : ticker->getClipNode()->getChildren()) out.push_back(static_cast<RollRender*>(child));
        return out;
    }
};

}  // namespace

TEST_F(RollingTextTest, TextsThatFitStandStill) {
    HVRRollingText* ticker = HVRRollingText::create(texts({"ab", "cd"}), 300, Color3B::GREEN);
    ASSERT_NE(ticker, nullptr);
    scene()->addChild(ticker);
    std::vector<RollRender*> laid = rows(ticker);
    ASSERT_EQ(laid.size(), 2u);
    // The first row starts at 0, so the second starts at its width plus a gap of 5.
    EXPECT_EQ(laid[1]->getPositionX(), laid[0]->getW() + 5);
    EXPECT_EQ(laid[0]->getLabel()->getColor(), Color3B::GREEN);
    EXPECT_EQ(ticker->getClipNode()->getContentSize(), Size(300, 25));
    step(0.02f, 50);
    EXPECT_FALSE(ticker->isRolling());
    EXPECT_EQ(rows(ticker), laid);
    EXPECT_EQ(laid[0]->getPositionX(), 0);
}

TEST_F(RollingTextTest, OverflowingTextsRollAndTheListStartsOver) {
    HVRRollingText* ticker = HVRRollingText::create(texts({"first text", "second one", "third text"}), 150,
                                                    Color3B::WHITE);
    ASSERT_TRUE(ticker->isRolling());
    ticker->setFontColor(Color3B::RED);  // rows made from now on
    RollRender* first = rows(ticker)[0];
    RollRender* third = rows(ticker)[2];
    const int width = first->getW();
    ASSERT_GT(width, 0);

    // The first row goes in the step its right end passes the window's left edge.
    first->retain();
    while (first->getPositionX() - 2 >= -width) ticker->enterFrame(0);
    // The loop stops one step short. With a width of 40 the row stands at -40, its right end
    // exactly on the window's edge, and is still kept; the next step takes it to -42 and removes
    // it.
    EXPECT_EQ(rows(ticker)[0], first);
    ticker->enterFrame(0);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();

    // Once the third text's right end is inside the window, the first follows 70 points behind
    // it (and takes this step's move too).
    int steps = 0;
    // The limit of 1000 ends the loop should no row ever follow.
    while (rows(ticker).back() == third && steps < 1000) {
        EXPECT_GE(third->getPositionX() + third->getW(), 150);
        ticker->enterFrame(0);
        ++steps;
    }
    RollRender* again = rows(ticker).back();
    EXPECT_LT(third->getPositionX() + third->getW(), 150);
    EXPECT_EQ(again->getText(), "first text");
    // The new row is placed behind the third after that one has moved, then moves 2 itself, so the
    // gap is 68.
    EXPECT_EQ(again->getPositionX(), third->getPositionX() + third->getW() + 70 - 2);
    EXPECT_EQ(again->getLabel()->getColor(), Color3B::RED);
    EXPECT_EQ(rows(ticker)[0]->getLabel()->getColor(), Color3B::WHITE);
    // Text 0 has just been used again, so 1 is next.
    EXPECT_EQ(ticker->getNextIndex(), 1);
}

TEST_F(RollingTextTest, ItRollsAHundredPointsASecondWhileInTheScene) {
    HVRRollingText* ticker = HVRRollingText::create(texts({"a rather long quest title"}), 100, Color3B::WHITE);
    // Held by the test, since no scene owns it during the first and last steps.
    ticker->retain();
    RollRender* row = rows(ticker)[0];
    step(0.02f, 5);
    EXPECT_EQ(row->getPositionX(), 0);  // not in the scene yet
    scene()->addChild(ticker);
    step(0.02f, 50);
    // 50 steps of 0.02 seconds at 2 points each make 100; the tolerance is one step.
    EXPECT_NEAR(row->getPositionX(), -100, 2);
    ticker->removeFromParent();
    step(0.02f, 5);
    EXPECT_NEAR(row->getPositionX(), -100, 2);  // out of the scene it stops
    ticker->release();
}

TEST_F(RollingTextTest, AnEmptyListShowsNothing) {
    HVRRollingText* empty = HVRRollingText::create(Array::create(), 100, Color3B::WHITE);
    ASSERT_NE(empty, nullptr);
    scene()->addChild(empty);
    step(0.02f, 10);
    EXPECT_EQ(empty->getClipNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(empty->isRolling());
    HVRRollingText* none = HVRRollingText::create(nullptr, 100, Color3B::WHITE);
    ASSERT_NE(none, nullptr);
    // Without a list a direct step must still return.
    none->enterFrame(0);
}
