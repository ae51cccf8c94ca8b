#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Ext/HVRCityNotifications.h"
#include "model/HVRClock.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// Where each shown button stands; hidden buttons are left out.
using Placement = std::map<int, Vec2>;

class ButtonRingTest : public CitySceneTest {
protected:
    HVRBuildingBtnMenu* openRing(int key) {
        ring = HVRBuildingBtnMenu::create();
        EXPECT_NE(ring, nullptr);
        scene()->addChild(ring);
        ring->onShow(key);
        return ring;
    }
    Placement placement() const {
        Placement shown;
        for (int button = 1; button <= 5; ++button)
            if (ring->isButtonShown(button)) shown[button] = ring->getButtonPosition(button);
        return shown;
    }
    static void ownItem(int itemId, int type, int kind, int count) {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
        tool->type = type;
        tool->type2 = kind;
        tool->uuid = "item-" + std::to_string(itemId);
        tool->setCNT(count);
    }
    static void setClock(int seconds) {
        HVRClock::setDeviceTime(seconds);
        data()->setWorldTime(seconds, 0);
    }
    static void release(HVRBuildingBtnMenu* menu, int button) {
        const auto up = Control::EventType::TOUCH_UP_INSIDE;
        switch (button) {
            case 1: menu->onBtn1Click(menu->getButton(1), up); break;
            case 2: menu->onBtn2Click(menu->getButton(2), up); break;
            case 3: menu->onBtn3Click(menu->getButton(3), up); break;
            case 4: menu->onBtn4Click(menu->getButton(4), up); break;
            default: menu->onBtn5Click(menu->getButton(5), up); break;
        }
    }

    HVRBuildingBtnMenu* ring = nullptr;
};

TEST_F(ButtonRingTest, TheButtonsStandWhereTheBuildingsStateAndItemsPutThem) {
    struct Case {
        const char* name;
        int type, level, state;
        bool training;   // a troop job of the building runs
        bool speedItem;  // a universal speed-up item is owned
        Placement expected;
    };
    const std::vector<Case> cases = {
        {"idle barracks", 423000, 3, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}},
        {"barracks training, no item", 423000, 3, FUN_BUILD_IDLE, true, false,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}},
        {"barracks training with an item", 423000, 3, FUN_BUILD_IDLE, true, true,
         {{1, Vec2(-81, -18)}, {2, Vec2(-203, 60)}, {3, Vec2(203, 60)}, {5, Vec2(81, -18)}}},
        {"watch tower below level 10", 417000, 9, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}},
        {"watch tower at level 10", 417000, 10, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(-81, -18)}, {2, Vec2(-203, 60)}, {3, Vec2(81, -18)}, {4, Vec2(203, 60)}}},
        {"a type without functions", 418000, 3, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(81, -18)}, {2, Vec2(-81, -18)}}},
        {"upgrading barracks with an item", 423000, 3, FUN_BUILD_UPGRADING, false, true,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {5, Vec2(136, 7)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->buildings.clear();
        data()->queues.clear();
        HVRToolController::purgeData();
        HVRFunBuildInfo& building = putBuilding(c.type, 6, c.level, "b-6");
        building.state = c.state;
        const int key = building.key;
        if (c.training)
            putQueue({{"qid", "2"}, {"type", "1"}, {"uuid", "q-t"}, {"updateTime", ms(kNow + 600)}}).key = "107000";
        if (c.state == FUN_BUILD_UPGRADING)
            putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b"}, {"updateTime", ms(kNow + 900)}}).key =
                std::to_string(key);
        if (c.speedItem) ownItem(200101, 2, 1, 2);
        openRing(key);
        EXPECT_EQ(placement(), c.expected);
        EXPECT_EQ(ring->getToolItemId(), c.speedItem && (c.training || c.state != FUN_BUILD_IDLE) ? 200101 : 0);
        ring->removeFromParent();
    }
}

TEST_F(ButtonRingTest, AResourceBuildingOffersItsBoostItemAndKeepsCollectGreyUntilOutputWaits) {
    HVRFunBuildInfo& farm = putBuilding(415000, 8, 4, "b-8");
    farm.paraTexts[3] = "50";
    ownItem(200028, 3, 0, 2);
    openRing(farm.key);
    EXPECT_EQ(placement(), (Placement{{1, Vec2(119, -3)},
                                      {2, Vec2(0, -27)},
                                      {3, Vec2(-119, -5)},
                                      {4, Vec2(212, 70)},
                                      {5, Vec2(-214, 66)}}));
    EXPECT_EQ(ring->getToolItemId(), 200028);
    EXPECT_EQ(ring->getMsgV5()->getString(), "1d");
    EXPECT_EQ(ring->getIncreasedGoldText()->getString(), "50");
    EXPECT_FALSE(ring->getButton(4)->isEnabled()) << "nothing to collect yet";
    release(ring, 4);
    EXPECT_TRUE(ring->isVisible()) << "a grey collect button keeps the ring open";
}

