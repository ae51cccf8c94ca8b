/*
 * Checks how a single building in the city answers touches, taps and notifications, and what it
 * shows while its job runs, ends or is collected. Records and queues go into the game data, the
 * city is entered, and the tests then call the building node directly or post to the notification
 * center. The display follows the data only when canShowState(), setTime(), a notification or a
 * pass makes it look again, so a test changes the data first and then triggers the look. The
 * bubble, the talk tip and the level digits hang outside the building's node, so several tests
 * check that they leave together with it.
 */
#include <algorithm>

#include "Ext/HVRGATrackingController.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildCCB.h"
#include "scene/building/HVRBuildingState.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/building/HVRBuildListDlg.h"
#include "view/dialog/prison/PrisonView.h"

using namespace engine;

namespace {

// The particles a node shows in its standing batches, by name, sorted.
using Particles = std::vector<std::string>;
// A named empty list for the state table and the comparisons, where it stands for a building
// without standing particles.
const Particles kNoParticles;
// Kept in sorted order, because particlesOf() sorts its result and the vectors are compared
// element by element.
const Particles kCollecting = {"Collection_Loop_1", "Collection_Loop_2", "Collection_Loop_3", "Collection_Loop_4"};

// Collects the names of the children in each particle batch. Doubles stay in the list, so a
// particle that was added twice makes a comparison fail instead of passing unnoticed.
Particles particlesOf(const HVRBuilding* node) {
    Particles names;
    for (const auto& batch : node->getParticleBatches())
        for (Node* child : batch->getChildren()) names.push_back(child->getName());
    std::sort(names.begin(), names.end());
    return names;
}

// The city with every kind of building the taps and the state display treat differently, each
// with a layout that has an upgrade arrow, a wish box and the timelines the display runs.
class BuildingTapTest : public CitySceneTest {
protected:
    // Replaces the fixture's tables by the ones below and then purges the building controller, so
    // that it works from these. The type list must match the "t..." pictures of kTapDatabase:
    // picture "t402000" belongs to the layout "t402000_1_1". A new type in the database needs its
    // layout here too. The two extra notices are observed because tests here count them.
    void SetUp() override {
        CitySceneTest::SetUp();
        loadLocalTables(kTapTexts, kTapDatabase);
        HVRBuildingController::purgeData();
        for (const char* type : {"402000", "403000", "411000", "413000", "416000", "418000", "423000", "424000",
                                 "425000", "426000", "427000", "428000", "429000", "430000", "431000", "461000", "463000"})
            writeTimedLayout(std::string("t") + type + "_1_1");
        posts.observe(notice::kBeginTrain);
        posts.observe(notice::kMainSceneSavePos);
        HVRParticleController::initParticle();
        // Starts from the collect particles and adds the names that the research, forge, hospital
        // and tower displays are checked for.
        std::vector<std::string> names(kCollecting);
        for (const char* name : {"Yanjiu_1", "Tiejiang2_1", "Tiejiang3_1", "Treatment_1", "Treatment_2", "jitan_1", "jitan_2"})
            names.push_back(name);
        particlefiles::writeEffects(writableDir, names);
    }
    // The hint cards go before the base class clears up, so a refused tap's card does not reach
    // the next test.
    void TearDown() override {
        removeHintCards();
        CitySceneTest::TearDown();
    }

    // Writes a layout whose timelines all have the same length and no tracks, so running one
    // changes nothing but the name of the running sequence. The default of 30 seconds outlasts the
    // short steps of most tests; the hospital test passes half a second because it needs a
    // timeline to end.
    void writeTimedLayout(const std::string& name, float seconds = 30) const {
        std::string timelines;
        for (const char* timeline : {"TrainingLoop1", "TrainingLoop", "TrainingFadeOut", "FadeOut", "FadeIn", "Loop",
                                     "Help", "Default", "GrowthProcess", "Havest", "Default Timeline", "Update"})
            timelines += std::string(timelines.empty() ? "" : ",") + R"({"name": ")" + timeline +
                         R"(", "duration": )" + std::to_string(seconds) + R"(, "tracks": []})";
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement. The ccbi directory must already exist, since an output stream creates the
        // file but no directory.
        std::ofstream(writableDir + "ccbi/" + name + ".ccbi") << R"({"root": {"class": "Node", "name": "root", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}}]},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}},
            {"class": "Sprite", "member": "m_arrSpr", "properties": {"frame": "roof.png", "position": [150, 180]}},
            {"class": "Sprite", "member": "m_box", "properties": {"frame": "roof.png", "position": [50, 50]}}]},
            "timelines": [)" + timelines + "]}";
    }

    // A job queue of the queue type holding the building's key, running for ten minutes.
    static HVRQueueInfo& runJob(int qid, int queueType, int key) {
        // The time enters as text in milliseconds, while the field of the returned queue is set in
        // the same seconds as kNow. The queue returned is the stored one: a test ends the job by
        // setting updateTime to kNow - 1 and marks it as collected by clearing the key.
        HVRQueueInfo& queue = putQueue({{"qid", std::to_string(qid)}, {"type", std::to_string(queueType)},
                                        {"uuid", "q" + std::to_string(qid)}, {"updateTime", ms(kNow + 600)}});
        queue.key = std::to_string(key);
        return queue;
    }

    // The main building at the level, the scene entered.
    HVRBuildingScene* enterWithMain(int mainLevel) {
        // Other buildings are put before this call, because entering the city places nodes for the
        // records it finds.
        putBuilding(400000, 0, mainLevel, "main");
        return enterCity();
    }

    // The numbers in braces are filled in by the hint. With the name "Institute" and the opening
    // level 5, text 102184 becomes "Institute opens at level 5", which is the line the refusal
    // test expects.
    static constexpr const char* kTapTexts =
        "101225=Missiles are closed\n"
        "102184={0} opens at level {1}\n"
        "102192=Equipment is closed\n"
        "133108=Prison opens at level {0}\n"
        "E100008=Nothing to build here\n"
        "n403000=Institute\n";

    // Besides names and pictures the tests depend on a few values here. 403000 opens at main level
    // 5 and 418000 at 3, which decides their locks. The position group says what a free position
    // offers: 13 the institute, 6 the barracks, and 14 only the main building, which always stands
    // already.
    static constexpr const char* kTapDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"402000\" name=\"n402000\" pic=\"t402000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" pic=\"t403000\" time=\"1000\" num=\"1\" open=\"5\"/>\n"
        "    <ItemSpec id=\"411000\" name=\"n411000\" pic=\"t411000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"413000\" name=\"n413000\" pic=\"t413000\" time=\"100\" num=\"5\" para1=\"3600\""
        " para2=\"1000\"/>\n"
        "    <ItemSpec id=\"416000\" name=\"n416000\" pic=\"t416000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"418000\" name=\"n418000\" pic=\"t418000\" time=\"100\" num=\"1\" open=\"3\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" pic=\"t423000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"424000\" name=\"n424000\" pic=\"t424000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"425000\" name=\"n425000\" pic=\"t425000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"426000\" name=\"n426000\" pic=\"t426000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"427000\" name=\"n427000\" pic=\"t427000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"428000\" name=\"n428000\" pic=\"t428000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"429000\" name=\"n429000\" pic=\"t429000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"430000\" name=\"n430000\" pic=\"t430000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"431000\" name=\"n431000\" pic=\"t431000\" time=\"400\" num=\"1\"/>\n"
        "    <ItemSpec id=\"461000\" name=\"n461000\" pic=\"t461000\" time=\"200\" num=\"1\"/>\n"
        "    <ItemSpec id=\"463000\" name=\"n463000\" pic=\"t463000\" time=\"200\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"position\">\n"
        "    <ItemSpec id=\"p13\" position=\"13\" building=\"403000\" unlock=\"1\"/>\n"
        "    <ItemSpec id=\"p14\" position=\"14\" building=\"400000\" unlock=\"1\"/>\n"
        "    <ItemSpec id=\"p6\" position=\"6\" building=\"423000\" unlock=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(BuildingTapTest, TheRingStaysOnTheWindow) {
    const Size window = Director::getInstance()->getWinSize();
    // e is half the ring's width at scale 0.5, 456 * 0.5 / 2 = 114, and c is 164 * 0.5 + 150 =
    // 232, the lowest centre that still fits.
    const float e = 456 * 0.5f / 2, c = 164 * 0.5f + 150;
    struct Case {
        float x, y;
        Vec2 target;
    };
    // An axis that needs no move comes back as 0, so a building in the middle gives the zero
    // vector. At x = 10 the target is 114; at the right edge it is the width minus 114, cut to a
    // whole number. At the top the limit is the height minus 150, without the ring's own part.
    for (const Case& k : {Case{window.width / 2, window.height / 2, Vec2::ZERO}, Case{10, window.height / 2, Vec2(static_cast<int>(e), 0)},
                          Case{window.width - 1, window.height / 2, Vec2(static_cast<int>(window.width - e), 0)},
                          Case{window.width / 2, 10, Vec2(0, static_cast<int>(c))},
                          Case{window.width / 2, window.height - 1, Vec2(0, static_cast<int>(window.height - 150))}})
        EXPECT_EQ(HVRBuilding::IsNeedMove(k.x, k.y, 0.5f), k.target) << k.x << "," << k.y;
    // A ring wider than the window centres.
    EXPECT_EQ(HVRBuilding::IsNeedMove(window.width / 2, window.height / 2, 100).x,
              static_cast<float>(static_cast<int>(window.width / 2)));
}

