// A building job against the development server over loopback TCP when its reply goes wrong: the
// server dies during the job and comes back, the reply never comes, or it does not fit the job.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/CommandBase.h"
#include "model/HVRClock.h"
#include "net/StartupFixture.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;
using nlohmann::json;

namespace {

// Building keys join the item id and the position as id * 1000 + position: item 412000 at position
// 20 gives 412000020, and the main building 400000 at position 0 gives 400000000.
constexpr int kJobsMine = 412000020;  ///< the stone mine on the outer field 20
constexpr int kMineWood = 30;     ///< what its upgrade costs
// Replies are measured against this length: a finish 99 seconds away fits the job, one 3700
// seconds away does not.
constexpr int kMineSeconds = 100;  ///< how long its upgrade lasts

// The mine's time and wood repeat kMineSeconds and kMineWood and must change together with them,
// or the checks on charge and finish no longer match the city.
constexpr const char* kJobsCityGroups = R"(
  <Group name="building">
    <ItemSpec id="400000" name="n400000" pic="pic400000" time="600" wood="50" food="50" num="1"/>
    <ItemSpec id="412000" name="n412000" pic="pic412000" time="100" wood="30" num="5" para1="10" para2="1000"/>
  </Group>
  <Group name="position">
    <ItemSpec id="p0" position="0" building="400000" unlock="1"/>
    <ItemSpec id="p20" position="20" building="412000" unlock="1"/>
  </Group>
)";

// The login data set with the main building, the mine at `mineLevel` and two idle build queues.
json cityLoginData(int mineLevel, int wood) {
    // Starts from the default login data and replaces only the buildings, the queues and the wood,
    // so the other sections still fill their tables. Numbers are written as text, as in the other
    // replies here.
    std::ifstream file(DevServer::defaultLoginDataFile());
    json data = json::parse(file, nullptr, false);
    data["building"] = json::array({
        {{"itemId", "400000"}, {"pos", "0"}, {"level", "12"}, {"uuid", "b-main"}},
        {{"itemId", "412000"}, {"pos", "20"}, {"level", std::to_string(mineLevel)}, {"uuid", "b-20"}, {"time", "3600"},
         {"wood", std::to_string(kMineWood)}},
    });
    // Neither queue names a building, which makes both idle. The city therefore starts without a
    // job, whatever the level of the mine.
    data["queue"] = json::array({{{"qid", "1"}, {"uuid", "q-b1"}, {"type", "0"}},
                                 {{"qid", "2"}, {"uuid", "q-b2"}, {"type", "0"}}});
    data["resource"]["wood"] = std::to_string(wood);
    return data;
}

class CityJobRepliesTest : public StartupFixture {
protected:
    // The keys of a table, in its order.
    template <typename Map>
    static std::vector<std::string> keysOf(const Map& table) {
        std::vector<std::string> keys;
        for (const auto& entry : table) keys.push_back(entry.first);
        return keys;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        writeCityFiles();
        // The writable folder stands first, so the files just written there hide the shipped ones
        // of the same name, and anything else still comes from the resources.
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        server.setLoginData(cityLoginData(3, 2500));
        for (const char* name : {notice::kConnectionLost, notice::kConnected, notice::kCityResourcesUpdate})
            observe(name);
    }
    void TearDown() override {
        // The source is static and would outlive the test, so it is cleared before the rest is
        // taken down.
        HVRClock::setMonotonicSource(nullptr);
        StartupFixture::TearDown();
    }

    // The shipped texts and database with the city's groups, in the writable folder searched first.
    void writeCityFiles() const {
        std::filesystem::create_directories(writableDir + "local");
        std::ifstream shipped(std::string(HVR_RESOURCES_DIR) + "/local/database.local.xml");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string database = text.str();
        // The groups go in just before the last closing tag, which keeps them inside the root
        // element and the document well formed. Without that tag there is no place to insert, and
        // the set-up stops here.
        const size_t end = database.rfind("</Database>");
        ASSERT_NE(end, std::string::npos);
        database.insert(end, kJobsCityGroups);
        std::ofstream(writableDir + "local/database.local.xml") << database;
        std::ifstream texts(std::string(HVR_RESOURCES_DIR) + "/local/text_en.ini", std::ios::binary);
        std::ofstream(writableDir + "local/text_en.ini", std::ios::binary) << texts.rdbuf();
    }

