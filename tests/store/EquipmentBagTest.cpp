// The equipment bag: the order of the pieces, their rows and the store's wear button.
#include <gtest/gtest.h>

#include "command/GeneralCommands.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "store/StoreFixture.h"
#include "controller/HVREQUMController.h"
#include "model/HVREQUMinfo.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

using namespace engine;

namespace {

class EquipmentBagTest : public StoreTest {
protected:
    static void piece(const std::string& uuid, int quality, int power) {
        Dictionary* fields = Dictionary::create();
        fields->setObject(String::create(uuid), "uuid");
        auto* info = new HVREQUMinfo(fields);
        info->uuid = uuid;
        info->color = quality;
        info->power = power;
        HVREQUMController::getInstance()->putWorn(info);
        info->release();
    }
};

TEST_F(EquipmentBagTest, PiecesGoByQualityThenPowerAndOddQualitiesAreDropped) {
    piece("u1", 2, 500);
    piece("u2", 5, 100);
    piece("u3", 5, 300);
    piece("u4", 7, 900);
    piece("u5", -1, 900);
    piece("u6", 6, 1);
    EXPECT_EQ(HVREQUMBagPanle::orderPieces({"u1", "u2", "u3", "u4", "u5", "u6", "missing"}),
              (std::vector<std::string>{"u6", "u3", "u2", "u1"}));
}

TEST_F(EquipmentBagTest, RowsHoldFourUuidsAndPadToTen) {
    const std::vector<std::string> rows =
        HVREQUMBagPanle::buildRows({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "a:b:c:d");
    EXPECT_EQ(rows[1], "e:f:g:h");
    EXPECT_EQ(rows[2], "i:");
    for (size_t i = 3; i < rows.size(); ++i) EXPECT_EQ(rows[i], "-1:-1:-1:-1");
}

TEST_F(EquipmentBagTest, OpeningAPieceGrowsItsRowAndTheStoreWearButtonOpensTheHeroes) {
    piece("p1", 3, 10);
    piece("p2", 3, 20);
    HVREQUMController::getInstance()->selectedUuid = "gone";
    HVREQUMBagPanle* bag = HVREQUMBagPanle::create(0, 0, "", nullptr);
    ASSERT_NE(bag, nullptr);
    container->addChild(bag);
    EXPECT_EQ(HVREQUMController::getInstance()->selectedUuid, "0");  // not listed: cleared
    ASSERT_EQ(bag->getRows().front(), "p2:p1:");
    auto* first = dynamic_cast<EQUMBagCell*>(bag->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    first->showDesByIndex(1);
    EXPECT_EQ(HVREQUMController::getInstance()->selectedUuid, "p1");
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, 338);
    first = dynamic_cast<EQUMBagCell*>(bag->getTable()->cellAtIndex(0));
    ASSERT_EQ(first->getOpenPlace(), 1);
    EXPECT_TRUE(first->getUseBtn()->isVisible());
    EXPECT_TRUE(first->getShareBtn()->isVisible());
    EXPECT_FALSE(first->getUnUseBtn()->isVisible());

    tap(first, first->getUseBtn());
    first->onClickUseBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* heroes = dynamic_cast<HeroView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->getPage(), 1);
}

TEST_F(EquipmentBagTest, WearAndTakeOffChangeThePieceAndEveryFailureCallsBack) {
    piece("old", 2, 100);
    piece("new", 3, 250);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.heroEquipPower = 100;
    HVREQUMinfo* worn = HVREQUMController::getInstance()->findPiece("old");
    worn->state = true;
    worn->heroId = 7;
    struct Case {
        const char* type;
        const char* uuid;
        const char* previous;
        nlohmann::json params;
        int successes, failures;
        double power;
    } cases[] = {
        {"on", "new", "old", nlohmann::json::object(), 1, 0, 250},
        {"off", "new", "", nlohmann::json::object(), 1, 0, 0},
        {"off", "new", "", {{"errorCode", "E100"}}, 0, 1, 0},  // the take-off's error reaches its caller
        {"on", "gone", "", nlohmann::json::object(), 0, 1, 0},  // a piece not held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.uuid);
        int successes = 0, failures = 0;
        auto* command = new HVREQUMCommand(c.type, "7", c.uuid, c.previous);
        command->setSuccessCallback(CallFuncO::create([&](Ref*) { ++successes; }, nullptr));
        command->setFailCallback(CallFuncO::create([&](Ref*) { ++failures; }, nullptr));
        const std::string name = std::string(c.type) == "off" ? "hero.takeoff" : "hero.puton";
        const std::string other = name == "hero.takeoff" ? "hero.puton" : "hero.takeoff";
        EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", other}, {"params", c.params}})));
        EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", name}, {"params", c.params}})));
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_DOUBLE_EQ(player.heroEquipPower, c.power);
        command->release();
    }
    EXPECT_FALSE(worn->state);
    EXPECT_EQ(worn->heroId, 0);
}

}  // namespace