// The notice goes out to both buildings and carries its state as the text "true" or "false". The
// tower of type 418000 stands beside the watch tower to show that the type decides who follows.
TEST_F(BuildingTapTest, OnlyTheWatchTowerFollowsTheTowerState) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(417000, 10, 1, "watch");
    putBuilding(418000, 11, 1, "tower");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* watch = city->getBuildingNode(417000010);
    HVRBuilding* tower = city->getBuildingNode(418000011);
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(city->getWatchTowerNode(), watch);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowTowerState, String::create("true"));
    EXPECT_TRUE(watch->followsTowerState());
    EXPECT_TRUE(watch->isTowerStateShown());
    EXPECT_FALSE(tower->followsTowerState());
    EXPECT_FALSE(tower->isTowerStateShown());
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowTowerState, String::create("false"));
    EXPECT_FALSE(watch->isTowerStateShown());
}

// The pass inside enterCity() hands the remaining 30 seconds to the node, which then builds the
// site and the time bar without a tap.
TEST_F(BuildingTapTest, AnUpgradeShowsItsSiteUntilItsTimeIsUpAndTheDigitsComeAgain) {
    putBuilding(400000, 0, 5, "main");
    HVRFunBuildInfo& farm = putBuilding(412000, 18, 1, "farm");
    farm.state = FUN_BUILD_UPGRADING;
    farm.updateTime = kNow + 30;
    HVRBuildingScene* city = enterCity();
    HVRBuilding* node = city->getBuildingNode(412000018);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isUping()) << "the pass gave the node its time";
    EXPECT_EQ(node->getSite()->getLayoutName(), "CityBuild_3_1");
    EXPECT_NE(node->getBuildingState(), nullptr) << "the job's time bar";
    // The new level must be in the data before setTime(0), because the digits made at the end of
    // the job are taken from the record: level 2 gives the single digit picture "lv_2.png". The
    // digits sit in the scene's badge batch and not under the node.
    data()->buildings.at(412000018).level = 2;
    node->setTime(0, false);
    EXPECT_FALSE(node->isUping());
    EXPECT_EQ(node->getSite(), nullptr);
    EXPECT_EQ(node->getBuildingState(), nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_412000_cd");
    ASSERT_EQ(node->getLevelDigits().size(), 1u);
    EXPECT_EQ(node->getLevelDigits()[0]->getDisplayName(), "lv_2.png");
    EXPECT_EQ(node->getLevelDigits()[0]->getParent(), city->getBadgeBatch());
}

TEST_F(BuildingTapTest, TouchesReachOnlyTheirAreas) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* main = city->getBuildingNode(400000000);
    Touch touch;
    // Points are given in the touch node's own space and turned into world space, so the test does
    // not depend on where the camera stands.
    const Vec2 inside = main->getTouchNode()->convertToWorldSpace(Vec2(10, 10));
    touch.setTouchInfo(0, inside, true);
    EXPECT_TRUE(main->onTouchBegan(&touch, nullptr));
    // The touch still lies inside the area here, so only the pending flag can be what refuses it.
    data()->buildings.at(400000000).instantPending = 1;
    EXPECT_FALSE(main->onTouchBegan(&touch, nullptr)) << "waiting for an instant finish";
    data()->buildings.at(400000000).instantPending = 0;
    const Vec2 outside = main->getTouchNode()->convertToWorldSpace(Vec2(-50, -50));
    touch.setTouchInfo(0, outside, true);
    EXPECT_FALSE(main->onTouchBegan(&touch, nullptr));
    EXPECT_FALSE(main->retTouch(&touch, nullptr));
    EXPECT_TRUE(main->canClick()) << "a touch handed on outside the area is no tap";

    // A tap greys the node, and it takes the next only after the tap was handled.
    main->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(main->canClick());
    // The tap is handled some frames later and only then is the node free again, so frames are run
    // until that happens, up to the given limit.
    pumpUntil([main] { return main->canClick(); }, 60);
    EXPECT_TRUE(main->canClick());
}

// What each training, research and making building shows while its queue works and when the job
// ends, with a job left to collect or already collected.
struct StateRow {
    // Type and position make the building's key, and queueType is the kind of queue whose job the
    // building shows. A wrong queue type would leave the building idle, and the row would fail at
    // its start.
    int type, position, queueType;
    const char* startAnimation;  ///< "" when the start runs none
    Particles startParticles;
    // An empty text in the two later animation columns means that the last animation stays as it
    // was, not that it is cleared.
    const char* collectAnimation;  ///< with a job to collect; "" when it runs none
    Particles collectParticles;
    const char* endAnimation;  ///< the job collected; "" when it runs none
    Particles endParticles;
};
// These lists must stay above the table. Objects of one source file are initialised from top to
// bottom, and the rows copy the lists when the table is built.
const Particles kResearching = {"Yanjiu_1"};
const Particles kForging = {"Tiejiang2_1", "Tiejiang3_1"};
// The forge's collect view puts its standing particles out instead of adding any.
const StateRow kStateRows[] = {
    {403000, 1, 6, "TrainingLoop1", kResearching, "FadeOut", kNoParticles, "FadeOut", kNoParticles},
    {411000, 13, 3, "Default", kNoParticles, "", kNoParticles, "", kNoParticles},  // its idle look
    {416000, 2, 2, "TrainingLoop1", kNoParticles, "FadeOut", kCollecting, "TrainingFadeOut", kNoParticles},
    {423000, 3, 1, "TrainingLoop1", kNoParticles, "FadeOut", kCollecting, "TrainingFadeOut", kNoParticles},
    {424000, 4, 8, "TrainingLoop1", kNoParticles, "Loop", kCollecting, "TrainingFadeOut", kNoParticles},
    {425000, 5, 9, "TrainingLoop1", kNoParticles, "FadeOut", kCollecting, "TrainingFadeOut", kNoParticles},
    {426000, 10, 10, "TrainingLoop1", kNoParticles, "FadeOut", kCollecting, "TrainingFadeOut", kNoParticles},
    {427000, 11, 13, "FadeIn", kNoParticles, "FadeOut", kCollecting, "TrainingFadeOut", kNoParticles},
    {429000, 12, 11, "FadeIn", kForging, "FadeOut", kNoParticles, "FadeOut", kNoParticles},
    {431000, 15, 14, "", kNoParticles, "", kNoParticles, "", kNoParticles},
};

