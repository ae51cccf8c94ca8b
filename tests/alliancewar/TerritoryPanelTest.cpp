// The fort panel against the development server: "territory.detail" with the garrison and its
// free slots, the defence by state, the tear-down's rights and confirmations, and what a failed
// or bad reply leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "alliancewar/TerritoryRoadFixture.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/TerritoryInformationCell.h"
#include "view/dialog/alliance/TerritoryFunctionView.h"
#include "view/dialog/alliance/TerritoryInformationView.h"

using namespace engine;
using nlohmann::json;

namespace {

json fortGarrisonArmies(int count, const std::string& firstUid = "u-2") {
    json armies = json::array();
    for (int i = 0; i < count; ++i)
        armies.push_back({{"uid", i == 0 ? firstUid : "u-" + std::to_string(10 + i)},
                          {"uuid", "army-" + std::to_string(i)},
                          {"name", "Ally " + std::to_string(i)},
                          {"totalTroops", 1500},
                          {"soldiers", json::array({{{"armyId", "107001"}, {"count", 900}},
                                                    {{"armyId", "107102"}, {"count", 600}},
                                                    {{"armyId", "107203"}, {"count", 900}}})}});
    return armies;
}

std::vector<int> fortRowKinds(TerritoryInformationView* view) {
    std::vector<int> kinds;
    for (Ref* element : *view->getArmyList()) kinds.push_back(static_cast<HVRYuanJunInfo*>(element)->getIndex());
    return kinds;
}

}  // namespace

class TerritoryPanelTest : public TerritoryRoadTest {
protected:
    // The panel opened for the fort, its first detail answered with the reply.
    TerritoryInformationView* open(const json& reply) {
        server.setReply("territory.detail", reply);
        const size_t before = framesOf("territory.detail").size();
        TerritoryInformationView* view = TerritoryInformationView::create(fort());
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        if (!pumpUntil([&] { return framesOf("territory.detail").size() > before && idle(); })) return nullptr;
        pumpFrames(2);
        return view;
    }
    // Asks again and waits for the answer.
    bool askAgain(TerritoryInformationView* view, const json& reply) {
        server.setReply("territory.detail", reply);
        view->requestDetail();
        const bool done = pumpUntil([&] { return !view->isWaitingDetail() && idle(); });
        pumpFrames(2);
        return done;
    }
    static json ownFort(int armies) {
        return {{"stat", 2}, {"allianceId", "al-7"}, {"maxSoldier", 100000}, {"alreadySoldier", 7500},
                {"owner", {{"uid", "u-1"}, {"name", "Tester"}, {"allianceId", "al-7"}}},
                {"army", fortGarrisonArmies(armies)}, {"curDef", 4000}, {"maxDef", 5000}, {"allianceAbbr", "NRW"}};
    }
};

