#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

// A reply's params as the Java side builds them: objects become dictionaries, arrays arrays and
// every scalar a text.
inline engine::Ref* cityValue(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(cityValue(it.value()), it.key());
        return dict;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        for (const nlohmann::json& element : value) array->addObject(cityValue(element));
        return array;
    }
    return engine::String::create(value.is_string() ? value.get<std::string>() : value.dump());
}

inline engine::Dictionary* cityDict(const nlohmann::json& value) {
    return static_cast<engine::Dictionary*>(cityValue(value));
}

// The city on a fresh engine: a scene container (for the notices), a small text table and game
// database with the city's groups, the world clock standing at kNow (zone 0), and a log of the
// city's notifications. Without a Java client every command sent waits in the network controller.
class CityTest : public DialogTest {
protected:
    static constexpr int kNow = 1700000000;  ///< the world clock, seconds

    void SetUp() override {
        DialogTest::SetUp();
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);  // the world clock stands still while a test runs
        writeLocalTables(writableDir, kTexts, kDatabase);
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        data()->setWorldTime(kNow, 0);
        for (const char* name : {notice::kTransitionFinished, notice::kShowTimeBar, notice::kCheckTime,
                                 notice::kGuideIndexChange, notice::kQueueAdd, notice::kQueueRemove,
                                 notice::kQueueOpen, notice::kCityResourcesUpdate, notice::kArmyNumChange,
                                 notice::kTroopsChange, notice::kGoToHealthing, notice::kRefreshBuildUpgrade})
            posts.observe(name);
    }
    void TearDown() override {
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }
    static HVRQueueController* queues() { return HVRQueueController::getInstance(); }

    // Server milliseconds of a world time (zone 0).
    static std::string ms(double worldSeconds) { return std::to_string(static_cast<int64_t>(worldSeconds) * 1000); }

    // The commands waiting to be sent, oldest first.
    static std::vector<CommandBase*> sent() {
        std::vector<CommandBase*> commands;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) commands.push_back(command.get());
        return commands;
    }
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (CommandBase* command : sent()) names.push_back(command->getCommand());
        return names;
    }
    static void clearSent() { HVRNetController::purgeShared(); }

    // The message of the notice in front (flyText shows a one-button notice); none when no notice.
    std::vector<std::string> notices() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        if (!dialog || !dialog->getMessageLabel()) return {};
        return {dialog->getMessageLabel()->getString()};
    }

    // A building of the city table, as the login list leaves it.
    static HVRFunBuildInfo& putBuilding(int type, int position, int level, const std::string& uuid) {
        const int key = HVRBuildingController::getBuildKey(type, position);
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem(std::to_string(type)));
        record.key = key;
        record.pos = position;
        record.level = level;
        record.uuid = uuid;
        record.state = FUN_BUILD_IDLE;
        return data()->buildings[key] = record;
    }
    // A queue of the queue table from its server dictionary.
    static HVRQueueInfo& putQueue(const nlohmann::json& dict) {
        HVRQueueInfo queue(cityDict(dict));
        return data()->queues[queue.qid] = queue;
    }

    PostLog posts;

    static constexpr const char* kTexts =
        "102152=No free builder\n"
        "102156={0} trains {1}\n"
        "102157=Busy with {0}\n"
        "102158=The hospital heals\n"
        "102196=Conditions not met\n"
        "108572=Returning\n"
        "108735=Collecting\n"
        "108737=Staying\n"
        "108740=Marching to {0}, {1}\n"
        "110078=Stationed\n"
        "102197=Not enough resources\n"
        "102198=Not enough items\n"
        "E100001=Refused\n"
        "n403000=Institute\n"
        "n450100=Archery\n";

    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" time=\"600\" wood=\"50\" food=\"50\" num=\"1\"/>\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" time=\"1000\" wood=\"100\" food=\"40\" stone=\"10\""
        " iron=\"5\" num=\"1\" building=\"400000;1\"/>\n"
        "    <ItemSpec id=\"412000\" name=\"n412000\" time=\"100\" wood=\"30\" num=\"5\" destroy_time=\"60\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" time=\"200\" wood=\"20\" num=\"1\"/>\n"
        "    <ItemSpec id=\"424000\" name=\"n424000\" time=\"200\" wood=\"20\" num=\"1\" building=\"400000;30\"/>\n"
        "    <ItemSpec id=\"430000\" name=\"n430000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"431000\" name=\"n431000\" time=\"400\" wood=\"80\" food=\"80\" num=\"1\""
        " item=\"200001;2|200002;1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"200001\" name=\"brick\"/>\n"
        "    <ItemSpec id=\"200002\" name=\"beam\"/>\n"
        "    <ItemSpec id=\"450100\" name=\"n450100\"/>\n"
        "  </Group>\n"
        "  <Group id=\"position\">\n"
        "    <ItemSpec id=\"p1\" position=\"1\" building=\"403000;423000\" unlock=\"1\"/>\n"
        "    <ItemSpec id=\"p6\" position=\"6\" building=\"423000\" unlock=\"0\"/>\n"
        "  </Group>\n"
        "  <Group id=\"vip\">\n"
        "    <ItemSpec id=\"7000\" point=\"100\" speedup=\"5\" troop=\"1\"/>\n"
        "    <ItemSpec id=\"7001\" point=\"200\" speedup=\"10\"/>\n"
        "    <ItemSpec id=\"7003\" point=\"500\" speedup=\"30\"/>\n"
        "    <ItemSpec id=\"7004\" point=\"900\" speedup=\"60\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