class BuildingStateTableTest : public BuildingTapTest {
public:
    // Takes each row through idle, running and ended. The flag chooses the end: a job whose time
    // is up but which nobody has collected, or a queue that has already let go of its building.
    // Each stage calls canShowState() once more to prove that a repeated look changes nothing.
    void check(bool leftToCollect) {
        // The missile silo of type 431000 is closed without this switch, and its row needs it at
        // work.
        data()->missileSwitch = true;
        for (const StateRow& row : kStateRows) putBuilding(row.type, row.position, 1, "b" + std::to_string(row.type));
        HVRBuildingScene* city = enterWithMain(10);
        // Ids run from 101 upwards, one per row, so the queues of earlier rows stay in the data
        // without being overwritten.
        int qid = 100;
        for (const StateRow& row : kStateRows) {
            SCOPED_TRACE(row.type);
            const int key = row.type * 1000 + row.position;
            HVRBuilding* node = city->getBuildingNode(key);
            ASSERT_NE(node, nullptr);
            node->canShowState();
            EXPECT_FALSE(node->isStateShown()) << "nothing runs yet";
            EXPECT_EQ(node->getBuildingState(), nullptr);

            HVRQueueInfo& queue = runJob(++qid, row.queueType, key);
            node->canShowState();
            EXPECT_TRUE(node->isStateShown());
            ASSERT_NE(node->getBuildingState(), nullptr);
            EXPECT_EQ(node->getLastAnimation(), row.startAnimation);
            EXPECT_EQ(particlesOf(node), row.startParticles);
            // The address is kept to show that the second look leaves the same bubble standing
            // instead of building a new one.
            HVRBuildingState* bubble = node->getBuildingState();
            node->canShowState();
            EXPECT_EQ(node->getBuildingState(), bubble) << "a start happens once";

            // A time that has passed while the key stays means finished and waiting. A cleared key
            // means that the job was taken away, and the building then has nothing left to
            // collect.
            if (leftToCollect)
                queue.updateTime = kNow - 1;
            else
                queue.key.clear();
            node->canShowState();
            EXPECT_FALSE(node->isStateShown());
            const bool dropsItsBubble = row.type == 403000 || row.type == 411000;  // research, healing
            if (leftToCollect && !dropsItsBubble) {
                ASSERT_NE(node->getBuildingState(), nullptr) << "the bubble turns to its collect view";
                EXPECT_TRUE(node->getBuildingState()->isRecNodeVisible());
                EXPECT_TRUE(node->canGetOrRec());
                EXPECT_TRUE(node->isCanRecState());
            } else {
                EXPECT_EQ(node->getBuildingState(), nullptr);
            }
            const char* animation = leftToCollect ? row.collectAnimation : row.endAnimation;
            // Falls back to the start animation when the row runs none at the end. The hospital's
            // row expects "Default" to stay, and the silo's row has an empty text in both places.
            EXPECT_EQ(node->getLastAnimation(), *animation ? animation : row.startAnimation);
            // The lists come from the row again, so particles left over from the start, such as
            // the forge's two, must be gone at the end.
            EXPECT_EQ(particlesOf(node), leftToCollect ? row.collectParticles : row.endParticles);
            node->canShowState();
            EXPECT_EQ(particlesOf(node), leftToCollect ? row.collectParticles : row.endParticles)
                << "the display keeps what the end left";
        }
        // Each training building's bubble told its training once.
        EXPECT_EQ(posts.objectsOf(notice::kBeginTrain), (std::vector<std::string>{"423000", "424000", "425000", "426000"}));
    }
};

// Two tests instead of two calls in one, so that each ending starts from a fixture of its own and
// the training notices are counted from zero.
TEST_F(BuildingStateTableTest, EachTypeStartsAndEndsItsDisplayWithAJobLeftToCollect) { check(true); }

TEST_F(BuildingStateTableTest, EachTypeStartsAndEndsItsDisplayWithTheJobCollected) { check(false); }

TEST_F(BuildingTapTest, TheTrapWorkshopKeepsItsCollectParticlesUntilTheJobIsCollected) {
    putBuilding(416000, 2, 1, "traps");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* traps = city->getBuildingNode(416000002);
    HVRQueueInfo& queue = runJob(7, 2, 416000002);
    traps->canShowState();
    queue.updateTime = kNow - 1;
    // Three looks after the end. As particlesOf() keeps doubles, a collect view that added its
    // particles on each look would show up here as a longer list.
    for (int second = 0; second < 3; ++second) traps->canShowState();
    EXPECT_EQ(particlesOf(traps), kCollecting);
    ASSERT_NE(traps->getBuildingState(), nullptr);
    EXPECT_TRUE(traps->getBuildingState()->isRecNodeVisible());

    // The collection takes the bubble and the collect particles; the troops' sparks fly; the trap
    // workshop runs no fade-out of its own.
    const size_t calls = city->effectCalls().size();
    // The notice carries the building's key as an Integer. The last animation remains the
    // "FadeOut" of the collect view, whereas a job that was never shown for collecting ends with
    // "TrainingFadeOut" in the table above.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveState, Integer::create(416000002));
    EXPECT_EQ(traps->getBuildingState(), nullptr);
    EXPECT_EQ(particlesOf(traps), kNoParticles);
    ASSERT_EQ(city->effectCalls().size(), calls + 1);
    EXPECT_EQ(city->effectCalls().back().name, "onFlyTroopParticle");
    EXPECT_EQ(traps->getLastAnimation(), "FadeOut");
}

TEST_F(BuildingTapTest, TheHospitalSwitchesItsAnimationOnlyWhenTheWoundedComeOrGo) {
    // Overwrites the 30 second layout before the hospital's node is made. Half a second lets the
    // run of 0.6 seconds below carry the timeline to its end.
    writeTimedLayout("t411000_1_1", 0.5f);
    putBuilding(411000, 2, 1, "hospital");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* hospital = city->getBuildingNode(411000002);
    AnimationManager* manager = hospital->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    hospital->canShowState();
    EXPECT_EQ(manager->getRunningSequenceName(), "Default");
    // Five wounded in one entry are enough to turn the display; clearing the map further down
    // turns it back.
    data()->treats["107001"].dead = 5;
    hospital->canShowState();
    EXPECT_EQ(manager->getRunningSequenceName(), "Help");
    EXPECT_EQ(particlesOf(hospital), (Particles{"Treatment_1", "Treatment_2"}));
    // The same wounded the next second: "Help" is not run again.
    run(0.6f);
    ASSERT_EQ(manager->getLastCompletedSequenceName(), "Help");
    // The sequence has ended and the wounded are still there. An empty running name proves that
    // the look did not start "Help" again; with a long timeline a restart could not be told from
    // the first run.
    hospital->canShowState();
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    data()->treats.clear();
    hospital->canShowState();
    EXPECT_EQ(manager->getRunningSequenceName(), "Default");
    EXPECT_EQ(particlesOf(hospital), kNoParticles);
}

TEST_F(BuildingTapTest, AResourceBubbleComesWithOutputIsMadeAgainWhenFullAndStaysWhileTouched) {
    HVRFunBuildInfo& oil = putBuilding(413000, 20, 1, "oil");
    // 3600 an hour is one unit a second, and para2 limits the store to 1000. A refresh time 60
    // seconds back therefore gives 60, and one 3600 seconds back would give 3600 and is held at
    // 1000, which is full.
    oil.para1 = 3600;  // an hour's output
    oil.para2 = 1000;
    oil.refreshTime = kNow;
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* node = city->getBuildingNode(413000020);
    node->canShowState();
    EXPECT_FALSE(node->isStateShown()) << "nothing worth showing yet";

    data()->buildings.at(413000020).refreshTime = kNow - 60;  // 60 of 1000
    node->canShowState();
    ASSERT_NE(node->getBuildingState(), nullptr);
    EXPECT_TRUE(node->getBuildingState()->isGetNodeVisible());
    EXPECT_EQ(node->getLastAnimation(), "GrowthProcess");
    HVRBuildingState* first = node->getBuildingState();
    // Held so that the old bubble's memory is not given to the new one. Without this the two
    // addresses could be equal and the comparison for a new bubble would mean nothing.
    first->retain();

    data()->buildings.at(413000020).refreshTime = kNow - 3600;  // full
    node->canShowState();
    EXPECT_TRUE(node->isFullShown());
    EXPECT_NE(node->getBuildingState(), first) << "made again when full";
    first->release();
    HVRBuildingState* full = node->getBuildingState();
    node->canShowState();
    EXPECT_EQ(node->getBuildingState(), full) << "only the first time full";

    // Collected while a finger lies on the bubble: it stays until the touch ends.
    data()->buildings.at(413000020).refreshTime = kNow;
    // Stands for a finger that is still on the bubble. Taking the bubble away now would remove it
    // during its own touch, so the removal waits for the first look after the release.
    full->setTouchReleased(false);
    node->canShowState();
    EXPECT_EQ(node->getBuildingState(), full);
    EXPECT_TRUE(node->isStateShown());
    full->setTouchReleased(true);
    node->canShowState();
    EXPECT_EQ(node->getBuildingState(), nullptr);
    EXPECT_FALSE(node->isStateShown());
    EXPECT_FALSE(node->isFullShown());
    EXPECT_EQ(node->getLastAnimation(), "Havest");
}