TEST_F(ButtonRingTest, AnUpgradeEnteringTheFreeWindowClosesTheRingOnTheNextSecond) {
    data()->freeSpeedupSeconds = 300;
    HVRFunBuildInfo& main = putBuilding(400000, 0, 6, "b-0");
    main.state = FUN_BUILD_UPGRADING;
    putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b"}, {"updateTime", ms(kNow + 301)}}).key =
        std::to_string(main.key);
    openRing(main.key);
    pumpFrames(20);
    ASSERT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->isOpened());
    EXPECT_EQ(ring->getLeftTime(), 301);
    setClock(kNow + 2);
    pumpUntil([this] { return !ring->isVisible(); }, 240);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(ring->isOpened());
    EXPECT_EQ(ring->getLeftTime(), 299);
}

TEST_F(ButtonRingTest, AGoldBoostRunsAtOnceAndAsksTheServerWithoutGoods) {
    struct Case {
        const char* name;
        int gold;
        bool sent;
    };
    for (const Case& c : {Case{"enough gold", 100, true}, Case{"gold short", 10, false}}) {
        SCOPED_TRACE(c.name);
        clearSent();
        HVRFunBuildInfo& mine = putBuilding(412000, 20, 3, "b-20");
        mine.paraTexts[3] = "50";
        data()->playerInfo.gold = c.gold;
        openRing(mine.key);
        release(ring, 3);
        ring->yesUseIncreated();
        const HVRFunBuildInfo& after = data()->buildings[mine.key];
        if (c.sent) {
            EXPECT_EQ(after.effectTime, kNow + 86399);
            ASSERT_EQ(sentNames(), std::vector<std::string>{"building.addOutPut"});
            EXPECT_EQ(R::getString(sent()[0]->getData(), "uuid"), "b-20");
            EXPECT_FALSE(R::has(sent()[0]->getData(), "goods"));
        } else {
            EXPECT_EQ(after.effectTime, 0);
            EXPECT_TRUE(sentNames().empty());
        }
        ring->removeFromParent();
    }
}

TEST_F(ButtonRingTest, ARefusedBoostItemIsGivenBackAndTheBoostEnds) {
    HVRFunBuildInfo& farm = putBuilding(415000, 8, 4, "b-8");
    ownItem(200028, 3, 0, 2);
    openRing(farm.key);
    release(ring, 5);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200028)->getCNT(), 1);
    EXPECT_EQ(data()->buildings[farm.key].effectTime, kNow + 86399);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"building.addOutPut"});
    EXPECT_EQ(R::getString(sent()[0]->getData(), "goods"), "item-200028");
    EXPECT_TRUE(sent()[0]->handleRecieve(cityDict({{"cmd", "building.addOutPut"}, {"params", {{"errorCode", "E1"}}}})));
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200028)->getCNT(), 2);
    EXPECT_EQ(data()->buildings[farm.key].effectTime, 0);
}

TEST_F(ButtonRingTest, TheBoostReplySetsTheServersEndAndGold) {
    HVRFunBuildInfo& farm = putBuilding(415000, 8, 4, "b-8");
    farm.effectTime = kNow + 86399;
    auto* command = new BuildingAddOutPutCommand("b-8", farm.key, "");
    EXPECT_TRUE(command->handleRecieve(cityDict(
        {{"cmd", "building.addOutPut"}, {"params", {{"effectTime", ms(kNow + 3600)}, {"gold", 77}}}})));
    EXPECT_EQ(data()->buildings[farm.key].effectTime, kNow + 3600);
    EXPECT_EQ(data()->playerInfo.gold, 77);
    command->release();
}

TEST_F(ButtonRingTest, TheTutorialsKeyRunsTheGuidedActionWhateverButtonIsTapped) {
    HVRFunBuildInfo& barracks = putBuilding(423000, 6, 3, "b-6");
    openRing(barracks.key);
    EXPECT_FALSE(ring->autoClickKey("detail")) << "not before the ring has opened";
    pumpFrames(30);
    ASSERT_TRUE(ring->isOpened());
    EXPECT_EQ(ring->getGuideNode("soldier", 5, true), ring->getButton(3));
    EXPECT_EQ(ring->getGuideNode("march", 0, false), nullptr);
    ASSERT_TRUE(ring->autoClickKey("detail"));
    EXPECT_TRUE(ring->getGuideKey().empty());
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_423000_detail"});
}

TEST_F(ButtonRingTest, TouchDownOnlyShowsThePressAndReleaseActs) {
    HVRFunBuildInfo& barracks = putBuilding(423000, 6, 3, "b-6");
    openRing(barracks.key);
    ring->onBtn3Click(ring->getButton(3), Control::EventType::TOUCH_DOWN);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_NE(ring->getButton(3)->getChildByTag(10), nullptr);
    release(ring, 3);
    EXPECT_EQ(ring->getButton(3)->getChildByTag(10), nullptr);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_423000_soldier"});
}

}  // namespace
