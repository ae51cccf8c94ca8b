#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "controller/HVRActivityController.h"
#include "Ext/HVRMathUtils.h"
#include "city/CityFixture.h"
#include "controller/HVRZombieConfig.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"
#include "scene/building/HVRZombieManager.h"
#include "support/Pump.h"

// The city scene on the city fixture: building types with their layouts under the test's
// "ccbi/" folder, the sheet frames their sprites and the scene's batches use (all on one texture),
// and the login data applied.
class CitySceneTest : public CityTest {
protected:
    static constexpr const char* kTexture = "Imperial/city-test.png";

    void SetUp() override {
        CityTest::SetUp();
        HVRBuilding::forgetLoggedFaults();
        // The city stands on the map (a negative x would show its crash view).
        HVRWorldController::getInstance()->setOwnCityPoint(engine::Vec2(600, 600));
        loadLocalTables(nullptr, kSceneDatabase);
        for (const char* frame : {"pic400000_2.png", "pic423000_2.png", "pic419000_2.png", "pic412000_2.png",
                                  "pic401000_2.png", "build_tile_1.png", "build_tile_3.png", "build_lock.png",
                                  "body.png", "roof.png", "lv_1.png", "lv_2.png", "lv_0_s.png", "lv_1_s.png", "lv_3.png",
                                  "missle_lock.png", "Tile_frame.png", "bingying3_lock.png"})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(kTexture, engine::Rect(0, 0, 200, 120)), frame);
        engine::TextureCache::getInstance()->addImage(kTexture, engine::Size(1024, 1024));
        std::filesystem::create_directories(writableDir + "ccbi");
        for (const char* layout : {"pic400000_1_1", "pic412000_1_1", "pic403000_1_1", "pic417000_1_1"})
            writeLayout(layout);
        data()->setPlayerForce(1);
        data()->initFinished = true;
        // The login data carried a score event, so the city asks the server for none.
        engine::Array* ranks = engine::Array::create();
        ranks->addObject(engine::Dictionary::create());
        HVRActivityController::getInstance()->currentEvent.setRankReward(ranks);
    }

    // A building layout: a touch area of 300 by 200 at (0, 0) and a sprite layer of two sprites.
    void writeLayout(const std::string& name) const {
        std::ofstream(writableDir + "ccbi/" + name + ".ccbi") << R"({"root": {"class": "Node", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}},
                {"class": "Sprite", "properties": {"frame": "roof.png", "position": [30, 40]}}]},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]}})";
    }

    // One zombie kind walking one road of two points, every kill paying gold (draws fixed at 0.25),
    // with its walking frames.
    void writeOneRoadZombies() const {
        HVRMathUtils::resetRandomCounter();
        HVRZombieManager::setRandomSource([] { return 0.25; });
        std::filesystem::create_directories(writableDir + "local");
        std::ofstream(writableDir + HVRZombieConfig::kFile)
            << "<Database><Group name=\"zombie_event\">"
               "<ItemSpec id=\"1000\" delay=\"0\" groupcount=\"5\" max=\"1\" part1=\"0\" speed=\"30\""
               " resource=\"zombie1\" road1=\"3001\" reward_item=\"200001\" reward_limit=\"5,5,5\""
               " reward_rate=\"0,1,0\" reward_diamond=\"1,1,40\" reward_resources1=\"3|100\"/>"
               "<ItemSpec id=\"3001\" position=\"1000,1000|1300,1000\" action=\"move\"/>"
               "</Group></Database>";
        for (const char* way : {"_N_move_", "_S_move_", "_W_move_"})
            for (int i = 0; i <= 8; ++i)
                engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                    engine::SpriteFrame::create(kTexture, engine::Rect(0, 0, 60, 80)),
                    std::string("zombie1") + way + std::to_string(i) + ".png");
    }

    // Waits for the manager's first walker and taps it; the tapped zombie, or null when the tap
    // was not taken.
    engine::Node* tapFirstZombie(HVRZombieManager* manager) {
        if (!pumpUntil([manager] { return !manager->getWalkers().empty(); }, 5)) return nullptr;
        step();
        engine::Node* zombie = manager->getWalkers().front().node.get();
        engine::Touch touch;
        touch.setTouchInfo(0, manager->convertToWorldSpace(zombie->getPosition()), true);
        return manager->onClick(&touch) ? zombie : nullptr;
    }

    // A scene of the mode entered on the running scene, its sheets loaded.
    HVRBuildingScene* enterCity(int mode = 1) {
        HVRBuildingScene* city = HVRBuildingScene::create(mode);
        EXPECT_NE(city, nullptr);
        scene()->addChild(city);
        pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }

    static constexpr const char* kSceneDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" pic=\"pic403000\" time=\"1000\" num=\"1\" open=\"5\"/>\n"
        "    <ItemSpec id=\"412000\" name=\"n412000\" pic=\"pic412000\" time=\"100\" num=\"5\"/>\n"
        "    <ItemSpec id=\"417000\" name=\"n417000\" pic=\"pic417000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"418000\" name=\"n418000\" pic=\"../../etc/pic\" time=\"100\" num=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