TEST_F(TerritoryPanelTest, AnOwnFortShowsItsArmiesTheFreeSlotsAndTheScienceRow) {
    struct Case {
        int armies;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {5, {0, 0, 0, 0, 0, 2, 2, 3}},  // 5 + effect 143 (2) = 7 places, 5 taken
        {8, {0, 0, 0, 0, 0, 0, 0, 0, 3}},  // never fewer than no free slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armies);
        TerritoryInformationView* view = open(ownFort(c.armies));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(fortRowKinds(view), c.kinds);
        EXPECT_EQ(framesOf("territory.detail").back()["params"]["point"], kFort);
        EXPECT_TRUE(view->canSeeArmy());
        EXPECT_EQ(view->numberOfCellsInTableView(view->getTable()), static_cast<ssize_t>(c.kinds.size()));
        EXPECT_EQ(view->getTitleLabel()->getString(), "(NRW)North");
        EXPECT_EQ(view->getTroopLabel()->getString(), "Garrison 7500/100000");  // state 2's text
        EXPECT_TRUE(view->getWithdrawButton()->isEnabled());
        EXPECT_TRUE(view->getLevelupButton()->isEnabled());
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(TerritoryPanelTest, ARowUnfoldsToItsSoldierTypesAndAFullGarrisonGreysItsSlots) {
    json reply = ownFort(5);
    reply["alreadySoldier"] = 100000;
    TerritoryInformationView* view = open(reply);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(fortRowKinds(view), (std::vector<int>{0, 0, 0, 0, 0, 4, 4, 3}));
    TableView* table = view->getTable();
    EXPECT_EQ(view->tableCellSizeForIndex(table, 0).height, 118);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTerritoryArmyDetailCellClick,
                                                                       String::create("army-0"));
    EXPECT_EQ(view->tableCellSizeForIndex(table, 0).height, 2 * 100 + 178);  // three kinds in two rows
    auto* cell = TerritoryInformationCell::create(
            static_cast<HVRYuanJunInfo*>(view->getArmyList()->objectAtIndex(0)), nullptr, 2, static_cast<int>(kFort));
    ASSERT_NE(cell, nullptr);
    std::vector<Vec2> places;
    for (Node* node : cell->getSoldierNode()->getChildren()) places.push_back(node->getPosition());
    EXPECT_EQ(places, (std::vector<Vec2>{{10, -100}, {330, -100}, {10, -200}}));
    EXPECT_EQ(cell->getArmyNum()->getString(), HVRRecordHelpers::text("108557") + ":1,500");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTerritoryArmyDetailCellClick,
                                                                       String::create("army-0"));
    EXPECT_EQ(view->tableCellSizeForIndex(table, 0).height, 118);
    EXPECT_EQ(view->tableCellSizeForIndex(table, 99).height, 0);
}

TEST_F(TerritoryPanelTest, WhoSeesTheGarrisonOfAnotherAlliancesFort) {
    // Held by the player himself for another alliance: the garrison shows, no slots.
    TerritoryInformationView* view = open({{"stat", 6}, {"allianceId", "al-9"},
                                           {"owner", {{"uid", "u-1"}, {"allianceId", ""}}},
                                           {"army", fortGarrisonArmies(2)}});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->canSeeArmy());
    EXPECT_EQ(fortRowKinds(view), (std::vector<int>{0, 0}));
    // A third party's: the state block only, the defence 95 below the title.
    ASSERT_TRUE(askAgain(view, {{"stat", 6}, {"allianceId", "al-9"}, {"owner", {{"uid", "u-5"}, {"allianceId", "al-9"}}},
                                {"army", fortGarrisonArmies(2)}}));
    EXPECT_FALSE(view->canSeeArmy());
    EXPECT_TRUE(fortRowKinds(view).empty());
    EXPECT_FALSE(view->getTroopLabel()->isVisible());
    EXPECT_FALSE(view->getTimeLabel()->isVisible());
    EXPECT_FLOAT_EQ(view->getDefLabel()->getPositionY(), view->getTitleLabel()->getPositionY() - 95);
}

TEST_F(TerritoryPanelTest, AFailedReplyKeepsTheGarrisonAndTheOwner) {
    TerritoryInformationView* view = open(ownFort(5));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(fort().areaDetail.owner.name, "Tester");
    ASSERT_TRUE(askAgain(view, {{"errorCode", "E100001"}}));
    EXPECT_EQ(fortRowKinds(view).size(), 8u);
    EXPECT_EQ(view->getMaxSoldier(), 100000);
    EXPECT_EQ(fort().areaDetail.owner.name, "Tester");
    EXPECT_EQ(fort().areaDetail.state, 2);
    // A lost answer the same.
    server.setSilent("territory.detail", true);
    view->requestDetail();
    net()->clearRequestQueue();
    pumpFrames(3);
    EXPECT_EQ(fortRowKinds(view).size(), 8u);
}

