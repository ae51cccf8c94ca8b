/*
 * Drives the city's walking figures on a running scene with a stepped clock and checks where they
 * stand, which sprite they show and what they say at chosen moments. SetUp puts road and dialog
 * rows, texts and walk frames in place before a test creates its figures. A test then adds a
 * figure to the scene, calls advance to run its moves and timers, and reads its state. Speech
 * travels by notification: a walker posts msg_talk_act, a talk tip answers by showing a line, and
 * msg_person_stop_talk ends the talking. Walkers draw through a batch node, so deleting one must
 * also take its sprites out of that batch.
 */
#include <fstream>
#include <string>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRActivityController.h"
#include "controller/PortActController.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRAnimal.h"
#include "scene/building/HVRBuildHero.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRKugong.h"
#include "scene/building/HVRPerson.h"
#include "scene/building/HVRTalkTip.h"
#include "support/QueuedCommands.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

namespace {

// The city's walkers on the running scene, with their frames on the test texture and the walking
// hero's road "75001101" (city style 1) P1, P2, P2, P3 in 1, 2 and 1 s.
class CityWalkersTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        std::string database = kSceneDatabase;
        // The 9 is the length of the closing tag, which the inserted text puts back at its own
        // end, so the new group becomes the last one inside the tables.
        database.replace(database.find("</tables>"), 9,
                         "  <Group id=\"walkers\">\n"
                         "    <ItemSpec id=\"75001101\" position=\"100,100|200,100|200,100|200,300\" time=\"1|2|1\"/>\n"
                         "    <ItemSpec id=\"75001103\" position=\"300,300\" time=\"1\"/>\n"
                         "    <ItemSpec id=\"300001\" dialogs1=\"talk_a|talk_b\" dialogs2=\"\" dialogs4=\"talk_c\"/>\n"
                         "  </Group>\n</tables>\n");
        loadLocalTables("talk_a=Sign in first\ntalk_b=Sign in now\ntalk_c=Hello there\n105829=Line one\n105830=Line two\n",
                        database.c_str());
        // The counter is captured by reference and moves each frame's rectangle one pixel to the
        // right, so no two names share the same area of the texture.
        int rect = 0;
        auto frame = [&rect](const std::string& name) {
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::create(kTexture, Rect(static_cast<float>(rect++), 0, 40, 60)), name);
        };
        for (const char* direction : {"W", "SW", "S", "N", "NW"})
            for (int n = 0; n < 8; ++n) frame(std::string("Walkman_") + direction + "_" + std::to_string(n) + ".png");
        for (int n = 0; n < 8; ++n) {
            frame("bubing_" + std::to_string(n) + ".png");
            frame("bubing1_" + std::to_string(n) + ".png");
            frame("bubing_0_" + std::to_string(n) + ".png");
            frame("bubing_1_" + std::to_string(n) + ".png");
        }
    }

    // Steps the director by 0.01 s for that long (each new move starts a step late).
    static void advance(float seconds) {
        // Adding 0.5 rounds to the nearest step. Without it a product such as 0.35 * 100 that
        // lands just under 35 would be cut to 34 steps.
        const int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int step = 0; step < steps; ++step) Director::getInstance()->mainLoop(0.01f);
    }

    static SpriteFrame* frameNamed(const std::string& name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    // The batch uses the same texture as the frames from SetUp, because sprites drawn through a
    // batch node must share its texture. The scene keeps the batch alive, so tests hold a plain
    // pointer.
    SpriteBatchNode* batchOnScene() {
        SpriteBatchNode* batch = SpriteBatchNode::create(kTexture);
        scene()->addChild(batch);
        return batch;
    }
};

