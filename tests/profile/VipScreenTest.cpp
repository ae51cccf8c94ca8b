// The VIP screen: the level, page, points bar and page marker from the VIP points, the time left,
// the page swipes, and the effect rows of a page.

#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "model/HVRClock.h"
#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/vip/VipDetailCell.h"
#include "view/dialog/vip/VipDetailView.h"
#include "view/dialog/vip/VipEffectCell.h"

namespace vip_screen {

constexpr const char* kTexts =
    "103000=VIP\n103011=Activate VIP\n103033=min\n103034=Free speed-up{0}\n103041=Troops{0}\n"
    "103040=Damage{0}\n103045=Tomorrow +{0}\n";

// Level n (item 6999 + n) needs 0, 1000, 3000, 6000, ... points; "troop" starts at level 3 with
// 5, "hurt" runs 1, 2, 3, ... and level 5 drops it; "speedup" is 5 everywhere.
std::string database() {
    const int points[] = {0, 1000, 3000, 6000, 10000, 15000, 21000, 28000, 36000, 45000};
    std::string xml = "<Database><Group name=\"vip\">";
    for (int level = 1; level <= 10; ++level) {
        xml += "<ItemSpec id=\"" + std::to_string(6999 + level) + "\" point=\"" +
               std::to_string(points[level - 1]) + "\" speedup=\"5\"";
        if (level >= 3) xml += " troop=\"5\"";
        if (level != 5) xml += " hurt=\"" + std::to_string(level) + "\"";
        xml += "/>";
    }
    return xml + "</Group></Database>";
}

class VipScreenTest : public CityRoadFixture {
protected:
    VipScreenTest() : CityRoadFixture(kTexts, databaseText().c_str()) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u-me";
        data()->playerInfo.updateVipEffect(true);
        data()->playerInfo.vipEndTime = 0;
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : "<none>"; }
    static VipDetailView* openWith(int points) {
        data()->playerInfo.vipPoints = points;
        VipDetailView* view = VipDetailView::create();
        if (view) dialogs()->addDialogInView(view, true);
        return view;
    }
    // A sideways drag across the page list by dx points.
    static void drag(VipDetailView* view, float dx) {
        engine::Node* list = view->getListContainer();
        const engine::Size size = list->getContentSize();
        const engine::Vec2 start = list->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, start, true);
        if (!view->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(0, start + engine::Vec2(dx, 0), true);
        view->onTouchMoved(&touch, nullptr);
        view->onTouchEnded(&touch, nullptr);
    }

private:
    static const std::string& databaseText() {
        static const std::string xml = database();
        return xml;
    }
};

