#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/world/HVRTilePopUps.h"

using namespace engine;
using nlohmann::json;

namespace {

// The tile pop-ups' detail requests through the Java client and the development server: the
// scripted reply echoing the tile, its error and its silence.
class TilePopUpRoadTest : public CityRoadFixture {
protected:
    TilePopUpRoadTest() : CityRoadFixture(nullptr, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.name = "Tester";
        data()->playerInfo.uid = "u-1";
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance()->parsesApplied() > 0; }));
        HVRWorldController::getInstance()->worldActive = true;
    }
    void TearDown() override {
        if (HVRWorldScene* scene = HVRWorldScene::instance()) scene->clearPopupView();
        CityRoadFixture::TearDown();
    }
    static HVRWorldCityInfo& tile(uint32_t index) { return HVRWorldController::getInstance()->cityTable[index]; }
    size_t asked() { return framesOf("world.get.detail").size(); }
    // The server had the n-th request and its answer was handed in.
    bool answered(size_t n) { return asked() == n && net()->getSentQueue().empty() && net()->getRequestQueue().empty(); }
};

TEST_F(TilePopUpRoadTest, TheFieldAndTheCampReadTheEchoedDetailAndKeepWhatTheyShowOnAnErrorOrSilence) {
    // The area's resource field (722405) and camp of "Raider" (718801).
    ASSERT_EQ(tile(722405).cityType, 3);
    HVRSafeObject<HVRResourceTile> field(HVRResourceTile::create(tile(722405)));
    ASSERT_TRUE(field);
    ASSERT_TRUE(pumpUntil([&] { return answered(1); }));
    EXPECT_EQ(framesOf("world.get.detail")[0]["params"]["point"], 722405);
    EXPECT_EQ(framesOf("world.get.detail")[0]["params"]["serverId"], data()->playerInfo.viewServerId);
    EXPECT_EQ(field->getTotal(), 12000);
    EXPECT_EQ(field->getOccupierUid(), "u-dev-2");
    EXPECT_EQ(field->getGathering().load, 1000);
    EXPECT_EQ(field->getTitle()->getString(), HVRCommonUtils::getResourceStr(12000));

    // An error: the pop-up keeps what it shows, and asks again only on a change.
    ASSERT_TRUE(server.useScriptedError("world.get.detail", true));
    field->requestDetail();
    ASSERT_TRUE(pumpUntil([&] { return answered(2); }));
    EXPECT_FALSE(field->isRequesting());
    EXPECT_EQ(field->getTotal(), 12000);
    EXPECT_NE(field->getParent(), nullptr);
    server.useScriptedError("world.get.detail", false);

    // Silence: the request stays in flight, the pop-up shows on and sends no second one.
    server.setSilent("world.get.detail", true);
    field->requestDetail();
    ASSERT_TRUE(pumpUntil([&] { return asked() == 3; }));
    for (int frame = 0; frame < 10; ++frame) Director::getInstance()->mainLoop(1.0f / 30);
    EXPECT_TRUE(field->isRequesting());
    EXPECT_EQ(asked(), 3u);
    EXPECT_EQ(field->getTitle()->getString(), HVRCommonUtils::getResourceStr(12000));
    field->closeThis();
    server.setSilent("world.get.detail", false);

    HVRSafeObject<HVRPlayerTile> camp(HVRPlayerTile::create(tile(718801)));
    ASSERT_TRUE(camp);
    ASSERT_TRUE(pumpUntil([&] { return camp->getOwnerUid() == "u-dev-2"; }));
    EXPECT_EQ(framesOf("world.get.detail").back()["params"]["point"], 718801);
    EXPECT_FALSE(camp->isTooStrong());
    EXPECT_EQ(camp->getMissileCode(), 0);
}

}  // namespace
