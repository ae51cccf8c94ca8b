#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Ext/GUI/HVRTitanCharacter.h"
#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "controller/HVRTitanSceneSeam.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanLevelInfo.h"
#include "scene/Titan/HVRTitanController.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"

inline const char* const kTitanTestTexts = "E000000=Something went wrong\n";

// Three levels: level 1 waves of 3 enemies of 50 hit points, scrolls "1;10"; level 2 a list of two
// entries; level 3 fifteen enemies (more than the scene's places) and no boss weights. The hero
// deals 100 a second and 20 a tap.
inline const char* const kTitanTestDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<tables>
  <Group id="Titan">
    <ItemSpec id="26000001" times="2" singlenum="3" singleblood="50" icon="orc" supply="4" bossblood="500"
      bossicon="ogre" bosssupply="40" bosstime="30" reward="1;10" reward2="2;10|1;10" reward3="1;5"
      bossreward="2;30|5;70"/>
    <ItemSpec id="26000002" times="1" singlenum="2" singleblood="1e3" icon="orc" supply="8" bossblood="5e3"
      bossicon="ogre" bosssupply="80" bosstime="30" reward="1;10" reward2="2;10|1;10" reward3="1;5"
      bossreward="3;1"/>
    <ItemSpec id="26000003" times="0" singlenum="15" singleblood="10" icon="imp" supply="1" bossblood="100"
      bossicon="ogre" bosssupply="1" bosstime="5" reward="1;0" reward2="" reward3="" bossreward="3;0|4;0"/>
  </Group>
  <Group id="titan_set">
    <ItemSpec id="2600000" k1="1" k2="2"/>
    <ItemSpec id="2810001" hung_harm="100" point_harm="20" skill="2820001;2820002"/>
    <ItemSpec id="2820001" type="1" maxlevel="10" price="100;200;300" harm="10;20;30" buffid="2830001;1|2830002;3"
      condition=""/>
    <ItemSpec id="2820002" type="2" maxlevel="10" price="50;60" harm="5;6" buffid="" condition="2820001;2"/>
    <ItemSpec id="2830001" type="1" effect="5" price="500"/>
    <ItemSpec id="2830002" type="2" effect="2" price="900"/>
    <ItemSpec id="8000001" name="scroll_box"/>
  </Group>
  <Group id="TitanItemExchange">
    <ItemSpec id="2700001" item="8000001;1" price="10" limit="3"/>
    <ItemSpec id="2700002" item="8000002;1" price="20" limit="1"/>
    <ItemSpec id="2700003" item="8000003" price="30" limit="5"/>
  </Group>
</tables>
)";

// Engine values of a JSON value: objects as dictionaries, arrays as arrays, everything else as text.
inline engine::Ref* titanValue(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(titanValue(it.value()), it.key());
        return dict;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        for (const nlohmann::json& element : value) array->addObject(titanValue(element));
        return array;
    }
    return engine::String::create(value.is_string() ? value.get<std::string>() : value.dump());
}
inline engine::Dictionary* titanDict(const nlohmann::json& value) {
    return static_cast<engine::Dictionary*>(titanValue(value));
}

// The scene side of the game: ten enemy places and a log of what the controller asked.
class FakeTitanScene : public HVRTitanSceneSeam {
public:
    FakeTitanScene() {
        for (int i = 0; i < HVRTitanController::kMaxEnemies; ++i) {
            engine::Node* place = engine::Node::create();
            place->setPosition(engine::Vec2(100.0f + 10 * i, 200.0f));
            places.emplace_back(place);
        }
    }
    static HVRTitanController* titan() { return HVRTitanController::getInstance(); }

