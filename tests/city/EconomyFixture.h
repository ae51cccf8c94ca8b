/*
 * Loads a small economy data set on top of the city fixture and turns on the recording of the
 * notifications that the troop, science and alliance code posts. Tests derive from the class, fill
 * the shared records with the two put helpers and then call the controllers. The helpers write to
 * the same data() records the controllers work on, so state set in a test is visible to the code
 * under test at once. SetUp has to run first, because putSoldier builds its record from the tables
 * loaded there.
 */
#pragma once

#include <string>

#include "city/CityFixture.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRArmyInfo.h"

// The city with the economy's tables: soldier types of the four classes (their "arm", "power",
// "upkeep" and "heal_res"), a trap and a missile, two generals, the research tree, the science
// types and the alliance sciences, and the texts the rules show.
class EconomyTest : public CityTest {
protected:
    // The base SetUp runs first, since the tables and the post log are added on top of the city it
    // prepares. A derived fixture with its own SetUp has to call this one, or putSoldier finds no
    // rows for the ids below.
    void SetUp() override {
        CityTest::SetUp();
        loadLocalTables(kEconomyTexts, kEconomyDatabase);
        // Just the names in this list, and those a test adds itself, are watched here. A test that
        // counts another notification has to observe it before the action that posts it.
        for (const char* name : {notice::kTroopsBattle, notice::kTroopsSoldierUpdate, notice::kTroopsBattleLoad,
                                 notice::kTroopsTime, notice::kScienceResearchFinish, notice::kScienceCellState,
                                 notice::kSciencePowerAdd, notice::kScienceDonate, notice::kAlSciencePush,
                                 notice::kAlSciencePoint, notice::kEnemyInfoListChange})
            posts.observe(name);
    }

    static HVRArmyController* army() { return HVRArmyController::getInstance(); }
    static HVRTroopsController* troops() { return HVRTroopsController::getInstance(); }
    static HVRScienceController* science() { return HVRScienceController::getInstance(); }

    // A soldier type of the database in the soldier table, with its counts.
    static HVRArmyInfo& putSoldier(const std::string& id, int free, int march = 0) {
        // The whole record is assigned anew from the table row, so a second call for the same id
        // drops earlier changes, not just the two counts below. The id should be one from the
        // soldier group of kEconomyDatabase.
        HVRArmyInfo& record = data()->soldiers[id] = HVRArmyInfo(HVRRecordHelpers::dbItem(id));
        record.free = free;
        record.march = march;
        return record;
    }
    // A hospital entry.
    static HVRTreatInfo& putWounded(const std::string& id, int dead) {
        // Unlike putSoldier this reuses an entry that already exists: id and dead are overwritten,
        // while other fields keep what an earlier step stored.
        HVRTreatInfo& treat = data()->treats[id];
        treat.id = id;
        treat.dead = dead;
        return treat;
    }

    // One text per line as key=text, with {0} and {1} as the places for arguments. The keys
    // s450100 and m501 are the name attributes of rows in the database below, which is how item
    // 450100 gets the text Archery.
    static constexpr const char* kEconomyTexts =
        "102101=The wall has no defenders\n"
        "102198=Not enough items\n"
        "102199=The wall line-up is saved\n"
        "102271=The wall line-up failed\n"
        "103677=Healed\n"
        "103678=Soldiers are healed\n"
        "115807=Another science is being researched{0}\n"
        "121984=Research done\n"
        "121985={0} reached level {1}\n"
        "133044=Monsters attack {0}\n"
        "133047={0} attack the city\n"
        "133048=Monsters beaten for {0}\n"
        "E_SCI=Not enough gold\n"
        "s450100=Archery\n"
        "m501=Goblin\n";

    // Adjacent literals are joined into one XML string, so the leading space of a continued
    // soldier row keeps two attributes apart; without it the XML would be malformed. The rows
    // differ on purpose-relevant points: 107001 and 107005 share arm 1 with power 1 and 5, 107201
    // has heal_res 0, 300001 and 500001 have no arm, the science types stand as 30, 10, 20 and not
    // in numeric order, and 900400 alone has hide set to 1. Changing a row can shift sums in tests
    // that use it.
    static constexpr const char* kEconomyDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"soldier\">\n"
        "    <ItemSpec id=\"107001\" arm=\"1\" time=\"20\" power=\"1\" upkeep=\"1\" heal_res=\"50\" heal_time=\"500\""
        " food=\"10\" wood=\"10\" iron=\"0\" stone=\"0\" load=\"10\" speed=\"30\"/>\n"
        "    <ItemSpec id=\"107004\" arm=\"2\" time=\"30\" power=\"4\" upkeep=\"2\" heal_res=\"50\" heal_time=\"500\""
        " food=\"20\" wood=\"10\" load=\"12\" speed=\"25\"/>\n"
        "    <ItemSpec id=\"107005\" arm=\"1\" time=\"40\" power=\"5\" upkeep=\"2\" heal_res=\"50\" heal_time=\"500\""
        " food=\"20\" wood=\"20\" load=\"15\" speed=\"20\"/>\n"
        "    <ItemSpec id=\"107101\" arm=\"3\" time=\"20\" power=\"2\" upkeep=\"1\" heal_res=\"50\" food=\"0\""
        " wood=\"10\" load=\"5\" speed=\"40\"/>\n"
        "    <ItemSpec id=\"107201\" arm=\"5\" time=\"20\" power=\"2\" upkeep=\"1\" heal_res=\"0\" food=\"10\"/>\n"
        "    <ItemSpec id=\"107301\" arm=\"7\" time=\"20\" power=\"2\" upkeep=\"1\" heal_res=\"50\" food=\"10\"/>\n"
        "    <ItemSpec id=\"300001\" name=\"n300001\" time=\"20\" power=\"3\"/>\n"
        "    <ItemSpec id=\"500001\" name=\"n500001\" time=\"20\" power=\"9\"/>\n"
        "    <ItemSpec id=\"501\" name=\"m501\"/>\n"
        "  </Group>\n"
        "  <Group id=\"general\">\n"
        "    <ItemSpec id=\"g-archer\" arms=\"107101\"/>\n"
        "    <ItemSpec id=\"g-footman\" arms=\"107001\"/>\n"
        "  </Group>\n"
        "  <Group id=\"science\">\n"
        "    <ItemSpec id=\"450100\" name=\"s450100\" tab=\"1\"/>\n"
        "    <ItemSpec id=\"450200\" name=\"s450200\" tab=\"1\"/>\n"
        "    <ItemSpec id=\"450300\" name=\"s450300\" tab=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"scienceType\">\n"
        "    <ItemSpec id=\"30\"/>\n"
        "    <ItemSpec id=\"10\"/>\n"
        "    <ItemSpec id=\"20\"/>\n"
        "  </Group>\n"
        "  <Group id=\"alliancescience\">\n"
        "    <ItemSpec id=\"900100\" floor=\"1\" hide=\"0\" max_lv=\"10\" name=\"a1\"/>\n"
        "    <ItemSpec id=\"900200\" floor=\"1\" hide=\"0\" max_lv=\"10\" name=\"a2\"/>\n"
        "    <ItemSpec id=\"900300\" floor=\"2\" hide=\"0\" max_lv=\"10\" name=\"a3\"/>\n"
        "    <ItemSpec id=\"900400\" floor=\"2\" hide=\"1\" max_lv=\"10\" name=\"hidden\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
