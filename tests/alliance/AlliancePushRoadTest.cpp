// The alliance pushes and the help-all through the real Java client, loopback TCP and the
// development server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRAllianceStateNotifications.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

const char* const kTexts =
    "115024=Welcome to {0}\n"
    "115098=You left the alliance\n"
    "115215=Everyone is helped\n"
    "confirm=OK\n";

class AlliancePushRoadTest : public CityRoadFixture {
protected:
    AlliancePushRoadTest() : CityRoadFixture(kTexts, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u1";
        data()->playerInfo.setAllianceId("");
        data()->initFinished = true;
        posts.observe(notice::kAddAllianceEvent);
        takeCalls();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }

    PostLog posts;
};

TEST_F(AlliancePushRoadTest, JoinEventsRankAndLeaveArriveAsPushes) {
    server.push({{"cmd", "push.al.join"},
                 {"params", {{"alliance", {{"uid", "al-9"}, {"abbr", "NIN"}, {"alliancename", "Nine"}, {"rank", "2"}}}}}});
    ASSERT_TRUE(pumpUntil([] { return data()->playerInfo.isInAlliance(); }));
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-9");
    EXPECT_EQ(data()->playerInfo.allianceInfo.abbr, "NIN");

    server.push({{"cmd", "push.al.event"}, {"params", {{"ct", "1700000001"}, {"t", "2"}, {"p", json::array({"Ann"})}}}});
    server.push({{"cmd", "push.al.event"}, {"params", {{"ct", "1700000001"}, {"t", "2"}, {"p", json::array({"Ann"})}}}});
    server.push({{"cmd", "player.rank"}, {"params", {{"rank", "4"}}}});
    ASSERT_TRUE(pumpUntil([] { return HVRGlobalData::shared()->playerInfo.allianceInfo.rank == 4; }));
    EXPECT_EQ(posts.count(notice::kAddAllianceEvent), 2);
    EXPECT_EQ(HVRAllianceManager::getInstance()->getEvents().count("1700000001"), 1u);

    // The help-all goes to the server and its analytics event to the host.
    HVRAllianceManager::getInstance()->sendHelpAllToServer();
    EXPECT_TRUE(server.waitForReceived("al.helpall", 3000));
    EXPECT_NE(takeCalls().find("febricTriggeringEvent|AllianceHelp||||"), std::string::npos);

    server.push({{"cmd", "push.al.leave"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([] { return !data()->playerInfo.isInAlliance(); }));
    EXPECT_TRUE(data()->playerInfo.allianceInfo.uid.empty());
    EXPECT_TRUE(HVRAllianceManager::getInstance()->getEvents().empty());
}

}  // namespace
