// Taps in the income dialogs while the city is shown: a building row of the breakdown and the
// food upkeep figure of the main city dialog close every dialog for the city's camera; a drag of
// twenty points or more does nothing.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRMainCityMoreDlg.h"

using namespace engine;

namespace {

class CityIncomeTapTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // The breakdown is opened for row 3 and must hold exactly one row, which is this farm; a
        // second building of its kind would break the size check.
        putBuilding(400000, 0, 12, "main");
        putBuilding(415000, 20, 5, "farm");
    }
    // Touches are given in world coordinates, so the middle of the node is converted from its own
    // space, wherever its parents have placed it.
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
};

TEST_F(CityIncomeTapTest, ATapOnABuildingRowOrTheUpkeepClosesTheDialogsButADragDoesNot) {
    enterCity();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The limit is tried from both sides: 20 and -20 are already drags and leave the breakdown
    // open, while 19 still counts as a tap and leaves no dialog.
    const float moves[] = {20, -20, 19};
    for (float moved : moves) {
        SCOPED_TRACE(moved);
        auto* breakdown = HVRMainCityMoreDlg::create(HVRBuildingController::kMainBuildingKey, 3);
        ASSERT_NE(breakdown, nullptr);
        dialogs->addDialogInView(breakdown, true);
        ASSERT_EQ(breakdown->getBuildingRows().size(), 1u);
        TmpBuildCell* row = breakdown->getBuildingRows().front();
        Touch touch;
        touch.setTouchInfo(0, centreOf(row->getMember("m_bg")), true);
        ASSERT_TRUE(row->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, centreOf(row->getMember("m_bg")) + Vec2(0, moved), false);
        row->onTouchEnded(&touch, nullptr);
        EXPECT_EQ(dialogs->getCurrDlgCount(), moved == 19 ? 0 : 1);
        // Clears the breakdown that a drag left open, so that each pass counts from zero.
        dialogs->removeAllDialog();
    }

    HVRMainCityDlg* mainCity = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
    dialogs->addDialogInView(mainCity, true);
    ResInfoCell* food = mainCity->getRow(3);
    HVRLabel* upkeep = food->getLabel("m_info4Label");
    // A node's position is given in its parent's space, so the parent does the conversion, not the
    // label.
    const Vec2 figure = upkeep->getParent()->convertToWorldSpace(upkeep->getPosition());
    Touch touch;
    touch.setTouchInfo(0, figure, true);
    ASSERT_TRUE(food->onTouchBegan(&touch, nullptr));
    // The touch ends where it began, so the distance is zero and it counts as a tap.
    food->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(dialogs->getCurrDlgCount(), 0) << "the camera goes to the cafeteria";
}

}  // namespace
