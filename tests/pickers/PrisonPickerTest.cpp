/*
 * Checks the prison's picker: how it lays out its records and which touches make it post a cell's
 * index. The fixture builds numbered records and puts the picker at its usual place. The tests
 * then read the cells directly or collect the posted notifications in a PostLog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "support/EngineTest.h"
#include "support/PostLog.h"
#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/dialog/prison/PrisonScrollView.h"
#include "view/guiExt/HVRPrisonScrollTableView.h"

using namespace engine;

namespace {

// The prison's picker where the prison view puts it (its origin at world (320, 120)); its cells
// stand at world y 110, the middle one at x 320, the middle band from y 40 to 160.
class PrisonPickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRLoadSprite::doResourceByCommonIndex(0, true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        HVRLoadSprite::doResourceByCommonIndex(0, false);
    }

    PrisonScrollView* makePicker(int count) {
        Array* records = Array::create();
        // The number goes into the index, the name and the uid alike, so a cell's uid tells which
        // record it got.
        for (int i = 0; i < count; ++i)
            records->addObject(PrisonInfo::create(i, "Captive " + std::to_string(i), "g044.png", 0, "cap-" + std::to_string(i)));
        PrisonScrollView* picker = PrisonScrollView::create(records);
        // Each test asserts on the result before using it.
        if (!picker) return nullptr;
        picker->setPosition(320, 120);
        scene()->addChild(picker);
        step();
        return picker;
    }
};

TEST_F(PrisonPickerTest, TheRecordsStandReversedWithTheFirstInTheMiddle) {
    PrisonScrollView* picker = makePicker(3);
    ASSERT_NE(picker, nullptr);
    std::vector<std::string> row;
    std::vector<float> xs;
    for (const auto& cell : picker->getCells()) {
        row.push_back(cell->getInfo()->uid);
        xs.push_back(cell->getPositionX());
    }
    EXPECT_EQ(row, (std::vector<std::string>{"cap-2", "cap-1", "cap-0"}));
    EXPECT_EQ(xs, (std::vector<float>{0, 126, 252}));
    // Record 0 is at position 3 - 0 - 1 = 2, where x is 2 * 126 = 252.
    EXPECT_EQ(picker->getShowPos(), 2);
    EXPECT_EQ(picker->getSelectedIndex(), 0);
    EXPECT_TRUE(picker->getCells().back()->checkValide());
    EXPECT_FALSE(picker->getCells().front()->checkValide());
}

TEST_F(PrisonPickerTest, OnlyAStillTapWithin63PointsOfTheMiddlePostsTheCellsIndex) {
    // The single record sits at x 320 with index 0, so a tap that counts posts "0".
    PrisonScrollView* picker = makePicker(1);
    ASSERT_NE(picker, nullptr);
    struct Case {
        const char* what;
        Vec2 from, to;
        std::vector<std::string> posted;
    };
    // The limit of 63 is half a cell of 126 and still counts. The band ends at y 160, so 165
    // misses. One point of movement is enough to spoil the tap, well before it would become a
    // drag.
    const Case cases[] = {
        {"in the middle", Vec2(320, 110), Vec2(320, 110), {"0"}},
        {"63 points off", Vec2(383, 110), Vec2(383, 110), {"0"}},
        {"63.5 points off", Vec2(383.5f, 110), Vec2(383.5f, 110), {}},
        {"on the portrait above the middle band", Vec2(320, 165), Vec2(320, 165), {}},
        {"a touch that moved", Vec2(320, 110), Vec2(321, 111), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case, so posts from earlier cases are not counted.
        PostLog posts({notice::kPrisonCellClick});
        GLView* glView = Director::getInstance()->getOpenGLView();
        glView->touchBegan(1, c.from);
        if (c.from != c.to) glView->touchMoved(1, c.to);
        glView->touchEnded(1, c.to);
        // Half a second, so that a delayed post would have arrived before the log is read.
        step(1.0f / 60, 30);
        EXPECT_EQ(posts.objectsOf(notice::kPrisonCellClick), c.posted);
    }
}

}  // namespace
