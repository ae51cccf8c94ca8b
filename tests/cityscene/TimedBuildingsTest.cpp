/*
 * Checks how the cafeteria, prison and clone controllers turn server times into a running state,
 * and how the timer nodes above their buildings show it. A period enters a controller through
 * initData, parseData or a command's reply, and the timer node picks it up at a refresh, switching
 * its countdown, button and particle glow. The controllers are singletons, so a test reaches the
 * same period and timer node that the city scene uses. World time moves through advanceDeviceTime
 * while step runs the frames in which nodes refresh, so a test that lets a period end on screen
 * needs both, in that order.
 */
#include <string>
#include <vector>

#include "cityscene/CitySceneFixture.h"
#include "command/BuildingCommands.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRSceneController.h"
#include "scene/building/CloneUpdateNode.h"
#include "scene/building/FoodShopUpdateNode.h"
#include "scene/building/PrisonGainUpdateNode.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"

using namespace engine;

namespace {

// A key is the item id times 1000 plus the position: item 460000 put at position 5 in SetUp gets
// 460000005. A position changed in SetUp must be changed here too, or the lookups by key miss the
// building.
constexpr int kShopKey = 460000005;
constexpr int kPrisonKey = 461000011;
constexpr int kCloneKey = 462000012;

// The cafeteria, the prison and the clone building in the own city shown by the scene container,
// with the period glow's particle files; the world clock stands at kNow.
class TimedBuildingsTest : public CitySceneTest {
protected:
    // The order matters: the layouts must exist before a test calls showCity, and the effect files
    // are written before initParticle is called.
    void SetUp() override {
        CitySceneTest::SetUp();
        loadLocalTables(kTimedTexts, kTimedDatabase);
        // Each name is the item's pic value from kTimedDatabase with _1_1 appended, so the table
        // and this list have to change together.
        for (const char* layout : {"pic460000_1_1", "pic461000_1_1", "pic462000_1_1"}) writeTimedLayout(layout);
        particlefiles::writeEffects(writableDir, {"diffusion_1", "diffusion_2"});
        HVRParticleController::initParticle();
        data()->playerInfo.uid = "me";
        putBuilding(400000, 0, 5, "main");
        // The returned reference writes straight into the stored record, and is used up before the
        // next putBuilding call. The two values give the figures expected later: 7200 / 3600 is
        // the rate of 2.0, and 7200 is the total.
        HVRFunBuildInfo& shop = putBuilding(460000, 5, 1, "b-shop");
        shop.para1 = 3600;
        shop.para2 = 7200;
        putBuilding(461000, 11, 1, "b-prison");
        putBuilding(462000, 12, 1, "b-clone");
    }
    void TearDown() override {
        // The guide controller outlives a single test, and a step id left in it could keep the
        // cafeteria's button hidden in a later one.
        HVRGuideController::getInstance()->setCurrentStepId("");
        CitySceneTest::TearDown();
    }