TEST_F(BuildingTapTest, TheAllianceHelpBuildingAndTheMerchantShowTheirBubbleWhileTheirOfferHolds) {
    putBuilding(402000, 2, 1, "embassy");
    putBuilding(463000, 3, 1, "merchant");
    HVRBuildingScene* city = enterWithMain(2);
    HVRBuilding* embassy = city->getBuildingNode(402000002);
    HVRBuilding* merchant = city->getBuildingNode(463000003);
    ASSERT_NE(embassy, nullptr);
    ASSERT_NE(merchant, nullptr);

    // Open help requests of the alliance: the bubble and its help check, gone with the last request.
    embassy->canShowState();
    EXPECT_FALSE(embassy->isStateShown());
    // The bubble is asked for twice while requests are open, and the check count of 1 shows that
    // the second look does not repeat the check.
    data()->playerInfo.allianceHelpCount = 3;
    embassy->canShowState();
    embassy->canShowState();
    ASSERT_NE(embassy->getBuildingState(), nullptr);
    EXPECT_EQ(embassy->getBuildingState()->checksOf(HVRBuildingState::kHelp), 1) << "checked when it starts only";
    data()->playerInfo.allianceHelpCount = 0;
    embassy->canShowState();
    EXPECT_FALSE(embassy->isStateShown());
    EXPECT_EQ(embassy->getBuildingState(), nullptr) << "an idle building drops the bubble";

    // Free refreshes at the merchant: the bubble and its store check while any are left.
    HVRToolController* tools = HVRToolController::getInstance();
    // The tool controller is one shared object, so the value set here stays until it is set again.
    tools->setMerchanteLeftFreeTimes(-4);
    merchant->canShowState();
    EXPECT_FALSE(merchant->isStateShown()) << "a negative count is none";
    tools->setMerchanteLeftFreeTimes(2);
    merchant->canShowState();
    ASSERT_NE(merchant->getBuildingState(), nullptr);
    EXPECT_EQ(merchant->getBuildingState()->checksOf(HVRBuildingState::kStore), 1);
    tools->setMerchanteLeftFreeTimes(0);
    merchant->canShowState();
    EXPECT_FALSE(merchant->isStateShown());
    EXPECT_EQ(merchant->getBuildingState(), nullptr);

    // A job at the merchant makes the bubble again; when the job ends the bubble goes with it.
    tools->setMerchanteLeftFreeTimes(1);
    // The job sits in the building's own record and not in a queue. When its time is set to 0 the
    // bubble goes in that same look, although one free refresh is still left.
    data()->buildings.at(463000003).updateTime = kNow + 60;
    merchant->canShowState();
    ASSERT_NE(merchant->getBuildingState(), nullptr);
    EXPECT_TRUE(merchant->isStateShown());
    data()->buildings.at(463000003).updateTime = 0;
    merchant->canShowState();
    EXPECT_EQ(merchant->getBuildingState(), nullptr);
    EXPECT_FALSE(merchant->isStateShown());
    // Puts the shared controller back, so the count does not reach the tests that follow.
    tools->setMerchanteLeftFreeTimes(0);
}

TEST_F(BuildingTapTest, ThePrisonBubbleOpensThePrisonViewWithItsKeyOnlyWhenNoDialogIsOpen) {
    putBuilding(461000, 2, 1, "prison");
    HVRBuildingScene* city = enterWithMain(2);
    HVRBuilding* prison = city->getBuildingNode(461000002);
    ASSERT_NE(prison, nullptr);
    data()->playerInfo.uid = "me";
    // The index operator adds an empty record, which is all the prison needs here. The player's
    // own id is among the leaders on purpose: the view must list "captive" alone.
    data()->leaders["me"];
    data()->leaders["captive"];
    prison->canShowState();
    HVRBuildingState* bubble = prison->getBuildingState();
    ASSERT_NE(bubble, nullptr);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    ASSERT_EQ(dialogs->getCurrDlgCount(), 0);
    bubble->onPrisonBtnClick();
    auto* view = dynamic_cast<PrisonView*>(dialogs->getCurrentDialog());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getBuildingKey(), 461000002);
    EXPECT_EQ(view->getCaptives(), std::vector<std::string>{"captive"});
    // The view opened by the first press is still there, so the second press must leave the number
    // of dialogs at 1.
    bubble->onPrisonBtnClick();
    EXPECT_EQ(dialogs->getCurrDlgCount(), 1) << "not while a dialog is open";
    dialogs->removeAllDialog();
}

TEST_F(BuildingTapTest, FeatureBuildingsShowTheirBubbleWhileTheirOfferHolds) {
    putBuilding(461000, 2, 1, "prison");
    putBuilding(428000, 3, 1, "pool");
    putBuilding(418000, 4, 1, "tower");
    putBuilding(417000, 10, 1, "watch");
    HVRBuildingScene* city = enterWithMain(2);
    HVRBuilding* prison = city->getBuildingNode(461000002);
    HVRBuilding* pool = city->getBuildingNode(428000003);
    HVRBuilding* tower = city->getBuildingNode(418000004);
    HVRBuilding* watch = city->getBuildingNode(417000010);

    // The prison needs a captured lord besides the player's own.
    data()->leaders["me"];
    // One leader alone is not enough for the bubble; the second entry brings it and erasing that
    // entry takes it away again.
    prison->canShowState();
    EXPECT_FALSE(prison->isStateShown());
    data()->leaders["captive"];
    prison->canShowState();
    ASSERT_NE(prison->getBuildingState(), nullptr);
    EXPECT_EQ(prison->getBuildingState()->checksOf(HVRBuildingState::kPrison), 1);
    data()->leaders.erase("captive");
    prison->canShowState();
    EXPECT_FALSE(prison->isStateShown());
    EXPECT_EQ(prison->getBuildingState(), nullptr) << "an idle prison drops the bubble";

    // The wishing pool while a free wish is there; its box shows only with the free mark.
    data()->sacrifice.freeFromItem = 1;
    // A free wish brings the bubble with its wish check, but the free display waits until the
    // bubble also shows its free target. Once it does, the wish target gives way.
    pool->canShowState();
    ASSERT_NE(pool->getBuildingState(), nullptr);
    EXPECT_EQ(pool->getBuildingState()->checksOf(HVRBuildingState::kSacrifice), 1);
    EXPECT_FALSE(pool->isFreeShown());
    pool->getBuildingState()->showTarget(HVRBuildingState::kSacrifice);
    pool->getBuildingState()->showTarget(HVRBuildingState::kFree);
    pool->canShowState();
    EXPECT_TRUE(pool->isFreeShown());
    EXPECT_FALSE(pool->getBuildingState()->isShown(HVRBuildingState::kSacrifice));

    // The tower shows its standing particles once the main building reached its level.
    EXPECT_NE(tower->getLockSprite(), nullptr);
    tower->canShowState();
    EXPECT_FALSE(tower->isStateShown());
    // The level alone does not show the tower's particles. The lock must first be told about the
    // new level with onOpenLock() and then be opened with playOpenLock().
    data()->buildings.at(400000000).level = 3;
    tower->onOpenLock();
    tower->playOpenLock();
    data()->setPlayerForce(2);  // the tower's particles are the second faction's
    tower->canShowState();
    EXPECT_TRUE(tower->isStateShown());
    EXPECT_EQ(particlesOf(tower), (Particles{"jitan_1", "jitan_2"}));

    // The watch tower only notes the incoming enemies.
    watch->canShowState();
    EXPECT_FALSE(watch->isStateShown());
    // An incoming march of the login data.
    Dictionary* march = Dictionary::create();
    march->setObject(String::create("m1"), "uuid");
    Array* list = Array::create();
    list->addObject(march);
    Dictionary* world = Dictionary::create();
    world->setObject(list, "enemy");
    HVREnemyInfoController::getInstance()->initEnemyData(world);
    watch->canShowState();
    // The state counts as shown while no bubble exists, so for the watch tower isStateShown() must
    // not be taken as a sign that getBuildingState() gives one.
    EXPECT_TRUE(watch->isStateShown());
    EXPECT_EQ(watch->getBuildingState(), nullptr);
}