    void arriveInCity() {
        launch();
        ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
        // Reaching the city scene is not enough: the login data may still be loading, and the
        // tests dereference the mine's record without asking again.
        ASSERT_TRUE(runUntil([] { return !HVRCommonUtils::isLoginDataLoading() && record(kJobsMine); }));
        advance(1.0f, 0.1f);
    }

    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }
    // Returns a pointer into the shared table, or null if the building is not there. The tests
    // call it anew for each check and hold no pointer, since a re-login replaces the table's
    // contents.
    static HVRFunBuildInfo* record(int key) {
        auto found = HVRGlobalData::shared()->buildings.find(key);
        return found == HVRGlobalData::shared()->buildings.end() ? nullptr : &found->second;
    }
    static int wood() { return HVRGlobalData::shared()->resources.wood; }
    // The queue keys by queue id.
    static std::map<int, std::string> queueKeys() {
        std::map<int, std::string> keys;
        for (const auto& entry : HVRGlobalData::shared()->queues) keys[entry.first] = entry.second.key;
        return keys;
    }
    static int queuesOf(int key) {
        int count = 0;
        // Each comparison adds 0 or 1. A running job must count exactly 1; 2 would mean that a
        // reply or a re-login doubled it.
        for (const auto& entry : HVRGlobalData::shared()->queues) count += entry.second.key == std::to_string(key);
        return count;
    }
    static std::string serverMsIn(double seconds) {
        // Finish and start times travel as whole milliseconds in text. With a server time of 1000
        // seconds, 10 gives "1010000" and -5 gives "995000".
        return std::to_string(static_cast<int64_t>((HVRGlobalData::shared()->getTimeStamp() + seconds) * 1000));
    }
    static bool noneInFlight(const std::string& cmd) {
        HVRNetController* net = HVRNetController::shared();
        // Both lists are searched, because a command that has left one may still stand in the
        // other.
        for (const auto* commands : {&net->getSentQueue(), &net->getRequestQueue()})
            for (const auto& command : *commands)
                if (command->getCommand() == cmd) return false;
        return true;
    }

    // The upgrade of the mine, sent; its wood is taken.
    void startMineUpgrade() {
        // Wood, state and queue change as soon as the job starts, before any reply, so they are
        // checked first. The wait compares with the count taken beforehand, because a test may
        // send several upgrades.
        const int before = wood();
        const int sent = receivedCount("build.upgrade");
        ASSERT_TRUE(city()->startUpFunBuild(kJobsMine, 0, false));
        EXPECT_EQ(record(kJobsMine)->state, FUN_BUILD_UPGRADING);
        EXPECT_EQ(wood(), before - kMineWood);
        EXPECT_EQ(queuesOf(kJobsMine), 1);
        ASSERT_TRUE(runUntil([&] { return receivedCount("build.upgrade") > sent; }));
    }

    // The error road: the level kept, Idle, the queue free, the wood back and "build.info" asked.
    void expectRefused(int level, int woodBefore, int infoBefore) {
        // The wood must be read before the job starts and the count of "build.info" before the
        // error can arrive. From the login's 2500 the wood falls to 2470 and has to be 2500 again
        // here, so a missing or doubled refund shows.
        EXPECT_EQ(record(kJobsMine)->level, level);
        EXPECT_EQ(record(kJobsMine)->state, FUN_BUILD_IDLE);
        EXPECT_EQ(record(kJobsMine)->updateTime, 0);
        EXPECT_EQ(queuesOf(kJobsMine), 0);
        EXPECT_EQ(wood(), woodBefore);
        EXPECT_TRUE(runUntil([&] { return receivedCount("build.info") > infoBefore; })) << "the resync";
    }
};