    // A building layout with a touch area and the particle holder of the period glow.
    void writeTimedLayout(const std::string& name) const {
        // The particle holder starts without children, so its child count in the tests is exactly
        // the number of glow effects burning.
        std::ofstream(writableDir + "ccbi/" + name + ".ccbi") << R"({"root": {"class": "Node", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}}]},
            {"class": "Node", "member": "m_particle_buttom"},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]}})";
    }

    // The own city as the scene container's city, its building nodes made.
    HVRBuildingScene* showCity(int mode = 1) {
        // Mode 1 is the own city, for which the controllers attach their buildings; the tests pass
        // 10 for another player's city.
        HVRBuildingScene* city = HVRBuildingScene::create(mode);
        Node* sceneLevel = HVRSceneController::getInstance()->getLevelNode(0);
        // A null result leaves the failure to the caller, which asserts on it; an ASSERT macro
        // can't be used here because it returns void.
        if (!city || !sceneLevel) return nullptr;
        sceneLevel->addChild(city);
        // The outcome of the wait is not checked, so a city can come back without its nodes. That
        // is why callers also assert on the building or timer node they fetch.
        pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }

    static HVRFoodShopController* shop() { return HVRFoodShopController::getInstance(); }
    // The period as the server sends it: from `startAgo` seconds before now to `endIn` after.
    static Dictionary* period(int startAgo, int endIn, int cost) {
        // Both offsets are in seconds and counted away from kNow, so period(0, 3725, 250) starts
        // now and has 3725 seconds left. The cost travels as text, like the times.
        return cityDict({{"startTime", ms(kNow - startAgo)}, {"endTime", ms(kNow + endIn)},
                         {"currCost", std::to_string(cost)}});
    }
    // The timer nodes of a kind standing on the building's layer.
    template <typename TimerNode>
    static int timerNodesBeside(Node* timer) {
        // A timer node that has been taken off its layer counts as 0, the same as a null one.
        if (!timer || !timer->getParent()) return 0;
        int count = 0;
        // The cast result is added as 0 or 1. The node passed in is counted as well if it is of
        // the kind, so 1 means it stands alone.
        for (Node* child : timer->getParent()->getChildren()) count += dynamic_cast<TimerNode*>(child) != nullptr;
        return count;
    }

    // The tests compare against these texts after the placeholders are filled: rate 2 and total
    // 7200 turn 78000020 into "2 food an hour, 7200 in all".
    static constexpr const char* kTimedTexts =
        "78000015=Saved {0} food\n"
        "78000016=The cafeteria waits\n"
        "78000020={0} food an hour, {1} in all\n"
        "E100001=Refused\n";
    static constexpr const char* kTimedDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"460000\" name=\"n460000\" pic=\"pic460000\" time=\"600\" num=\"1\" idle_time=\"3600\"/>\n"
        "    <ItemSpec id=\"461000\" name=\"n461000\" pic=\"pic461000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"462000\" name=\"n462000\" pic=\"pic462000\" time=\"600\" num=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(TimedBuildingsTest, LoginPeriodsOfTheCafeteriaAndThePrison) {
    // timeLast is the whole length of the period, end minus start, and stays readable after the
    // end; secondsLeft is end minus now and stops at 0. For "running" that is 3600 + 3725 = 7325
    // against 3725.
    struct Case {
        const char* what;
        nlohmann::json period;
        bool running;
        int foodReduce, timeLast, secondsLeft;
    };
    // The rows pin the edges: an end equal to now already counts as over, text that is no finite
    // number reads as 0, and a negative cost becomes 0 without stopping the period. "no period"
    // follows a row with a length of 60, so its 0 shows that initData replaces the old values
    // instead of merging into them.
    const Case cases[] = {
        {"running", {{"startTime", ms(kNow - 3600)}, {"endTime", ms(kNow + 3725)}, {"currCost", "120"}}, true, 120,
         7325, 3725},
        {"ended", {{"startTime", ms(kNow - 7200)}, {"endTime", ms(kNow - 10)}, {"currCost", "120"}}, false, 0, 7190, 0},
        {"eight hours", {{"startTime", ms(kNow)}, {"endTime", ms(kNow + 28800)}, {"currCost", "5"}}, true, 5, 28800,
         28800},
        {"ends now", {{"startTime", ms(kNow - 60)}, {"endTime", ms(kNow)}, {"currCost", "5"}}, false, 0, 60, 0},
        {"no period", nlohmann::json::object(), false, 0, 0, 0},
        {"bad numbers", {{"startTime", "nan"}, {"endTime", "inf"}, {"currCost", "-40"}}, false, 0, 0, 0},
        {"negative cost", {{"startTime", ms(kNow)}, {"endTime", ms(kNow + 60)}, {"currCost", "-40"}}, true, 0, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shop()->initData(cityDict(c.period));
        // The food reduction applies only during a period: "ended" carries a cost of 120 but must
        // report 0.
        EXPECT_EQ(shop()->isInState(), c.running);
        EXPECT_EQ(shop()->getFoodReduce(), c.foodReduce);
        EXPECT_EQ(shop()->getTimeLast(), c.timeLast);
        EXPECT_EQ(shop()->getCountDownTime(), c.secondsLeft);
        // The prison reads the same times from its login entries.
        HVRPrisonController* prison = HVRPrisonController::getInstance();
        // The cost is in this dictionary too, but only the times are compared for the prison.
        prison->initData(cityDict(c.period));
        EXPECT_EQ(prison->isInState(), c.running);
        EXPECT_EQ(prison->getTimeLast(), c.timeLast);
        EXPECT_EQ(prison->getCountDownTime(), c.secondsLeft);
    }
    EXPECT_NE(shop()->getLoginData(), nullptr);
    EXPECT_EQ(shop()->getRate(), 2.0);
    EXPECT_EQ(shop()->getTotal(), 7200);
    EXPECT_EQ(shop()->getIdleTime(), 3600);
    // A reply with an error leaves the prison's period alone.
    HVRPrisonController::getInstance()->initData(period(0, 600, 0));
    // The end time in the reply lies one second in the past. Had it been taken over, the countdown
    // would be 0 instead of the 600 set just before.
    HVRPrisonController::getInstance()->parseData(cityDict({{"errorCode", "E100001"}, {"endTime", ms(kNow - 1)}}));
    EXPECT_EQ(HVRPrisonController::getInstance()->getCountDownTime(), 600);
}