TEST_F(CityWalkersTest, TheHeroStandsOutARepeatedPointThenWalksOnAndBack) {
    HVRBuildHero* hero = HVRBuildHero::create(HVRBuildHero::kFirstPathHero);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getRoadId(), "75001101");
    EXPECT_EQ(hero->getHeroId(), "300001");
    scene()->addChild(hero);
    EXPECT_EQ(hero->getPosition(), Vec2(100, 100));
    advance(0.5f);
    // The first leg covers 100 units in 1 s, which is 1 unit per step, so the tolerance of 2
    // allows for a late start.
    EXPECT_NEAR(hero->getPositionX(), 150, 2);
    const std::string firstLeg = hero->getFramePrefix();
    // An empty prefix would weaken the later checks, which compare against it and build a frame
    // name from it.
    ASSERT_FALSE(firstLeg.empty());

    advance(1.0f);  // 1.5 s: on the standing leg
    EXPECT_EQ(hero->getPosition(), Vec2(200, 100)) << "on the point itself";
    EXPECT_EQ(hero->getFramePrefix(), firstLeg) << "the direction it came from";
    EXPECT_EQ(hero->getHeroSprite()->getSpriteFrame(), frameNamed(firstLeg + "5.png"));
    advance(1.2f);  // 2.7 s: still standing
    EXPECT_EQ(hero->getPosition(), Vec2(200, 100));

    advance(0.8f);  // 3.5 s: half way to P3
    EXPECT_NEAR(hero->getPositionX(), 200, 0.01);
    // This leg covers 200 units in 1 s, or 2 per step. Three legs, each one step late, add up to
    // the tolerance of 6.
    EXPECT_NEAR(hero->getPositionY(), 200, 6);  // each leg starts a step late
    advance(1.0f);  // 4.5 s: back along the reversed road
    EXPECT_LT(hero->getPositionY(), 300);
    EXPECT_GT(hero->getPositionY(), 100);
    // Turning back reverses the stored point list itself, so the former last point is now the
    // first.
    EXPECT_EQ(hero->getPoints().front(), "200,300");
}

// Each hero first walks its table road for 0.3 s, so setRoad has to stop a move that is already
// running as well as refuse to start a new one. With a point given it goes to the first one; with
// none it stays where the walk had brought it.
TEST_F(CityWalkersTest, ARoadOfFewerThanTwoPointsOrWithoutTimesStandsStill) {
    struct Case {
        const char* name;
        std::vector<std::string> points, times;
        Vec2 at;  ///< (-1, -1): where it stood
    } cases[] = {
        {"one point", {"300,300"}, {"1"}, {300, 300}},
        {"no point", {}, {}, {-1, -1}},
        {"no time", {"10,10", "50,50"}, {}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildHero* hero = HVRBuildHero::create(HVRBuildHero::kFirstPathHero);
        ASSERT_NE(hero, nullptr);
        scene()->addChild(hero);
        advance(0.3f);
        const Vec2 before = hero->getPosition();
        hero->setRoad(c.points, c.times);
        // Longer than the first leg of the old road, so a move left running would show up in the
        // position.
        advance(1.5f);
        EXPECT_EQ(hero->getPosition(), c.at == Vec2(-1, -1) ? before : c.at);
        EXPECT_EQ(hero->getNumberOfRunningActions(), 0u);
        hero->removeFromParent();
    }
    // The altar hero's item has one point only.
    HVRBuildHero* altar = HVRBuildHero::create(HVRBuildHero::kAltarHero);
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(altar->getRoadId(), "75001103");
    EXPECT_EQ(altar->getHeroId(), "310004");
    EXPECT_EQ(altar->getPosition(), Vec2(300, 300));
    EXPECT_EQ(altar->getNumberOfRunningActions(), 0u);
}

TEST_F(CityWalkersTest, PointTextsReadAsWholeNumbers) {
    // Empty text gives the origin, a missing second number counts as 0, and numbers after the
    // second are ignored.
    const std::pair<const char*, Vec2> cases[] = {{"", {0, 0}}, {"12,-5", {12, -5}}, {"7", {7, 0}}, {"3,4,9", {3, 4}}};
    for (const auto& [text, point] : cases) EXPECT_EQ(HVRBuildHero::fromStrToPt(text), point) << text;
}

// The isValid flag of the controller decides both the line spoken and what a tap does, so the test
// sets it before each half.
TEST_F(CityWalkersTest, TheHeroSaysASignInLineUntilSignedInAndHidesAnEmptyList) {
    HVRBuildHero* hero = HVRBuildHero::create(HVRBuildHero::kFirstPathHero);
    scene()->addChild(hero);
    PortActController::getInstance()->isValid = 0;
    hero->talk(20);
    ASSERT_NE(hero->getTalkBubble(), nullptr);
    EXPECT_TRUE(hero->getTalkBubble()->isVisible());
    const std::string line = hero->getTalkLabel()->getString();
    // Either entry of dialogs1 may be picked, so both texts are accepted.
    EXPECT_TRUE(line == "Sign in first" || line == "Sign in now") << line;
    advance(5.1f);
    EXPECT_FALSE(hero->getTalkBubble()->isVisible()) << "hidden after 5 s";

    hero->onClick();
    EXPECT_EQ(queuedCommands("signIn.info"), 1) << "the tap opens the sign-in";

    PortActController::getInstance()->isValid = 1;
    hero->talk(20);
    EXPECT_FALSE(hero->getTalkBubble()->isVisible()) << "an empty list";
    hero->onClick();
    EXPECT_TRUE(hero->getTalkBubble()->isVisible());
    // Once isValid is 1, a tap speaks from dialogs4, whose one key is talk_c.
    EXPECT_EQ(hero->getTalkLabel()->getString(), "Hello there");
}

// The front shows when y is 0 or more, the back when it is negative. Kind true mirrors a move with
// negative x, kind false one with positive x, and x = 0 is not mirrored. So (5, -5) shows the
// plain back for kind true and the mirrored back for kind false.
TEST_F(CityWalkersTest, TheWalkerShowsTheSpriteThatFacesItsMove) {
    struct Case {
        Vec2 move;
        bool kind;
        bool front, mirrored;
    } cases[] = {
        {{5, 5}, true, true, false},   {{-5, 5}, true, true, true},   {{-5, -5}, true, false, true},
        {{5, -5}, true, false, false}, {{0, 0}, true, true, false},   {{5, 5}, false, true, true},
        {{-5, 5}, false, true, false}, {{-5, -5}, false, false, false}, {{5, -5}, false, false, true},
        {{0, -5}, false, false, false},
    };
    SpriteBatchNode* batch = batchOnScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.move.x << "," << c.move.y << " kind " << c.kind);
        // The second move gives the path two entries, so states 0 and 1 are within it and 2 is the
        // first one past the end.
        HVRPerson* walker = HVRPerson::create(0, 0, batch, 3, {c.move, {1, 1}}, 1, c.kind);
        ASSERT_NE(walker, nullptr);
        walker->changePersonState(0);
        Sprite* shown = c.front ? walker->getFront() : walker->getBack();
        Sprite* hidden = c.front ? walker->getBack() : walker->getFront();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(shown->isFlippedX(), c.mirrored);
        walker->changePersonState(2);  // outside the path: nothing
        EXPECT_TRUE(shown->isVisible());
        walker->onPersonDelete();
    }
    EXPECT_EQ(batch->getChildrenCount(), 0u) << "deleted walkers leave the batch";
}