// The server dies during the upgrade and comes back with the job applied (the mine at level 4) or
// not: after the re-login the city is the server's data set, once.
class CityReconnectTest : public CityJobRepliesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CityReconnectTest, TheReLoginsDataSetReplacesTheCity) {
    const bool applied = GetParam();
    arriveInCity();
    ASSERT_EQ(record(kJobsMine)->level, 3);
    // The server takes the upgrade but does not answer, which leaves the job open at the moment
    // the connection breaks.
    server.setSilent("build.upgrade", true);
    startMineUpgrade();
    const std::map<int, std::string> queuesBefore = queueKeys();
    const int initsBefore = posted(notice::kLoginInit);

    // Read before the stop, so that the server can come back on the port the client knows.
    const int port = server.port();
    server.stop();
    // The client must have noticed the loss before the server returns; otherwise the wait for a
    // new login could start from a connection it still believes in.
    ASSERT_TRUE(runUntil([this] { return posted(notice::kConnectionLost) > 0; }));
    server.setSilent("build.upgrade", false);
    // Swapped while the server is down, so the re-login can only see the new account. 1234 differs
    // from both 2500 and 2470, so neither a refund nor the old balance can pass for the server's
    // wood.
    server.setLoginData(cityLoginData(applied ? 4 : 3, 1234));
    ASSERT_TRUE(server.start(port));
    // The notice alone does not mean the data is in place; loading and parsing must have ended
    // too. The comparison with the earlier count leaves out the first login.
    ASSERT_TRUE(runUntil([&] {
        return posted(notice::kLoginInit) > initsBefore && !HVRCommonUtils::isLoginDataLoading() &&
               !DataParse::getRunning();
    })) << wholeLog();
    advance(1.0f, 0.1f);

    ASSERT_NE(record(kJobsMine), nullptr);
    EXPECT_EQ(record(kJobsMine)->level, applied ? 4 : 3);
    // Idle in both runs, since the new data set names no job in its queues even when the level has
    // risen to 4.
    EXPECT_EQ(record(kJobsMine)->state, FUN_BUILD_IDLE);
    EXPECT_EQ(record(kJobsMine)->updateTime, 0);
    EXPECT_EQ(wood(), 1234) << "the server's resources";
    // Nothing doubled: two buildings, the two build queues, idle.
    EXPECT_EQ(HVRGlobalData::shared()->buildings.size(), 2u);
    std::map<int, std::string> keys = queueKeys();
    EXPECT_EQ(keys.size(), queuesBefore.size());
    EXPECT_EQ(queuesOf(kJobsMine), 0);
    EXPECT_EQ(city()->getCurrentJobKey(), 0);
    // The main screen and the city were told; the loading scene's completion came once.
    EXPECT_GT(posted(notice::kCityResourcesUpdate), 0);
    EXPECT_EQ(posted(notice::kInitFinish), 1);
    EXPECT_EQ(sceneId(), HVRSceneController::kCitySceneId);

    // A new upgrade goes from the server's level.
    const int before = wood();
    ASSERT_TRUE(city()->startUpFunBuild(kJobsMine, 0, false));
    // 1234 falls to 1204, so the charge is taken from the new balance.
    EXPECT_EQ(wood(), before - kMineWood);
    EXPECT_EQ(queuesOf(kJobsMine), 1);
}

// Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(JobAppliedOrNot, CityReconnectTest, ::testing::Bool());