TEST_F(TimedBuildingsTest, CloneCountdownRunsFromTheLordsFall) {
    // The time left is revivalTime + revivalCD - now, with both fields in milliseconds: a fall 450
    // s ago with a cooldown of 600 s leaves 150 s. A fall 700 s ago would give -100 and is held at
    // 0.
    struct Case {
        const char* what;
        nlohmann::json lord;
        int secondsLeft;
    };
    const Case cases[] = {
        {"standing", {{"revivalTime", "0"}, {"revivalCD", "600000"}}, 0},
        {"150 s left", {{"revivalTime", ms(kNow - 450)}, {"revivalCD", "600000"}}, 150},
        {"over", {{"revivalTime", ms(kNow - 700)}, {"revivalCD", "600000"}}, 0},
        {"bad numbers", {{"revivalTime", "inf"}, {"revivalCD", "nan"}}, 0},
    };
    HVRCloneController* clone = HVRCloneController::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clone->initData(cityDict(c.lord));
        EXPECT_EQ(clone->getCountDownTime(), c.secondsLeft);
        // The state has no flag of its own to check here; it must agree with the countdown, so 0
        // seconds left means not running.
        EXPECT_EQ(clone->isInState(), c.secondsLeft > 0);
    }
}

TEST_F(TimedBuildingsTest, FoodReplyStartsThePeriodAndShowsItsHint) {
    // The test holds the reference from new until the release at the end, since the same command
    // object handles two replies.
    auto* command = new FoodUseCommand("b-shop");
    EXPECT_EQ(command->getCheckType(), CommandBase::kCheckName);
    EXPECT_EQ(command->getData()->valueForKey("uuid")->getString(), "b-shop");
    ASSERT_TRUE(command->handleRecieve(cityDict({{"cmd", "build.consume.food.upgrade"},
                                                 {"params", {{"startTime", ms(kNow)}, {"endTime", ms(kNow + 3600)},
                                                             {"currCost", "300"}}}})));
    EXPECT_TRUE(shop()->isInState());
    EXPECT_EQ(shop()->getFoodReduce(), 300);
    EXPECT_EQ(shop()->getTimeLast(), 3600);
    // The card is removed after this check so that the empty hint text expected below proves the
    // refused reply showed none.
    EXPECT_EQ(shownHintText(), "2 food an hour, 7200 in all");
    removeHintCards();

    // An error shows its text and leaves the period as it was.
    ASSERT_TRUE(command->handleRecieve(
        cityDict({{"cmd", "build.consume.food.upgrade"}, {"params", {{"errorCode", "E100001"}, {"endTime", "0"}}}})));
    EXPECT_EQ(notices(), std::vector<std::string>{"Refused"});
    // The refused reply carried an end time of "0", which would have ended the period if it had
    // been read.
    EXPECT_TRUE(shop()->isInState());
    EXPECT_EQ(shownHintText(), "");
    command->release();
}

