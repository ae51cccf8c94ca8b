/*
 * Drives world and kingdom commands over the network and checks which outcomes reach a command's
 * callback. A table pairs a command name with a factory and two expectations; the first test sends
 * one fresh command for the scripted reply and another for the scripted error, then compares what
 * the recorder caught. The second test moves a hand-set clock forward to count how often an
 * unanswered march list is asked for. Both pump until the traffic settles before looking at
 * results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRSettings.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "jni/JvmEnvironment.h"
#include "net/CityRoadFixture.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "support/SessionFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// The world's commands over TCP to the development server and back through the Java client.
class WorldRoadTest : public CityRoadFixture {
protected:
    WorldRoadTest() : CityRoadFixture(nullptr, nullptr) {}

    // Sends the command with a callback for both outcomes; true once its reply was claimed.
    bool sendAndWait(CommandBase* command, ResultRecorder* log) {
        // The callback goes in before the send, and the pointer is not touched afterwards, since
        // sendAndRelease gives up the caller's reference.
        command->setCallback(log->callback());
        command->sendAndRelease();
        return pumpUntil(idle);
    }
};

// The name also selects which scripted answer useScriptedError switches. The two flags are
// independent: world.march expects a callback on success only, world.get on error only.
struct WorldRow {
    const char* name;
    // A factory rather than a command, because a row is sent twice and a sent command is already
    // released.
    std::function<CommandBase*()> make;
    bool calledOnSuccess;  ///< the success road reaches a callback
    bool calledOnError;    ///< the error road reaches a callback
};

const std::vector<WorldRow>& rows() {
    static const std::vector<WorldRow> kRows = {
        {"world.get", [] { return new WorldCommand(Vec2(600, 600), 42, 1, 1); }, false, true},
        {"world.leave", [] { return new WorldLeaveCommand(); }, false, false},
        {"world.march", [] { return new WorldMarchCommand(723605, 4, 0, Dictionary::create()); }, true, false},
        {"world.march.check", [] { return new WorldMarchCheck(723605, 1, 1); }, true, true},
        {"world.march.retreat", [] { return new WorldMarchCancelCommand("m-1", "i-1"); }, true, true},
        {"world.march.spd", [] { return new WorldMarchSpeedUpCommand("m-1", "i-1"); }, false, true},
        {"world.user.march", [] { return new WorldMarchTimeUpCheckCommand(); }, false, false},
        {"world.user.army", [] { return new WorldMarchDetailCommand(723605); }, true, true},
        {"world.get.march", [] { return new WorldMarchDetailUpdateCommand("m-1"); }, true, true},
        {"common.res.syn", [] { return new WorldResourceUpdateCommand("m-1"); }, true, true},
        {"world.pve.count.buy", [] { return new WorldBuyPVECommand(723605); }, true, true},
        {"world.scout.detail", [] { return new WorldScoutDetailCommand(723605); }, true, true},
        {"world.get.detail", [] { return new WorldDetailCommand(723605, 1); }, true, true},
        {"world.missile.attack", [] { return new WorldMissileAttackCommand(723605, "520001"); }, true, true},
        {"world.search.user", [] { return new WorldSearchUserCommand("Raider", 1); }, true, true},
        {"world.favo.add", [] { return new WorldAddFavoriteCommand(723605, "Iron", 1, 1); }, false, true},
        {"world.favo.get", [] { return new WorldGetFavoriteCommand(); }, true, true},
        {"world.favo.del", [] { return new WorldDelFavoriteCommand(723605, 1); }, true, true},
        {"territory.create", [] { return new WorldAllianceAreaCreateCommand(723605, "t-1"); }, false, true},
        {"territory.cancel", [] { return new WorldAllianceAreaCancelCommand(723605, "t-1"); }, false, true},
        {"territory.resource.create", [] { return new WorldTerritoryResCreateCommand(723605, 1); }, false, true},
        {"territory.resource.cancel", [] { return new WorldTerritoryResCancelCommand("t-1", 723605, 1); }, false, true},
        {"world.mv", [] { return new WorldCityMoveCommand(723605, "i-1"); }, false, true},
        {"world.mv.gold", [] { return new WorldCityMoveGoldCommand(723605); }, false, true},
        {"act.ls", [] { return new WorldActivityGetCommand(); }, false, false},
        {"kingdom.throne.info", [] { return new CrossWorldActivityGetCommand(1, 723605); }, false, false},
        {"kingdom.facilities.info", [] { return new FacilitiesWorldActivityGetCommand(1); }, false, false},
        {"kingdom.fight.bulletin", [] { return new GetFightInfoCommand(0, 10, 723605); }, true, false},
        {"kingdom.facilities.fight.bulletin", [] { return new GetFacilitiesFightInfoCommand(0, 10, 723605); }, true, false},
        {"get.act.boss.point", [] { return new GetACTBossCommand(); }, true, true},
        {"cross.server.ls", [] { return new GetAllServerListCommand(); }, false, false},
    };
    return kRows;
}

TEST_F(WorldRoadTest, EveryWorldCommandMeetsItsScriptedReplyAndError) {
    for (const WorldRow& row : rows()) {
        SCOPED_TRACE(row.name);
        // The plain reply goes first and the error second, so the row ends with its error switched
        // on and is switched back after the loop.
        for (bool error : {false, true}) {
            ASSERT_TRUE(server.useScriptedError(row.name, error));
            // The holder keeps its own reference, so release gives back the one from new. The
            // recorder lives until this pass ends, which lets codes be read after the command is
            // released.
            HVRSafeObject<ResultRecorder> log(new ResultRecorder());
            log->release();
            ASSERT_TRUE(sendAndWait(row.make(), log.get())) << (error ? "error" : "reply") << " not claimed";
            const bool called = error ? row.calledOnError : row.calledOnSuccess;
            // The exact count also catches a callback that runs twice, and stopping on a mismatch
            // keeps codes[0] below from reading an empty list.
            ASSERT_EQ(log->codes.size(), called ? 1u : 0u) << (error ? "error" : "reply");
            if (called) {
                // With error false the code must equal kSuccess; with error true it must differ.
                EXPECT_EQ(log->codes[0] != NetResult::kSuccess, error) << (error ? "error" : "reply");
            }
        }
        server.useScriptedError(row.name, false);
    }
    // The scripted replies land where they belong.
    EXPECT_EQ(HVRWorldController::getInstance()->serverList.size(), 2u);
    EXPECT_EQ(HVRWorldController::getInstance()->activityTable.count(WORLD_ACT_THRONE), 1u);
}

TEST_F(WorldRoadTest, UnansweredTimeUpListsStopAfterThree) {
    server.setSilent("world.user.march", true);
    HVRClock::setDeviceTime(kNow);
    HVRWorldController::getInstance()->resetTime(kNow * 1000.0);
    HVRTimeUpMarchProcesser* timeUp = HVRTimeUpMarchProcesser::getInstance();
    timeUp->addTimeUpMarch("m-late");
    // Counts afresh over the frames received so far, so the total grows across rounds.
    auto asked = [this] {
        int count = 0;
        for (const json& frame : server.received()) count += frame.value("cmd", "") == "world.user.march";
        return count;
    };
    // Four rounds, 6 seconds apart, give four chances to ask, yet the total awaited below is
    // three. Waiting for an empty queue finishes one round's request before the next begins.
    for (int round = 1; round <= 4; ++round) {
        HVRClock::advanceDeviceTime(6);
        timeUp->refresh();
        ASSERT_TRUE(pumpUntil([&] { return net()->getRequestQueue().empty(); }));
    }
    ASSERT_TRUE(pumpUntil([&] { return asked() == 3; }));
    // After the reset a single refresh asks again, taking the total from 3 to 4.
    timeUp->resetRetryTime();
    HVRClock::advanceDeviceTime(6);
    timeUp->refresh();
    EXPECT_TRUE(pumpUntil([&] { return asked() == 4; }));
    // The clock is set through static calls, so it goes back to system time or later tests would
    // inherit the moved one.
    HVRClock::useSystemClock();
}

}  // namespace