// The upgrade arrow: shown when every condition holds, hidden when any one fails alone.
class UpgradeArrowTest : public BuildingTapTest {
public:
    // The institute, type 403000 at position 1, by the usual key.
    static constexpr int kKey = 403000001;

    // Looks the record up on each call and returns the stored one, so a case can break a value and
    // later assign the whole saved record back.
    HVRFunBuildInfo& institute() { return data()->buildings.at(kKey); }
    // Finds the first queue of type 0. Throwing when there is none makes the running test fail
    // with a clear reason, as there would be no queue to refer to.
    static HVRQueueInfo& buildQueue() {
        for (auto& [qid, queue] : data()->queues)
            if (queue.type == 0) return queue;
        throw std::logic_error("no build queue");
    }

    // The own city shown as scene 1 (after the loading scene, which starts the game data afresh)
    // with the institute at level 3 costing 100 of each resource and two bricks, the main building
    // at 10, a free build queue, and all of it at hand.
    HVRBuilding* enter() {
        // The loading scene has to come first, since it starts the data afresh; records put before
        // it would be lost.
        HVRSceneController* scenes = HVRSceneController::getInstance();
        scenes->gotoLoading(false);
        // The level cap used by the first case: an institute at level 30 cannot go further.
        data()->playerMax[2] = 30;
        data()->resources.silver = data()->resources.wood = data()->resources.food = 1000;
        data()->resources.stone = data()->resources.iron = 1000;
        putQueue({{"qid", "1101"}, {"type", "0"}, {"uuid", "q-b1"}});
        // Exactly the two bricks the record asks for, so that taking one away is enough to fail
        // the condition.
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(2);
        putBuilding(400000, 0, 10, "main");
        HVRFunBuildInfo& record = putBuilding(403000, 1, 3, "inst");
        record.silver = record.wood = record.food = record.stone = record.iron = 100;
        // Item id and number, parted by a semicolon; further pairs follow after a bar, as in
        // "200001;2|200002;1".
        record.item = "200001;2";
        scenes->gotoScene(1, false, true, -1);
        EXPECT_EQ(scenes->getCurrentSceneId(), 1);
        HVRBuildingScene* city = scenes->getBuildingScene();
        if (!city) return nullptr;
        // The scene builds its nodes over several frames, so the institute can be looked up only
        // after it reports them ready.
        pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city->getBuildingNode(kKey);
    }
};

TEST_F(UpgradeArrowTest, EachConditionFailingAloneHidesTheArrow) {
    struct Case {
        const char* what;
        std::function<void(UpgradeArrowTest&)> breakIt;
    };
    // Each case breaks one thing and stays close to the limit: 99 of a resource where 100 are
    // needed, one brick where two are, main level 11 where 10 is reached. The locked type uses the
    // same form as the item needs, a building and the level it must have.
    const std::vector<Case> cases = {
        {"at the level cap", [](UpgradeArrowTest& t) { t.institute().level = 30; }},
        {"not idle", [](UpgradeArrowTest& t) { t.institute().state = FUN_BUILD_UPGRADING; }},
        {"locked type", [](UpgradeArrowTest& t) { t.institute().building = "400000;11"; }},
        {"no free build queue", [](UpgradeArrowTest&) { buildQueue().key = "400000000"; buildQueue().updateTime = kNow + 60; }},
        {"main level below open", [](UpgradeArrowTest& t) { t.institute().open = 11; }},
        {"silver", [](UpgradeArrowTest&) { data()->resources.silver = 99; }},
        {"wood", [](UpgradeArrowTest&) { data()->resources.wood = 99; }},
        {"food", [](UpgradeArrowTest&) { data()->resources.food = 99; }},
        {"stone", [](UpgradeArrowTest&) { data()->resources.stone = 99; }},
        {"iron", [](UpgradeArrowTest&) { data()->resources.iron = 99; }},
        {"items", [](UpgradeArrowTest&) { HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(1); }},
        {"a second item", [](UpgradeArrowTest& t) { t.institute().item = "200001;2|200002;1"; }},
    };
    HVRBuilding* node = enter();
    ASSERT_NE(node, nullptr);
    node->onUpdateUpIcon(1);
    // The baseline for the loop. If the arrow were hidden already, each case would pass without
    // showing anything.
    ASSERT_TRUE(node->isUpIconShown()) << "every condition holds";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies and not references, so they keep the good values while the case changes the
        // stored ones. The bricks are counted in the tool controller and not in these records,
        // which is why they are set back on their own.
        const HVRFunBuildInfo saved = institute();
        const HVRResourceInfo stock = data()->resources;
        const HVRQueueInfo queue = buildQueue();
        c.breakIt(*this);
        node->onUpdateUpIcon(1);
        EXPECT_FALSE(node->isUpIconShown());
        institute() = saved;
        data()->resources = stock;
        buildQueue() = queue;
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(2);
        node->onUpdateUpIcon(1);
        EXPECT_TRUE(node->isUpIconShown()) << "back once the condition holds again";
    }
}

TEST_F(UpgradeArrowTest, TheArrowBouncesWhileShownAndRestsWhenHidden) {
    HVRBuilding* node = enter();
    node->onUpdateUpIcon(1);
    ASSERT_TRUE(node->isUpIconShown());
    Sprite* arrow = node->getUpArrow();
    ASSERT_NE(arrow, nullptr);
    // Read before any time has run, so it is the height from which the bounce starts.
    const float rest = arrow->getPositionY();
    EXPECT_GT(arrow->getNumberOfRunningActions(), 0u);
    // The arrow rests for a second before it jumps, so the run ends shortly after that, while it
    // is still off its place.
    run(1.15f);
    EXPECT_NE(arrow->getPositionY(), rest) << "it bounces after a second";
    data()->resources.wood = 0;
    // Hiding has to stop the action and also put the arrow back. Stopped in the middle of a jump
    // it would otherwise keep a shifted height for the next time it is shown.
    node->onUpdateUpIcon(1);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(arrow->getPositionY(), rest);
}

// A pair that does not read asks for nothing, as the upgrade itself reads it: the arrow shows
// exactly when the upgrade would be taken.
TEST_F(UpgradeArrowTest, UnreadableItemNeedsNeverShowTheArrowWronglyNorCrash) {
    struct Case {
        const char* item;
        int bricks;  ///< owned
        bool shown;
    };
    HVRBuilding* node = enter();
    // Pairs are judged one by one. In "200001;3|;3" the second pair has no id and asks for
    // nothing, but the first needs 3 bricks and only 2 are owned, so the arrow hides. A negative
    // number asks for nothing, even the lowest int. A number too large for an int must stay a need
    // that 5 bricks do not meet, and must not wrap round to a small or negative one.
    for (const Case& c : {Case{"a;b|;3", 0, true}, Case{"200001;3|;3", 2, false}, Case{"200001;-2", 0, true}, Case{"200001;2|a;b", 1, false},
                          Case{"200001;2|a;b", 2, true}, Case{"|;|;;|", 0, true}, Case{"200001;99999999999", 5, false},
                          Case{"200001;-2147483648", 0, true}, Case{"", 0, true}}) {
        SCOPED_TRACE(c.item);
        institute().item = c.item;
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(c.bricks);
        node->onUpdateUpIcon(1);
        EXPECT_EQ(node->isUpIconShown(), c.shown);
        // The attempt below may really start the upgrade and so change the record, the stock and
        // the queue. They are saved first, so the next case begins from the same state.
        const HVRFunBuildInfo saved = institute();
        const HVRResourceInfo stock = data()->resources;
        const HVRQueueInfo queue = buildQueue();
        // The arrow is compared with the answer of the upgrade itself. If the two ever read the
        // item text differently, this line fails even where the arrow alone looks right.
        EXPECT_EQ(city()->startUpFunBuild(kKey, 0, false), c.shown) << "the upgrade agrees";
        institute() = saved;
        data()->resources = stock;
        buildQueue() = queue;
        dialogs()->removeAllDialog();
    }
}


// --- taps ---