TEST_F(TerritoryPanelTest, BadValuesOfTheDetailAreShownAsFarAsTheyAreValid) {
    TerritoryInformationView* view = open(ownFort(5));
    ASSERT_NE(view, nullptr);
    // Armies that are no dictionaries are left out; a state outside 0..6 is not taken.
    ASSERT_TRUE(askAgain(view, {{"stat", 9}, {"allianceId", "al-7"}, {"army", json::array({"x", 5, json::array()})},
                                {"count", 3}}));
    EXPECT_EQ(fort().areaDetail.state, 2);
    EXPECT_EQ(fortRowKinds(view), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 3}));
    EXPECT_EQ(fort().tnickname, "Fort no. 3");
    // A number that does not read leaves everything.
    ASSERT_TRUE(askAgain(view, {{"stat", 1}, {"curDef", "12abc"}, {"allianceId", "al-7"}}));
    EXPECT_EQ(fort().areaDetail.state, 2);
    EXPECT_EQ(fortRowKinds(view).size(), 8u);
}

TEST_F(TerritoryPanelTest, TheDefenceRunsWithinItsBoundsEachFrame) {
    TerritoryInformationView* view = open(ownFort(0));
    ASSERT_NE(view, nullptr);
    struct Case {
        int state;
        int64_t defence;
        const char* shown;
    };
    const Case cases[] = {
        {0, 4900, "Defence 5000/5000"},  // 4900 + 100 s x 10 stops at the maximum
        {0, 1000, "Defence 2000/5000"},
        {6, 500, "Defence 0/5000"},      // 500 - 1000 stops at 0
        {6, 3000, "Defence 2000/5000"},
        {2, 10, "Defence 5000/5000"},
        {4, 10, "Defence 10/5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto& area = fort().areaDetail;
        area.state = aAreaStateOf(c.state);
        area.defence = c.defence;
        area.maxDefence = 5000;
        area.buildSpeed = 10;
        area.startTime = nowSeconds() - 100;
        area.updateTime = nowSeconds() + 3661;
        world()->territoryInfoRefresh = true;
        view->update(0);
        EXPECT_FALSE(world()->territoryInfoRefresh);
        EXPECT_EQ(view->getDefLabel()->getString(), c.shown);
    }
    EXPECT_EQ(view->getTimeLabel()->isVisible(), false);
    fort().areaDetail.state = AAREA_STATE_0;
    world()->territoryInfoRefresh = true;
    view->update(0);
    EXPECT_TRUE(view->getTimeLabel()->isVisible());
    EXPECT_EQ(view->getTimeLabel()->getString(), "Building: 01:01:01");
}

TEST_F(TerritoryPanelTest, ARankThreeMemberGetsTheHintAndCannotTearDown) {
    data()->playerInfo.allianceInfo.rank = 3;
    TerritoryInformationView* view = open(ownFort(1));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getWithdrawButton()->isEnabled());
    view->onTouchEnded(touchOn(view->getWithdrawButton()), nullptr);
    EXPECT_EQ(shownHintText(), "Officers only");
}

