#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "fuzz/JsonToDict.h"
#include "net/CityRoadFixture.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"

// The generals', talents' and hero equipment's tables of the suite: the goods of the rewards
// (200001) and the skill reset (200040), six qualities of the iron material (300010 to 300015),
// helmets (1000101 quality 2, 1000102 quality 3), clothes (1000201), a recipe (1000301: three
// iron, two cloth) and a piece without one (1000302), the altar hero 300001, six effect names
// (101 to 106), the talents 2, 7 and 9, the points of levels 3 and 12, four lord attributes and
// the three skill trees: "50000" (51001 of effects 101 and 102, 51002 of 103 and 104 in hundredths,
// 51003 of no effect; "relation" "|51003"), "50001" (52001) and "50002" (53001; 53002's place is
// short of a number).
namespace heroes {

constexpr const char* kTexts =
    "102209=Wood\n107509=Exp\n107510=Power\n107518=Gold\nn200001=Wooden Box\nhero_valka=Valka\n"
    "77004023=Worn\n77004024=Taken off\n77004025=No such piece\nE100001=Server error\n105260=OK\n102183=Top\n"
    "105227=Renamed\neff_101=Attack +{0}\neff_102=Defence +{0}\neff_103=Speed +{0}\neff_104=Load +{0}\n"
    "eff_105=Health +{0}\neff_106=Gathering +{0}\neq_1000102=Steel Helm\neq_des_1000102=A helm of steel\n";

constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="goods">
    <ItemSpec id="200001" name="n200001" icon="item_box" type="4"/>
    <ItemSpec id="200040" name="n200040" icon="item_reset" type="4"/>
    <ItemSpec id="300010" name="n300010" icon="mat_iron" type="7" color="0" order_num="1"/>
    <ItemSpec id="300011" name="n300010" icon="mat_iron" type="7" color="1" order_num="2"/>
    <ItemSpec id="300012" name="n300010" icon="mat_iron" type="7" color="2" order_num="3"/>
    <ItemSpec id="300013" name="n300010" icon="mat_iron" type="7" color="3" order_num="4"/>
    <ItemSpec id="300014" name="n300010" icon="mat_iron" type="7" color="4" order_num="5"/>
    <ItemSpec id="300015" name="n300010" icon="mat_iron" type="7" color="5" order_num="6"/>
    <ItemSpec id="300020" name="n300020" icon="mat_cloth" type="7" color="0" order_num="7"/>
    <ItemSpec id="300021" name="n300020" icon="mat_cloth" type="7" color="1" order_num="8"/>
  </Group>
  <Group name="hero_equipment">
    <ItemSpec id="1000101" name="eq_1000101" des="eq_des_1000101" icon="eq_helm_1" position="1" color="2" heroLevelLimit="1" isAnalysis="1"/>
    <ItemSpec id="1000102" name="eq_1000102" des="eq_des_1000102" icon="eq_helm_2" position="1" color="3" heroLevelLimit="1" isAnalysis="1"/>
    <ItemSpec id="1000201" name="eq_1000201" icon="eq_cloth_1" position="2" color="2" heroLevelLimit="20" isAnalysis="0"/>
    <ItemSpec id="1000301" icon="eq_boot" position="4" color="0" forgoing="300010;3|300020;2" isaAnalysis="1"/>
    <ItemSpec id="1000302" icon="eq_boot" position="4" color="0"/>
  </Group>
  <Group name="altar">
    <ItemSpec id="300001" name="hero_valka" icon="hero_valka"/>
  </Group>
  <Group name="effect_des">
    <ItemSpec id="9101" effect="101" effect_des="eff_101"/>
    <ItemSpec id="9102" effect="102" effect_des="eff_102"/>
    <ItemSpec id="9103" effect="103" effect_des="eff_103"/>
    <ItemSpec id="9104" effect="104" effect_des="eff_104"/>
    <ItemSpec id="9105" effect="105" effect_des="eff_105"/>
    <ItemSpec id="9106" effect="106" effect_des="eff_106"/>
  </Group>
  <Group name="endowment">
    <ItemSpec id="2" levelmax="5" effect="101" site="1,1" value="1;2;3;4;5"/>
    <ItemSpec id="7" levelmax="5" effect="102" site="2,1" value="1;2;3;4;5" open="2;1"/>
    <ItemSpec id="9" levelmax="1" effect="103" site="3,1" value="1"/>
  </Group>
  <Group name="points">
    <ItemSpec id="100103" endowment="3"/>
    <ItemSpec id="100112" endowment="9"/>
  </Group>
  <Group name="lordDetails">
    <ItemSpec id="1" area="1" type="3" name="attr_1"/>
    <ItemSpec id="2" area="1" type="1" name="attr_2" where="mail" attack_defend="attack"/>
    <ItemSpec id="3" area="2" type="2" name="attr_3"/>
    <ItemSpec id="4" area="4" type="1" name="attr_4"/>
  </Group>
  <Group name="ability">
    <ItemSpec id="50000" skill="51001|51002|51003" position="1;1|2;1|3;1" relation="|51003"/>
    <ItemSpec id="50001" skill="52001" position="1;2"/>
    <ItemSpec id="50002" skill="53001|53002" position="1;3|2"/>
    <ItemSpec id="51001" max_lv="5" type="0" type_value="1" para1="101|102" base="5|6" add="1|2"/>
    <ItemSpec id="51002" max_lv="5" type="0" type_value="0" para1="103|104" base="5|6" add="1|2"/>
    <ItemSpec id="51003" max_lv="5" type="1" para1="105" base="5" add="1" condition_skill="51002;1"/>
    <ItemSpec id="52001" max_lv="3" type="0" type_value="1" para1="101" base="1|2" add="1"/>
    <ItemSpec id="53001" max_lv="3" type="0" type_value="1" para1="106" base="4" add="0"/>
    <ItemSpec id="53002" max_lv="3" type="0" type_value="1" para1="106" base="4" add="0"/>
  </Group>
</Database>
)";

