#include <gtest/gtest.h>

#include "Ext/HVRSettings.h"
#include "controller/HVRNetController.h"
#include "support/ClosedPort.h"
#include "support/EngineTest.h"

namespace {

class ClosedGameServerTest : public EngineTest {};

// Where the Java client opens sockets, the game server's default ports are closed ports of the
// test process: a command sent without a server of the test's own meets a refused connection,
// never a development server or main job another program runs on 9933 or 8088.
TEST_F(ClosedGameServerTest, TheDefaultPortsAreClosedPortsOfTheTestProcess) {
    HVRSettings::reload();
    const struct {
        const char* key;
        int shipped;
    } ports[] = {{"gameServerPort", 9933}, {"gameServerFallbackPort", 8088}};
    for (const auto& entry : ports) {
        SCOPED_TRACE(entry.key);
        const int port = HVRSettings::getInt(entry.key, 0);
        EXPECT_NE(port, entry.shipped);
        EXPECT_TRUE(port > 0 && connectionRefused(port)) << port;
    }
    HVRNetController::purgeShared();
    EXPECT_EQ(HVRNetController::shared()->getPort(), HVRSettings::getInt("gameServerPort", 0));
}

}  // namespace