TEST_F(BuildingTapTest, ATapOnABuildingMovesTheCameraOpensTheRingAndTellsTheTutorial) {
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* main = city->getBuildingNode(400000000);
    // Calls the tap's handler directly, without a touch, so the area and the waiting for the next
    // frames play no part here.
    main->onClickThis(0);
    ASSERT_EQ(city->ringOpenings().size(), 1u);
    const HVRBuildingScene::RingOpening& ring = city->ringOpenings().back();
    const Vec2 at = city->getPositionNode(0)->getPosition();
    EXPECT_EQ(ring.key, 400000000);
    // The ring stands over the middle of the building: the position's x plus half the width, in
    // whole numbers. Its y is the position's plus 100 for this building.
    EXPECT_EQ(ring.x, static_cast<int>(at.x) + main->getWidth() / 2);
    EXPECT_EQ(ring.y, static_cast<int>(at.y) + 100) << "the main building's ring stands higher";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "MC_400000");
    EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "Base");

    // Waiting for an instant finish: no ring, the tutorial is told all the same.
    data()->buildings.at(400000000).instantPending = 1;
    main->onClickThis(0);
    EXPECT_EQ(city->ringOpenings().size(), 1u);
    // One notice for each of the two taps, so the refused one is told once as well.
    EXPECT_EQ(posts.count(notice::kGuideIndexChange), 2);
}

TEST_F(BuildingTapTest, RefusedTapsExplainThemselves) {
    putBuilding(431000, 41, 1, "silo");
    putBuilding(429000, 12, 1, "forge");
    putBuilding(403000, 1, 1, "institute");
    putBuilding(461000, 2, 1, "prison");
    HVRBuildingScene* city = enterWithMain(2);
    struct Case {
        int key;
        const char* hint;
    };
    // The main building is at level 2, below the institute's 5 and the prison's 6. The missile
    // silo is refused because this test leaves the missile switch alone, which the state table
    // test turns on.
    for (const Case& c : {Case{431000041, "Missiles are closed"}, Case{429000012, "Equipment is closed"},
                          Case{403000001, "Institute opens at level 5"}, Case{461000002, "Prison opens at level 6"}}) {
        SCOPED_TRACE(c.key);
        // Clears the card of the case before, so the text read afterwards can only come from this
        // tap.
        removeHintCards();
        city->getBuildingNode(c.key)->onClickThis(0);
        EXPECT_EQ(shownHintText(), c.hint);
    }
    EXPECT_TRUE(city->ringOpenings().empty()) << "the prison below level 6 gets a hint instead of the ring";
}

TEST_F(BuildingTapTest, AReadyLockOpensOnTapAndShowsTheBadge) {
    putBuilding(403000, 1, 1, "institute");
    HVRBuildingScene* city = enterWithMain(4);
    HVRBuilding* node = city->getBuildingNode(403000001);
    ASSERT_NE(node->getLockSprite(), nullptr);
    // Checks the level but does not open anything. At main level 4 the lock stays as it is; at 5
    // it only becomes ready, and the tap that follows is what removes it.
    node->onOpenLock();
    EXPECT_FALSE(node->isLockReady()) << "main level 4 is below the opening level 5";
    data()->buildings.at(400000000).level = 5;
    node->onOpenLock();
    EXPECT_TRUE(node->isLockReady());
    EXPECT_GT(node->getLockSprite()->getNumberOfRunningActions(), 0u) << "it jumps";
    node->onClickThis(0);
    EXPECT_FALSE(node->isLockReady());
    EXPECT_EQ(node->getLockSprite(), nullptr);
    EXPECT_TRUE(node->getUpArrow()->isVisible());
    EXPECT_TRUE(city->ringOpenings().empty()) << "the tap opened the lock, nothing else";
}

TEST_F(BuildingTapTest, TrainingBuildingsCollectAFinishedJobBeforeTheRingOpens) {
    putBuilding(423000, 3, 1, "barracks");
    HVRBuildingScene* city = enterWithMain(10);
    HVRQueueInfo& queue = runJob(9, 1, 423000003);
    queue.updateTime = kNow - 1;
    // Replaces the building's key by the key of one kind of soldier, as the collection needs to
    // know what was trained. The empty soldier entry on the next line gives it a record to add to.
    queue.key = HVRQueueController::getKey(107001, 1);
    data()->soldiers["107001"];
    // Forgets the messages sent while the city was entered, so what is found after the tap was
    // sent by the tap.
    clearSent();
    city->getBuildingNode(423000003)->onClickThis(0);
    EXPECT_FALSE(sentNames().empty()) << "the finished soldiers were collected";
    EXPECT_EQ(city->ringOpenings().size(), 1u);
}

TEST_F(BuildingTapTest, ABubbleThatCanTakeTheTapTakesIt) {
    putBuilding(423000, 3, 1, "barracks");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* node = city->getBuildingNode(423000003);
    runJob(9, 1, 423000003);
    node->canShowState();
    ASSERT_NE(node->getBuildingState(), nullptr);
    // Gives the bubble something that can be pressed. A bubble that shows a running job and
    // nothing else is not what this test is about.
    node->getBuildingState()->showTarget(HVRBuildingState::kHelp);
    node->onClickThis(0);
    EXPECT_EQ(node->getBuildingState()->getPressed(), std::vector<HVRBuildingState::Target>{HVRBuildingState::kHelp});
    EXPECT_TRUE(city->ringOpenings().empty());
    // A tap begun by the ring logic goes past the bubble to the ring.
    node->onSetClickType();
    node->onClickThis(0);
    EXPECT_EQ(city->ringOpenings().size(), 1u);
    EXPECT_EQ(node->getClickType(), 0);
}

TEST_F(BuildingTapTest, TheWorkshopAndTheBuildListOpenTheirDialogs) {
    putBuilding(430000, 16, 1, "workshop");
    HVRBuildingScene* city = enterWithMain(10);
    city->getBuildingNode(430000016)->onClickThis(0);
    auto* workshop = dynamic_cast<HVRToolCreateDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(workshop->getWorkshopKey(), 430000016);
    EXPECT_EQ(posts.count(notice::kMainSceneSavePos), 1);
    dialogs()->removeAllDialog();
    run(1);

    // A free position with something to build and its tile open: the list of that position.
    HVRBuilding* free = city->getBuildingNodeAt(13);
    ASSERT_NE(free, nullptr);
    ASSERT_TRUE(free->isFreePosition());
    free->onClickThis(0);
    auto* list = dynamic_cast<HVRBuildListDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPosition(), 13);
    // A free position is told by its position number, "MC_13", where a building is told by its
    // type, "MC_400000".
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "MC_13");
}

TEST_F(BuildingTapTest, AFreePositionWithNothingLeftToBuildSaysSoOutsideTheCommonRegion) {
    HVRBuildingScene* city = enterWithMain(10);
    // The table allows one main building and it already stands, so the position has an entry and
    // still nothing to offer.
    HVRBuilding* free = city->getBuildingNodeAt(14);  // only the main building, already built
    ASSERT_TRUE(free && free->isFreePosition());
    free->onClickThis(0);
    EXPECT_EQ(shownHintText(), "Nothing to build here");
    removeHintCards();
    // In this region the same tap stays silent: neither a hint nor a list. The old hint is removed
    // first, so the empty text is the second tap's.
    data()->publishRegion = "common";
    free->onClickThis(0);
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

TEST_F(BuildingTapTest, ABarracksRuinIsBuiltAtOnce) {
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* ruin = city->getBuildingNodeAt(6);
    ASSERT_TRUE(ruin && ruin->isFreePosition());
    // A free build queue for the construction, put before the messages are cleared so that the
    // comparison holds the tap's single message only.
    putQueue({{"qid", "1101"}, {"type", "0"}, {"uuid", "q-b1"}});
    clearSent();
    ruin->onClickThis(0);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"build.create"});
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "no build list";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "MC_6");
}

// --- notifications ---

