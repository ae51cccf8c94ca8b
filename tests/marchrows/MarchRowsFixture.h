#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRLocalController.h"
#include "Ext/HVRIniParser.h"
#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "worldarea/WorldAreaFixture.h"

// The world scene shown, the texts the rows and the troop panel show, and marches put straight
// into the world's table.
class MarchRowsTest : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        HVREnemyInfoController::purgeData();
        HVRLocalController::shared()->TextINIManager()->parseText(
            "104903=Speed up\n108725=Recall\n115137=Rallies\n110098=Recall the troops?\n1000132=Only the leader\n"
            "108556=Recall\n108557=Details\n108558=Speed up\n115191=Disband\n102280=Trading\n108539=Scouting\n"
            "108562=Marching\n108572=Returning\n108585=Troops\n108638=Total\n");
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        HVREnemyInfoController::purgeData();
        WorldAreaTest::TearDown();
    }

    // A march of the player (owner type 0) to (600, 600), from now - startAgo to now + left (ms).
    static HVRMarchInfo* putMarch(const std::string& uuid, double startAgo = 60000, double left = 60000) {
        auto* m = HVRMarchInfo::create();
        m->uuid = uuid;
        m->ownerType = 0;
        m->ownerName = "Tester";
        m->startPointIndex = static_cast<int>(indexOf(610, 610));
        m->endPointIndex = static_cast<int>(indexOf(600, 600));
        m->startTime = kNowMs - startAgo;
        m->endTime = kNowMs + left;
        world()->marchs[uuid] = m;
        return m;
    }
    // The newest waiting command of that name, or null.
    static CommandBase* waitingCommand(const std::string& name) {
        CommandBase* found = nullptr;
        for (const auto& command : waiting())
            if (command->getCommand() == name) found = command.get();
        return found;
    }
    // Hands the command its reply ({"cmd", "params"}).
    static bool answer(CommandBase* command, const nlohmann::json& params) {
        return command->handleRecieve(makeReply({{"cmd", command->getCommand()}, {"params", params}}));
    }
};
