// The player's city played as a person would, against the development server over loopback TCP:
// the start-up road to the city, touches injected through the window, the director stepped.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "command/BuildingCommands.h"
#include "net/StartupFixture.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/building/HVRBuildingState.h"
#include "view/dialog/building/HVRMoveBuildingDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kMine = 412000020;       ///< the stone mine on the outer field 20
constexpr int kMovedMine = 412000025;  ///< the same after its move to the field 25

// The shipped database with the city's groups: the main building and the stone mine, the fields
// 20, 25 and 26, and area 3 (fields 25 and 26), which the login data lists as open.
constexpr const char* kCityGroups = R"(
  <Group name="building">
    <ItemSpec id="400000" name="n400000" pic="pic400000" time="600" wood="50" food="50" num="1"/>
    <ItemSpec id="412000" name="n412000" pic="pic412000" time="100" wood="30" num="5" para1="10" para2="1000"/>
  </Group>
  <Group name="position">
    <ItemSpec id="p0" position="0" building="400000" unlock="1"/>
    <ItemSpec id="p20" position="20" building="412000" unlock="1"/>
    <ItemSpec id="p25" position="25" building="412000" unlock="0"/>
    <ItemSpec id="p26" position="26" building="412000" unlock="0"/>
  </Group>
  <Group name="position_unlock">
    <ItemSpec id="3" position="25;26" wood="100" unlock="0"/>
    <ItemSpec id="4" position="27" wood="100" unlock="0"/>
  </Group>
)";

// The login data set of the fixture with the city of these runs.
json cityLoginData() {
    std::ifstream file(DevServer::defaultLoginDataFile());
    json data = json::parse(file, nullptr, false);
    data["building"] = json::array({
        {{"itemId", "400000"}, {"pos", "0"}, {"level", "12"}, {"uuid", "b-main"}},
        {{"itemId", "412000"}, {"pos", "20"}, {"level", "3"}, {"uuid", "b-20"}, {"time", "3600"}},
    });
    data["queue"] = json::array({{{"qid", "1"}, {"uuid", "q-b1"}, {"type", "0"}},
                                 {{"qid", "2"}, {"uuid", "q-b2"}, {"type", "0"}}});
    data["openedPos"] = "3";
    // Two animals live and their refresh is due at once.
    data["bigMonster"] = "1";
    data["smallMonster"] = "1";
    data["nextUpdateTime"] = "1000";
    return data;
}

class CityRunTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        writeCityFiles();
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        // The building sheets ship empty: the frames the nodes draw stand on one texture.
        for (const char* frame : {"pic400000_2.png", "pic423000_2.png", "pic419000_2.png", "pic412000_2.png",
                                  "pic401000_2.png", "build_tile_1.png", "build_tile_3.png", "build_lock.png",
                                  "body.png", "Tile_frame.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::create("Imperial/city-run.png", Rect(0, 0, 200, 120)), frame);
        TextureCache::getInstance()->addImage("Imperial/city-run.png", Size(1024, 1024));
        server.setLoginData(cityLoginData());
        for (const char* name : {notice::kGuideIndexChange, notice::kFinishMoveBuild, notice::kCancelBuild})
            observe(name);
    }

    // The shipped texts and database with the city's groups, and the two buildings' layouts (a touch
    // area of 300 by 200 over a sprite), in the writable folder searched first.
    void writeCityFiles() const {
        std::filesystem::create_directories(writableDir + "local");
        std::filesystem::create_directories(writableDir + "ccbi");
        std::ifstream shipped(std::string(HVR_RESOURCES_DIR) + "/local/database.local.xml");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string database = text.str();
        const size_t end = database.rfind("</Database>");
        ASSERT_NE(end, std::string::npos);
        database.insert(end, kCityGroups);
        std::ofstream(writableDir + "local/database.local.xml") << database;
        std::ifstream texts(std::string(HVR_RESOURCES_DIR) + "/local/text_en.ini", std::ios::binary);
        std::ofstream(writableDir + "local/text_en.ini", std::ios::binary) << texts.rdbuf();
        // Layouts of every faction (the player of the login data has none yet).
        for (const char* layout : {"pic400000_0_1", "pic400000_1_1", "pic400000_2_1", "pic412000_0_1",
                                   "pic412000_1_1", "pic412000_2_1"})
            std::ofstream(writableDir + "ccbi/" + layout + ".ccbi") << R"({"root": {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}},
                {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]}})";
    }

    // Launches the app and plays the road until the city's buildings stand.
    void arriveInCity() {
        launch();
        ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
        ASSERT_TRUE(pumpUntil([] { return cityScene() && cityScene()->isBuildingsReady(); }, kRoadFrames));
        // The camera's opening move ends and the first touch locks have passed.
        advance(1.0f, 0.1f);
    }

    static HVRBuildingScene* cityScene() { return HVRSceneController::getInstance()->getBuildingScene(); }
    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }
    static HVRFunBuildInfo* record(int key) {
        auto found = HVRGlobalData::shared()->buildings.find(key);
        return found == HVRGlobalData::shared()->buildings.end() ? nullptr : &found->second;
    }
    static std::vector<int> cityKeys() {
        std::vector<int> keys;
        for (const auto& entry : HVRGlobalData::shared()->buildings) keys.push_back(entry.first);
        return keys;
    }
    static const HVRQueueInfo* queueOf(int key) {
        for (const auto& entry : HVRGlobalData::shared()->queues)
            if (entry.second.key == std::to_string(key)) return &entry.second;
        return nullptr;
    }

    // The window point of a node's middle.
    static Vec2 middleOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // A finger down and up at the window point, then half a second of frames.
    static void tapAt(const Vec2& point) {
        GLView* window = Director::getInstance()->getOpenGLView();
        window->touchBegan(0, point);
        window->touchEnded(0, point);
        advance(0.6f, 0.05f);
    }
    // Taps what a position shows: its building's touch area, or the tile of a free position.
    static void tapPosition(int position) {
        HVRBuilding* node = cityScene()->getBuildingNodeAt(position);
        ASSERT_NE(node, nullptr) << position;
        Node* area = node->isFreePosition() ? static_cast<Node*>(node->getTileSprite()) : node->getTouchNode();
        ASSERT_NE(area, nullptr) << position;
        tapAt(middleOf(area));
    }
    // The server's milliseconds of the city's clock `seconds` from now.
    static std::string serverMsIn(int seconds) {
        return std::to_string((static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + seconds) * 1000);
    }
    // No command of the name waits or is under way.
    static bool noneInFlight(const std::string& cmd) {
        HVRNetController* net = HVRNetController::shared();
        for (const auto* commands : {&net->getSentQueue(), &net->getRequestQueue()})
            for (const auto& command : *commands)
                if (command->getCommand() == cmd) return false;
        return true;
    }
    json lastParams(const std::string& cmd) const {
        const std::vector<json> frames = receivedFrames(cmd);
        return frames.empty() ? json() : frames.back().value("params", json::object());
    }
};

