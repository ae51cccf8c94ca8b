// The forge's category book with its layouts: lifting by a vertical drag, flying by a tap, the
// drop near the centre opening the recipe list of the category, the guide hand of a new account.

#include <gtest/gtest.h>

#include <string>

#include "forge/ForgeFixture.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeListDlg.h"

using namespace engine;

namespace {

class ForgeBookTest : public ForgeTest {
protected:
    // The key is kept in UserDefault, which outlives the dialog and the test. It is reset here so
    // that the guide hand does not show up in another test.
    void TearDown() override {
        UserDefault::getInstance()->setStringForKey(HVREquipForgeCategoryDlg::kFirstKey, "");
        ForgeTest::TearDown();
    }
    HVREquipForgeCategoryDlg* open() {
        HVREquipForgeCategoryDlg* book = HVREquipForgeCategoryDlg::create();
        EXPECT_NE(book, nullptr);
        if (book) dialogs()->addDialogInView(book, true);
        // A short run lets the dialog settle before a test touches it.
        run(0.1f);
        return book;
    }
    // Plays a whole gesture in direct calls, so a Touch on the stack is enough. The move is left
    // out when both points are equal, and with end false the finger stays down, so that a lifted
    // book can be looked at.
    static void touch(HVREquipForgeCategoryDlg* book, const Vec2& from, const Vec2& to, bool end) {
        Touch t;
        t.setTouchInfo(0, from, true);
        book->onTouchBegan(&t, nullptr);
        t.setTouchInfo(0, to, true);
        if (from != to) book->onTouchMoved(&t, nullptr);
        if (end) book->onTouchEnded(&t, nullptr);
    }
    // World coordinates fit here because the lifted copy hangs on the running scene and not on the
    // dialog.
    static Vec2 centre(HVREquipForgeCategoryDlg* book) {
        return book->members().node("m_centreNode")->convertToWorldSpace(Vec2::ZERO);
    }
    HVREquipForgeListDlg* openedList() const { return dynamic_cast<HVREquipForgeListDlg*>(dialogs()->getCurrentDialog()); }
};

TEST_F(ForgeBookTest, AVerticalDragOfFiftyPointsLiftsTheHighlightedBook) {
    HVREquipForgeCategoryDlg* book = open();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->numberOfCellsInTableView(book->getTable()), 6);
    // The limit counts in both directions and includes fifty itself.
    const struct {
        float dy;
        bool lifted;
    } cases[] = {{49, false}, {-49, false}, {50, true}, {-50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        // Set again in each round, since putting a book back clears the highlight.
        book->setHighlighted("2");
        touch(book, Vec2(100, 100), Vec2(100, 100 + c.dy), false);
        EXPECT_EQ(book->isDragging(), c.lifted);
        EXPECT_EQ(book->getBookCopy() != nullptr, c.lifted);
        if (c.lifted) {
            EXPECT_EQ(book->getBookCopy()->getCellID(), "2");
            EXPECT_EQ(book->getBookCopy()->getParent(), Director::getInstance()->getRunningScene());
            // Far from the centre the release puts it back.
            book->getBookCopy()->setPosition(centre(book) + Vec2(0, 400));
            // The release is sent on its own, after the copy was placed 400 points off the centre,
            // which is beyond the 300 that open a book.
            Touch end;
            end.setTouchInfo(0, Vec2(100, 500), true);
            book->onTouchEnded(&end, nullptr);
            EXPECT_EQ(book->getBookCopy(), nullptr);
            EXPECT_TRUE(book->getHighlighted().empty());
        }
    }
    // Without a highlighted book nothing lifts.
    touch(book, Vec2(100, 100), Vec2(100, 300), true);
    EXPECT_EQ(book->getBookCopy(), nullptr);
}

TEST_F(ForgeBookTest, ATapDriftingMoreThanThirtyPointsDoesNothing) {
    HVREquipForgeCategoryDlg* book = open();
    ASSERT_NE(book, nullptr);
    book->setHighlighted("4");
    // The drift is sideways, so it cannot pass for the vertical drag that lifts a book. 31 points
    // are one too many for a tap.
    touch(book, Vec2(100, 100), Vec2(131, 100), true);
    EXPECT_EQ(book->getBookCopy(), nullptr);
    EXPECT_EQ(book->getHighlighted(), "4") << "a failed tap leaves the highlight";
    // Thirty points: the book flies onto the centre and opens the list of category 4 (index 3).
    touch(book, Vec2(100, 100), Vec2(130, 100), true);
    ASSERT_NE(book->getBookCopy(), nullptr);
    // Two seconds cover the flight and the opening of the list.
    run(2.0f);
    HVREquipForgeListDlg* list = openedList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getIndex(), 3);
}