TEST_F(TimedBuildingsTest, TimerNodeFollowsThePeriodTwiceASecond) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    HVRBuilding* building = city->getBuildingNode(kShopKey);
    ASSERT_NE(building, nullptr);
    ASSERT_EQ(shop()->getFoodShopBuild(), building);
    // The controller hands out the timer through a general interface, so the concrete type is
    // recovered by a cast that yields null for a different kind.
    auto* timer = dynamic_cast<FoodShopUpdateNode*>(shop()->getUpdateNode());
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->getParent(), nullptr);
    ASSERT_NE(timer->getRecNode(), nullptr);
    ASSERT_NE(timer->getCountDown(), nullptr);
    EXPECT_EQ(shop()->getUpdateTouchNode(), timer->getIcon());
    EXPECT_EQ(timer->getCountDown()->getColor(), Color3B::GREEN);
    Node* glow = building->getParticleButtom();
    ASSERT_NE(glow, nullptr);

    // Idle: the button waits for the first refresh, then shows; no countdown, no glow.
    EXPECT_FALSE(timer->getRecNode()->isVisible());
    EXPECT_FALSE(timer->getCountDownNode()->isVisible());
    // Two steps of 0.3 s make 0.6 s, enough to pass one half-second refresh whatever part of the
    // interval has already gone by. A single step of 0.3 s might not reach it.
    step(0.3f, 2);
    EXPECT_TRUE(timer->getRecNode()->isVisible());
    EXPECT_EQ(glow->getChildrenCount(), 0u);

    // A period starts: at the next refresh the countdown shows, the button goes, the glow burns.
    shop()->parseData(period(0, 3725, 250));
    removeHintCards();
    step(0.3f, 2);
    EXPECT_TRUE(timer->getCountDownNode()->isVisible());
    EXPECT_FALSE(timer->getRecNode()->isVisible());
    // 3725 s is 1 h, 2 min and 5 s. The steps above leave the world clock where it was, so the
    // full length is still shown.
    EXPECT_EQ(timer->getCountDown()->getString(), "01:02:05");
    EXPECT_EQ(glow->getChildrenCount(), 2u);
    step(0.3f, 2);
    EXPECT_EQ(glow->getChildrenCount(), 2u) << "the glow is made once";

    // The end passes: food reduce 0, the glow out, the button back.
    HVRClock::advanceDeviceTime(3726);
    // The stored reduction is cleared by the refresh, not worked out from the clock on reading, so
    // a reader can still see 250 shortly after the end.
    EXPECT_EQ(shop()->getFoodReduce(), 250) << "until the next refresh";
    step(0.3f, 2);
    EXPECT_EQ(shop()->getFoodReduce(), 0);
    EXPECT_FALSE(timer->getCountDownNode()->isVisible());
    EXPECT_TRUE(timer->getRecNode()->isVisible());
    EXPECT_EQ(glow->getChildrenCount(), 0u);
}

TEST_F(TimedBuildingsTest, ButtonStaysHiddenInTutorialStepsAndWhileTheBuildingWorks) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    auto* timer = dynamic_cast<FoodShopUpdateNode*>(shop()->getUpdateNode());
    ASSERT_NE(timer, nullptr);
    struct Case {
        const char* step;
        int state;
        bool shown;
    };
    // An idle building shows the button, except during the two tutorial steps 6074600 and 6074700.
    // The row with 6074800 shows that the rule names single steps and not a whole range, and the
    // last row that an upgrade hides the button with no tutorial running.
    const Case cases[] = {
        {"", FUN_BUILD_IDLE, true},         {"6074600", FUN_BUILD_IDLE, false}, {"6074700", FUN_BUILD_IDLE, false},
        {"6074800", FUN_BUILD_IDLE, true},  {"", FUN_BUILD_UPGRADING, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " state " + std::to_string(c.state));
        HVRGuideController::getInstance()->setCurrentStepId(c.step);
        data()->buildings.at(kShopKey).state = c.state;
        // The refresh is called directly, so no frames have to run between changing the state and
        // reading the button.
        shop()->refreshState();
        EXPECT_EQ(timer->getRecNode()->isVisible(), c.shown);
    }
}