TEST_F(CityWalkersTest, ABuildingsWalkersAreDeletedWithTheBuilding) {
    putBuilding(400000, 0, 3, "main");
    SpriteBatchNode* batch = batchOnScene();
    // The parameter is generic because the two building classes are handled through the same
    // calls. A failed ASSERT here leaves the lambda only, and the test carries on with the next
    // building.
    const auto deleteWithWalker = [&](auto* building) {
        ASSERT_NE(building, nullptr);
        // The holder keeps its own reference, so the walker can still be asked for its parent
        // after the building has let it go.
        HVRSafeObject<HVRPerson> walker = HVRPerson::create(0, 0, batch, 1, {{1, 0}, {-1, 0}}, 1, true);
        scene()->addChild(walker.get());
        building->addPerson(walker.get());
        ASSERT_EQ(building->getPersons().size(), 1u);
        building->onBuildDelete();
        EXPECT_TRUE(building->getPersons().empty());
        EXPECT_EQ(batch->getChildrenCount(), 0u) << "its sprites left the batch";
        EXPECT_EQ(walker->getParent(), nullptr);
    };
    {
        SCOPED_TRACE("a building");
        deleteWithWalker(HVRBuilding::create(400000000, nullptr, nullptr));
    }
    {
        SCOPED_TRACE("an activity building");
        deleteWithWalker(HVRActBuilding::create(HVRActBuilding::kTavern));
    }
}