TEST_F(ForgeBookTest, ADropThreeHundredPointsOffOpensAndOneMoreReturnsTheBook) {
    HVREquipForgeCategoryDlg* book = open();
    ASSERT_NE(book, nullptr);
    book->setHighlighted("1");
    book->showControlBook(Vec2(100, 100));
    // 301 points to the side are one beyond the limit, while the second half uses exactly 300
    // upwards, which still opens. Placing the copy by hand makes the distance exact.
    book->getBookCopy()->setPosition(centre(book) + Vec2(301, 0));
    book->releaseBook();
    EXPECT_EQ(book->getBookCopy(), nullptr);
    EXPECT_FALSE(book->isDragging());
    EXPECT_TRUE(book->getHighlighted().empty());
    EXPECT_TRUE(book->isTouchSwitchOn());
    EXPECT_TRUE(book->getTable()->isTouchEnabled()) << "the row scrolls again";

    book->setHighlighted("1");
    book->showControlBook(Vec2(100, 100));
    // While a book is held the row must not scroll under the same finger. The checks above show
    // that a return switches the scrolling on again.
    EXPECT_FALSE(book->getTable()->isTouchEnabled());
    book->getBookCopy()->setPosition(centre(book) + Vec2(0, 300));
    book->releaseBook();
    EXPECT_FALSE(book->isTouchSwitchOn()) << "opening";
    EXPECT_FLOAT_EQ(book->members().sprite("m_fire")->getOpacity(), 255);
    run(2.0f);
    HVREquipForgeListDlg* list = openedList();
    ASSERT_NE(list, nullptr);
    // Category "1" is index 0, so the ids of the cells start at one and the list's index at zero.
    EXPECT_EQ(list->getIndex(), 0);
    EXPECT_EQ(list->getItemIds(), (std::vector<int>{1100100, 1100200}));
}

TEST_F(ForgeBookTest, ANewAccountSeesTheGestureTwiceAndNotAfterItsFirstBook) {
    // The key has to be set before the dialog opens, because the hand is expected directly after
    // that.
    UserDefault::getInstance()->setStringForKey(HVREquipForgeCategoryDlg::kFirstKey, "firstEnterBook");
    HVREquipForgeCategoryDlg* book = open();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->getGuideHand(), nullptr);
    EXPECT_EQ(book->getGuideHand()->getPosition(), Vec2(250, 100));
    // Each run of 2.6 seconds is long enough for one gesture and too short for two. After the
    // second one the hand is removed.
    run(2.6f);
    EXPECT_EQ(book->getGestures(), 1);
    EXPECT_NE(book->getGuideHand(), nullptr);
    run(2.6f);
    EXPECT_EQ(book->getGestures(), 2);
    EXPECT_EQ(book->getGuideHand(), nullptr);

    // Opening a book clears the key: no hand on the next visit.
    book->setHighlighted("2");
    book->showControlBook(centre(book));
    book->getBookCopy()->setPosition(centre(book));
    book->releaseBook();
    run(2.0f);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVREquipForgeCategoryDlg::kFirstKey), "");
    // The first visit is closed completely, with time for the removal, so that the check concerns
    // a newly made dialog.
    dialogs()->removeAllDialog();
    run(0.5f);
    HVREquipForgeCategoryDlg* again = open();
    EXPECT_EQ(again->getGuideHand(), nullptr);
}

}  // namespace
