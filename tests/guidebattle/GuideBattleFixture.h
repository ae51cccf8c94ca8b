#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "scene/battle/HVRGuideBattleCity.h"
#include "scene/battle/HVRGuideRandom.h"
#include "scene/battle/HVRGuideUnit.h"
#include "support/EngineTest.h"

// The guide battle's files in the test's own folder ahead of the app's resources, and every
// picture the battle names as a frame of one texture, so each batch takes every sprite.
class GuideBattleFixture : public EngineTest {
protected:
    static constexpr const char* kTexture = "guide_soldier.png";

    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        engine::FileUtils::getInstance()->createDirectory(writableDir + "local");
        for (const char* name : {"a010_0_N_attack_0_1.png", "yuren_N_attack_0.png", "miss_att0.png", "Dragon_1.png",
                                 "Dragon_2.png", "disappear.png", "disappear2.png", "nothing1.png", "yanwu.png",
                                 "fristbattle_bomb_0.png", "HummerCar_SW_move_0.png", "firstbattle_zidan_0.png"})
            addFrame(name);
        HVRGuideBattleCity::clearCalls();
    }
    void TearDown() override {
        HVRGuideRandom::resetSources();
        EngineTest::TearDown();
    }

    static void addFrame(const std::string& name, float width = 40) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(kTexture, engine::Rect(0, 0, width, width)), name);
    }
    // Frames "<prefix>0.png" .. for count numbers.
    static void addFrames(const std::string& prefix, int count) {
        for (int i = 0; i < count; ++i) addFrame(prefix + std::to_string(i) + ".png");
    }

    // A timeline of the two groups: each entry is the attributes of one item.
    void writeTimeline(const std::vector<std::string>& people, const std::vector<std::string>& operations) {
        std::ofstream file(writableDir + "local/guide_battle.xml");
        file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>\n<Group name=\"people\">\n";
        for (const std::string& item : people) file << "<Item " << item << "/>\n";
        file << "</Group>\n<Group name=\"Operation\">\n";
        for (const std::string& item : operations) file << "<Item " << item << "/>\n";
        file << "</Group>\n</Database>\n";
    }

    // A battle on the running scene (entered: the tick is scheduled).
    HVRGuideBattleLayer* enterBattle() {
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        scene()->addChild(battle);
        return battle;
    }
    // The layer's own tick, n times (the scheduler is not involved).
    static void tick(HVRGuideBattleLayer* battle, int n = 1) {
        for (int i = 0; i < n; ++i) battle->onEnterFrame(0.1f);
    }
    static int deadZombies(const HVRGuideBattleLayer* battle) {
        int dead = 0;
        for (const auto& zombie : battle->getZombieList()) dead += zombie->isDead() ? 1 : 0;
        return dead;
    }
    static void fixedSource(const std::string& site, double value) {
        HVRGuideRandom::setSource(site, [value] { return value; });
    }
};