TEST_F(BuildingTapTest, NotificationsReachOnlyTheBuildingTheyNameAndBadObjectsAreIgnored) {
    putBuilding(423000, 3, 1, "barracks");
    putBuilding(424000, 4, 1, "factory");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* barracks = city->getBuildingNode(423000003);
    HVRBuilding* factory = city->getBuildingNode(424000004);
    // One job is over and one still runs, so the same notice must lead to different results at the
    // two buildings.
    runJob(9, 1, 423000003).updateTime = kNow - 1;
    runJob(10, 8, 424000004);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();

    // The bad objects cover an empty text, a key that is no number, separators alone, a key
    // without its second part, another class and no object at all. "423000003" names a real
    // building with a finished job, and it is still ignored because the part after the semicolon
    // is missing. The casts give the list one common element type.
    for (Ref* bad : {static_cast<Ref*>(String::create("")), static_cast<Ref*>(String::create("abc;1")),
                     static_cast<Ref*>(String::create(";;")), static_cast<Ref*>(String::create("423000003")),
                     static_cast<Ref*>(Dictionary::create()), static_cast<Ref*>(nullptr)})
        center->postNotification(notice::kQuickTroops, bad);
    EXPECT_EQ(barracks->getBuildingState(), nullptr);

    center->postNotification(notice::kQuickTroops, String::create("424000004;1"));
    EXPECT_EQ(factory->getBuildingState(), nullptr) << "its job still runs";
    // The second number says whether the job is collected at once. With 0 the bubble only turns to
    // its collect view, and nothing in it counts as pressed.
    center->postNotification(notice::kQuickTroops, String::create("423000003;0"));
    ASSERT_NE(barracks->getBuildingState(), nullptr);
    EXPECT_TRUE(barracks->getBuildingState()->isRecNodeVisible());
    EXPECT_TRUE(barracks->getBuildingState()->getPressed().empty()) << "no automatic collection";
    EXPECT_EQ(barracks->getLastAnimation(), "TrainingLoop");
    EXPECT_EQ(particlesOf(barracks), kCollecting);
    EXPECT_FALSE(barracks->autoClickKey("cd"));

    center->postNotification(notice::kShowTimeBar, Integer::create(424000004));
    EXPECT_NE(factory->getBuildingState(), nullptr);
    // An object of the wrong class and a key without a building must both leave the factory's
    // bubble alone; only its own key removes it.
    center->postNotification(notice::kRemoveState, Dictionary::create());
    center->postNotification(notice::kRemoveState, Integer::create(424000005));
    EXPECT_NE(factory->getBuildingState(), nullptr);
    center->postNotification(notice::kRemoveState, Integer::create(424000004));
    EXPECT_EQ(factory->getBuildingState(), nullptr);
    EXPECT_NE(barracks->getBuildingState(), nullptr);

    // The tutorial's press collects the finished job; the bubble goes with it.
    EXPECT_TRUE(barracks->autoClickKey("troop"));
    EXPECT_EQ(barracks->getBuildingState(), nullptr);
    // The display alone would not prove the collection, so the queue controller is asked too: no
    // queue of type 1 is left to collect from.
    EXPECT_EQ(queues()->getCanRecQidByType(1), HVRQueueController::kNoQueue) << "the queue controller took the job";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_423000_troop");
    EXPECT_EQ(barracks->getLastAnimation(), "TrainingFadeOut");
}


TEST_F(BuildingTapTest, ARingNearTheLeftEdgeMovesTheCameraToKeepItOnTheWindow) {
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* main = city->getBuildingNode(400000000);
    Layer* map = city->getMapLayer();
    // Ends any camera move still running from the entry, which would shift the building while the
    // test places it. At scale 1 a step of the layer is a step on the window, so the shift below
    // can be worked out directly.
    map->stopAllActions();
    map->setScale(1);
    const Vec2 middle = city->getPositionNode(0)->getPosition() + Vec2(static_cast<float>(main->getWidth() / 2), 0);
    const Size window = Director::getInstance()->getWinSize();
    const Vec2 drawn = city->onGetSceenPt(middle.x, middle.y);
    // Moves the map so that the building's middle appears 40 from the left edge and halfway up.
    map->setPosition(map->getPosition() + Vec2(40 - drawn.x, window.height / 2 - drawn.y));
    main->onClickThis(0);
    run(0.5f);
    const Vec2 after = city->onGetSceenPt(middle.x, middle.y);
    // Half of the ring's width of 456 at scale 1. The building stood at 40, so the camera had to
    // move it 188 to the right, and it left the height as it was.
    EXPECT_NEAR(after.x, 228, 1);
    EXPECT_NEAR(after.y, window.height / 2, 1);

    // Well inside the window nothing moves.
    main->onClickThis(0);
    run(0.5f);
    EXPECT_EQ(city->onGetSceenPt(middle.x, middle.y), after);
}

TEST_F(BuildingTapTest, ABuildingWithNothingToShowGetsNoBubbleAndItsCallsDoNothing) {
    putBuilding(403000, 1, 1, "institute");
    putBuilding(428000, 3, 1, "pool");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* institute = city->getBuildingNode(403000001);
    // The notice names a real building, but one with no job to show, so the request ends without a
    // bubble.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowTimeBar, Integer::create(403000001));
    EXPECT_EQ(institute->getBuildingState(), nullptr) << "idle without a job";
    EXPECT_FALSE(institute->canGetOrRec());
    EXPECT_FALSE(institute->autoClickKey("troop"));
    EXPECT_EQ(institute->getGuideNode("troop"), nullptr);
    // Called with no bubble there; it has to return without doing anything.
    institute->removeFunBuildState();

    // The wishing pool's talk tip goes when its bubble comes.
    HVRBuilding* pool = city->getBuildingNode(428000003);
    pool->addTips();
    ASSERT_NE(pool->getTipNode(), nullptr);
    EXPECT_NE(pool->getTipNode()->getParent(), nullptr);
    institute->addTips();
    EXPECT_EQ(institute->getTipNode(), nullptr) << "only the wishing pool talks";
    // The tip and the bubble take the same place above the pool, and the bubble wins in both
    // orders: it removes a tip that is there and keeps a new one from coming.
    pool->addFunBuildState();
    EXPECT_EQ(pool->getTipNode(), nullptr);
    ASSERT_NE(pool->getBuildingState(), nullptr);
    pool->addTips();
    EXPECT_EQ(pool->getTipNode(), nullptr) << "no tip over a bubble";
}


TEST_F(BuildingTapTest, AnInstantUpgradeShowsNoSiteAndStopsWaitingAfterAMinute) {
    HVRFunBuildInfo& farm = putBuilding(412000, 18, 1, "farm");
    farm.state = FUN_BUILD_UPGRADING;
    farm.updateTime = kNow + 30;
    farm.instantPending = 1;
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* node = city->getBuildingNode(412000018);
    // Gives the node its remaining time while the finish is pending. The node counts as being
    // upgraded, but the collect particles take the place of the building site.
    node->setTime(30, false);
    EXPECT_TRUE(node->isUping());
    EXPECT_EQ(node->getSite(), nullptr);
    EXPECT_EQ(particlesOf(node), kCollecting);
    // 59 seconds are still within the wait, and the 2 that follow make 61, so the flag has to fall
    // in between. It is cleared in the data, which lets the building take touches again.
    run(59);
    EXPECT_EQ(data()->buildings.at(412000018).instantPending, 1);
    run(2);
    EXPECT_EQ(data()->buildings.at(412000018).instantPending, 0);
}


TEST_F(BuildingTapTest, ARebuiltNodeTakesItsBubbleAlong) {
    putBuilding(423000, 3, 1, "barracks");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* node = city->getBuildingNode(423000003);
    runJob(9, 1, 423000003);
    node->canShowState();
    // Keeps the bubble alive after its node is gone, so that its parent can still be asked. From
    // the rebuild on, the old node's pointer is compared only and not used.
    HVRSafeObject<HVRBuildingState> bubble = node->getBuildingState();
    ASSERT_TRUE(bubble && bubble->getParent());
    city->onUpgradeNewBuild(423000003);
    ASSERT_NE(city->getBuildingNode(423000003), node) << "a new node";
    EXPECT_EQ(bubble->getParent(), nullptr) << "no bubble of a removed node stays over the city";
}

TEST_F(BuildingTapTest, AJobLeftToCollectShowsItsCollectViewAsSoonAsTheBuildingIsPlaced) {
    putBuilding(423000, 3, 1, "barracks");
    putBuilding(416000, 2, 1, "traps");
    putBuilding(424000, 4, 1, "factory");
    // The jobs are over before the city is entered. The test itself never asks for the state, so
    // what it finds was shown while the buildings were placed or by the first pass.
    runJob(9, 1, 423000003).updateTime = kNow - 1;
    runJob(10, 2, 416000002).updateTime = kNow - 1;
    runJob(11, 8, 424000004);  // still running: nothing to collect
    HVRBuildingScene* city = enterWithMain(10);
    struct Case {
        int key;
        bool collects, loops;  ///< a collect view; its "TrainingLoop" (the trap workshop has none)
    };
    for (const Case& c : {Case{423000003, true, true}, Case{416000002, true, false}, Case{424000004, false, false}}) {
        SCOPED_TRACE(c.key);
        HVRBuilding* node = city->getBuildingNode(c.key);
        ASSERT_NE(node, nullptr);
        // Compares two truth values, so one line covers both the buildings that loop and those
        // that must not.
        EXPECT_EQ(node->getLastAnimation() == "TrainingLoop", c.loops);
        EXPECT_EQ(particlesOf(node), c.collects ? kCollecting : kNoParticles);
        HVRBuildingState* bubble = node->getBuildingState();
        EXPECT_EQ(bubble && bubble->isRecNodeVisible(), c.collects);
    }
}

