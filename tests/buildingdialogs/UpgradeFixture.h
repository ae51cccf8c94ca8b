/*
 * Builds a small, fixed game world for the upgrade dialog's tests and reads back what the dialog
 * made of it. SetUp stops the clocks, writes the text and database tables to disk and fills the
 * shared game data; the put and set helpers then change that data for a case. Dialogs read the
 * same shared objects, so a case fills them first and creates its dialog afterwards. Results come
 * back through the label and row helpers, the waiting command names and the notification log.
 * Clock settings outlive a test, which is why TearDown undoes them.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

// The city dialogs on a fresh engine: a scene container, a text table whose texts are their keys'
// names, a game database with the buildings and items of the cases, the world clock at kNow, one
// free build queue (1101), the resource prices of the stone and food shortfalls (a tenth and a
// twentieth of the amount) and a log of the city's notifications.
class UpgradeTest : public DialogTest {
protected:
    // Queue ends, leases and VIP ends in the cases are given relative to this second, so kNow +
    // 600 is ten minutes ahead and kNow - 60 a minute past.
    static constexpr int kNow = 1700000000;

    void SetUp() override {
        DialogTest::SetUp();
        // Returns the same value on each call, so the time does not move on while a test runs and
        // remaining times stay exact.
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);
        // The tables must be written before buildings are put, since putBuilding reads its row
        // from the database. The writable directory comes first in the search path, so these
        // tables win over files of the same name in the resources.
        writeLocalTables(writableDir, kTexts, kDatabase);
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        data()->setWorldTime(kNow, 0);
        auto& tables = data()->resGoldTables;
        tables.resourceNum2 = {{"k1", 1.f}, {"k2", 1.f}, {"k3", 0.f}};
        // The literal gold amounts in the shortfall tests, such as 30 for 300 stone, depend on
        // these rates.
        tables.resourceNum3 = {{"k1", 0.05f}, {"k2", 0.2f}, {"k3", 0.5f}, {"k4", 0.1f}};
        data()->goldByTimeTable.cdGold = {{"k1", 60.f}, {"k2", 0.f}};
        // With one free queue a start is possible by default; tests about a busy queue overwrite
        // this entry.
        putQueue(1101, 0, "");
        for (const char* name : {notice::kRefreshBuildUpgrade, notice::kGuideIndexChange, notice::kBuildCell,
                                 notice::kQueueOpen})
            posts.observe(name);
    }
    void TearDown() override {
        // The clock's sources are static, so without this reset a later test would still run on
        // the stopped time.
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }

    // A building of the city table with the costs of its next level.
    static HVRFunBuildInfo& putBuilding(int type, int position, int level) {
        const int key = HVRBuildingController::getBuildKey(type, position);
        // The record starts from the database row of its type, so the type needs a row in
        // kDatabase.
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem(std::to_string(type)));
        record.key = key;
        record.pos = position;
        record.level = level;
        record.uuid = "b-" + std::to_string(position);
        record.state = FUN_BUILD_IDLE;
        // Replaces the whole record under this key and returns the stored one, not the local copy,
        // so callers can set costs on it afterwards.
        return data()->buildings[key] = record;
    }
    // A queue of the table: its id, the world time its job ends (0 free) and its lease (0 none).
    static HVRQueueInfo& putQueue(int qid, double finish, const std::string& key, double lease = 0) {
        HVRQueueInfo& queue = data()->queues[qid];
        queue.qid = qid;
        queue.type = HVRQueueInfo::kTypeBuilding;
        queue.uuid = "q-" + std::to_string(qid);
        // updateTime is the end of the job and endTime the end of the lease, which the names do
        // not tell apart.
        queue.updateTime = finish;
        queue.endTime = lease;
        queue.key = key;
        return queue;
    }
    // The order is wood, stone, iron, food, unlike the stone, iron, food, wood of the cost tables
    // in the tests. All four are int, so a mix-up compiles.
    static void setStock(int wood, int stone, int iron, int food) {
        data()->resources.wood = wood;
        data()->resources.stone = stone;
        data()->resources.iron = iron;
        data()->resources.food = food;
    }
    // Changes the shared item record in place, including its name, which becomes for example
    // item200001.
    static void putItem(int itemId, double price, int owned) {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
        tool->itemId = itemId;
        tool->price = price;
        tool->name = "item" + std::to_string(itemId);
        tool->setCNT(owned);
    }

    // The commands waiting to be sent, oldest first.
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) names.push_back(command->getCommand());
        return names;
    }
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<HVRLabel*>(node);
        return text ? text->getString() : std::string("<none>");
    }
    static std::vector<float> rowHeights(const HVRUpgradeBuildingDlg* dialog) {
        std::vector<float> ys;
        for (UpgradeCell* row : dialog->getRows()) ys.push_back(row->getPositionY());
        return ys;
    }

    PostLog posts;

    // One key=text pair per line, with {0} and {1} as places for arguments. The keys starting with
    // n are the names that database rows refer to. The colour code before the busy hint is not
    // displayed; tests expect only the words after it.
    static constexpr const char* kTexts =
        "102104=Upgrade\n102120=#FF0000No free builder\n102126=Build\n102130=Requirements\n"
        "102177=Buy what is missing?\n102178=Missing\n102131=Buy\n102312=Buy and upgrade?\n"
        "102313=Buy and build?\n102272=Level {0}\n102208=Stone\n102211=Food\n102209=Wood\n102210=Iron\n"
        "102122=Output\n102123=Capacity\n102153=Get\n104903=Speed up\n"
        "102262=Unlocks at {0}: {1}\nn107001=Rifleman\n101117=Hire a second builder?\n101115=Become VIP\n"
        "101116=Renew VIP\n"
        "n412000=Quarry\nn423000=Barracks\nn400000=Castle\n";

    // The VIP rows give the points each level starts at, so 0 points is level 1 and 300 is level
    // 4. Building times here are only defaults, which tests overwrite on the record.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"412000\" name=\"n412000\" pic=\"pic412000\" time=\"100\" num=\"5\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" pic=\"pic423000\" time=\"3600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"404000\" name=\"n404000\" pic=\"pic404000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"460000\" name=\"n460000\" pic=\"pic460000\" time=\"100\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"vip\">\n"
        "    <ItemSpec id=\"7000\" point=\"0\"/>\n"
        "    <ItemSpec id=\"7001\" point=\"100\"/>\n"
        "    <ItemSpec id=\"7002\" point=\"200\"/>\n"
        "    <ItemSpec id=\"7003\" point=\"300\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"200001\" name=\"brick\" price=\"20\"/>\n"
        "    <ItemSpec id=\"107001\" name=\"n107001\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