TEST_F(CityRunTest, TapUpgradeFreeFinishAndMoveAgainstTheServer) {
    arriveInCity();
    HVRBuildingScene* scene = cityScene();
    // The login's player step opened area 3 and placed the two animals.
    EXPECT_EQ(city()->getAreas().at(3)->state, 2);
    EXPECT_EQ(city()->getTiles().at(25)->state, 2);
    EXPECT_EQ(city()->getBigAnimalCount(), 1);
    EXPECT_EQ(city()->getSmallAnimalCount(), 1);

    // A tap on the mine opens the ring around it.
    ASSERT_NE(scene->getBuildingNode(kMine), nullptr);
    tapPosition(20);
    HVRBuildingBtnMenu* ring = scene->getBuildingBtnMenu();
    ASSERT_TRUE(runUntil([ring] { return ring->isVisible() && ring->isOpened(); })) << "the ring opens";
    ASSERT_EQ(ring->getShownKey(), kMine);

    // Its upgrade button opens the upgrade dialog, whose upgrade goes to the server.
    ASSERT_TRUE(ring->isButtonShown(1));
    tapAt(middleOf(ring->getButton(1)));
    auto* upgrade = dynamic_cast<HVRUpgradeBuildingDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(upgrade, nullptr) << "the upgrade dialog";
    EXPECT_EQ(upgrade->getBuildingKey(), kMine);
    ASSERT_TRUE(runUntil([] { return city()->freeSpeedUpThreshold > 0; }));
    const int threshold = city()->freeSpeedUpThreshold;
    // The server's job ends two seconds after the free finish is offered.
    server.setReply("build.upgrade", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"},
                                      {"updateTime", serverMsIn(threshold + 2)},
                                      {"itemObj", {{"itemId", "412000"}, {"pos", "20"}, {"level", "4"}}}});
    ASSERT_TRUE(city()->startUpFunBuild(upgrade->getBuildingKey(), 0, false));  // the dialog's upgrade
    HVRDialogController::getInstance()->removeAllDialog();
    EXPECT_EQ(record(kMine)->state, FUN_BUILD_UPGRADING);
    ASSERT_TRUE(runUntil([] { return queueOf(kMine) && city()->getCurrentJobKey() == 0; })) << "the server's reply";
    EXPECT_EQ(lastParams("build.upgrade").value("uuid", ""), "b-20");

    // The job runs into the free window: the bubble offers the free finish.
    HVRBuilding* mine = scene->getBuildingNode(kMine);
    ASSERT_TRUE(runUntil([mine] { return mine->getBuildingState() && mine->getBuildingState()->isFreeNodeVisible(); }))
        << "the free finish is offered";
    EXPECT_FALSE(ring->isVisible()) << "the ring closed";
    EXPECT_EQ(record(kMine)->state, FUN_BUILD_UPGRADING);

    // Taking it finishes the job and asks the server for the free speed-up (the fixture's reply:
    // queue 1 finished).
    tapAt(middleOf(mine->getBuildingState()->getGuideNode("cd")));
    ASSERT_TRUE(server.waitForReceived("queue.ccd", 5000));
    const json ccd = lastParams("queue.ccd");
    EXPECT_EQ(ccd.value("isGold", -1), 0);
    EXPECT_EQ(ccd.value("qUUID", ""), "q-b1");
    const std::vector<std::string> guides = log.objectsOf(notice::kGuideIndexChange);
    EXPECT_NE(std::find(guides.begin(), guides.end(), "BU_412000_cd"), guides.end());
    ASSERT_TRUE(runUntil([] { return record(kMine)->state != FUN_BUILD_UPGRADING && !queueOf(kMine); }));
    ASSERT_TRUE(runUntil([] { return record(kMine)->level == 4; })) << "the finished upgrade";

    // Move mode: the mine, then the free field 25 of the opened area; the dialog's confirm sends.
    advance(0.5f, 0.1f);
    city()->OpenMoveBuild();
    tapPosition(20);
    tapPosition(25);
    ASSERT_EQ(city()->getMoveList(), (std::vector<int>{20, 25}));
    ASSERT_NE(dynamic_cast<HVRMoveBuildingDlg*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
    ASSERT_TRUE(city()->StartMoveBuild(0));
    HVRDialogController::getInstance()->removeAllDialog();
    ASSERT_TRUE(runUntil([this] { return posted(notice::kFinishMoveBuild) == 1; })) << "the move's reply";
    const json move = lastParams("build.move");
    EXPECT_EQ(move.value("pos1", -1), 20);
    EXPECT_EQ(move.value("pos2", -1), 25);
    EXPECT_EQ(move.value("gold", -1), 0);
    EXPECT_EQ(cityKeys(), (std::vector<int>{400000000, kMovedMine}));
    EXPECT_EQ(record(kMovedMine)->pos, 25);
    EXPECT_EQ(record(kMovedMine)->level, 4);
    EXPECT_EQ(record(kMovedMine)->uuid, "b-20");
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 900);
    EXPECT_FALSE(city()->isMoveMode());
    runUntil([scene] { return scene->getBuildingNode(kMovedMine) != nullptr; });
    ASSERT_NE(scene->getBuildingNode(kMovedMine), nullptr) << "the scene shows it on its new field";
    EXPECT_EQ(scene->getBuildingNode(kMovedMine)->getCurPos(), 25);
    EXPECT_EQ(scene->getBuildingNode(kMine), nullptr);
}