TEST_F(TimedBuildingsTest, PrisonAndCloneTimersShowTheirPeriods) {
    HVRPrisonController* prison = HVRPrisonController::getInstance();
    HVRCloneController* clone = HVRCloneController::getInstance();
    // Both periods are set before the city exists, so the timer nodes must pick up a period that
    // was already running when they were made.
    prison->initData(period(0, 90, 0));
    // The entry is stored under the uid given in SetUp and holds the same 600000 ms cooldown as
    // the dictionary below.
    data()->leaders["me"].revivalCd = 600000;
    clone->initData(cityDict({{"revivalTime", ms(kNow - 450)}, {"revivalCD", "600000"}}));
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(prison->getPrisonShopBuild(), city->getBuildingNode(kPrisonKey));
    ASSERT_EQ(clone->getCloneBuild(), city->getBuildingNode(kCloneKey));
    auto* prisonTimer = dynamic_cast<PrisonGainUpdateNode*>(prison->getUpdateNode());
    auto* cloneTimer = dynamic_cast<CloneUpdateNode*>(clone->getUpdateNode());
    ASSERT_NE(prisonTimer, nullptr);
    ASSERT_NE(cloneTimer, nullptr);
    ASSERT_NE(cloneTimer->getBar(), nullptr);
    EXPECT_EQ(prison->getUpdateTouchNode(), prisonTimer->getIcon());

    step(0.3f, 2);
    EXPECT_TRUE(prisonTimer->getCountDownNode()->isVisible());
    EXPECT_EQ(prisonTimer->getCountDown()->getString(), "00:01:30");
    // The prison's glow is twice the size.
    Node* glow = city->getBuildingNode(kPrisonKey)->getParticleButtom();
    ASSERT_EQ(glow->getChildrenCount(), 2u);
    EXPECT_EQ(glow->getChildren()[0]->getScale(), 2.0f);
    EXPECT_EQ(cloneTimer->getCountDown()->getString(), "00:02:30");
    // The bar shows the part of the cooldown that has passed: 450 of 600 s is 0.75, and 90 s later
    // 540 of 600 is 0.9.
    EXPECT_FLOAT_EQ(cloneTimer->getBar()->getScaleX(), 0.75f);

    // The clone refreshes every frame: the bar fills as the cooldown runs out.
    HVRClock::advanceDeviceTime(90);
    // One frame is enough for the clone, whose node does not wait for the half-second refresh that
    // the prison needs below.
    step(1.0f / 60);
    EXPECT_FLOAT_EQ(cloneTimer->getBar()->getScaleX(), 0.9f);
    step(0.3f, 2);
    // The 90 s period ended exactly now, which already counts as over.
    EXPECT_FALSE(prisonTimer->getCountDownNode()->isVisible());
    EXPECT_EQ(glow->getChildrenCount(), 0u);
    // The clone had 150 s at the start and 90 have gone, so these 60 bring it to exactly 0.
    HVRClock::advanceDeviceTime(60);
    step(1.0f / 60);
    EXPECT_FALSE(cloneTimer->getCountDownNode()->isVisible());
}

TEST_F(TimedBuildingsTest, ABuildingNodeMakesTheTimerNodeOfTheTypeAskedFor) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    HVRBuilding* building = city->getBuildingNode(kShopKey);
    ASSERT_NE(building, nullptr);
    auto* shopTimer = dynamic_cast<Node*>(shop()->getUpdateNode());
    ASSERT_NE(shopTimer, nullptr);
    struct Case {
        int type;
        // The captureless lambdas in the table convert to this plain function pointer, which lets
        // null stand for types that get no timer.
        bool (*ofKind)(Node*);  ///< null: no timer node
    };
    const Case cases[] = {
        {460000, [](Node* node) { return dynamic_cast<FoodShopUpdateNode*>(node) != nullptr; }},
        {461000, [](Node* node) { return dynamic_cast<PrisonGainUpdateNode*>(node) != nullptr; }},
        {462000, [](Node* node) { return dynamic_cast<CloneUpdateNode*>(node) != nullptr; }},
        {400000, nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The cafeteria's building is asked for every type, which shows that the argument and not
        // the building's own item decides the kind of node.
        HVRTimerNode* timer = building->addTimerNode(c.type);
        if (!c.ofKind) {
            EXPECT_EQ(timer, nullptr);
            continue;
        }
        // The timer interface is cast across to the node class because parent, position and icon
        // are read from there.
        auto* node = dynamic_cast<HVRTimedStateNode*>(timer);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(c.ofKind(node));
        EXPECT_EQ(node->getParent(), shopTimer->getParent()) << "on the layer above the buildings";
        EXPECT_EQ(node->getPosition(), shopTimer->getPosition());
        EXPECT_EQ(timer->getTouchNode(), node->getIcon());
        EXPECT_EQ(timer->getRecNode() != nullptr, c.type == 460000) << "only the cafeteria's has a button";
        // Each extra node is taken away again, so the count after the loop finds just the one that
        // belongs to the controller.
        timer->remove();
        EXPECT_EQ(node->getParent(), nullptr);
    }
    EXPECT_EQ(timerNodesBeside<FoodShopUpdateNode>(shopTimer), 1);
}