// Engine values of JSON, as a reply brings them (nulls left out).
inline engine::Dictionary* dict(const nlohmann::json& value) { return static_cast<engine::Dictionary*>(jsonToValue(value)); }
inline engine::Array* array(const nlohmann::json& value) { return static_cast<engine::Array*>(jsonToValue(value)); }

// A general record as the server sends it.
inline nlohmann::json general(const std::string& uuid, int status, const nlohmann::json& ability = nlohmann::json::array()) {
    return {{"uuid", uuid}, {"generalId", "100001"}, {"level", "5"}, {"status", std::to_string(status)}, {"ability", ability}};
}

}  // namespace heroes

// The suite's tables on a fresh engine with a scene container and a dialog controller, the player
// at level 12 with uid 10001.
class HeroesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables(heroes::kTexts, heroes::kDatabase);
        HVRGlobalData* data = HVRGlobalData::shared();
        data->playerInfo.level = 12;
        data->playerInfo.uid = "10001";
        data->levelUpReward = 12;
    }
    void TearDown() override {
        removeHintCards();
        DialogTest::TearDown();
    }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVREQUMController* equipment() { return HVREQUMController::getInstance(); }
    static HVRGeneralManager* generals() { return HVRGeneralManager::getInstance(); }
    static HVRTalentController* talents() { return HVRTalentController::getInstance(); }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
};

// The same tables with a logged-in session through the real Java client, TCP and the development
// server; replies go to the session's commands.
class HeroesRoadTest : public CityRoadFixture {
protected:
    HeroesRoadTest() : CityRoadFixture(heroes::kTexts, heroes::kDatabase) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        data()->playerInfo.level = 12;
        data()->playerInfo.uid = "10001";
        data()->levelUpReward = 12;
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }
    static HVREQUMController* equipment() { return HVREQUMController::getInstance(); }
    static HVRGeneralManager* generals() { return HVRGeneralManager::getInstance(); }
    static HVRTalentController* talents() { return HVRTalentController::getInstance(); }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
};
