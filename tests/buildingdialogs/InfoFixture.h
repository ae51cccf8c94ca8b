/*
 * Gives the building dialog tests a known city and lets them inspect what the dialogs did. SetUp
 * builds on the dialog fixture, fixes the time, writes the text and database tables to the
 * writable directory and makes them findable, and TearDown hands the clock back before the engine
 * goes. The helpers write straight into the shared global data, so records have to be put there
 * before a dialog that reads them is created. The remaining helpers turn queued commands and
 * labels into plain strings for comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "command/CommandBase.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"

// The building information, its level table and the small city views on a fresh engine: a scene
// container, a text table whose texts name their keys, a game database with the buildings of the
// cases, the world clock at kNow, the player of force 1, and the frames the tables draw with.
class InfoTest : public DialogTest {
protected:
    // World time in seconds. Tests give end times relative to it, such as kNow + 60.0 for
    // something still running and kNow - 1.0 for something over.
    static constexpr int kNow = 1700000000;

    void SetUp() override {
        DialogTest::SetUp();
        // A source that returns the same value at every call keeps time from moving on during a
        // test, so remaining times do not depend on how fast it runs.
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);
        writeLocalTables(writableDir, kTexts, kDatabase);
        // The writable directory comes first, so the tables just written are found before files of
        // the same name among the resources.
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        data()->setWorldTime(kNow, 0);
        // The level table picks some texts by this force, so it gets a fixed value here, and tests
        // that need another one set it before opening the dialog.
        HVRRecordHelpers::ownPlayer().shili = 1;
        // The frames share one picture and one 40 x 40 area and differ only in name. That is
        // enough, as the tests compare the names of the frames and not their pixels.
        auto* frames = engine::SpriteFrameCache::getInstance();
        for (const char* frame : {"cell_bg_6.png", "cell_bg_8_1.png", "cell_bg_8_2.png", "cell_bg_8_3.png",
                                  "title_blue_1.png", "decorate_xian_1.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("tables.png", engine::Rect(0, 0, 40, 40)), frame);
    }
    void TearDown() override {
        // The clock's settings are static and outlive the fixture, so without this the frozen time
        // would reach the tests that run next in the same process.
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }

    // A building of the city table from its database item.
    static HVRFunBuildInfo& putBuilding(int type, int position, int level, int state = FUN_BUILD_IDLE) {
        // The key is the type followed by three digits of position: type 415000 at position 21
        // gives 415000021.
        const int key = HVRBuildingController::getBuildKey(type, position);
        // The record starts from the database item and the fields below are then set over it, so
        // anything not listed keeps the value the item gave it. A type without an ItemSpec in
        // kDatabase has no such values to start from.
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem(std::to_string(type)));
        record.key = key;
        record.itemId = record.type = type;
        record.pos = position;
        record.level = level;
        record.uuid = "b-" + std::to_string(position);
        record.state = state;
        // The finished record is copied into the table and the reference to that copy is returned,
        // so later changes reach the city. Putting the same type and position again replaces the
        // building.
        return data()->buildings[key] = record;
    }
    // A queue of the table working on a key, its job ending at a world time.
    static HVRQueueInfo& putQueue(int qid, int type, double finish, const std::string& key) {
        // A known id is reused, and only the fields set below are overwritten.
        HVRQueueInfo& queue = data()->queues[qid];
        queue.qid = qid;
        queue.type = type;
        queue.uuid = "q-" + std::to_string(qid);
        // The end is given in world seconds and converted to the time the queue itself stores.
        queue.updateTime = queue.fromWorldSeconds(finish);
        queue.key = key;
        return queue;
    }

    // The commands waiting to be sent, oldest first.
    static std::vector<std::string> sentNames() {
        // Only the names are copied. The queue keeps its commands, so a test can ask again after a
        // further step.
        std::vector<std::string> names;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) names.push_back(command->getCommand());
        return names;
    }
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<HVRLabel*>(node);
        return text ? text->getString() : std::string("<none>");
    }

    // Lines end at a real newline, while the doubled backslash in the tall texts writes a
    // backslash and an n into the file. Each tall text therefore stays one entry whose value holds
    // the line breaks. Keys and values mostly differ, so an untranslated key shows up in a
    // comparison.
    static constexpr const char* kTexts =
        "102272=Lv {0}\n102183= (max)\n102105=More\n102121=Destroy\n102497=Production\n105455=Level\n"
        "102123=Capacity{0}\n102122=Output\n102025=The castle\n102078=Research\n78000106=Other\n"
        "78000003=Upkeep\n78000004=Saving\n78000005=Net upkeep\n102182=Destroy it?\n102195=Really cancel?\n"
        "135000=Cancel upgrade\n135002=Cancel build\n135003=Cancel research\n135005=Cancel the upgrade?\n"
        "103679=The build ended\n102130=Requirements\n102118=#FFFF00The merchant comes at {0}\n"
        "h1=Level\nh2=Output {0}\nh3=Bonus {0} and {1}\nv=value\nw=wide\nlead=Leader\nsoldier=Soldier\n"
        "rifle=Rifleman\nsniper=Sniper\n102262=Unlocks at {0}: {1}\ndesc404=A farm.\ndestip424=Trains riflemen.\n"
        "n400000=Castle\nn404000=Farm\nn412000=Quarry\nn417000=Tower\nn423000=Barracks\nn424000=Range\n"
        "n427000=Drill\nn460000=Cafeteria\n101216=How to play\nhead=Basics\n"
        "p100=" "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789\n"
        "p10=0123456789\n"
        "tall9=1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\n"
        "tall10=1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\\n10\n";

    // The items differ in what they leave out: 404000 has a description, 400000 an empty one and
    // 412000 none, and the level table tests use the first and the last to tell when a description
    // box appears. Requirements are pairs split by semicolons and joined by bars.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" num=\"2\" description=\"\"/>\n"
        "    <ItemSpec id=\"404000\" name=\"n404000\" pic=\"pic404000\" num=\"5\" description=\"desc404\"/>\n"
        "    <ItemSpec id=\"412000\" name=\"n412000\" pic=\"pic412000\" num=\"5\"/>\n"
        "    <ItemSpec id=\"417000\" name=\"n417000\" pic=\"pic417000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" pic=\"pic423000\" num=\"1\" building=\"400000;5\"/>\n"
        "    <ItemSpec id=\"424000\" name=\"n424000\" pic=\"pic424000\" num=\"1\" destip=\"destip424\""
        " building=\"400000;5|423000;3|404000;1\"/>\n"
        "    <ItemSpec id=\"426000\" name=\"n424000\" pic=\"pic426000\" num=\"1\" building=\"400000;1\"/>\n"
        "    <ItemSpec id=\"427000\" name=\"n427000\" pic=\"pic427000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"460000\" name=\"n460000\" pic=\"pic460000\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"howtoPlay\">\n"
        "    <ItemSpec id=\"9300\" level=\"1\" content=\"head\"/>\n"
        "    <ItemSpec id=\"9301\" level=\"2\" content=\"p100\"/>\n"
        "    <ItemSpec id=\"9302\" level=\"2\" content=\"p10\"/>\n"
        "    <ItemSpec id=\"9303\" level=\"2\"/>\n"
        "    <ItemSpec id=\"9304\" level=\"7\" content=\"p10\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