TEST_F(TimedBuildingsTest, RebuiltAndVisitedCitiesKeepOneTimerNodePerBuilding) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    HVRBuilding* building = city->getBuildingNode(kShopKey);
    auto* first = dynamic_cast<FoodShopUpdateNode*>(shop()->getUpdateNode());
    ASSERT_NE(first, nullptr);
    Node* layer = first->getParent();
    ASSERT_NE(layer, nullptr);

    // The node attached again (as a rebuilt node is): the old timer node goes, one stands.
    shop()->setFoodShopBuild(building);
    auto* second = dynamic_cast<FoodShopUpdateNode*>(shop()->getUpdateNode());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(timerNodesBeside<FoodShopUpdateNode>(second), 1);
    EXPECT_EQ(second->getParent(), layer);

    // Leaving the city detaches all three and takes their timer nodes away.
    city->removeFromParent();
    EXPECT_EQ(shop()->getFoodShopBuild(), nullptr);
    EXPECT_EQ(HVRPrisonController::getInstance()->getPrisonShopBuild(), nullptr);
    EXPECT_EQ(HVRCloneController::getInstance()->getCloneBuild(), nullptr);
    EXPECT_EQ(shop()->getUpdateNode(), nullptr);
    EXPECT_EQ(shop()->getUpdateTouchNode(), nullptr);
    step(0.6f, 2);  // refreshing without a building does nothing

    // Another player's city attaches nothing; the own city shown again gets its timer nodes back.
    city = showCity(10);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(shop()->getFoodShopBuild(), nullptr);
    city->removeFromParent();
    city = showCity();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(shop()->getUpdateNode(), nullptr);
    EXPECT_EQ(timerNodesBeside<FoodShopUpdateNode>(dynamic_cast<Node*>(shop()->getUpdateNode())), 1);
    ASSERT_NE(HVRPrisonController::getInstance()->getUpdateNode(), nullptr);
    ASSERT_NE(HVRCloneController::getInstance()->getUpdateNode(), nullptr);

    // The reload after a logout forgets everything.
    shop()->parseData(period(0, 60, 10));
    shop()->clearFoodShop();
    EXPECT_FALSE(shop()->isInState());
    EXPECT_EQ(shop()->getFoodShopBuild(), nullptr);
    EXPECT_EQ(shop()->getUpdateNode(), nullptr);
}

TEST_F(TimedBuildingsTest, TheButtonSendsOnceInTheOwnCityWithoutADialog) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    auto* timer = dynamic_cast<FoodShopUpdateNode*>(shop()->getUpdateNode());
    ASSERT_NE(timer, nullptr);
    auto foodCommands = [] {
        int count = 0;
        // Counts one command name among those sent, so other traffic does not disturb the result.
        for (const std::string& name : sentNames()) count += name == "build.consume.food.upgrade";
        return count;
    };

    // A dialog open: nothing.
    HVRYesNoDlg::showYesDialog("open", false, nullptr);
    ASSERT_GE(dialogs()->getCurrDlgCount(), 1);
    timer->onRecBtnClick();
    EXPECT_EQ(foodCommands(), 0);
    dialogs()->removeAllDialog();
    // A frame is run before the count is checked, and the count must be 0 or the next tap would be
    // refused as well.
    step();
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 0);

    timer->onRecBtnClick();
    ASSERT_EQ(foodCommands(), 1);
    EXPECT_EQ(sent().back()->getData()->valueForKey("uuid")->getString(), "b-shop");
    // The list holds exactly one entry although the button was tapped twice by now: the tap
    // refused by the open dialog posted nothing either.
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_460000_soldier"});
    // A second tap while the first waits sends nothing.
    timer->onRecBtnClick();
    EXPECT_EQ(foodCommands(), 1);
}

}  // namespace
