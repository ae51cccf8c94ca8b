/*
 * Checks upgrade, queue rent and soldier training by calling controllers or commands directly and
 * comparing two sides: the frames the server received and the local records before and after the
 * reply. Each test starts from the small city that SetUp() builds on the logged-in session, with
 * its own text table and database. Replies are scripted before the call that triggers them, and
 * idle() marks the moment when they have been handled. Since the world clock stands at kNow,
 * finish times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRSettings.h"
#include "command/QueueCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "jni/JvmEnvironment.h"
#include "model/HVRRecordHelpers.h"
#include "net/CityRoadFixture.h"
#include "scene/HVRSceneContainer.h"
#include "support/LocalTables.h"
#include "support/SessionFixture.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The city's jobs through the real Java client, TCP and the development server's scripted replies.
class CityRoadTest : public CityRoadFixture {
protected:
    // Both tables are static members, so they can be handed to the base before this object is
    // built; the base keeps just the pointers.
    CityRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    // The base goes first because it purges the global data and logs in; anything stored earlier
    // would be lost. The main building at level 1 meets the requirement "400000;1" of building
    // 403000. The queue with qid 1 and type 0 is later found under 1101.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->resources.wood = data->resources.food = data->resources.stone = data->resources.iron = 1000;
        data->playerInfo.gold = 100;
        putBuilding(400000, 0, 1, "b-main");
        putBuilding(403000, 1, 1, "b-403");
        HVRQueueController::getInstance()->initQueueData(
            makeDict({{"queue", {{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}}}}}));
    }

    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }

    static Dictionary* makeDict(const json& value) { return dynamic_cast<Dictionary*>(jsonToValue(value)); }
    // Converts recursively, with every leaf ending up as a String: the number 795 becomes "795"
    // and true becomes "true". Text is taken with get(), since dump() would put quotes around it.
    static Ref* jsonToValue(const json& value) {
        if (value.is_object()) {
            Dictionary* dict = Dictionary::create();
            for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(jsonToValue(it.value()), it.key());
            return dict;
        }
        if (value.is_array()) {
            Array* array = Array::create();
            for (const json& element : value) array->addObject(jsonToValue(element));
            return array;
        }
        return String::create(value.is_string() ? value.get<std::string>() : value.dump());
    }
    // Needs the test database to be loaded, as the record starts from the item of that type. The
    // key joins type and position, so 403000 at position 1 is stored under 403000001. A record
    // already under that key is replaced.
    static void putBuilding(int type, int position, int level, const std::string& uuid) {
        const int key = HVRBuildingController::getBuildKey(type, position);
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem(std::to_string(type)));
        record.key = key;
        record.pos = position;
        record.level = level;
        record.uuid = uuid;
        record.state = FUN_BUILD_IDLE;
        data()->buildings[key] = record;
    }

    // Gives an empty string when no dialog is open, when the current one is of another class, or
    // when it has no message label.
    std::string currentMessage() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static constexpr const char* kTexts = "102157=Busy with {0}\nn450100=Archery\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" time=\"1000\" wood=\"100\" food=\"40\" stone=\"10\""
        " iron=\"5\" num=\"1\" building=\"400000;1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\"><ItemSpec id=\"450100\" name=\"n450100\"/></Group>\n"
        "</tables>\n";
};

TEST_F(CityRoadTest, UpgradeGoesToTheServerAndTakesItsFinish) {
    // While the institute researches, nothing is sent.
    HVRQueueController::getInstance()->initQueueData(
        makeDict({{"queue", {{{"qid", "1"}, {"type", "6"}, {"uuid", "q-r1"}, {"updateTime", std::to_string(
                                                                                  (int64_t{kNow} + 500) * 1000)},
                              {"itemObj", {{"itemId", "450100"}}}}}}}));
    EXPECT_FALSE(city()->startUpFunBuild(403000001, 0, false));
    EXPECT_EQ(currentMessage(), "Busy with Archery");
    EXPECT_TRUE(idle());
    // The research queue has to go before the next attempt, or it would block the upgrade again.
    data()->queues.erase(HVRQueueController::getQID(6) + 1);
    HVRDialogController::getInstance()->removeAllDialog();

    PostLog bars({notice::kShowTimeBar});
    // The effect of 25 shortens the database time of 1000 seconds to 1000 / 1.25 = 800, the finish
    // expected before the reply.
    data()->effects[68] = 25;
    // The finish of 795 differs from the local 800 on purpose, so the checks after the reply can
    // tell whose value is stored. It is sent in milliseconds, and int64_t keeps the product from
    // overflowing an int.
    server.setReply("build.upgrade", {{"qid", "1"},
                                      {"type", "0"},
                                      {"uuid", "q-b1"},
                                      {"updateTime", (int64_t{kNow} + 795) * 1000},
                                      {"itemObj", {{"itemId", "403000"}, {"pos", "1"}, {"level", "2"}}}});
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    // A reference, not a copy: the same name shows the local finish now and the server's after the
    // reply.
    const HVRFunBuildInfo& record = data()->buildings.at(403000001);
    EXPECT_EQ(record.state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(record.updateTime, kNow + 800);
    // These checks run before any frame is pumped, so they see what the start did locally: 1000 -
    // 100 wood, the queue taken and the time bar announced.
    EXPECT_EQ(data()->resources.wood, 900);
    EXPECT_EQ(data()->queues.at(1101).key, "403000001");
    EXPECT_EQ(bars.count(notice::kShowTimeBar), 1);

    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    const std::vector<json> frames = framesOf("build.upgrade");
    // One frame in total also proves that the attempt during the research sent nothing.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"]["uuid"], "b-403");
    EXPECT_EQ(frames[0]["params"]["gold"], 0);
    EXPECT_EQ(record.updateTime, kNow + 795);  // the server's finish
    EXPECT_EQ(data()->queues.at(1101).updateTime, kNow + 795);
    EXPECT_EQ(data()->buildingsUnderWay.at(403000001).level, 2);
}

// Rent time is rounded up to whole units: 3601 seconds at 900 per unit need five, so 4500 is sent.
// A rent under way blocks another one, and an error reply must lift that block too.
TEST_F(CityRoadTest, RentIsSentOnceAtATimeWithItsDuplicateCheck) {
    city()->buildingBase[7] = 900;
    city()->buildingBase[8] = 10;
    HVRGameUI::getInstance();
    HVRQueueController* queues = HVRQueueController::getInstance();
    server.setReply("queue.rent", {{"errorCode", "E100001"}});
    // Holds the reply back so that the second call meets a rent still under way.
    server.setDelay("queue.rent", 200);
    queues->rentQueue(1101, 3601, true);
    queues->rentQueue(1101, 3601, true);  // before the reply: nothing
    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    std::vector<json> frames = framesOf("queue.rent");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"]["rentTime"], 4500);
    EXPECT_EQ(frames[0]["params"]["qUUID"], "q-b1");
    EXPECT_TRUE(queues->isRentReady());

    queues->rentQueue(1101, 900, true);  // after the refusal a new rent goes
    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    EXPECT_EQ(framesOf("queue.rent").size(), 2u);
}

// The comparison is strict about type: a json 0 or 1 does not equal false or true, so flags sent
// as numbers would fail here.
TEST_F(CityRoadTest, TrainingFlagsArriveAsBooleans) {
    (new TrainSoldierCommand("107001", 5, false, true))->sendAndRelease();
    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    const std::vector<json> frames = framesOf("army.add");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"]["gold"], false);
    EXPECT_EQ(frames[0]["params"]["isGuide"], true);
    EXPECT_EQ(frames[0]["params"]["num"], 5);
}

}  // namespace