TEST_F(CityRunTest, AMoveWhileTheUpgradeIsOnTheWayKeepsTheJobWithTheBuilding) {
    arriveInCity();
    // The upgrade's reply is held back until after the move's.
    server.setDelay("build.upgrade", 400);
    server.setReply("build.upgrade", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"updateTime", serverMsIn(900)},
                                      {"itemObj", {{"itemId", "412000"}, {"pos", "25"}, {"level", "4"}}}});
    ASSERT_TRUE(city()->startUpFunBuild(kMine, 0, false));
    city()->OpenMoveBuild();
    city()->SetMoveBuildPos(20);
    city()->SetMoveBuildPos(25);
    ASSERT_TRUE(city()->StartMoveBuild(0));
    HVRDialogController::getInstance()->removeAllDialog();
    ASSERT_TRUE(runUntil([this] { return posted(notice::kFinishMoveBuild) == 1; }));
    EXPECT_EQ(record(kMovedMine)->state, FUN_BUILD_UPGRADING);
    ASSERT_NE(queueOf(kMovedMine), nullptr);
    EXPECT_EQ(city()->getCurrentJobKey(), kMovedMine);
    // The upgrade's reply finds the mine on its new field.
    ASSERT_TRUE(runUntil([] { return city()->getCurrentJobKey() == 0; }));
    EXPECT_EQ(cityKeys(), (std::vector<int>{400000000, kMovedMine}));
    EXPECT_EQ(record(kMovedMine)->state, FUN_BUILD_UPGRADING);
    EXPECT_FALSE(record(kMovedMine)->resyncPending);
    EXPECT_NE(queueOf(kMovedMine), nullptr);
    EXPECT_EQ(receivedCount("build.info"), 0) << "nothing failed";
}