// Moves are relative and the two do not cancel out, so each round shifts the walker by (10, 10)
// instead of returning it to the start.
TEST_F(CityWalkersTest, TheWalkerLoopsItsMovesAndAOneMovePathStandsStill) {
    SpriteBatchNode* batch = batchOnScene();
    HVRPerson* walker = HVRPerson::create(100, 100, batch, 3, {{10, 0}, {0, 10}}, 0.5f, true);
    scene()->addChild(walker);
    EXPECT_EQ(walker->getFront()->getParent(), batch);
    EXPECT_EQ(walker->getFront()->getLocalZOrder(), 3);
    advance(0.6f);
    EXPECT_EQ(walker->getFront()->getPosition(), Vec2(110, 100));
    // The hidden sprite moves along with the shown one, so a change of facing does not make the
    // walker jump.
    EXPECT_EQ(walker->getBack()->getPosition(), Vec2(110, 100));
    advance(0.7f);  // the pause and the second move
    EXPECT_EQ(walker->getFront()->getPosition(), Vec2(110, 110));
    advance(0.7f);  // the first move again
    // At 2.0 s the third move must be over and the fourth not yet begun. With moves of 0.5 s this
    // holds for a pause between about 0.17 and 0.25 s.
    EXPECT_EQ(walker->getFront()->getPosition(), Vec2(120, 110));

    HVRPerson* still = HVRPerson::create(50, 50, batch, 3, {{10, 0}}, 0.5f, false);
    scene()->addChild(still);
    advance(2);
    EXPECT_EQ(still->getFront()->getPosition(), Vec2(50, 50));
    EXPECT_EQ(still->getBack()->getPosition(), Vec2(50, 50));
    walker->onPersonDelete();
    still->onPersonDelete();
}

