// The resource point panels: the march's speed with its bonus and its take ("world.get.march"
// against the development server), the quantity and defence bounds, and the tear-down that
// closes the panel once.

#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "alliancewar/TerritoryRoadFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/TerritoryResourceDetailView.h"
#include "view/dialog/alliance/TerritoryResourceInfoView.h"

using namespace engine;
using nlohmann::json;

class TerritoryResourceTest : public TerritoryRoadTest {
protected:
    void SetUp() override {
        TerritoryRoadTest::SetUp();
        auto& area = point().areaDetail;
        area.state = AAREA_STATE_6;
        area.total = 12000;
        area.gatherSpeed = 2;
        area.gatherStart = nowSeconds() - 1000;
    }
    // The detail panel of the point with the player's march "m-1" there, its march answered.
    TerritoryResourceDetailView* openDetail(const json& march) {
        world()->stationedMarchTable[kPoint] = "m-1";
        server.setReply("world.get.march", march);
        TerritoryResourceDetailView* view = TerritoryResourceDetailView::create(point());
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        if (!waitFor("world.get.march", 1)) return nullptr;
        return view;
    }
    static json gathering(double speed) {
        return {{"uuid", "m-1"}, {"actionSpeed", speed}, {"territoryStartTime", (kNow - 100) * 1000.0},
                {"actionMax", 120},
                {"soldiers", json::array({{{"armyId", "107001"}, {"count", 10}}, {{"armyId", "107102"}, {"count", 5}},
                                          {{"armyId", "107203"}, {"count", 1}}, "bad"})}};
    }
};

TEST_F(TerritoryResourceTest, TheMarchsSpeedShowsItsBonusItsTakeAndItsSoldiers) {
    TerritoryResourceDetailView* view = openDetail(gathering(0.5));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastSent("world.get.march"), (json{{"uuid", "m-1"}}));
    // 0.5 a second is 1800 an hour; effect 65 of 20 gives 1800 - 1800 / 1.2 = 300 of it.
    EXPECT_EQ(view->getSpeedText()->getString(), "Speed 1,500/h");
    EXPECT_TRUE(view->getSpeedAddText()->isVisible());
    EXPECT_EQ(view->getSpeedAddText()->getString(), "+ 300 bonus");
    EXPECT_EQ(view->getCapText()->getString(), "10,000");  // 12000 - 1000 s x 2
    EXPECT_EQ(view->getNameAndLevelText()->getString(), "(NRW) Food (610,604)");
    // Three soldier types in two rows, the entry that is no dictionary left out.
    EXPECT_EQ(view->getTroops()->count(), 3u);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getGrid()), 2);
    EXPECT_EQ(view->gridAtIndex(view->getGrid(), 3), nullptr);
    // 100 s x 0.5 = 50 gathered; the load stops it; before the start it is 0.
    view->update(0);
    EXPECT_EQ(view->getAlreadyGetText()->getString(), "Gathered 50");
    EXPECT_EQ(view->gatheredAt(nowSeconds() + 10000), 120);
    EXPECT_EQ(view->gatheredAt(nowSeconds() - 1000), 0);
}

TEST_F(TerritoryResourceTest, NoBonusHidesItsLineAndAFailedMarchLeavesTheLayoutTexts) {
    data()->effects.erase(65);
    TerritoryResourceDetailView* view = openDetail(gathering(0.5));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSpeedText()->getString(), "Speed 1,800/h");
    EXPECT_FALSE(view->getSpeedAddText()->isVisible());
    HVRDialogController::getInstance()->removeAllDialog();
    server.setReply("world.get.march", {{"uuid", "m-1"}, {"errorCode", "E1"}});
    TerritoryResourceDetailView* failed = TerritoryResourceDetailView::create(point());
    ASSERT_NE(failed, nullptr);
    HVRDialogController::getInstance()->addDialogInView(failed, true);
    ASSERT_TRUE(waitFor("world.get.march", 2));
    EXPECT_EQ(failed->getTroops()->count(), 0u);
    EXPECT_DOUBLE_EQ(failed->getMarchSpeed(), 0);
}

TEST_F(TerritoryResourceTest, TheQuantityAndTheDefenceStayWithinTheirBounds) {
    auto& area = point().areaDetail;
    area.gatherStart = nowSeconds() - 100000;  // gathered more than it held
    EXPECT_EQ(TerritoryResourceInfoView::remaining(point(), nowSeconds()), 0);
    area.defence = 900;
    area.maxDefence = 1000;
    area.buildSpeed = 5;
    area.startTime = nowSeconds() - 100;
    EXPECT_DOUBLE_EQ(TerritoryResourceInfoView::raisedDefence(point(), nowSeconds()), 1000);
    area.state = AAREA_STATE_0;
    TerritoryResourceInfoView* info = TerritoryResourceInfoView::create(point());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getDefLabel()->getString(), "Defence 1,000");
    area.state = AAREA_STATE_6;
    info->refreshView();
    EXPECT_EQ(info->getCapText()->getString(), "0");
    EXPECT_EQ(info->getSpeedText()->getString(), "Speed 0/h");
    EXPECT_EQ(info->getAlreadyGetText()->getString(), "Gathered 0");
}

TEST_F(TerritoryResourceTest, CancellingTheFirstQuestionLeavesNoPanelAndClosesItOnce) {
    TerritoryResourceInfoView* view = TerritoryResourceInfoView::create(point());
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    view->onWithdrawBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(view->isClosed());
    auto* question = dynamic_cast<HVRYesNoDlg*>(topDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessageLabel()->getString(), "Tear down Food?");
    pumpFrames(5);  // the closed panel is held only by the question
    question->keypressedBtnCancel();
    pumpFrames(3);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_TRUE(framesOf("territory.resource.cancel").empty());
}

TEST_F(TerritoryResourceTest, BothQuestionsAnsweredSendTheTearDown) {
    TerritoryResourceDetailView* view = openDetail(gathering(0.5));
    ASSERT_NE(view, nullptr);
    view->onWithdrawBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(5);
    dynamic_cast<HVRYesNoDlg*>(topDialog())->keyPressedBtnOk();
    auto* second = dynamic_cast<HVRYesNoDlg*>(topDialog());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getMessageLabel()->getString(), "Really tear down Food?");
    second->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("territory.resource.cancel", 1));
    EXPECT_EQ(lastSent("territory.resource.cancel"), (json{{"uid", "r-1"}, {"point", kPoint}, {"resType", 0}}));
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(TerritoryResourceTest, ARankThreeMemberGetsTheHint) {
    data()->playerInfo.allianceInfo.rank = 3;
    TerritoryResourceInfoView* view = TerritoryResourceInfoView::create(point());
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    EXPECT_FALSE(view->getWithdrawButton()->isEnabled());
    view->onTouchEnded(touchOn(view->getWithdrawButton()), nullptr);
    EXPECT_EQ(shownHintText(), "Officers only");
    EXPECT_FALSE(view->isClosed());
}