// The re-login's data set is the account as the server has it now: what the last data set held
// and this one does not (a healed soldier, a done affair, an old offer, a share, an effect, the
// generals) is gone, and what it carries is there once.
TEST_F(CityJobRepliesTest, TheReLoginsDataSetKeepsNoRecordOfTheLastOne) {
    arriveInCity();
    HVRGlobalData* data = HVRGlobalData::shared();
    // These entries must exist at first; without them their absence after the re-login would prove
    // nothing.
    ASSERT_EQ(data->treats.count("107000"), 1u);
    ASSERT_EQ(data->personalAffairs.count("affair-1"), 1u);
    ASSERT_EQ(data->goldExchange.count("9001"), 1u);
    ASSERT_EQ(data->fbShareItems.count("s1"), 1u);
    ASSERT_EQ(data->effects.count(4), 1u);
    ASSERT_FALSE(data->generals.empty());
    const int initsBefore = posted(notice::kLoginInit);

    json next = cityLoginData(3, 1234);
    // Each section carries a different key from the one checked above, so a table that was merged
    // instead of replaced would show both. The generals are left out altogether, to cover a
    // section that is absent and not just changed.
    next["hospital"] = json::array({{{"id", "107001"}, {"dead", "1"}}});
    next["affairs"] = json::array({{{"uid", "affair-9"}, {"type", "1"}}});
    next["exchange"] = json::array({{{"id", "9002"}}});
    next["fbShare"] = json::array({{{"id", "s2"}}});
    next["effect"] = {{"7", "3"}};
    next.erase("userGenerals");
    const int port = server.port();
    server.stop();
    ASSERT_TRUE(runUntil([this] { return posted(notice::kConnectionLost) > 0; }));
    server.setLoginData(next);
    ASSERT_TRUE(server.start(port));
    ASSERT_TRUE(runUntil([&] {
        return posted(notice::kLoginInit) > initsBefore && !HVRCommonUtils::isLoginDataLoading() &&
               !DataParse::getRunning();
    })) << wholeLog();

    EXPECT_EQ(keysOf(data->treats), (std::vector<std::string>{"107001"}));
    EXPECT_EQ(keysOf(data->personalAffairs), (std::vector<std::string>{"affair-9"}));
    EXPECT_TRUE(data->allianceAffairs.empty());
    EXPECT_EQ(keysOf(data->goldExchange), (std::vector<std::string>{"9002"})) << "offers of this data set";
    EXPECT_EQ(keysOf(data->fbShareItems), (std::vector<std::string>{"s2"}));
    EXPECT_EQ(data->effects, (std::map<int, float>{{7, 3.f}}));
    EXPECT_TRUE(data->generals.empty());
}

TEST_F(CityJobRepliesTest, AnUnansweredUpgradeTakesTheErrorRoadAfterTheTimeOut) {
    arriveInCity();
    server.setSilent("build.upgrade", true);
    const int woodBefore = wood();
    startMineUpgrade();
    const int infoBefore = receivedCount("build.info");
    // Within the time-out the job runs on.
    advance(6.0f, 0.1f);
    EXPECT_EQ(record(kJobsMine)->state, FUN_BUILD_UPGRADING);
    // Moves the clock past the reply's time-out without waiting for it in real time.
    HVRClock::advanceMonotonic(61);
    // The command leaving the lists and the city handling the error are separate events, so both
    // are awaited.
    ASSERT_TRUE(runUntil([] { return noneInFlight("build.upgrade") && record(kJobsMine)->state != FUN_BUILD_UPGRADING; }));
    expectRefused(3, woodBefore, infoBefore);
    EXPECT_TRUE(record(kJobsMine)->resyncPending || receivedCount("build.info") > infoBefore);
    EXPECT_EQ(city()->getCurrentJobKey(), 0);
}