TEST_F(BuildingTapTest, TheStateBubbleFollowsTheNodesLookAndLeavesWithIt) {
    putBuilding(428000, 3, 1, "pool");
    putBuilding(428000, 5, 1, "pool2");
    putBuilding(461000, 2, 1, "prison");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* pool = city->getBuildingNode(428000003);
    EXPECT_NE(pool->getSpeSprite(), nullptr) << "the special-effect sprite is made with the node";
    pool->addFunBuildState();
    HVRSafeObject<HVRBuildingState> bubble = pool->getBuildingState();
    ASSERT_TRUE(bubble && bubble->getParent());

    // Hidden with the node, and still hidden when the node shows again.
    pool->hideSelf();
    EXPECT_FALSE(bubble->isVisible());
    // Makes the bubble visible by hand to prove that showSelf() hides it itself and does not
    // merely leave it hidden.
    bubble->setVisible(true);
    pool->showSelf();
    EXPECT_FALSE(bubble->isVisible());

    // Showing the picture marks the state as shown.
    EXPECT_FALSE(pool->isStateShown());
    pool->showPic();
    EXPECT_TRUE(pool->isStateShown());

    // Made again, the node drops its bubble from the top layer.
    ASSERT_TRUE(pool->initFunBuild(428000003, nullptr, city->getBadgeBatch()));
    EXPECT_EQ(pool->getBuildingState(), nullptr);
    EXPECT_EQ(bubble->getParent(), nullptr);

    // Deleted, a node takes its bubble and its talk tip off the top layer.
    HVRBuilding* prison = city->getBuildingNode(461000002);
    prison->addFunBuildState();
    HVRSafeObject<HVRBuildingState> prisonBubble = prison->getBuildingState();
    ASSERT_TRUE(prisonBubble && prisonBubble->getParent());
    // The bubble is held by the test and therefore outlives the deletion; a null parent shows that
    // it was taken off the layer and not just forgotten by the node.
    prison->onBuildDelete();
    EXPECT_EQ(prison->getBuildingState(), nullptr);
    EXPECT_EQ(prisonBubble->getParent(), nullptr);
    HVRBuilding* second = city->getBuildingNode(428000005);
    ASSERT_NE(second, nullptr);
    second->addTips();
    HVRSafeObject<Node> tip = second->getTipNode();
    ASSERT_TRUE(tip && tip->getParent());
    second->onBuildDelete();
    EXPECT_EQ(second->getTipNode(), nullptr);
    EXPECT_EQ(tip->getParent(), nullptr);
}

TEST_F(BuildingTapTest, TheRingOpeningStartsTheBuildingsHighlight) {
    putBuilding(403000, 13, 1, "institute");
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* institute = city->getBuildingNode(403000013);
    Sprite* picture = institute->getMainSprite();
    ASSERT_NE(picture, nullptr);
    // The pending flag refuses the ring but not the tap's other effects, so this first tap shows
    // that the highlight belongs to the ring.
    data()->buildings.at(403000013).instantPending = 1;
    institute->onClickThis(0);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u) << "no ring, no highlight";
    data()->buildings.at(403000013).instantPending = 0;
    institute->onClickThis(0);
    ASSERT_EQ(city->ringOpenings().size(), 1u);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 1u) << "the picture blinks";
    // Long enough to leave the starting colour and short enough not to have come back to it.
    run(0.25f);
    EXPECT_NE(picture->getColor(), Color3B::WHITE);
}

TEST_F(BuildingTapTest, ATapHidesTheTutorialArrowOnBuildingsAndFreePositions) {
    putBuilding(403000, 13, 1, "institute");
    HVRBuildingScene* city = enterWithMain(10);
    Node* arrow = city->getGuideArrow();
    ASSERT_NE(arrow, nullptr);
    // One building and one free position, as the two go through different branches of the tap. The
    // arrow is shown again before each, or the second would pass because of the first.
    for (HVRBuilding* node : {city->getBuildingNode(403000013), city->getBuildingNodeAt(20)}) {
        ASSERT_NE(node, nullptr);
        arrow->setVisible(true);
        node->onClickThis(0);
        EXPECT_FALSE(arrow->isVisible()) << node->getBuildKey();
    }
}

TEST_F(BuildingTapTest, TheOutputIsWorkedOutAtCreationAndWhenTheJobsTimeIsUpOrForced) {
    HVRFunBuildInfo& oil = putBuilding(413000, 20, 1, "oil");
    // Effect 50 adds its value in percent to the first number: 1000 with 20 percent gives 1200.
    // The second number, 5000, has no part in the result.
    oil.paraTexts = {{1, "1000"}, {2, "5000"}};
    data()->effects[50] = 20;
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuilding* node = city->getBuildingNode(413000020);
    EXPECT_EQ(node->getOutPut(), 1200) << "at creation";
    data()->buildings.at(413000020).paraTexts = {{1, "2000"}, {2, "5000"}};
    struct Case {
        int remaining;
        bool force;
        int output;
    };
    // The record already says 2000. With time left and no force the node keeps its 1200; forced it
    // becomes 2000 + 20 percent = 2400. With the time up no force is needed.
    for (const Case& c : {Case{30, false, 1200}, Case{30, true, 2400}, Case{0, false, 3600}}) {
        SCOPED_TRACE(std::to_string(c.remaining) + (c.force ? " forced" : ""));
        // Raises the bonus to 80 percent for the last case, 2000 * 1.8 = 3600, so a result kept
        // from the forced case could not pass.
        if (c.output == 3600) data()->effects[50] = 80;
        node->setTime(c.remaining, c.force);
        EXPECT_EQ(node->getOutPut(), c.output);
    }
}

TEST_F(BuildingTapTest, InMoveModeTapsChooseABuildingAndThenAPositionOfTheSameKind) {
    putBuilding(403000, 10, 1, "institute");  // inner
    putBuilding(413000, 20, 1, "oil");        // outer
    HVRBuildingScene* city = enterWithMain(10);
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    controller->OpenMoveBuild();
    Touch touch;
    // Ends a touch on the node directly. The Touch never gets a point, which works because the
    // area is not tested at the end of a touch.
    auto tap = [&touch](HVRBuilding* node) {
        ASSERT_NE(node, nullptr);
        node->onTouchEnded(&touch, nullptr);
    };
    struct Step {
        HVRBuilding* node;
        std::vector<int> list;  ///< the move list after the tap
    };
    // Each step builds on the list left by the one before, so the order matters. The list holds
    // positions, first the building's and then the target's: 10, then 10 and 15. Position 20 is an
    // outer one and therefore no match for the inner 10, and with both places taken 16 is no
    // longer added.
    for (const Step& step : {Step{city->getBuildingNodeAt(15), {}},                  // a free position first: no
                             Step{city->getBuildingNode(400000000), {}},             // the main building never moves
                             Step{city->getBuildingNode(403000010), {10}},           // the building
                             Step{city->getBuildingNode(403000010), {10}},           // the same again: no
                             Step{city->getBuildingNode(413000020), {10}},           // another kind: no
                             Step{city->getBuildingNodeAt(15), {10, 15}},            // an inner free position
                             Step{city->getBuildingNodeAt(16), {10, 15}}}) {         // the list is full
        tap(step.node);
        EXPECT_EQ(controller->getMoveList(), step.list) << step.node->getBuildKey();
        // A tap that opens something greys the node until it is handled, so a node that can be
        // clicked at once shows that move mode took the tap for itself. The main building is left
        // out of this check.
        EXPECT_TRUE(step.node->canClick() || step.node == city->getBuildingNode(400000000))
            << "a move-mode tap opens nothing";
    }
    EXPECT_TRUE(city->ringOpenings().empty());
}

}  // namespace
