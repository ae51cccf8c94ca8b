// The tutorial's step records as the development server receives them over loopback TCP.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRGuideController.h"
#include "model/HVRClock.h"
#include "net/NetFixture.h"
#include "scene/HVRSceneContainer.h"
#include "support/GuideSteps.h"
#include "support/LocalTables.h"
#include "support/SessionFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class GuideRecordRoadTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook(nullptr);  // replies go to the session controller
        HVRSettings::reload();
        HVRSettings::set("webHost", "http://127.0.0.1:9");
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        loadLocalTables(nullptr, kGuideStepTables);
        server.setPushInitOnLogin(false);
        HVRNetController* net = HVRNetController::shared();
        net->setIp("127.0.0.1");
        net->setPort(server.port());
        net->setZone("HVR0");
        ASSERT_TRUE(openSession());
        HVRGlobalData* data = HVRGlobalData::shared();
        data->publishRegion = "market_global";
        data->playerInfo.uid = "u1";
        data->playerInfo.level = 1;
        data->playerInfo.exp = 0;
        data->resources.wood = 8000;
        data->resources.food = 8000;
    }
    void TearDown() override {
        HVRSettings::reload();
        NetFixture::TearDown();
    }

    bool openSession() {
        std::vector<std::string> order;
        auto* login = new ProbeCommand("login");
        login->order = &order;
        login->sendAndRelease();
        if (!pumpUntil([&] { return !order.empty() && HVRNetController::shared()->getSentQueue().empty(); }))
            return false;
        HVRGlobalData::shared()->initDone = true;
        return HVRNetController::shared()->isConnected();
    }
    // The "id" of every "stat.tt" frame the server received, in order.
    std::vector<std::string> serverSteps() const {
        std::vector<std::string> ids;
        for (const json& frame : server.received())
            if (frame.value("cmd", std::string()) == "stat.tt") ids.push_back(frame["params"].value("id", std::string()));
        return ids;
    }
    static void act(const std::string& action) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                             String::create(action));
    }
};

// The fixture chain from a fresh account: every pass reaches the server once, in order, and the
// chain's end adds nothing.
TEST_F(GuideRecordRoadTest, EveryPassedStepReachesTheServerOnceInOrder) {
    HVRGuideController* guide = HVRGuideController::share();
    ASSERT_TRUE(guide->start());
    guide->next();  // the dialogue closed
    act("guide_tip_build");
    act("MC_400000");
    act("BU_400000_upgrade");
    ASSERT_EQ(guide->getCurrentId(), "4070500");
    pumpUntil([&] { return guide->getCurrentId() != "4070500"; }, 200);  // the 1.5 s lag
    act("showShip");
    guide->next();
    act("UI_world_go");
    guide->next();
    act("guide_tip_end");
    ASSERT_FALSE(guide->isInTutorial());
    guide->next();  // a pass without a step sends nothing

    const std::vector<std::string> expected{"4070102", "4070202", "4070302", "4070402", "4070502", "4070602",
                                            "4070702", "4070802", "4070902", "4078302", "4078402"};
    EXPECT_TRUE(pumpUntil([&] { return serverSteps().size() >= expected.size(); }, 600));
    pumpFrames(20);
    EXPECT_EQ(serverSteps(), expected);
}

}  // namespace