TEST_F(CityJobRepliesTest, RepliesThatDoNotFitTheJobAreTakenAsErrors) {
    arriveInCity();
    const json mine = {{"itemId", "412000"}, {"pos", "20"}, {"level", "4"}};
    struct Case {
        const char* what;
        std::function<json()> reply;
    };
    // The replies are functions so that their times are worked out when the row runs. Earlier rows
    // take time, and a finish computed with the table would lie nearer by then.
    const std::vector<Case> cases = {
        {"another build queue", [&] { return json{{"qid", "2"}, {"type", "0"}, {"uuid", "q-b2"}, {"itemObj", mine}}; }},
        {"a negative queue", [&] { return json{{"qid", "-1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", mine}}; }},
        {"a huge queue", [&] { return json{{"qid", "99999999999999"}, {"type", "0"}, {"itemObj", mine}}; }},
        {"a queue past the type digit", [&] { return json{{"qid", "101"}, {"type", "0"}, {"itemObj", mine}}; }},
        {"a queue of another kind", [&] { return json{{"qid", "1"}, {"type", "1"}, {"uuid", "q-b1"}, {"itemObj", mine}}; }},
        {"a queue that is text", [&] { return json{{"qid", "one"}, {"type", "0"}, {"itemObj", mine}}; }},
        {"another building", [&] {
             // A well-formed item that exists in the city, one level above its 12, but not the
             // building this job belongs to.
             return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"},
                         {"itemObj", {{"itemId", "400000"}, {"pos", "0"}, {"level", "13"}}}};
         }},
        {"an item that is text", [&] { return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", "412000"}}; }},
        {"an item without its position", [&] {
             return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", {{"itemId", "412000"}}}};
         }},
        {"an item of letters", [&] {
             return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", {{"itemId", "abc"}, {"pos", "20"}}}};
         }},
        {"a finish an hour beyond the job", [&] {
             return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", mine},
                         {"updateTime", serverMsIn(kMineSeconds + 3600)}};
         }},
        {"a finish that never comes", [&] {
             // This text does read as a number, but one far beyond what 64-bit milliseconds can
             // hold.
             return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", mine}, {"updateTime", "9e30"}};
         }},
        {"a finish that is text", [&] {
             return json{{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", mine}, {"updateTime", "soon"}};
         }},
    };
    // Taken once for all rows: each must return the queues to this state, so a slow drift from row
    // to row would show as well.
    const std::map<int, std::string> keysBefore = queueKeys();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // The reply has to be in place before the upgrade is sent, since the server may answer at
        // once.
        server.setReply("build.upgrade", row.reply());
        const int woodBefore = wood();
        const int infoBefore = receivedCount("build.info");
        startMineUpgrade();
        ASSERT_TRUE(runUntil([] { return noneInFlight("build.upgrade") && city()->getCurrentJobKey() == 0; }));
        advance(0.3f, 0.1f);
        expectRefused(3, woodBefore, infoBefore);
        EXPECT_EQ(queueKeys(), keysBefore) << "no queue re-keyed, added or emptied";
        // The next row counts "build.info" again, so this row's resync must be finished; a late
        // one would be taken for the next row's.
        ASSERT_TRUE(runUntil([] { return noneInFlight("build.info") && !city()->isResyncPending(); }));
    }

    // The reply that fits: the job runs in its queue to the server's finish.
    server.setReply("build.upgrade", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", mine},
                                      {"updateTime", serverMsIn(kMineSeconds - 1)}});
    startMineUpgrade();
    ASSERT_TRUE(runUntil([] { return noneInFlight("build.upgrade") && city()->getCurrentJobKey() == 0; }));
    EXPECT_EQ(record(kJobsMine)->state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(queuesOf(kJobsMine), 1);
    // The reply's queue number 1 and type 0 together make the id under which the table holds the
    // queue.
    EXPECT_EQ(HVRQueueController::getInstance()->getQueueQidByKey(std::to_string(kJobsMine)),
              HVRQueueInfo::makeQueueId(1, HVRQueueInfo::kTypeBuilding));
}

}  // namespace

namespace {

// What the queue table holds: key, finish and uuid of every queue, by queue id (the start of a
// running job is the city scene's to fill in).
using QueueRows = std::map<int, std::tuple<std::string, double, std::string>>;
// Rows are compared exactly, the finish included, so two equal snapshots show that no queue was
// added, lost, re-keyed or moved in time.
QueueRows queueRows() {
    QueueRows rows;
    for (const auto& entry : HVRGlobalData::shared()->queues)
        rows[entry.first] = {entry.second.key, entry.second.updateTime, entry.second.uuid};
    return rows;
}

}  // namespace