TEST_F(VipScreenTest, TimeLeftReadsDaysHoursMinutesSeconds) {
    const std::pair<int, const char*> cases[] = {
        {93784, "1 d 02:03:04"}, {3599, "00:59:59"}, {0, "00:00:00"}, {86400, "1 d 00:00:00"}, {-5, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(VipDetailView::getTimeStr(c.first), c.second) << c.first;
}

// The page is the level, at most 9; the bar runs from the page's level to the next within 0 ... 400
// and the marker of the page stays within -116 ... 116.
TEST_F(VipScreenTest, PointsGiveTheLevelPageBarAndMarker) {
    struct Case {
        int points;
        const char* level;
        int page;
        float bar;
        float marker;
    };
    const Case cases[] = {
        {1500, "2", 2, 100, -87},   // (1500 - 1000) / (3000 - 1000) of 400
        {45000, "10", 9, 400, 116}, // level 10 shows level 9 against 10, full
        {99999, "10", 9, 400, 116},
        {0, "1", 1, 0, -116},
        {-5, "0", 0, 0, -116},      // below every threshold: page 0, a bar not below 0, the marker on its strip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        VipDetailView* view = openWith(c.points);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getLevelText()->getString(), c.level);
        EXPECT_EQ(view->getPage(), c.page);
        EXPECT_FLOAT_EQ(view->getBarWidth(), c.bar);
        EXPECT_FLOAT_EQ(view->getMarker()->getPositionX(), c.bar);
        EXPECT_FLOAT_EQ(view->getPageFlag()->getPositionX(), c.marker);
        EXPECT_EQ(textOf(view->getCurrentVipText()), "VIP" + std::to_string(c.page));
        EXPECT_EQ(textOf(view->getNextVipText()), "VIP" + std::to_string(c.page + 1));
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// Level 0 keeps page 0, which compares VIP 0 (nothing) with VIP 1.
TEST_F(VipScreenTest, LevelZeroComparesNothingWithLevelOne) {
    VipDetailView* view = openWith(-5);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getShownPage(), nullptr);
    EXPECT_EQ(view->getShownPage()->getLevelIndex(), -1);
    EXPECT_EQ(view->getShownPage()->getRowCount(), 2) << "level 1's hurt and speed-up";
    drag(view, -50);
    EXPECT_EQ(view->getPage(), 1) << "a left swipe goes to page 1";
}

// Left goes to the next page up to 9, right to the one before down to 1; a drag of 10 points or
// less changes nothing and leaves the pages unlocked.
TEST_F(VipScreenTest, SwipesTurnPagesBetweenOneAndNine) {
    struct Case {
        int points;
        float dx;
        int page;
    };
    const Case cases[] = {
        {36000, -50, 9},  // page 8 to 9
        {45000, -50, 9},  // 9 is the last
        {0, 50, 1},       // 1 is the first
        {10000, 50, 4},   // page 5 to 4
        {10000, -10, 5},  // 10 points: no turn
        {10000, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, dx " << c.dx);
        VipDetailView* view = openWith(c.points);
        ASSERT_NE(view, nullptr);
        drag(view, c.dx);
        EXPECT_EQ(view->getPage(), c.page);
        pumpFrames(30);
        EXPECT_FALSE(view->isPageLocked());
        ASSERT_NE(view->getShownPage(), nullptr);
        EXPECT_EQ(view->getShownPage()->getLevelIndex(), c.page - 1);
        EXPECT_EQ(textOf(view->getCurrentVipText()), "VIP" + std::to_string(c.page));
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// The last second shows "00:00:00"; the next one the run-out state.
TEST_F(VipScreenTest, TheCountdownEndsInTheRunOutState) {
    data()->playerInfo.vipEndTime = data()->getWorldTime() + 1;
    VipDetailView* view = openWith(1500);
    ASSERT_NE(view, nullptr);
    HVRClock::advanceDeviceTime(1);
    view->onTimer(1);
    EXPECT_EQ(textOf(view->getLeftTime()), "00:00:00");
    EXPECT_TRUE(view->getUseNode()->isVisible());
    EXPECT_FALSE(view->getActivationNode()->isVisible());
    HVRClock::advanceDeviceTime(1);
    view->onTimer(1);
    EXPECT_EQ(textOf(view->getLeftTime()), "Activate VIP");
    EXPECT_FALSE(view->getUseNode()->isVisible());
    EXPECT_TRUE(view->getActivationNode()->isVisible());
}

// A page lists an effect only where the next level has it; a row writes its values by kind and
// marks an effect that starts at the next level.
TEST_F(VipScreenTest, PagesListWhatTheNextLevelHasAndRowsMarkNewEffects) {
    struct PageCase {
        int levelIndex;
        int rows;
    };
    // Index a compares level a + 1 with a + 2: "hurt" and "speedup" always, "troop" from level 3;
    // level 5 drops "hurt".
    const PageCase pages[] = {{0, 2}, {1, 3}, {3, 2}, {4, 3}, {9, 0}, {-1, 2}};
    for (const PageCase& c : pages) {
        VipDetailCell* page = VipDetailCell::create(c.levelIndex, 0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getRowCount(), c.rows) << c.levelIndex;
        EXPECT_FLOAT_EQ(page->getHG(), 135.0f * c.rows) << c.levelIndex;
    }

    struct RowCase {
        const char* key;
        int current;
        int next;
        const char* left;
        const char* right;
        bool added;
        bool isNew;
    };
    const RowCase rows[] = {
        {"troop", 0, 5, "+0", "+5", true, true},
        {"troop", 5, 5, "+5", "+5", false, false},
        {"hurt", 2, 3, "+2%", "+3%", true, false},
        {"speedup", 5, 5, "5min", "5min", false, false},
        {"hurt", 4, 0, "+4%", "+0%", true, false},
    };
    for (const RowCase& c : rows) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.current) + " to " + std::to_string(c.next));
        VipEffectCell* row = VipEffectCell::create(c.key, c.current, c.key, c.next);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row->getLeftValue()), c.left);
        EXPECT_EQ(textOf(row->getRightValue()), c.right);
        EXPECT_EQ(row->getAddFlag()->isVisible(), c.added);
        EXPECT_EQ(row->getNewMark()->isVisible(), c.isNew);
    }
    VipEffectCell* troop = VipEffectCell::create("troop", 0, "troop", 5);
    EXPECT_EQ(textOf(troop->getName()), "Troops");
}

}  // namespace vip_screen
