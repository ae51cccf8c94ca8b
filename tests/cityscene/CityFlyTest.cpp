/*
 * Drives the city scene's fly effects on a simulated clock and checks what each call leaves
 * behind: icons on the display's fly layer, notifications, played sounds, opened screens and
 * changed player data. Most tests place their buildings first, then enter the city, call one
 * effect and advance time with step(), since flights, sparks and walks are timed. Harvests and
 * zombie rewards end in HVRFlyTip objects, which the tests collect from the fly layer. Power balls
 * go through flyBall to onFlyTroopParticle, and the city's own list of effect calls shows that
 * path. The audio, screen and notification records grow as a test runs, so checks clear them or
 * compare with an earlier count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "Ext/GUI/HVRFloatingText.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRMathUtils.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRZombieConfig.h"
#include "scene/building/HVRZombieManager.h"
#include "support/ParticleFiles.h"
#include "support/PostLog.h"
#include "view/HVRGameUI.h"
#include "view/guiExt/HVRFlyTip.h"

using namespace engine;

namespace {

// A batch node draws its children with a single texture, so the icon frames have to lie on this
// one for the fly batch to take their sprites. With another texture the sprite becomes a child of
// the tip, and the harvest test's parent check would fail.
constexpr const char* kIconTexture = "ui_wood.png";

// The city with the display's fly layer, the icon frames on the fly batch's texture, the spark
// particles and a log of the fly effects' notifications.
class CityFlyTest : public CitySceneTest {
protected:
    // The order matters: the frames and particle files exist before any effect asks for them, and
    // the log starts observing after the display is built and one step has run, so it holds what
    // the tests cause. The main building goes in last but still before any test enters the city.
    void SetUp() override {
        CitySceneTest::SetUp();
        // Gives names such as icon_02_3.png: five icons with four frames each. The tests compare
        // the part before the last underscore, because the frame on show may be any of the four.
        for (const char* icon : {"icon_01", "icon_02", "icon_03", "icon_04", "Diamond"})
            for (int n = 1; n <= 4; ++n)
                SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kIconTexture, Rect(0, 0, 40, 40)),
                                                                std::string(icon) + "_" + std::to_string(n) + ".png");
        for (const char* piece : {"fly_money_", "fly_wood_", "fly_iron_"})
            for (int n = 1; n <= 8; ++n)
                SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 20, 20)),
                                                                std::string(piece) + std::to_string(n) + ".png");
        HVRParticleController::initParticle();
        particlefiles::writeEffects(writableDir, {"Collection_expF_1", "Collection_expF_2", "Collection_expF_3",
                                                  "Collection_expF_4"});
        HVRSceneController::getInstance()->addGUI();
        step();
        for (const char* name : {"msg.show.power.particle", "msg.show.exp.particle", "msg_collect_soldier_add_power",
                                 "msg_show_skill_harvest"})
            log.observe(name);
        putBuilding(400000, 0, 5, "main");
    }

    Node* flyLayer() const { return HVRGameUI::getInstance()->getFlyLayer(); }
    // Looks at direct children of the fly layer and returns plain pointers, in child order. A step
    // that ends a flight also removes its tip, so a test that reads a tip afterwards first holds
    // it in an HVRSafeObject.
    std::vector<HVRFlyTip*> tips() const {
        std::vector<HVRFlyTip*> found;
        if (flyLayer())
            for (Node* child : flyLayer()->getChildren())
                if (auto* tip = dynamic_cast<HVRFlyTip*>(child)) found.push_back(tip);
        return found;
    }
    // Matches by substring, so "harvest_" counts every harvest sound while "harvest_farm" counts
    // one kind. The history covers everything since the last clearHistory().
    static int played(const std::string& sound) {
        const auto& history = AudioEngine::getInstance()->history();
        return static_cast<int>(std::count_if(history.begin(), history.end(), [&sound](const std::string& entry) {
            return entry.find("playEffect") != std::string::npos && entry.find(sound) != std::string::npos;
        }));
    }
    // Matches the whole name, and the list isn't cleared between cases. Two rows open the food
    // screen on the same farm, so callers compare with a count taken just before the call.
    static int screens(const std::string& name) {
        const auto& all = HVRGATrackingController::changedScreens();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
    // The city's list may still hold sparks that have left the scene, so the parent decides which
    // ones count. The returned handles keep the sparks alive while a test reads them.
    static std::vector<HVRSafeObject<Node>> sparksOn(HVRBuildingScene* city) {
        std::vector<HVRSafeObject<Node>> on;
        for (const auto& spark : city->getTroopSparks())
            if (spark->getParent() == city) on.push_back(spark);
        return on;
    }
    float winWidth() const { return Director::getInstance()->getWinSize().width; }

    PostLog log;
};

TEST_F(CityFlyTest, AHarvestFliesItsKindsIconsFromTheBuildingToItsBar) {
    // The icon counts fit one icon per whole hundred, with at least 2 and at most 10: 99 and 150
    // both give 2, 350 gives 3 and 5000 stops at 10. A kind of -1 leaves the choice to the
    // building's type.
    struct Case {
        int type, position, amount, kind;
        int icons;
        Vec2 target;
        int resourceIndex;
        const char* icon;
        const char* sound;   // null: none
        const char* screen;  // null: none
    };
    const Case cases[] = {
        {415000, 20, 150, -1, 2, {260, -40}, 3, "icon_02", "harvest_farm", "Pop_RsrcFood"},
        {415000, 20, 5000, -1, 10, {260, -40}, 3, "icon_02", "harvest_farm", "Pop_RsrcFood"},
        {413000, 19, 99, -1, 2, {120, -40}, 0, "icon_01", "harvest_wood", "Pop_RsrcFuel"},
        {414000, 21, 350, -1, 3, {415, -40}, 2, "icon_03", "harvest_iron", "Pop_RsrcSteel"},
        {412000, 18, 700, -1, 7, {550, -40}, 1, "icon_04", "harvest_mithril", "Pop_RsrcAlloy"},
        // The kind argument finds a row above the building's own type: the food row.
        {412000, 18, 400, 3, 4, {260, -40}, 3, "icon_02", "harvest_farm", "Pop_RsrcFood"},
        // Another building: the last row, no sound and no screen.
        {400000, 0, 300, -1, 3, {0, 0}, 0, "icon_02", nullptr, nullptr},
    };
    // The buildings are placed before the city is entered so that it makes nodes for them.
    // Position 0 is skipped because SetUp has already put the main building there.
    for (const Case& c : cases) {
        if (c.position != 0) putBuilding(c.type, c.position, 3, "r" + std::to_string(c.position));
    }
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(flyLayer(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " amount " + std::to_string(c.amount));
        const int key = HVRBuildingController::getBuildKey(c.type, c.position);
        AudioEngine::getInstance()->clearHistory();
        const int screensBefore = c.screen ? screens(c.screen) : 0;
        // Counts the floating texts on the building's upper node, or 0 while it has none. Rows can
        // share a building, so the check uses the difference made by one call, not the total.
        auto ownTexts = [city, key] {
            int n = 0;
            if (Node* upper = city->getBuildingNode(key)->getUpperNode())
                for (Node* child : upper->getChildren()) n += dynamic_cast<HVRFloatingText*>(child) != nullptr;
            return n;
        };
        const int textsBefore = ownTexts();
        city->onFlyOutPut(key, c.amount, c.kind);
        EXPECT_EQ(ownTexts(), textsBefore + (c.kind == -1 ? 1 : 0)) << "kind -1 plays the building's own collection";
        const std::vector<HVRFlyTip*> flying = tips();
        ASSERT_EQ(static_cast<int>(flying.size()), c.icons);
        HVRBuilding* node = city->getBuildingNode(key);
        ASSERT_NE(node, nullptr);
        Node* positionNode = node->getParent();
        // Both coordinates are rounded down after half the size is added: a position of 100.5 with
        // a width of 51 gives 126, not 126.5. The start below is computed from these whole
        // numbers, so leaving out the rounding here would break the equality check.
        const Vec2 middle(std::floor(positionNode->getPositionX() + node->getContentSize().width / 2),
                          std::floor(positionNode->getPositionY() + node->getContentSize().height / 2));
        // The fly layer counts y from the window's top edge downwards, which is why the targets
        // have y -40. Taking off the window height converts the point: in a window 640 high, y 400
        // becomes -240.
        const Vec2 start = city->onGetSceenPt(middle.x, middle.y) - Vec2(0, Director::getInstance()->getWinSize().height);
        for (size_t i = 0; i < flying.size(); ++i) {
            EXPECT_EQ(flying[i]->getStart(), start);
            EXPECT_EQ(flying[i]->getTarget(), c.target);
            EXPECT_EQ(flying[i]->getIconKind(), c.resourceIndex);
            // The icons leave one after another, 0.1 s apart. With ten icons the last one waits
            // 0.9 s.
            EXPECT_FLOAT_EQ(flying[i]->getDelay(), 0.1f * static_cast<float>(i));
            EXPECT_EQ(flying[i]->getFlySprite()->getParent(), HVRGameUI::getInstance()->getWoodBatch())
                << "the icon frames are on the fly batch's texture";
            // rfind with position 0 can match at the start of the name and nowhere else, so a
            // result of 0 means the name begins with the icon's prefix.
            EXPECT_EQ(flying[i]->getFlySprite()->getSpriteFrame()->getName().rfind(c.icon, 0), 0u);
        }
        EXPECT_EQ(played("harvest_"), c.sound ? 1 : 0);
        if (c.sound) {
            EXPECT_EQ(played(c.sound), 1);
        }
        if (c.screen) {
            EXPECT_EQ(screens(c.screen), screensBefore + 1);
        }
        // The last icon lands after its delay and its flight, then the tips are gone.
        const float last = flying.back()->getDelay() + flying.back()->getFlightTime();
        // Landing removes both the tip and its sprite from their parents. These handles keep them
        // alive so that the checks after the landing can still read them.
        HVRSafeObject<HVRFlyTip> lastTip = flying.back();
        HVRSafeObject<Sprite> lastSprite = lastTip->getFlySprite();
        // Nineteen of twenty equal steps bring the last icon to 95% of its time, so it is still in
        // flight but nearer to the target. The three steps of 0.1 s that follow carry it past the
        // end.
        step(last / 20, 19);
        EXPECT_LT(lastSprite->getPosition().distance(c.target), start.distance(c.target));
        step(0.1f, 3);
        EXPECT_TRUE(tips().empty());
        EXPECT_EQ(lastTip->getParent(), nullptr);
        EXPECT_EQ(lastSprite->getParent(), nullptr) << "the sprite left the batch";
        EXPECT_EQ(lastSprite->getPosition(), c.target);
    }
}

// No building was put at position 30, so the key finds no node. The harvest then has no place to
// start from and makes neither icon nor sound.
TEST_F(CityFlyTest, AHarvestOfAKeyWithoutANodeFliesNothing) {
    HVRBuildingScene* city = enterCity();
    city->onFlyOutPut(HVRBuildingController::getBuildKey(415000, 30), 500, -1);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(played("harvest_"), 0);
}

TEST_F(CityFlyTest, AHarvestStopsAVisibleTutorialArrowOnly) {
    putBuilding(415000, 20, 3, "farm");
    HVRBuildingScene* city = enterCity();
    const int key = HVRBuildingController::getBuildKey(415000, 20);
    // The arrow ends up hidden in both rounds, so the notification is what tells them apart: a
    // visible arrow posts "fengshou1" and one already hidden posts nothing. The log is made anew
    // in each round and starts empty.
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        Node* arrow = Node::create();
        city->addChild(arrow);
        arrow->setVisible(visible);
        city->setGuideArrow(arrow);
        PostLog posts({notice::kGuideIndexChange});
        city->onFlyOutPut(key, 300, -1);
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange),
                  visible ? std::vector<std::string>{"fengshou1"} : std::vector<std::string>{});
    }
}

TEST_F(CityFlyTest, AFlyTipCurvesByItsDelayAndFliesAtFiveHundredPointsASecond) {
    struct Case {
        float delay;
        float controlOffset;
    };
    // The rows fit a sideways swing that grows by 20 points for each whole 0.2 s of delay and
    // changes sides each time: 0.3 s holds one and gives 20, 0.4 s holds two and gives -40, 0.6 s
    // holds three and gives 60. Below 0.2 s the path is straight.
    for (const Case& c : {Case{0.1f, 0}, Case{0.3f, 20}, Case{0.4f, -40}, Case{0.0f, 0}, Case{0.6f, 60}}) {
        SCOPED_TRACE(c.delay);
        EXPECT_FLOAT_EQ(HVRFlyTip::controlOffset(c.delay), c.controlOffset);
        // The points are 300 apart in x and 400 in y, so the straight distance is 500 and the
        // flight takes 1 s. The time stays the same for every control offset, so the curve's extra
        // length doesn't count.
        HVRFlyTip* tip = HVRFlyTip::create(Vec2(100, -600), Vec2(400, -200), 2, "icon_03", 4,
                                           HVRGameUI::getInstance()->getWoodBatch(), c.delay);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getControlPoint(), Vec2(100 + c.controlOffset, -600));
        EXPECT_FLOAT_EQ(tip->getFlightTime(), 1.0f);  // 500 points
        // The tip was never added to a layer, so no flight will end it; it is ended by hand before
        // the next row makes another.
        tip->onFlyTipDelete();
    }
    // A point or delay that is not a number makes no tip (no flight of endless length).
    EXPECT_EQ(HVRFlyTip::create(Vec2(0, 0), Vec2(std::nanf(""), 0), 0, "icon_01", 4, nullptr, 0), nullptr);
    EXPECT_EQ(HVRFlyTip::create(Vec2(0, 0), Vec2(10, 0), 0, "icon_01", 4, nullptr, std::nanf("")), nullptr);
}

TEST_F(CityFlyTest, AFlyTipWaitsUnseenThenShowsFliesAndBouncesItsIcon) {
    enterCity();
    Node* layer = flyLayer();
    ASSERT_NE(layer, nullptr);
    SpriteBatchNode* batch = HVRGameUI::getInstance()->getWoodBatch();
    ASSERT_NE(batch, nullptr);
    if (!batch->getParent()) layer->addChild(batch);  // as the city's flights place it
    // The distance is 500 points again, so the tip waits 0.4 s, flies for 1 s and lands at 1.4 s.
    // The steps below look at 0.3 s (hidden), 0.5 s (shown), 1.3 s (in flight) and 1.6 s (gone).
    HVRFlyTip* tip = HVRFlyTip::create(Vec2(0, -500), Vec2(300, -100), 0, "icon_01", 4, batch, 0.4f);
    layer->addChild(tip);
    HVRSafeObject<Sprite> sprite = tip->getFlySprite();
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.4f);
    EXPECT_EQ(sprite->getOpacity(), 0);
    step(0.3f);
    EXPECT_EQ(sprite->getOpacity(), 0) << "still waiting";
    EXPECT_EQ(sprite->getPosition(), Vec2(0, -500));
    step(0.2f);
    EXPECT_EQ(sprite->getOpacity(), 255);
    Node* woodIcon = HVRGameUI::getInstance()->getResourceIcon(0);
    ASSERT_NE(woodIcon, nullptr);
    // Starts the icon from a known scale, so a value below 1 after the landing shows that the
    // bounce is running.
    woodIcon->setScale(1);
    HVRSafeObject<HVRFlyTip> kept = tip;
    step(0.2f, 4);
    EXPECT_EQ(kept->getParent(), layer) << "in flight";
    step(0.1f, 3);
    EXPECT_EQ(kept->getParent(), nullptr) << "1 s of flight after 0.4 s";
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(sprite->getPosition(), Vec2(300, -100));
    EXPECT_LT(woodIcon->getScale(), 1.0f) << "the wood icon bounces";

    // A batch of another texture does not take the sprite: it flies in the tip itself.
    SpriteBatchNode* other = SpriteBatchNode::create("other.png");
    // Fifty points at 500 a second take 0.1 s, and there is no delay, so the four steps of 0.05 s
    // below run well past the landing.
    HVRFlyTip* own = HVRFlyTip::create(Vec2(0, 0), Vec2(50, 0), 1, "icon_04", 4, other, 0);
    layer->addChild(own);
    EXPECT_EQ(own->getFlySprite()->getParent(), own);
    HVRSafeObject<HVRFlyTip> ownKept = own;
    step(0.05f, 4);
    EXPECT_EQ(ownKept->getParent(), nullptr);
}

TEST_F(CityFlyTest, AZombiesRewardFloatsItsNumberAndFliesOneIconAHundred) {
    struct Case {
        int type, amount;
        const char* floated;
        int icons;
        const char* icon;
        const char* sound;
        int resourceIndex;
    };
    HVRBuildingScene* city = enterCity();
    // The counts fit one icon per whole hundred, with at least 1 and at most 30: 50 gives 1, 320
    // gives 3 and 10000 stops at 30. Gold arrives multiplied by 100, so its text shows the amount
    // divided by 100: 250 floats "+2", while 50 wood floats "+50".
    for (const Case& c : {Case{405000, 250, "+2", 2, "Diamond", "harvest_mithril", 7},
                          Case{413000, 50, "+50", 1, "icon_01", "harvest_wood", 0},
                          Case{413000, 10000, "+10000", 30, "icon_01", "harvest_wood", 0},
                          Case{415000, 320, "+320", 3, "icon_02", "harvest_farm", 3},
                          // The month card's gold goes as the zombies' gold does.
                          Case{406000, 120000, "+1200", 30, "Diamond", "harvest_mithril", 7}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.amount));
        AudioEngine::getInstance()->clearHistory();
        Node* zombie = Node::create();
        // The fractions show that the start is rounded down: 1200.6 has to become 1200, where
        // rounding to the nearest would give 1201.
        zombie->setPosition(Vec2(1200.6f, 900.4f));
        city->getMapLayer()->addChild(zombie);
        city->onFlyOutPutZombie(zombie, c.type, c.amount, -1);
        std::vector<std::string> floated;
        for (Node* child : zombie->getChildren())
            if (auto* text = dynamic_cast<HVRFloatingText*>(child)) {
                floated.push_back(text->getText());
                EXPECT_EQ(text->getPosition(), Vec2(140, 60));
            }
        EXPECT_EQ(floated, std::vector<std::string>{c.floated});
        const std::vector<HVRFlyTip*> flying = tips();
        ASSERT_EQ(static_cast<int>(flying.size()), c.icons);
        const Vec2 start = city->onGetSceenPt(1200, 900) - Vec2(0, Director::getInstance()->getWinSize().height);
        // The gold target is measured from the window's right edge and so moves with its width.
        // The wood and food targets are fixed distances from the left.
        const Vec2 target = c.resourceIndex == 7 ? Vec2(winWidth() - 100, -50)
                            : c.resourceIndex == 0 ? Vec2(120, -40)
                                                   : Vec2(260, -40);
        for (size_t i = 0; i < flying.size(); ++i) {
            EXPECT_EQ(flying[i]->getStart(), start);
            EXPECT_EQ(flying[i]->getTarget(), target);
            EXPECT_EQ(flying[i]->getIconKind(), c.resourceIndex);
            EXPECT_FLOAT_EQ(flying[i]->getDelay(), 0.2f * static_cast<float>(i));
            EXPECT_EQ(flying[i]->getFlySprite()->getSpriteFrame()->getName().rfind(c.icon, 0), 0u);
        }
        EXPECT_EQ(played(c.sound), 1);
        // At 0.2 s apart, the last of thirty icons waits 5.8 s. Ending the tips by hand avoids
        // playing that out and keeps them out of the next row's count.
        for (HVRFlyTip* tip : flying) tip->onFlyTipDelete();
        zombie->removeFromParent();
    }
}

TEST_F(CityFlyTest, AKilledZombiesGoldFliesToTheBar) {
    writeOneRoadZombies();
    data()->playerInfo.setClickZombieRw(nullptr);
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    HVRSceneController::getInstance()->getLevelNode(0)->addChild(city);
    // The zombie manager is added once the buildings are ready; the wait for that is bounded by
    // the second argument.
    pumpUntil([city] { return city->isBuildingsReady(); }, 10);
    HVRZombieManager* manager = city->addZombieManager();
    ASSERT_NE(manager, nullptr);
    Node* zombie = tapFirstZombie(manager);
    ASSERT_NE(zombie, nullptr);
    // 10 gold, sent as 1000: ten icons of gold.
    const std::vector<HVRFlyTip*> flying = tips();
    ASSERT_EQ(flying.size(), 10u);
    EXPECT_EQ(flying.front()->getTarget(), Vec2(winWidth() - 100, -50));
    // The random source belongs to the class, not to this city, so it would outlive the test if it
    // weren't reset.
    HVRZombieManager::setRandomSource(nullptr);
}

TEST_F(CityFlyTest, APowerBallAddsTheLevelsPowerAndPicksItsSparkKind) {
    struct Case {
        int lastExp, levelPower;
        int sparkKind;
    };
    HVRFunBuildInfo& institute = putBuilding(403000, 1, 4, "lab");
    const int key = institute.key;
    HVRBuildingScene* city = enterCity();
    // The kinds follow from what the record has to give: power alone picks 1, experience alone
    // picks 2, and both or neither pick 0. These are the modes that onFlyTroopParticle receives.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 30, 1}, Case{5, 30, 0}, Case{5, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.lastExp) + "/" + std::to_string(c.levelPower));
        HVRFunBuildInfo& record = data()->buildings[key];
        record.lastExp = c.lastExp;
        // The institute was put at level 4, so this is the entry that the ball adds to the
        // player's building power. The notification is expected even when the entry is 0.
        record.powerByLevel[4] = c.levelPower;
        data()->playerInfo.buildingPower = 1000;
        const int added = log.count("msg_collect_soldier_add_power");
        city->flyBall(key, 0, false);
        EXPECT_DOUBLE_EQ(data()->playerInfo.buildingPower, 1000.0 + c.levelPower);
        EXPECT_EQ(log.count("msg_collect_soldier_add_power"), added + 1);
        ASSERT_EQ(city->effectCalls().back().name, "onFlyTroopParticle");
        EXPECT_EQ(city->effectCalls().back().c, c.sparkKind);
        // Lets 1.5 s pass so that one row's sparks, which last about 0.7 s, are gone before the
        // next ball.
        step(0.5f, 3);
    }
    // Mode 1: the pulse only, no power.
    data()->playerInfo.buildingPower = 1000;
    // The record still holds the last row's 5 experience and 0 power, which gave kind 2 in mode 0.
    // The 1 expected here therefore comes from the mode.
    city->flyBall(key, 1, false);
    EXPECT_DOUBLE_EQ(data()->playerInfo.buildingPower, 1000.0);
    EXPECT_EQ(city->effectCalls().back().c, 1);
    // A key without a node: nothing.
    const size_t calls = city->effectCalls().size();
    city->flyBall(HVRBuildingController::getBuildKey(403000, 30), 0, false);
    // A ball that finds its building leaves two entries, flyBall and then onFlyTroopParticle. One
    // new entry means it stopped before the sparks.
    EXPECT_EQ(city->effectCalls().size(), calls + 1) << "only the call itself";
    EXPECT_DOUBLE_EQ(data()->playerInfo.buildingPower, 1000.0);
}

TEST_F(CityFlyTest, ScienceGivesPowerToTheHighestInstituteOnly) {
    HVRBuildingScene* city = enterCity();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_science_power_add");
    EXPECT_TRUE(city->effectCalls().empty() || city->effectCalls().back().name != "flyBall") << "no institute";
    // The first city is taken out before the second is entered, so that a single city answers the
    // next notification.
    city->removeFromParent();

    putBuilding(403000, 1, 2, "lab1");
    const int high = putBuilding(403000, 2, 6, "lab2").key;
    city = enterCity();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_science_power_add");
    ASSERT_GE(city->effectCalls().size(), 2u);
    // The ball's own entry is last but one, because the onFlyTroopParticle call it makes is
    // recorded after it.
    const auto& ball = city->effectCalls()[city->effectCalls().size() - 2];
    EXPECT_EQ(ball.name, "flyBall");
    EXPECT_EQ(ball.a, high);
    EXPECT_EQ(ball.b, 1);
    EXPECT_EQ(log.objectsOf("msg.show.power.particle"), std::vector<std::string>{"1"});
}

TEST_F(CityFlyTest, TheHarvestSkillMovesTheCameraAddsTheOutputAndTellsTheBuildings) {
    HVRFunBuildInfo& farm = putBuilding(415000, 20, 3, "farm");
    farm.type = 415000;
    farm.paraTexts[1] = "3600";  // an hour's output: one a second
    HVRBuildingScene* city = enterCity();
    data()->resources.food = 100;
    // The text holds seconds of output, then the camera's x and y. At 3600 an hour the farm makes
    // one a second, so 60 seconds raise the food from 100 to 160.
    data()->harvestEffectKey = "60|1500|1700";
    city->showHarvestEffect(nullptr);
    EXPECT_EQ(data()->harvestEffectKey, "");
    EXPECT_EQ(city->getLastTargetPoint(), Vec2(1500, 1700));
    EXPECT_EQ(log.objectsOf("msg_show_skill_harvest"), std::vector<std::string>{"60"});
    EXPECT_EQ(data()->resources.food, 160) << "a minute of the farm's output";

    // A text of another shape is cleared and does nothing else.
    for (const char* bad : {"60|1500", "60|1500|1700|5", "a|b|c", "60|15x|1700", "-60|1500|1700", "||"}) {
        SCOPED_TRACE(bad);
        const int food = data()->resources.food;
        // Puts the camera at a known point first, so that a bad text which still moved it would
        // show. The bad texts have too few or too many parts, letters, a number with a letter in
        // it, a negative time or empty parts.
        city->onMoveToPos(900, 900, 2, 0, 1.0f, true, false);
        data()->harvestEffectKey = bad;
        city->showHarvestEffect(nullptr);
        EXPECT_EQ(data()->harvestEffectKey, "");
        EXPECT_EQ(city->getLastTargetPoint(), Vec2(900, 900));
        EXPECT_EQ(data()->resources.food, food);
        EXPECT_EQ(log.count("msg_show_skill_harvest"), 1);
    }
}

TEST_F(CityFlyTest, TheHarvestTextIsTakenOnceNearlyHalfASecondAfterEntry) {
    data()->harvestEffectKey = "30|1000|1000";
    // The city is made and added by hand so that the time is counted from its entry. The text is
    // still there after 0.4 s and gone by 0.5 s.
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    scene()->addChild(city);
    step(0.4f);
    EXPECT_EQ(data()->harvestEffectKey, "30|1000|1000");
    step(0.1f);
    EXPECT_EQ(data()->harvestEffectKey, "");
    EXPECT_EQ(log.count("msg_show_skill_harvest"), 1);
}

TEST_F(CityFlyTest, TrainedSoldiersWalkOntoTheirDrillGroundAndLeave) {
    struct Case {
        int type;
        int group;
    };
    HVRBuildingScene* city = enterCity();
    for (const Case& c : {Case{423000, 0}, Case{425000, 1}, Case{424000, 2}, Case{426000, 3}, Case{416000, 0}}) {
        SCOPED_TRACE(c.type);
        // Groups count from 0 and the layout names from 1, so group 0 walks from soldierStart1 to
        // soldierEnd1. Types 423000 and 416000 share that group.
        Node* start = city->getLayoutMember("soldierStart" + std::to_string(c.group + 1));
        Node* end = city->getLayoutMember("soldierEnd" + std::to_string(c.group + 1));
        ASSERT_TRUE(start && end);
        Sprite* soldier = Sprite::create();
        start->addChild(soldier, 0, 0);
        HVRSafeObject<Sprite> kept = soldier;
        EXPECT_EQ(city->waitingTroops(c.group), 1);
        // A building key is the type times 1000 plus the position, so type 423000 at position 7
        // gives 423000007.
        city->onPlayMoveTroops(c.type * 1000 + 7);
        EXPECT_EQ(city->waitingTroops(c.group), 0) << "on its way";
        step(0.5f, 4);
        // The soldier stays a child of the start node, so its position is relative to it: from a
        // start at (420, 260) to an end at (500, 300) it reads (80, 40). It has arrived after 2 s
        // and is removed within the next 0.75 s.
        EXPECT_EQ(soldier->getPosition(), end->getPosition() - start->getPosition());
        EXPECT_EQ(soldier->getParent(), start);
        step(0.25f, 3);
        EXPECT_EQ(soldier->getParent(), nullptr);
    }
    // No soldier waiting: the training is asked to show one first, and without one nothing walks.
    city->onPlayMoveTroops(423000007);
    EXPECT_EQ(city->waitingTroops(0), 0);
}

TEST_F(CityFlyTest, EachSoldierThatLeavesLetsTheTrainingShowTheNextOne) {
    // The picture for a trainee that the training shows. The test above adds no such frame and
    // expects nobody to walk.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 20, 20)),
                                                    "a010_A_NW_idle_0.png");
    HVRBuildingScene* city = enterCity();
    Node* start = city->getLayoutMember("soldierStart1");
    ASSERT_NE(start, nullptr);
    const size_t before = start->getChildrenCount();
    // No trainee waits each time: the training shows one and it walks off at once.
    for (int walk = 1; walk <= 3; ++walk) {
        SCOPED_TRACE(walk);
        city->onPlayMoveTroops(423000007);
        // No time passes between the walks, so earlier soldiers are still on the start node and
        // the count rises by one each round. The waiting and trainee counts must be back at 0 each
        // time, or the next call would have no room for a new trainee.
        EXPECT_EQ(start->getChildrenCount(), before + walk) << "one more soldier on its way";
        EXPECT_EQ(city->waitingTroops(0), 0);
        EXPECT_EQ(city->getTraineeCount(0), 0);
    }
    city->beginTrainSoldier(Integer::create(423000));
    EXPECT_EQ(city->waitingTroops(0), 1);
    EXPECT_EQ(city->getTraineeCount(0), 1);
    // Three seconds cover the walk and the removal after it, so the three walkers go and the
    // trainee added last remains.
    step(0.5f, 6);
    EXPECT_EQ(start->getChildrenCount(), before + 1) << "the walkers are gone, the new trainee waits";
}

TEST_F(CityFlyTest, SparksAndThePowerPulseFollowTheirMode) {
    struct Case {
        int mode;
        std::vector<std::string> power;
        int sparks;
        int exp;
    };
    HVRBuildingScene* city = enterCity();
    // Mode 1 gives the power pulse alone, mode 2 the four sparks with the experience pulse, and
    // mode 0 gives both.
    for (const Case& c : {Case{1, {"1"}, 0, 0}, Case{0, {"1"}, 4, 1}, Case{2, {}, 4, 1}}) {
        SCOPED_TRACE(c.mode);
        // Each row counts from an empty log, so its expected lists hold one wave's posts.
        log.names.clear();
        log.objects.clear();
        city->onFlyTroopParticle(300, 400, c.mode);
        EXPECT_EQ(log.objectsOf("msg.show.power.particle"), c.power);
        const std::vector<HVRSafeObject<Node>> sparks = sparksOn(city);
        ASSERT_EQ(static_cast<int>(sparks.size()), c.sparks);
        for (const auto& spark : sparks) EXPECT_EQ(spark->getPosition(), Vec2(300, 400));
        if (c.sparks == 4) {
            auto* third = dynamic_cast<ParticleSystem*>(sparks[2].get());
            auto* first = dynamic_cast<ParticleSystem*>(sparks[0].get());
            ASSERT_TRUE(third && first);
            EXPECT_EQ(third->getPositionType(), ParticleSystem::PositionType::GROUPED);
            EXPECT_EQ(first->getPositionType(), ParticleSystem::PositionType::RELATIVE);
        }
        EXPECT_EQ(log.count("msg.show.exp.particle"), 0);
        step(0.25f, 2);
        EXPECT_EQ(log.count("msg.show.exp.particle"), c.exp) << "the fourth spark at 0.5 s";
        // One more second takes the clock to 1.5 s, well past the sparks' end. Counting the posts
        // again afterwards shows that the wave doesn't repeat.
        step(0.25f, 4);
        EXPECT_TRUE(sparksOn(city).empty()) << "gone after 0.7 s";
        EXPECT_EQ(city->getSparkWaves(), 0);
        EXPECT_EQ(log.count("msg.show.exp.particle"), c.exp);
        EXPECT_EQ(log.objectsOf("msg.show.power.particle"), c.power) << "one wave only";
    }
    city->onFlyTroopEndToUI(String::create("power"));
    city->onFlyTroopEndToUI(String::create("other"));
    // The last row ran in mode 2 and left no power post, so the single "0" comes from the "power"
    // call; "other" adds nothing.
    EXPECT_EQ(log.objectsOf("msg.show.power.particle"), (std::vector<std::string>{"0"}));
}

TEST_F(CityFlyTest, ASpinningPieceIsMadeForMoneyWoodAndIronOnly) {
    HVRBuildingScene* city = enterCity();
    struct Case {
        int type;
        const char* prefix;  // null: nothing added
    };
    // Types 0 and 4 lie just outside the valid range of 1 to 3, and for them the parent has to
    // stay empty.
    for (const Case& c : {Case{1, "fly_money_"}, Case{2, "fly_wood_"}, Case{3, "fly_iron_"}, Case{4, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.type);
        Node* parent = Node::create();
        city->addChild(parent);
        city->makeFlyMc(c.type, parent);
        if (!c.prefix) {
            EXPECT_EQ(parent->getChildrenCount(), 0u);
            continue;
        }
        ASSERT_EQ(parent->getChildrenCount(), 1u);
        auto* piece = dynamic_cast<Sprite*>(parent->getChildren().front());
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getSpriteFrame()->getName().rfind(c.prefix, 0), 0u);
        EXPECT_EQ(piece->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // The starting angle varies, so the check accepts any multiple of 10 from -180 to -10
        // instead of one value.
        const int rotation = static_cast<int>(piece->getRotation());
        EXPECT_TRUE(rotation >= -180 && rotation <= -10 && rotation % 10 == 0) << rotation;
        EXPECT_EQ(piece->getNumberOfRunningActions(), 1u);
    }
}

}  // namespace
