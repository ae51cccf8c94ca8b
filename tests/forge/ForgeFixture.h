/*
 * Builds the small world that the forge tests run in. Two constants hold the text and item tables,
 * and ForgeWorld writes heroes, buildings, pieces, counts and queues straight into the singletons
 * that the dialogs read. ForgeTest loads the tables over a local dialog fixture, while
 * ForgeRoadTest hands the same tables to a fixture with a server session. The state is shared
 * through those singletons, so a test sets its world up after SetUp and before it opens the view
 * that reads it. Teardown clears hint cards first and ends with the base fixture.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRToolInfo.h"
#include "fuzz/JsonToDict.h"
#include "net/CityRoadFixture.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"

// The forge's tables: the materials 4010000 to 4010005 ("Iron") and 4020000 to 4020005 ("Cloth")
// in six qualities and four more families of quality 0 (4030000 to 4060000); the recipes 1100100
// (3 iron and 3 cloth, 3600 s, 100 wood and 5000 food), 1100200 (six lines) and 1100300 (3 iron;
// the guide's piece, post 4); the categories 1 (1100100, 1100200) and 2 (1100300); the property
// rows 12000100 to 12000103; the development server's materials 300012 and 300013; the effect names 101 to 105; the altar heroes 310001, 320001, 330001.
namespace forge {

// One "key=text" entry per line, each ended by its own \n because the adjacent literals are joined
// into one string. {0} and {1} mark the places that are filled in later. The tests compare shown
// texts with these literally, for example "Not summoned" for 77004022, so a changed wording here
// needs the same change there. Some names used by the database, such as n403 and eq_1100200, have
// no entry.
constexpr const char* kTexts =
    "E105002=A summon runs\n77004022=Not summoned\nE100002=Not enough resources\nES100001=Materials missing\n"
    "79300017=A forge runs\n79300018=Too few {0}\n79300019=Combine\n79300012=Cannot combine\n"
    "79300010={0} {1} made\n79400010=None to break\n79400011=Choose a quality\n79400009=Break all {0}?\n"
    "n300=Ore\nE100001=Server error\n69700700=Forge\n115018=View\nn401=Iron\nn402=Cloth\neq_1100100=Helm\n"
    "77009000=Grey\n77009001=Green\n77009002=Blue\n77009003=Purple\n77009004=Orange\n77009005=Red\n"
    "eff_101=Attack\neff_102=Defence\neff_103=Health\neff_104=Speed\neff_105=Load\n";

// Lists are packed into attributes: '|' parts the entries and ';' the fields of one, so
// forgoing="4010000;3|4020000;3" is two materials with three of each. For the 401 and 402 families
// the last digit of the id equals the color, so 4010003 has color 3. The tests lean on that when
// they expect quality 0 of 4010002 to be 4010000. 300012 and 300013 are neighbours in the same
// way, with colors 2 and 3.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="goods">
    <ItemSpec id="4010000" name="n401" icon="mat_iron" type="7" color="0" order_num="1"/>
    <ItemSpec id="4010001" name="n401" icon="mat_iron" type="7" color="1" order_num="2"/>
    <ItemSpec id="4010002" name="n401" icon="mat_iron" type="7" color="2" order_num="3"/>
    <ItemSpec id="4010003" name="n401" icon="mat_iron" type="7" color="3" order_num="4"/>
    <ItemSpec id="4010004" name="n401" icon="mat_iron" type="7" color="4" order_num="5"/>
    <ItemSpec id="4010005" name="n401" icon="mat_iron" type="7" color="5" order_num="6"/>
    <ItemSpec id="4020000" name="n402" icon="mat_cloth" type="7" color="0" order_num="7"/>
    <ItemSpec id="4020001" name="n402" icon="mat_cloth" type="7" color="1" order_num="8"/>
    <ItemSpec id="4020002" name="n402" icon="mat_cloth" type="7" color="2" order_num="9"/>
    <ItemSpec id="4020003" name="n402" icon="mat_cloth" type="7" color="3" order_num="10"/>
    <ItemSpec id="4020004" name="n402" icon="mat_cloth" type="7" color="4" order_num="11"/>
    <ItemSpec id="4020005" name="n402" icon="mat_cloth" type="7" color="5" order_num="12"/>
    <ItemSpec id="300012" name="n300" icon="mat_old" type="7" color="2" order_num="17"/>
    <ItemSpec id="300013" name="n300" icon="mat_old" type="7" color="3" order_num="18"/>
    <ItemSpec id="4030000" name="n403" icon="mat_c" type="7" color="0" order_num="13"/>
    <ItemSpec id="4040000" name="n404" icon="mat_d" type="7" color="0" order_num="14"/>
    <ItemSpec id="4050000" name="n405" icon="mat_e" type="7" color="0" order_num="15"/>
    <ItemSpec id="4060000" name="n406" icon="mat_f" type="7" color="0" order_num="16"/>
  </Group>
  <Group name="hero_equipment">
    <ItemSpec id="1100100" name="eq_1100100" icon="eq_helm" position="1" color="0" heroLevelLimit="5"
              forgoing="4010000;3|4020000;3" fogoingtime="3600" cost="0;100|3;5000" isaAnalysis="1"/>
    <ItemSpec id="1100200" name="eq_1100200" icon="eq_six" position="2" color="0" heroLevelLimit="1"
              forgoing="4010000;1|4020000;1|4030000;1|4040000;1|4050000;1|4060000;1" fogoingtime="60" cost="1;10"/>
    <ItemSpec id="1100300" name="eq_1100300" icon="eq_boot" position="4" color="0" heroLevelLimit="1"
              forgoing="4010000;3" fogoingtime="60" cost="2;10"/>
    <ItemSpec id="1100101" name="eq_1100100" icon="eq_helm" position="1" color="1" heroLevelLimit="1" isAnalysis="1"/>
    <ItemSpec id="1100102" name="eq_1100100" icon="eq_helm" position="1" color="2" heroLevelLimit="1" isAnalysis="1"/>
    <ItemSpec id="1100501" name="eq_1100500" icon="eq_sword" position="5" color="1" heroLevelLimit="1" isAnalysis="1"/>
  </Group>
  <Group name="scroll">
    <ItemSpec id="1" position="1" name="sc_1" icon="sc_1" range="1100100;1100200"/>
    <ItemSpec id="2" position="2" name="sc_2" icon="sc_2" range="1100300"/>
  </Group>
  <Group name="hero_property">
    <ItemSpec id="12000100" effect="101" scale="100;200;300"/>
    <ItemSpec id="12000101" effect="102;103" scale="10;20"/>
    <ItemSpec id="12000102" effect="104"/>
    <ItemSpec id="12000103" effect="105" scale="50"/>
    <ItemSpec id="20100100" equipPara="1100300"/>
  </Group>
  <Group name="effect_des">
    <ItemSpec id="9101" effect="101" effect_des="eff_101"/>
    <ItemSpec id="9102" effect="102" effect_des="eff_102"/>
    <ItemSpec id="9103" effect="103" effect_des="eff_103"/>
    <ItemSpec id="9104" effect="104" effect_des="eff_104"/>
    <ItemSpec id="9105" effect="105" effect_des="eff_105"/>
  </Group>
  <Group name="altar">
    <ItemSpec id="310001" name="hero_a" icon="hero_a" time="600"/>
    <ItemSpec id="320001" name="hero_b" icon="hero_b" time="900"/>
    <ItemSpec id="330001" name="hero_c" icon="hero_c" time="1200"/>
  </Group>
</Database>
)";

// The cast is unchecked, so the value must be a JSON object; a list or a plain value would be
// treated as a Dictionary it is not.
inline engine::Dictionary* dict(const nlohmann::json& value) { return static_cast<engine::Dictionary*>(jsonToValue(value)); }
// The counterpart for JSON lists, used for the payloads of the break notices. The same
// precondition holds: the value must be a JSON array.
inline engine::Array* array(const nlohmann::json& value) { return static_cast<engine::Array*>(jsonToValue(value)); }

// What the forge's tests set up: heroes, pieces, counts, queues and buildings.
struct ForgeWorld {
    // The three accessors are static and return process-wide singletons, so what a test writes
    // through them is what the opened views see.
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVREQUMController* equipment() { return HVREQUMController::getInstance(); }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }

    // An altar hero of the status and order (status 0 needs the altar, see altar()).
    static HVRHeroInfo& hero(const std::string& id, int status, int order, int time = 600) {
        // Indexing creates the record on first use and finds it again later, so a second call with
        // the same id overwrites the hero instead of adding one. The reference lets a test change
        // the record afterwards.
        HVRHeroInfo& hero = data()->heroes[id];
        hero.heroId = id;
        hero.name = "name_" + id;
        hero.icon = "hero_" + id;
        hero.order = order;
        hero.time = time;
        // The tests use 0 for a hero yet to be summoned, 1 for one whose summon runs and 2 for a
        // summoned one.
        hero.setHeroStatus(status);
        return hero;
    }
    // A building of the type at level 10 with its parameters.
    static void building(int type, int para1 = 0, int para2 = 0, int state = 2) {
        // The key is derived from the type, so there is one record per type and a repeated call
        // replaces its values: type 427000 gets key 427000001. The product must stay within int,
        // which rules out types above 2147483.
        HVRFunBuildInfo& record = data()->buildings[type * 1000 + 1];
        record.itemId = type;
        record.type = type;
        record.level = 10;
        record.state = state;
        record.para1 = para1;
        record.para2 = para2;
    }
    // The owned pieces (replacing all).
    static void pieces(const nlohmann::json& list) { equipment()->retInitData(dict({{"heroEquips", list}})); }
    // Sets the held amount and does not add to it. The record is used at once without a check, so
    // the id has to be one for which the tool controller gives a record.
    static void count(int itemId, int count) { tools()->getToolInfoById(itemId)->setCNT(count); }
    // A queue of the type whose job runs from `start` to `finish` (world seconds; 0 for none).
    static HVRQueueInfo& queue(int qid, int type, double start, double finish, int itemId = 0) {
        // Keyed by qid, so calling it again with the same qid reuses the entry and rewrites the
        // fields below.
        HVRQueueInfo& queue = data()->queues[qid];
        queue.qid = qid;
        queue.type = type;
        queue.startTime = start;
        // The finish of the job goes into updateTime, not endTime. Tests that shorten or check a
        // job therefore work on updateTime.
        queue.updateTime = finish;
        // A year of 31,536,000 seconds from now, independent of the job, so the queue itself does
        // not run out during a test.
        queue.endTime = data()->getWorldTime() + 86400.0 * 365;
        queue.itemId = itemId;
        // Derived from the id to stay distinct per queue: 1301 becomes "q-1301".
        queue.uuid = "q-" + std::to_string(qid);
        return queue;
    }
};

}  // namespace forge

// The forge's tables on a fresh engine with a scene container and a dialog controller.
class ForgeTest : public DialogTest, public forge::ForgeWorld {
protected:
    // The base comes first because the tables are loaded onto the engine it prepares. The player
    // is filled in last, with a level above the highest heroLevelLimit in the table, which is 5.
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables(forge::kTexts, forge::kDatabase);
        data()->playerInfo.level = 12;
        data()->playerInfo.uid = "10001";
    }
    // Mirrors SetUp: the hint cards go while the base fixture still stands, and the base is torn
    // down last.
    void TearDown() override {
        removeHintCards();
        DialogTest::TearDown();
    }
    using forge::ForgeWorld::data;
};

// The same tables with a session through the real Java client, TCP and the development server.
class ForgeRoadTest : public CityRoadFixture, public forge::ForgeWorld {
protected:
    // The tables go to the base through its constructor here, so SetUp has no loading step of its
    // own.
    ForgeRoadTest() : CityRoadFixture(forge::kTexts, forge::kDatabase) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        // The result is dropped on purpose: the call makes sure the controller exists before a
        // test opens its first dialog.
        HVRDialogController::getInstance();
        data()->playerInfo.level = 12;
        data()->playerInfo.uid = "10001";
    }
    void TearDown() override {
        removeHintCards();
        // Dialogs are closed before the base ends the session, so no dialog from one test is still
        // open when the next begins.
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }
    using forge::ForgeWorld::data;
};
