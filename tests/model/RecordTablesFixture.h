/*
 * Gives record tests a larger set of texts and items and lets them read back the commands that the
 * tested code sends. SetUp lets the base fixture prepare the writable directory and then loads the
 * two tables defined at the end of the class. A command goes into the shared network controller's
 * queue, sent() copies its name and actId from there, and clearSent() drops the controller between
 * two steps of a test.
 */
#pragma once

#include <string>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/CommandBase.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRGlobalData.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"

// The records test with the texts and database items of the chat, equipment, activity, alliance
// war and small records added, fresh feature controllers, and a recorder of sent commands.
class RecordTablesTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // Comes after the base SetUp, which writes tables of its own; in the other order those
        // would be written last.
        loadLocalTables(kTexts, kDatabase);
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // Holds copies of the strings, so a result of sent() stays valid after clearSent().
    struct SentCommand {
        std::string name;
        std::string actId;
    };
    // The commands sent so far: without a Java client they wait in the network controller's queue.
    static std::vector<SentCommand> sent() {
        std::vector<SentCommand> commands;
        // Reading does not empty the queue, so a second call returns the earlier commands again.
        // The data pointer is used unchecked: a queued command must carry a dictionary.
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            commands.push_back({command->getCommand(), command->getData()->valueForKey("actId")->getString()});
        return commands;
    }
    // Purges the controller itself along with its queue; fetch shared() again afterwards instead
    // of keeping an earlier pointer.
    static void clearSent() { HVRNetController::purgeShared(); }

    // One key=text pair per line. Two of the texts start at {1}, so the argument at index 0 is
    // left out of what they show.
    static constexpr const char* kTexts =
        "3000002=System\n"
        "102209=Wood\n102208=Stone\n102210=Iron\n102211=Food\n"
        "103001=VIP {0}\n"
        "115280={1} attacked a city\n"
        "115277={1} held the wall\n"
        "90001=Rally at the castle\n"
        "77009000=Common\n77009003=Epic\n77009005=Legend\n"
        "ach_name=Hoarder\n"
        "ach_dialog=Collect {0} wood\n"
        "daily_name=Train troops\n"
        "act_name=Kill event\n"
        "act_desc=Kill zombies\n";

    // Adjacent literals form one string, so a row continued on a new line needs the leading space
    // before its next attribute. Several rows hold edge cases: 9001 names series 5 twice and skips
    // materialSeriesId3, 8001 has an empty show1 beside a filled show2, the lists in 500100 mix
    // parts of two and three numbers, effects 600 and 601 share one description, and daily row
    // 3001 has no name.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"equip\">\n"
        "    <ItemSpec id=\"9001\" resourceId=\"1\" resourceNum=\"5000\" comsumeTimeSec=\"600\""
        " materialSeriesId1=\"5\" materialSeriesId2=\"5\" materialSeriesId4=\"9\"/>\n"
        "    <ItemSpec id=\"8001\" seriesId=\"12\" name=\"eq8001\" color=\"2\" power=\"300\" equipMakeId=\"9001\""
        " suitId=\"70\" position=\"3\" show1=\"\" show2=\"Attack\" value1=\"9\" value2=\"1.5|2\""
        " effect1=\"101|102\"/>\n"
        "    <ItemSpec id=\"500100\" color=\"3\" name=\"hero_eq\" des=\"hero_eq_des\" icon=\"heq\""
        " heroLevelLimit=\"10\" position=\"2\" cost=\"1;100|0;50|2;30;7|3;9\" isAnalysis=\"1\""
        " fogoingtime=\"60\" FMCvalue=\"7\" forging=\"200;3|201;4;5|202;1\"/>\n"
        "    <ItemSpec id=\"600\" description=\"eff_attack\"/>\n"
        "    <ItemSpec id=\"601\" description=\"eff_attack\"/>\n"
        "    <ItemSpec id=\"602\" description=\"eff_defence\"/>\n"
        "  </Group>\n"
        "  <Group id=\"effect_des\">\n"
        "    <ItemSpec id=\"9600\" effect=\"600\" effect_des=\"eff_attack\"/>\n"
        "    <ItemSpec id=\"9601\" effect=\"601\" effect_des=\"eff_attack\"/>\n"
        "    <ItemSpec id=\"9602\" effect=\"602\" effect_des=\"eff_defence\"/>\n"
        "  </Group>\n"
        "  <Group id=\"achieve\">\n"
        "    <ItemSpec id=\"2000\" series=\"3\" para1=\"1500\" show=\"5\" level=\"1\" medal=\"m1\""
        " icon_main=\"am\" icon_sub=\"as\" type=\"ach_name\" dialog=\"ach_dialog\"/>\n"
        "  </Group>\n"
        "  <Group id=\"daily\">\n"
        "    <ItemSpec id=\"3000\" name=\"daily_name\" icon=\"daily\" pic=\"dp\" point=\"20\" target=\"5\"/>\n"
        "    <ItemSpec id=\"3001\" icon=\"item_box\"/>\n"
        "    <ItemSpec id=\"3100\" point=\"40\" info=\"200;1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"activity\">\n"
        "    <ItemSpec id=\"57000\" name=\"act_name\" type=\"1\" desc=\"act_desc\" sort=\"4\" num=\"12\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