// A speed-up ("queue.ccd") and a finish ("queue.finish") of the mine's upgrade whose replies name
// another queue, another item, malformed values or a later finish: the queues stay as they were,
// nothing of the reply is applied and the city asks "build.info" again; the replies that fit apply.
TEST_F(CityJobRepliesTest, QueueRepliesThatDoNotFitTheirQueueAreTakenAsErrors) {
    arriveInCity();
    // The speed-ups need a running queue with a finish confirmed by the server, so the upgrade is
    // answered properly first, 99 seconds ahead.
    server.setReply("build.upgrade", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"},
                                      {"itemObj", {{"itemId", "412000"}, {"pos", "20"}, {"level", "4"}}},
                                      {"updateTime", serverMsIn(kMineSeconds - 1)}});
    startMineUpgrade();
    ASSERT_TRUE(runUntil([] { return noneInFlight("build.upgrade") && city()->getCurrentJobKey() == 0; }));
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = HVRQueueInfo::makeQueueId(1, HVRQueueInfo::kTypeBuilding);
    ASSERT_EQ(queues->getQueueQidByKey(std::to_string(kJobsMine)), qid);
    // The finish every refused speed-up must leave untouched, and the one the fitting speed-up
    // must undercut.
    const double finish = queues->getQueue(qid)->updateTime;
    ASSERT_GT(finish, HVRGlobalData::shared()->getWorldTime());

    const json mine = {{"itemId", "412000"}, {"pos", "20"}};
    // A speed-up of queue 1 to ten seconds from now, with `change` laid over it.
    auto speedUp = [&](const json& change) {
        // The base reply fits the queue, so a row fails only for the fields it names. A null
        // removes a field, as {"type", null} does, and other values overwrite it. The gold is in
        // each reply, so a partly applied one would show in the player's balance.
        json reply = {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"itemObj", mine},
                      {"updateTime", serverMsIn(10)}, {"startTime", serverMsIn(-5)}, {"remainGold", "5"}};
        for (const auto& item : change.items()) {
            if (item.value().is_null()) reply.erase(item.key());
            else reply[item.key()] = item.value();
        }
        return reply;
    };
    struct Case {
        const char* what;
        json change;
    };
    const std::vector<Case> speedUps = {
        {"another build queue", {{"qid", "2"}, {"uuid", "q-b2"}}},
        {"another build queue, finished", {{"qid", "2"}, {"uuid", "q-b2"}, {"finished", "true"}}},
        {"a negative queue", {{"qid", "-1"}}},
        {"a huge queue", {{"qid", "99999999999999"}}},
        {"a queue past the type digit", {{"qid", "101"}}},
        {"a queue of another kind", {{"type", "1"}}},
        {"a queue that is text", {{"qid", "one"}}},
        {"a queue without its kind", {{"type", nullptr}}},
        {"another queue's uuid", {{"uuid", "q-b2"}}},
        {"another building", {{"itemObj", {{"itemId", "400000"}, {"pos", "0"}}}}},
        {"an item that is text", {{"itemObj", "412000"}}},
        {"an item without its position", {{"itemObj", {{"itemId", "412000"}}}}},
        {"an item of letters", {{"itemObj", {{"itemId", "abc"}, {"pos", "20"}}}}},
        {"a finish an hour beyond the queue's", {{"updateTime", serverMsIn(kMineSeconds + 3600)}}},
        {"a finish that never comes", {{"updateTime", "9e30"}}},
        {"a negative finish", {{"updateTime", "-5000"}}},
        {"a finish that is text", {{"updateTime", "soon"}}},
        {"a start that is text", {{"startTime", "then"}}},
    };
    // The upgrade keeps running through all these rows, so a single reply wrongly applied would
    // also spoil the ones after it.
    for (const Case& row : speedUps) {
        SCOPED_TRACE(row.what);
        server.setReply("queue.ccd", speedUp(row.change));
        const QueueRows before = queueRows();
        const int64_t gold = HVRGlobalData::shared()->playerInfo.gold;
        const int infoBefore = receivedCount("build.info");
        const int sent = receivedCount("queue.ccd");
        queues->startCCDQueue(qid, "", false, 0, "", 1, 1);
        // The count shows that the server got the request; only the command's absence from both
        // lists shows that the client is done with the reply.
        ASSERT_TRUE(runUntil([&] { return receivedCount("queue.ccd") > sent && noneInFlight("queue.ccd"); }));
        advance(0.3f, 0.1f);
        EXPECT_EQ(queueRows(), before) << "no queue re-keyed, emptied or re-timed";
        // Compared with the finish from before the loop, not with this row's snapshot, so that
        // small shifts cannot add up unseen.
        EXPECT_EQ(queues->getQueue(qid)->updateTime, finish);
        EXPECT_EQ(queuesOf(kJobsMine), 1);
        EXPECT_EQ(record(kJobsMine)->state, FUN_BUILD_UPGRADING);
        EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, gold);
        EXPECT_TRUE(runUntil([&] { return receivedCount("build.info") > infoBefore; })) << "the resync";
        ASSERT_TRUE(runUntil([] { return noneInFlight("build.info") && !city()->isResyncPending(); }));
    }

    // The speed-up that fits: the queue ends sooner, and then at once.
    int infoBefore = receivedCount("build.info");
    server.setReply("queue.ccd", speedUp(json::object()));
    queues->startCCDQueue(qid, "", false, 0, "", 1, 1);
    ASSERT_TRUE(runUntil([&] { return queues->getQueue(qid)->updateTime < finish; }));
    EXPECT_EQ(queues->getQueue(qid)->key, std::to_string(kJobsMine));
    // The key stays, because the job still runs for about ten seconds. The tolerance covers the
    // time between building the reply and reading the clock.
    EXPECT_NEAR(queues->getQueue(qid)->updateTime, HVRGlobalData::shared()->getWorldTime() + 10, 2);
    // The reply gives the gold that remains, so it replaces the balance and is not subtracted from
    // it.
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 5);
    // A finished reply carries zero times and frees the queue: the key becomes empty and the
    // finish 0.
    server.setReply("queue.ccd", speedUp({{"finished", "true"}, {"updateTime", "0"}, {"startTime", "0"}}));
    queues->startCCDQueue(qid, "", false, 0, "", 1, 1);
    ASSERT_TRUE(runUntil([&] { return queues->getQueue(qid)->key.empty(); }));
    EXPECT_EQ(queues->getQueue(qid)->updateTime, 0);
    advance(0.3f, 0.1f);
    EXPECT_EQ(receivedCount("build.info"), infoBefore) << "no resync for replies that fit";

    // The finish of queue 1 answered for another queue, or for it.
    const std::vector<Case> finishes = {
        {"another build queue", {{"qid", "2"}, {"type", "0"}}},
        {"a queue of another kind", {{"qid", "1"}, {"type", "1"}}},
        {"a queue that is text", {{"qid", "one"}, {"type", "0"}}},
        {"a queue without its kind", {{"qid", "1"}}},
        {"another queue's uuid", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b2"}}},
    };
    for (const Case& row : finishes) {
        SCOPED_TRACE(std::string("finish: ") + row.what);
        // Here the row is the whole reply, with nothing laid beneath it, so a field it does not
        // name is really missing.
        server.setReply("queue.finish", row.change);
        const QueueRows before = queueRows();
        infoBefore = receivedCount("build.info");
        const int sent = receivedCount("queue.finish");
        // The queue is already free after the last speed-up, yet the request still goes out, which
        // lets the same queue serve for each row.
        queues->startFinishQueue(qid, true);
        ASSERT_TRUE(runUntil([&] { return receivedCount("queue.finish") > sent && noneInFlight("queue.finish"); }));
        EXPECT_EQ(queueRows(), before);
        EXPECT_TRUE(runUntil([&] { return receivedCount("build.info") > infoBefore; })) << "the resync";
        ASSERT_TRUE(runUntil([] { return noneInFlight("build.info") && !city()->isResyncPending(); }));
    }
    // The rows above each caused a resync, so the count must be read afresh.
    infoBefore = receivedCount("build.info");
    // Queue number and type are enough for a reply to fit; the uuid may be left out, but a wrong
    // one is refused, as the last row shows.
    server.setReply("queue.finish", {{"qid", "1"}, {"type", "0"}});
    const int sent = receivedCount("queue.finish");
    queues->startFinishQueue(qid, true);
    ASSERT_TRUE(runUntil([&] { return receivedCount("queue.finish") > sent && noneInFlight("queue.finish"); }));
    // A resync would need a few frames to be sent, so they run before its absence is checked.
    advance(0.3f, 0.1f);
    EXPECT_EQ(receivedCount("build.info"), infoBefore);
}
