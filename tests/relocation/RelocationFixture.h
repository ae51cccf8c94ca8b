/*
 * Brings a test to the point where the world scene stands and has applied its first parse, with a
 * known player, and offers shortcuts to set the main level and owned items. The player data goes
 * in before the scene is entered, and tear-down removes hints and dialogs before the base fixture
 * ends the session.
 */
#pragma once

#include <string>

#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"

// The world scene shown over a logged-in session against the development server, in kingdom 5
// (home and viewed), with the main building at level 10.
class RelocationFixture : public CityRoadFixture {
protected:
    RelocationFixture(const char* texts, const char* database) : CityRoadFixture(texts, database) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u-1";
        data()->playerInfo.serverId = 5;
        data()->playerInfo.viewServerId = 5;
        setMainLevel(10);
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        // A failure here ends SetUp and skips the test body. The next wait dereferences the scene,
        // so this one must come first.
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance()->parsesApplied() > 0; }));
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRWorldScene* scene() { return HVRWorldScene::instance(); }
    static void setMainLevel(int level) {
        // Drops the other buildings too, so the main building is the only one left.
        data()->buildings.clear();
        HVRFunBuildInfo& main = data()->buildings[400000000];
        main.key = 400000000;
        main.itemId = main.type = 400000;
        main.level = level;
    }
    static void ownItem(int id, const std::string& uuid, int count) {
        // The entry is changed in place, so a count of 0 still leaves a known item.
        HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(id);
        item->itemId = id;
        item->uuid = uuid;
        item->setCNT(count);
    }
};
