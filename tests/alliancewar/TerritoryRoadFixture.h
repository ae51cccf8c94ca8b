/*
 * Builds the signed-in player and the small piece of world that the territory tests share. SetUp
 * fills in the player's alliance data first, then opens the world scene and waits for it, and only
 * then writes the two tiles, so they land in a running world. The static helpers go back to the
 * same controllers each time, so a test always works on the live table entries. TearDown closes
 * the dialogs before it empties the alliance data and hands over to the base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRWorldCityInfo.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"

// The world shown for a player of the alliance "al-7" (rank 4), a fort and a resource point of
// that alliance in the tile table, the territory panels' texts, through the real Java client and
// the development server.
class TerritoryRoadTest : public CityRoadFixture {
protected:
    // Comes to 726009; kPoint is 6 higher at 726015, so the two tiles never share a table entry.
    static constexpr uint32_t kFort = 604 + 604 * 1201 + 1;
    static constexpr uint32_t kPoint = 610 + 604 * 1201 + 1;

    // One "key=text" pair a line, with {0} standing for the argument: 115397 with the argument 1
    // reads "Science 1".
    TerritoryRoadTest()
        : CityRoadFixture("115345=Defence {0}\n115312=Fort no. {0}\n115317=Troops {0}\n115320=Garrison {0}\n115351=On the way\n115286=Officers only\n"
                          "115344=Tear down {0}?\n115355=Really tear down {0}?\n108869=Speed {0}/h\n102201= bonus\n"
                          "108868=Gathered {0}\n115305=Building\n115311=Held\n115347=Attacked\n115377=Food\n"
                          "115382=Left{0}\n115395=Members {0}\n115396=Power {0}\n115397=Science {0}\n",
                          nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u-1";
        player.name = "Tester";
        player.setAllianceId("al-7");
        player.allianceInfo.uid = "al-7";
        player.allianceInfo.rank = 4;
        data()->allianceWar[1] = 5;
        data()->effects[143] = 2;
        data()->effects[65] = 20;
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        // The scene appears only after frames have run. A failed ASSERT here skips the test body
        // but TearDown still runs.
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        pumpFrames(10);
        ASSERT_TRUE(world()->worldActive);
        // place() returns the table's own entry, so the owner is written straight into the table.
        place(kFort, 14).territoryOwnerUid = "t-1";
        fort().tnickname = "North";
        place(kPoint, 18).superMineOwnerUid = "r-1";
        point().areaDetail.resourceType = 0;
    }

    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        data()->effects.clear();
        CityRoadFixture::TearDown();
    }

    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    // A building of the player's alliance "NRW" at the tile.
    static HVRWorldCityInfo& place(uint32_t index, int type) {
        HVRWorldCityInfo& tile = world()->cityTable[index];
        // Called before the fields below are written, so that the type and the alliance set here
        // are the final values.
        tile.setInfo(index);
        tile.cityType = worldCityTypeOf(type);
        tile.taid = "al-7";
        tile.tabbr = "NRW";
        return tile;
    }
    static HVRWorldCityInfo& fort() { return world()->cityTable[kFort]; }
    static HVRWorldCityInfo& point() { return world()->cityTable[kPoint]; }
    static double nowSeconds() { return data()->getTimeStamp(); }
    // A touch at the middle of the node.
    static engine::Touch* touchOn(engine::Node* node) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        const engine::Size size = node->getContentSize();
        // The middle is taken in the node's own space and then converted: a node of 100 by 40 is
        // touched at its point (50, 20).
        touch->setTouchInfo(0, node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), true);
        return touch;
    }
    static HVRBaseDialog* topDialog() { return HVRDialogController::getInstance()->getCurrentDialog(); }
};