    void start() override {
        calls.push_back("start");
        titan()->switchLevel(titan()->getCurrentLevel());
        titan()->rebornEnemy();
    }
    void updateWaveLabel(bool showWaves) override { calls.push_back(showWaves ? "waves" : "boss label"); }
    void updateNumber() override { ++numberUpdates; }
    void updatePower() override { calls.push_back("power"); }
    void showHungPopTip(const std::string& lightBalls, const std::string& scrolls) override {
        calls.push_back("tip " + lightBalls + "|" + scrolls);
    }
    void rebornEnemy(int enemies) override {
        ++reborn;
        for (int i = 0; i < enemies && i < static_cast<int>(places.size()); ++i) {
            places[i]->removeAllChildren();
            titan()->createEnemy(places[i].get());
        }
    }
    void startBossFight() override {
        for (auto& place : places) place->removeAllChildren();
        titan()->createBoss(places[0].get());
    }
    void fightBossEnd() override { calls.push_back("boss end"); }
    void showBossFightBtn() override { calls.push_back("boss button"); }
    void hideBossFightBtn() override { calls.push_back("hide boss button"); }
    void showMaxNotice() override { ++maxNotices; }
    void hideMaxNotice() override { calls.push_back("hide max"); }
    void dropLightBall(const engine::Vec2&, double amount) override { lightBalls.push_back(amount); }
    void dropScroll(const engine::Vec2&, bool byBoss) override { (byBoss ? bossScrolls : scrolls)++; }
    void collectAll() override { calls.push_back("collect all"); }
    void refreshLevelList() override { calls.push_back("level list"); }

    bool called(const std::string& name) const {
        for (const std::string& call : calls)
            if (call == name) return true;
        return false;
    }

    std::vector<HVRSafeObject<engine::Node>> places;
    std::vector<std::string> calls;
    std::vector<double> lightBalls;
    int scrolls = 0;
    int bossScrolls = 0;
    int maxNotices = 0;
    int reborn = 0;
    int numberUpdates = 0;
};

// A fresh titan controller on the database above, with the fake scene set and every scroll draw a
// hit (0). Nothing is connected: every command sent waits in the network controller's queue.
class TitanTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        HVRTitanController::destroyInstance();
        loadLocalTables(kTitanTestTexts, kTitanTestDatabase);
        titan()->setTitanScene(&scene);
        titan()->setScrollDraw([] { return 0.0f; });
        titan()->seedBossRoll(7);
        HVRTitanCharacter::seedRandom(11);
    }
    void TearDown() override {
        HVRTitanController::destroyInstance();
        DialogTest::TearDown();
    }

    static HVRTitanController* titan() { return HVRTitanController::getInstance(); }

    // The server state of "get.hung" applied and the level started (as the scene does).
    void begin(nlohmann::json state = nlohmann::json::object()) {
        nlohmann::json params = {{"currHungLevel", "1"}, {"hungLevel", "1"}, {"itemNum", "0"}, {"supplyNum", "0"},
                                 {"remainKillNum", "500"}, {"skills", nlohmann::json::array()},
                                 {"buffs", nlohmann::json::array()}};
        params.update(state);
        titan()->initBaseData(titanDict(params));
        titan()->start();
    }

    // Kills the current target with one blow of its hit points.
    static void killOne() {
        const double hp = titan()->getTargetHP();
        titan()->damageEnemy(static_cast<float>(hp / titan()->getHeroInfo()->getDPS()) + 0.001f);
    }
    // Kills `count` enemies, starting the next wave whenever one is cleared.
    static void kill(int count) {
        for (int i = 0; i < count; ++i) {
            if (titan()->isWaveCleared()) titan()->onEnterFrame(HVRTitanController::kWavePause);
            killOne();
        }
    }

    // The parameters of the commands waiting to be sent, with their names, oldest first.
    static std::vector<nlohmann::json> sent(const std::string& cmd) {
        std::vector<nlohmann::json> found;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) {
            if (command->getCommand() != cmd) continue;
            nlohmann::json params = nlohmann::json::object();
            for (const auto& entry : *command->getData()) {
                if (auto* number = dynamic_cast<engine::Integer*>(entry.second)) params[entry.first] = number->getValue();
                else if (auto* text = dynamic_cast<engine::String*>(entry.second)) params[entry.first] = text->getString();
            }
            params.erase("cmdBaseTime");
            found.push_back(params);
        }
        return found;
    }

    // Offers the reply to the command and releases it; true when claimed.
    static bool offer(CommandBase* command, const nlohmann::json& params) {
        const bool claimed =
            command->handleRecieve(titanDict({{"cmd", command->getCommand()}, {"params", params}}));
        command->release();
        return claimed;
    }

    FakeTitanScene scene;
};