TEST_F(CityRunTest, BadMoveAreaAndAnimalRepliesChangeNothing) {
    arriveInCity();
    const std::vector<int> keysBefore = cityKeys();
    const int goldBefore = HVRGlobalData::shared()->playerInfo.gold;
    const int woodBefore = HVRGlobalData::shared()->resources.wood;
    auto expectNothingMoved = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(cityKeys(), keysBefore);
        EXPECT_EQ(record(kMine)->pos, 20);
        EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, goldBefore);
        EXPECT_FALSE(city()->isMoveMode());
        EXPECT_TRUE(city()->getMoveList().empty());
        EXPECT_EQ(posted(notice::kFinishMoveBuild), 0);
    };

    // Moves whose reply comes for positions without a building, or for a move already left.
    struct MoveCase {
        const char* name;
        std::vector<int> picks;
        bool cancelFirst;  ///< the player leaves move mode before the reply comes
    };
    const MoveCase moves[] = {{"two empty fields", {25, 26}, false},
                              {"a field outside the city", {20, 99}, false},
                              {"the move left while under way", {20, 25}, true}};
    for (const MoveCase& c : moves) {
        const int repliesBefore = receivedCount("build.move");
        city()->OpenMoveBuild();
        for (int position : c.picks) city()->SetMoveBuildPos(position);
        ASSERT_TRUE(city()->StartMoveBuild(0));
        HVRDialogController::getInstance()->removeAllDialog();
        if (c.cancelFirst) city()->CancelMoveBuild();
        ASSERT_TRUE(runUntil([&] {
            return receivedCount("build.move") > repliesBefore && noneInFlight("build.move") && !city()->isMoveMode();
        }));
        expectNothingMoved(c.name);
    }
    // An error reply only leaves move mode.
    server.setReply("build.move", {{"errorCode", "E100001"}, {"count", "5"}, {"remainGold", "1"}});
    city()->OpenMoveBuild();
    city()->SetMoveBuildPos(20);
    city()->SetMoveBuildPos(25);
    ASSERT_TRUE(city()->StartMoveBuild(0));
    ASSERT_TRUE(runUntil([] { return !city()->isMoveMode(); }));
    HVRDialogController::getInstance()->removeAllDialog();
    expectNothingMoved("an error reply");

    // An area the city does not have: nothing is sent for it, and a reply naming it changes nothing.
    EXPECT_FALSE(city()->startOpenTile(99, 0));
    EXPECT_EQ(receivedCount("tile.open"), 0);
    (new TileOpenCommand(99, "tile.open", 0))->sendAndRelease();
    ASSERT_TRUE(server.waitForReceived("tile.open", 5000));
    ASSERT_TRUE(runUntil([] { return noneInFlight("tile.open"); }));
    EXPECT_EQ(HVRGlobalData::shared()->resources.wood, woodBefore);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, goldBefore);
    EXPECT_EQ(city()->getAreas().at(3)->state, 2);

    // Animals: no spot outside 0 to 23 is killed, and a refresh asking for more than the spots
    // places each of the 24 spots once.
    for (int spot : {24, -1, 1000}) city()->killHVRAnimalByPos(spot);
    server.setReply("animal.refresh", {{"bigMonster", "30"}, {"smallMonster", "30"}, {"nextUpdateTime", serverMsIn(600)}});
    city()->postRefreashHVRAnimal();
    ASSERT_TRUE(runUntil([] { return city()->getBigAnimalCount() + city()->getSmallAnimalCount() == 24; }));
    EXPECT_EQ(receivedCount("animal.kill"), 0);
    std::vector<int> placed;
    for (const HVRBuildingScene::AnimalPlaced& animal : cityScene()->animalsPlaced()) placed.push_back(animal.spot);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed.size(), 22u) << "the two of the login are placed by the scene's own set-up";
    EXPECT_TRUE(std::adjacent_find(placed.begin(), placed.end()) == placed.end());
    EXPECT_TRUE(std::all_of(placed.begin(), placed.end(), [](int spot) { return spot >= 0 && spot < 24; }));
    EXPECT_GT(city()->getAnimalRefreshTime(), HVRGlobalData::shared()->getWorldTime());
    // A spot that holds an animal is killed with its kind.
    const int bigSpot = city()->getBigAnimalSpots().front();
    city()->killHVRAnimalByPos(bigSpot);
    ASSERT_TRUE(server.waitForReceived("animal.kill", 5000));
    EXPECT_EQ(lastParams("animal.kill").value("type", -1), 1);
    EXPECT_EQ(city()->getFreeAnimalSpots(), std::vector<int>{bigSpot});
    ASSERT_TRUE(runUntil([] { return noneInFlight("animal.kill"); }));
    EXPECT_EQ(city()->getBigAnimalCount() + city()->getSmallAnimalCount(), 23);
}

}  // namespace