TEST_F(CityWalkersTest, AWalkerAsksTheTalkTipWhileAnEventRunsUntilToldToStop) {
    posts.observe("msg_talk_act");
    posts.observe("msg_talk_remove");
    putBuilding(400000, 0, 3, "main");
    data()->playerInfo.level = 5;
    SpriteBatchNode* batch = batchOnScene();
    struct Case {
        const char* name;
        int mainLevel;
        bool talks;
    } cases[] = {{"event running", 3, true}, {"main level 2", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the recorded names starts the counts of each case from zero.
        posts.names.clear();
        putBuilding(400000, 0, c.mainLevel, "main");
        HVRPerson* walker = HVRPerson::create(0, 0, batch, 1, {{1, 0}, {-1, 0}}, 1, true);
        scene()->addChild(walker);
        walker->onSetType(1);  // every 3.5 s
        advance(3.6f);
        EXPECT_EQ(posts.count("msg_talk_act"), c.talks ? 1 : 0);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_person_stop_talk");
        // Longer than the 3.5 s interval, so a timer that was still running would post a second
        // time.
        advance(4);
        EXPECT_EQ(posts.count("msg_talk_act"), c.talks ? 1 : 0) << "stopped";
        EXPECT_FALSE(walker->isTalking());
        walker->onPersonDelete();
        // The removal notice goes out for a walker that has talked, even though it had already
        // been told to stop; one that never talked sends none.
        EXPECT_EQ(posts.count("msg_talk_remove"), c.talks ? 1 : 0);
        walker->removeFromParent();
    }
}

TEST_F(CityWalkersTest, TheLabourerGoesToTheMineRestsAndComesBack) {
    EXPECT_EQ(HVRKugong::create(-1, 2), nullptr);
    EXPECT_EQ(HVRKugong::create(2, 2), nullptr);
    HVRKugong* worker = HVRKugong::create(1, 2);
    ASSERT_NE(worker, nullptr);
    scene()->addChild(worker);
    EXPECT_EQ(worker->getState(), HVRKugong::kGoing);
    advance(9.3f);  // the going moves of style 1 take 9.1 s
    EXPECT_EQ(worker->getState(), HVRKugong::kResting);
    EXPECT_LT(worker->getPosition().distance(Vec2(400, 200)), 0.01f);
    EXPECT_FALSE(worker->getHead()->isVisible());
    advance(4.1f);  // fading 1 s and resting 3 s
    EXPECT_EQ(worker->getState(), HVRKugong::kComing);
    EXPECT_TRUE(worker->getHead()->isVisible());
    EXPECT_EQ(worker->getFigure()->getOpacity(), 255);
    advance(8.6f);  // the coming moves take 8.5 s
    EXPECT_EQ(worker->getState(), HVRKugong::kGoing);
    const Vec2 at = worker->getPosition();
    EXPECT_LT(at.distance(Vec2(0, 0)), 60) << "from the start again";
    // About 0.4 s into the new round the labourer is still on the first move, which rises 1 unit
    // for every 4 across.
    EXPECT_NEAR(at.y, at.x * 0.25f, 0.5f) << "on the first going move";

    data()->setPlayerForce(3);
    HVRKugong* idle = HVRKugong::create(0, 1);
    ASSERT_NE(idle, nullptr);
    scene()->addChild(idle);
    advance(2);
    EXPECT_EQ(idle->getPosition(), Vec2(0, 0)) << "a city style without paths stands still";
    EXPECT_EQ(idle->getState(), HVRKugong::kGoing);
}

TEST_F(CityWalkersTest, TheTalkTipFollowsItsWalkerForFiveSecondsAndStopsTheWalkersAfterFiveLines) {
    EXPECT_EQ(HVRTalkTip::create(1), nullptr);
    HVRTalkTip* tip = HVRTalkTip::create(0);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getMessageLabel(), nullptr) << "the layout's members";
    ASSERT_NE(tip->getBackground(), nullptr);
    // Hidden beforehand, so that the visibility checked below can come only from the notification.
    tip->setVisible(false);
    scene()->addChild(tip);
    Node* walker = Node::create();
    walker->setPosition(Vec2(300, 400));
    Node* other = Node::create();
    scene()->addChild(walker);
    posts.observe("msg_person_stop_talk");
    auto post = [](const char* name, Ref* object) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    };

    post("msg_talk_act", walker);
    EXPECT_TRUE(tip->isVisible());
    // A new line first appears 90 above its walker, at 400 + 90. Following then uses another
    // offset, so the position changes on a later step even if the walker stands still.
    EXPECT_EQ(tip->getPosition(), Vec2(300, 490));
    EXPECT_EQ(dynamic_cast<LabelProtocol*>(tip->getMessageLabel())->getString(), "Line one");
    EXPECT_GE(tip->getBackground()->getContentSize().height, 60);
    walker->setPosition(Vec2(320, 380));
    advance(0.05f);
    EXPECT_EQ(tip->getPosition(), Vec2(360, 430)) << "follows at (+40, +50)";
    post("msg_talk_act", other);
    EXPECT_EQ(tip->getFollowed(), walker) << "a shown tip takes no other walker";
    EXPECT_EQ(tip->getTalkIndex(), 1);
    // A removal notice counts only when it names the followed walker; from another one it leaves
    // the tip as it is.
    post("msg_talk_remove", other);
    EXPECT_TRUE(tip->isVisible());
    advance(5);
    EXPECT_FALSE(tip->isVisible()) << "hidden after 5 s";
    EXPECT_EQ(tip->getFollowed(), nullptr);

    post("msg_talk_act", walker);
    EXPECT_EQ(dynamic_cast<LabelProtocol*>(tip->getMessageLabel())->getString(), "Line two");
    post("msg_talk_remove", walker);
    EXPECT_FALSE(tip->isVisible()) << "its walker went";
    for (int line = 3; line <= 5; ++line) {
        post("msg_talk_act", walker);
        // Ends the line at once instead of waiting 5 s; a tip still showing would ignore the next
        // request.
        tip->onHide(0);
    }
    EXPECT_EQ(tip->getTalkIndex(), 5);
    EXPECT_EQ(posts.count("msg_person_stop_talk"), 0);
    // The sixth request finds no line left, so the tip stays hidden and tells the walkers to stop.
    post("msg_talk_act", walker);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(posts.count("msg_person_stop_talk"), 1) << "all five lines said";
}

