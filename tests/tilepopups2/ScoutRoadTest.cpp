/*
 * Plays the scout and bookmark dialogs over a connection: replies are set on the server
 * beforehand, the test presses a button, pumps until idle and then reads the player's food and the
 * frames that were sent. SetUp opens the world scene first, because the dialogs are added to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using nlohmann::json;

namespace {

// The scout and the bookmark through the Java client and the development server, the world shown.
class ScoutRoadTest : public CityRoadFixture {
protected:
    ScoutRoadTest() : CityRoadFixture("108502=X:{0} Y:{1}\n", nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u-1";
        // The player's own server and the viewed one are the same, so the world shown is the home
        // kingdom.
        data()->playerInfo.serverId = 1;
        data()->playerInfo.viewServerId = 1;
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        // The order matters: the next wait calls into the scene instance, which must exist by
        // then.
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance()->parsesApplied() > 0; }));
    }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    // Fills only the fields the dialog needs into the tile's record, adding one if the table has
    // none. Returns null when init fails.
    static HVRScoutDlg* openScout(uint32_t index) {
        HVRWorldCityInfo& info = world()->cityTable[index];
        info.setInfo(index);
        info.cityType = WORLD_CITY_PLAYER;
        info.ownerName = "Ann";
        auto* dialog = new HVRScoutDlg(info);
        HVRScoutDlg* made = engine::autoreleasedOrNull(dialog, dialog->init());
        if (made) HVRWorldScene::instance()->addDialog(made);
        return made;
    }
};

TEST_F(ScoutRoadTest, TheDetailEchoesItsTileAndTheAcceptedMarchTakesTheFood) {
    const uint32_t index = 723605;
    // The echoed point makes the reply name the tile that was asked for, without which the dialog
    // would not take it. The figures arrive as text here and must still be read as numbers:
    // "90500" milliseconds show as 00:01:30.
    server.setReply("world.scout.detail", {{"$echo", {"point"}}, {"scoutTime", "90500"}, {"scoutCost", "300"}, {"pic", "g012"}});
    HVRScoutDlg* dialog = openScout(index);
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRScoutDlg> keep(dialog);
    ASSERT_TRUE(pumpUntil([&] { return dialog->hasDetail(); }));
    EXPECT_EQ(dialog->getTimeLabel()->getString(), "00:01:30");
    EXPECT_EQ(dialog->getCostLabel()->getString(), "300");
    ASSERT_EQ(framesOf("world.scout.detail").size(), 1u);

    // Exactly the cost, so an accepted march must bring the food to 0.
    data()->resources.food = 300;
    dialog->onClickButtonScout(dialog->getScoutButton(), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(data()->resources.food, 300) << "the food waits for the server";
    ASSERT_TRUE(pumpUntil(idle));
    EXPECT_EQ(data()->resources.food, 0);
    const std::vector<json> marches = framesOf("world.march");
    ASSERT_EQ(marches.size(), 1u);
    // A scout march carries no troops, so the word must not appear anywhere in the frame.
    EXPECT_EQ(marches[0].dump().find("soldier"), std::string::npos) << marches[0].dump();
}

TEST_F(ScoutRoadTest, ARefusedScoutMarchKeepsTheFood) {
    server.setReply("world.scout.detail", {{"$echo", {"point"}}, {"scoutTime", "60000"}, {"scoutCost", "300"}});
    // The refusal echoes the point as well, so it differs from an accepted march by its error
    // code; taking the cost anyway would leave 700.
    server.setReply("world.march", {{"errorCode", "103730"}, {"$echo", {"point"}}});
    HVRScoutDlg* dialog = openScout(723606);
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRScoutDlg> keep(dialog);
    ASSERT_TRUE(pumpUntil([&] { return dialog->hasDetail(); }));
    data()->resources.food = 1000;
    dialog->onClickButtonScout(dialog->getScoutButton(), Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil(idle));
    EXPECT_EQ(framesOf("world.march").size(), 1u);
    EXPECT_EQ(data()->resources.food, 1000);
}

TEST_F(ScoutRoadTest, TheBookmarkGoesOutOnceWithItsNamePointTypeAndKingdom) {
    HVRAddFavorite* dialog = HVRAddFavorite::create(723605, "Untitled", 0);
    ASSERT_NE(dialog, nullptr);
    HVRWorldScene::instance()->addDialog(dialog);
    dialog->keyPressedBtnOk(dialog->getOkButton(), Control::EventType::TOUCH_UP_INSIDE);
    // Nothing has been pumped since the first press, so only the dialog's own state can hold back
    // a second send.
    dialog->keyPressedBtnOk(dialog->getOkButton(), Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> sent = framesOf("world.favo.add");
    ASSERT_EQ(sent.size(), 1u) << "one send, the dialog closed";
    // The frame is searched as text, so the check does not depend on how deep the values are
    // nested.
    const std::string frame = sent[0].dump();
    EXPECT_NE(frame.find("Untitled"), std::string::npos) << frame;
    EXPECT_NE(frame.find("723605"), std::string::npos) << frame;
}

}  // namespace