TEST_F(TerritoryPanelTest, TheTearDownAsksTwiceAndEitherCancelClosesThePanel) {
    TerritoryInformationView* view = open(ownFort(1));
    ASSERT_NE(view, nullptr);
    HVRSafeObject<TerritoryInformationView> keep(view);
    for (int cancelAt = 1; cancelAt <= 2; ++cancelAt) {
        SCOPED_TRACE(cancelAt);
        if (!view->getParent()) HVRDialogController::getInstance()->addDialogInView(view, true);
        view->onWithdrawClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        auto* first = dynamic_cast<HVRYesNoDlg*>(topDialog());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getMessageLabel()->getString(), "Tear down North?");
        if (cancelAt == 2) {
            first->keyPressedBtnOk();
            auto* second = dynamic_cast<HVRYesNoDlg*>(topDialog());
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->getMessageLabel()->getString(), "Really tear down North?");
            second->keypressedBtnCancel();
        } else {
            first->keypressedBtnCancel();
        }
        pumpFrames(3);
        EXPECT_EQ(view->getParent(), nullptr);
    }
    EXPECT_TRUE(framesOf("territory.cancel").empty());
    // Both confirmed: the fort's uid goes with its main tile and every dialog closes.
    HVRDialogController::getInstance()->addDialogInView(view, true);
    view->onWithdrawClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dynamic_cast<HVRYesNoDlg*>(topDialog())->keyPressedBtnOk();
    dynamic_cast<HVRYesNoDlg*>(topDialog())->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("territory.cancel", 1));
    EXPECT_EQ(lastSent("territory.cancel"), (json{{"point", kFort}, {"uid", "t-1"}}));
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(TerritoryPanelTest, TheUidIsLookedUpNeverMadeAndWithoutOneNothingIsSent) {
    fort().territoryOwnerUid.clear();
    fort().parentCityIndex = static_cast<int>(kFort + 1);  // a main tile the table does not hold
    TerritoryInformationView* view = open(ownFort(0));
    ASSERT_NE(view, nullptr);
    world()->cityTable.erase(kFort + 1);
    EXPECT_EQ(view->getTuid(), "");
    view->withdraw();
    EXPECT_EQ(world()->cityTable.count(kFort + 1), 0u);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("territory.cancel").empty());
    EXPECT_EQ(topDialog(), view);
    // The main tile's uid when it comes.
    world()->cityTable[kFort + 1].territoryOwnerUid = "t-main";
    EXPECT_EQ(view->getTuid(), "t-main");
}

TEST_F(TerritoryPanelTest, ATileThatLeftTheTableLeavesThePanelAsItIs) {
    TerritoryInformationView* view = open(ownFort(2));
    ASSERT_NE(view, nullptr);
    server.setDelay("territory.detail", 200);
    view->requestDetail();
    world()->cityTable.erase(kFort);  // the world read its area again
    ASSERT_TRUE(pumpUntil([&] { return !view->isWaitingDetail() && idle(); }));
    view->update(0);
    view->refreshView();
    EXPECT_EQ(view->getTile(), nullptr);
    EXPECT_EQ(world()->cityTable.count(kFort), 0u);
    EXPECT_EQ(fortRowKinds(view).size(), 8u);  // as the first answer left it
}

TEST_F(TerritoryPanelTest, AnArmyOnItsWayAsksForTheDetailOnceItArrivesWhileThePanelIsOnTop) {
    data()->allianceWar[1] = 1;
    data()->effects.erase(143);  // the army and the science row, both in view
    json reply = ownFort(1);
    reply["army"][0]["arrivalTime"] = (kNow + 10) * 1000.0;
    TerritoryInformationView* view = open(reply);
    ASSERT_NE(view, nullptr);
    TerritoryInformationCell* row = nullptr;
    for (Node* child : view->getTable()->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<TerritoryInformationCell*>(child))
            if (cell->getInfo() && cell->getInfo()->getIndex() == 0) row = cell;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getStatusText()->getString(), "On the way");
    const size_t asked = framesOf("territory.detail").size();
    pumpFrames(90);
    EXPECT_EQ(framesOf("territory.detail").size(), asked);  // not there yet
    data()->setWorldTime(kNow + 11, 0);
    ASSERT_TRUE(waitFor("territory.detail", asked + 1));
    pumpFrames(150);
    EXPECT_EQ(framesOf("territory.detail").size(), asked + 1) << "asked once";

    // Under another dialog a row asks nothing; it keeps its record while the list changes.
    data()->setWorldTime(kNow, 0);
    HVRSafeObject<TerritoryInformationCell> cell(TerritoryInformationCell::create(
            static_cast<HVRYuanJunInfo*>(view->getArmyList()->objectAtIndex(0)), nullptr, 2, static_cast<int>(kFort)));
    ASSERT_TRUE(cell);
    view->getArmyList()->removeAllObjects();
    data()->setWorldTime(kNow + 11, 0);
    HVRDialogController::getInstance()->addDialogInView(TerritoryFunctionView::create(2), true);
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_EQ(topDialog()->getDescription(), "TerritoryFunctionView");
    cell->updateTime(1);
    pumpFrames(5);
    EXPECT_EQ(framesOf("territory.detail").size(), asked + 1);
}