TEST_F(CityWalkersTest, AnAnimalTakesItsSizeFromItsTouchAreaAndPutsItsPicturesIntoTheBatch) {
    // The animal layout: two pictures of the test sheet, a touch area of 100 x 60 at (10, 5).
    std::ofstream(writableDir + "ccbi/Animal.ccbi") << R"({"root": {"class": "Node", "children": [
        {"class": "Node", "children": [
            {"class": "Sprite", "properties": {"frame": "body.png", "position": [10, 20]}},
            {"class": "Sprite", "properties": {"frame": "roof.png", "position": [30, 40]}}]},
        {"class": "Node", "member": "m_touchNode", "properties": {"position": [10, 5], "size": [100, 60]}}]}})";
    // The layout must be on disk before create loads it. The temporary stream above closes at the
    // end of its statement, so the text is written out by now.
    HVRAnimal* animal = HVRAnimal::create(3, 1);
    ASSERT_NE(animal, nullptr);
    // The size is the touch area plus its offset on both sides: 100 + 2 * 10 by 60 + 2 * 5.
    EXPECT_EQ(animal->getContentSize(), Size(120, 70));
    Node* animals = Node::create();
    Node* layer = Node::create();  // the particle layer, as in the city
    scene()->addChild(animals);
    scene()->addChild(layer);
    SpriteBatchNode* batch = batchOnScene();
    animals->addChild(animal);
    animal->setNamePos(200, 300, layer, batch, 4);
    EXPECT_EQ(animal->getPosition(), Vec2(200, 300));
    EXPECT_EQ(animal->getBaseNode()->getParent(), layer);
    EXPECT_EQ(animal->getBaseNode()->getPosition(), Vec2(200, 300));
    // The top node sits at the centre of the animal: 200 + 120 / 2 and 300 + 70 / 2.
    EXPECT_EQ(animal->getTopNode()->getPosition(), Vec2(260, 335));
    ASSERT_EQ(animal->getBatchedSprites().size(), 2u);
    EXPECT_EQ(animal->getBatchedSprites()[0]->getParent(), batch);
    EXPECT_EQ(animal->getBatchedSprites()[0]->getPosition(), Vec2(210, 320));
    // The order passed in is multiplied by 1000 and the picture's index added, so 4 and index 1
    // give 4001. Pictures of one animal thus stay together in the shared batch.
    EXPECT_EQ(animal->getBatchedSprites()[1]->getLocalZOrder(), 4001);

    Touch touch;
    // The point (50, 30) lies inside the touch area, which spans 10 to 110 and 5 to 65. It is
    // converted because touches carry positions outside the animal's own space.
    touch.setTouchInfo(0, animal->convertToWorldSpace(Vec2(50, 30)), true);
    animal->onTouchEnded(&touch);
    animal->onTouchEnded(&touch);
    EXPECT_EQ(animal->getTaps(), 1) << "one tap per 0.3 s";
    advance(0.35f);
    EXPECT_TRUE(animal->isArmed());
    animal->onTouchEnded(&touch);
    EXPECT_EQ(animal->getTaps(), 2);

    // The base node and the pictures now hang under the layer and the batch, so removing the
    // animal alone would leave them behind.
    animal->onZIVAnimalDelete();
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(animal->getBaseNode()->getParent(), nullptr);
    EXPECT_EQ(animal->getTopNode()->getParent(), nullptr);
}

// Joins the real tip and a real walker, where the tests above replace one side with a plain node
// or a recorder.
TEST_F(CityWalkersTest, TheCitysTalkTipSpeaksOverATalkingWalkerUntilItsLinesRunOut) {
    putBuilding(400000, 0, 3, "main");
    data()->playerInfo.level = 5;
    HVRBuildingScene* city = enterCity();
    HVRTalkTip* tip = city->getTalkTip();
    SpriteBatchNode* batch = batchOnScene();
    HVRPerson* walker = HVRPerson::create(400, 500, batch, 1, {{1, 0}, {-1, 0}}, 1, true);
    scene()->addChild(walker);
    walker->onSetType(0);  // every 3 s
    advance(3.05f);
    ASSERT_TRUE(tip->isVisible());
    // The tip follows the front sprite, which carries the moving position, and not the walker
    // node.
    EXPECT_EQ(tip->getFollowed(), walker->getFront());
    for (int line = 2; line <= 5; ++line) {
        // The walker asks every 3 s but a line stays for 5 s, so without this the next request
        // would meet a shown tip and be ignored. The extra 0.05 s at the start keeps each check
        // just after a request.
        tip->onHide(0);
        advance(3);
    }
    EXPECT_EQ(tip->getTalkIndex(), 5);
    EXPECT_TRUE(walker->isTalking());
    tip->onHide(0);
    advance(3);
    EXPECT_FALSE(walker->isTalking()) << "the tip's last word stops the walker";
    EXPECT_FALSE(walker->isTalkAllowed());
    walker->onPersonDelete();
}

}  // namespace

