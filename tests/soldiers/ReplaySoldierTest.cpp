/*
 * Checks the soldiers of a battle replay and the hit numbers that rise over them. A soldier is
 * created from an item id, whose arm type comes from a small local table, and it draws through a
 * separate container node, so its logical position and the place where it is drawn can differ
 * during a walk. Walking, attacking, dying and the clearing of dead enemies advance with the main
 * loop, which the tests step by hand. The table and the sprite frames must be loaded before a
 * soldier is created.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/BattleSoldier.h"
#include "scene/battle/SoldierHpAni.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

constexpr const char* kSoldierItems =
    "<Database><Group name=\"arms\">"
    "<ItemSpec id=\"107001\" arm=\"2\"/><ItemSpec id=\"107101\" arm=\"3\"/>"
    "<ItemSpec id=\"107201\" arm=\"4\"/><ItemSpec id=\"107301\" arm=\"100\"/>"
    "</Group></Database>";

// Replay soldiers of the soldier items above, their containers in a node on the scene, with the
// battle sheet's frames.
class ReplaySoldierTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loadLocalTables(nullptr, kSoldierItems);
        HVRLoadSprite::doResourceByBattleIndex(2, true);
        field = Node::create();
        scene()->addChild(field);
    }

    void TearDown() override {
        // The list holds plain pointers, so the soldiers must still be alive here; the field keeps
        // them as children until the engine is taken down, which is why that comes last.
        for (BattleSoldier* soldier : made) soldier->destory();
        made.clear();
        EngineTest::TearDown();
    }

    BattleSoldier* soldier(int arm = 107001, int side = 0, bool leading = false) {
        BattleSoldier* made1 = BattleSoldier::create(field, field, arm, side, leading);
        if (!made1) return nullptr;
        field->addChild(made1);
        made.push_back(made1);
        return made1;
    }

    static void advance(float seconds) {
        const int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < steps; ++i) Director::getInstance()->mainLoop(0.01f);
    }

    // Angles run counter-clockwise from the positive x axis with y upwards: 0 degrees gives (100,
    // 0) and 90 gives (0, 100).
    static Vec2 at(float degrees, float length = 100) {
        const double radians = degrees * 3.14159265358979 / 180.0;
        return Vec2(static_cast<float>(length * std::cos(radians)), static_cast<float>(length * std::sin(radians)));
    }

    Node* field = nullptr;
    std::vector<BattleSoldier*> made;
};

// The scale follows from the arm type and the leading flag: type 2 grows from 0.8 to 1.19 when
// leading, while type 100 stays at 1.5 either way. An id missing from the table gives type 0 and
// 0.85. The side given at creation picks the N or S picture, although getSide then reports 1.
TEST_F(ReplaySoldierTest, SetUpReadsTheArmTypeAndScalesThePicture) {
    struct Case {
        int arm;
        int side;
        bool leading;
        int armType;
        float scale;
        const char* picture;
    } cases[] = {
        {107001, 0, false, 2, 0.8f, "a030_1_N_attack_0.png"},  {107101, 1, false, 3, 1.0f, "a030_1_S_attack_0.png"},
        {107201, 0, false, 4, 1.5f, "a030_1_N_attack_0.png"},  {107301, 1, false, 100, 1.5f, "a030_1_S_attack_0.png"},
        {107001, 0, true, 2, 1.19f, "a030_1_N_attack_0.png"},  {107301, 0, true, 100, 1.5f, "a030_1_N_attack_0.png"},
        {999999, 0, false, 0, 0.85f, "a030_1_N_attack_0.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm);
        BattleSoldier* s = soldier(c.arm, c.side, c.leading);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getArmType(), c.armType);
        EXPECT_FLOAT_EQ(s->getIconSpr()->getScale(), c.scale);
        EXPECT_EQ(s->getIconSpr()->getDisplayName(), c.picture);
        EXPECT_EQ(s->getSide(), 1) << "every soldier draws as side 1";
        EXPECT_EQ(s->getContainer()->getParent(), field);
    }
}

// There are six facings and no plain E or W, so 0 degrees is NE and 180 is SW. The cases fit an
// angle cut to whole degrees towards zero: 67.5 counts as 67 and is still NE, -0.5 counts as 0 and
// is NE rather than SE. 246.5 is the same direction as -113.5, just across the cut from -112.5.
TEST_F(ReplaySoldierTest, FacingsCutAtTheTableBounds) {
    struct Case {
        float degrees;
        const char* facing;
    } cases[] = {{0, "NE"},   {67.5f, "NE"},  {68.5f, "N"},  {90, "N"},   {113.5f, "NW"}, {179.5f, "NW"},
                 {180, "SW"}, {246.5f, "SW"}, {-112.5f, "S"}, {-90, "S"},    {-67.5f, "SE"}, {-0.5f, "NE"}};
    const Vec2 from(320, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(BattleSoldier::getDirection(from, from + at(c.degrees)), c.facing);
    }
}

TEST_F(ReplaySoldierTest, AWalkTakesAtLeastItsDistanceAtNinetyFivePointsASecond) {
    BattleSoldier* s = soldier();
    ASSERT_NE(s, nullptr);
    s->setSoldierPosition(Vec2(100, 300));
    s->movePoint(Vec2(290, 300), 1.0f, 0, 0);
    // 190 / 95 is 2 s, more than the 1 s asked for, so the longer time is used. Code that reads
    // the logical position during the walk gets the target, while the container is still on its
    // way.
    EXPECT_FLOAT_EQ(s->getMoveDuration(), 2.0f) << "190 points given 1 s";
    EXPECT_EQ(s->getSoldierPosition(), Vec2(290, 300)) << "the logical position jumps ahead";
    EXPECT_EQ(s->getDirectionText(), "NE");
    advance(1.0f);
    EXPECT_EQ(s->getStatus(), SOLDIER_MOVE);
    EXPECT_NEAR(s->getContainer()->getPositionX(), 195, 3) << "half way after 1 s";
    advance(1.1f);
    EXPECT_EQ(s->getContainer()->getPosition(), Vec2(290, 300));
    EXPECT_EQ(s->getStatus(), SOLDIER_STAND) << "no enemy: it stands";
    EXPECT_EQ(s->getContainer()->getLocalZOrder(), 2000 - 300);
    // A longer given time wins.
    s->movePoint(Vec2(300, 300), 3.0f, 0, 0);
    EXPECT_FLOAT_EQ(s->getMoveDuration(), 3.0f);
    // The straight distance is about 144 points, which at 95 a second would take 1.5 s; this call
    // reckons 2.0 s, so the two figures are not interchangeable.
    EXPECT_FLOAT_EQ(BattleSoldier::getNeedTime(Vec2(0, 0), Vec2(35, -140), true), 2.0f);
}

// From y 200, direction 1 forbids going down and direction 2 going up. A target on the wrong side
// keeps its x but gets a y two points to the permitted side: 50 becomes 202 and 260 becomes 198.
// Direction 0 leaves the target alone.
TEST_F(ReplaySoldierTest, AWalkNeverLeadsAwayFromTheEnemyVertically) {
    struct Case {
        int direction;
        Vec2 to;
        Vec2 walked;
    } cases[] = {{1, {150, 50}, {150, 202}},  {1, {150, 260}, {150, 260}}, {2, {150, 260}, {150, 198}},
                 {2, {150, 50}, {150, 50}},   {0, {150, 50}, {150, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        BattleSoldier* s = soldier();
        ASSERT_NE(s, nullptr);
        s->setSoldierPosition(Vec2(100, 200));
        s->movePoint(c.to, 0, 0, c.direction);
        EXPECT_EQ(s->getSoldierPosition(), c.walked);
    }
}

TEST_F(ReplaySoldierTest, EnemiesOfferedOneByOneStopAtThreeAndAttacksFaceTheFirstLiving) {
    BattleSoldier* s = soldier();
    s->setSoldierPosition(Vec2(100, 100));
    std::vector<BattleSoldier*> enemies;
    for (int i = 0; i < 5; ++i) {
        enemies.push_back(soldier(107001, 1));
        // Seen from (100, 100), enemy 0 at (100, 200) is straight up, N, and enemy 1 at (50, 200)
        // lies at about 117 degrees, NW.
        enemies.back()->setSoldierPosition(Vec2(100 - 50.f * i, 200.f));
    }
    s->addOneEnemy(enemies[0]);
    s->addOneEnemy(enemies[0]);
    s->addOneEnemy(enemies[1]);
    s->addOneEnemy(enemies[2]);
    s->addOneEnemy(enemies[3]);
    EXPECT_EQ(s->getEnemyList()->count(), 3u) << "a fourth is ignored, a repeat too";
    EXPECT_FALSE(s->getEnemyList()->containsObject(enemies[3]));
    Array* all = Array::create();
    for (BattleSoldier* enemy : enemies) all->addObject(enemy);
    s->addArrayToEnemy(all);
    EXPECT_EQ(s->getEnemyList()->count(), 5u) << "a list adds every new one";

    EXPECT_TRUE(s->checkHaveEnemy());
    s->playAttack();
    EXPECT_EQ(s->getStatus(), SOLDIER_ATTACK);
    EXPECT_EQ(s->getDirectionText(), "N");
    enemies[0]->playSoldierDie(0);
    EXPECT_TRUE(enemies[0]->checkSoldierDie());
    EXPECT_EQ(enemies[0]->getEnemyList()->count(), 0u);
    // Death empties the dead soldier's own list at once, but others drop it from theirs in a pass
    // that runs with the main loop. That pass also turns the attacker to its next target.
    advance(0.65f);  // the clearing pass
    EXPECT_EQ(s->getEnemyList()->count(), 4u);
    EXPECT_EQ(s->getDirectionText(), "NW") << "the next living enemy";
    for (BattleSoldier* enemy : enemies) enemy->playSoldierDie(0);
    // No frame has run since the deaths, so the answer cannot wait for the clearing pass: dead
    // entries must not count as enemies.
    EXPECT_FALSE(s->checkHaveEnemy());
    s->playAttack();
    EXPECT_EQ(s->getStatus(), SOLDIER_STAND);
}

// Two soldiers that hold each other as enemies let each other go when they leave the field.
TEST_F(ReplaySoldierTest, SoldiersHoldingEachOtherGoWhenTheyLeave) {
    // These two are not made with the helper, because TearDown would then call destory on soldiers
    // that are already released.
    BattleSoldier* a = BattleSoldier::create(field, field, 107001, 0, false);
    BattleSoldier* b = BattleSoldier::create(field, field, 107001, 1, false);
    ASSERT_TRUE(a && b);
    field->addChild(a);
    field->addChild(b);
    a->addOneEnemy(b);
    b->addOneEnemy(a);
    a->retain();
    b->retain();
    a->removeFromParent();
    b->removeFromParent();
    // The creation reference goes away with the pool at the end of the frame. What is left should
    // be the test's own; a count of 2 would mean the other soldier's enemy list still holds it,
    // and the pair would keep each other alive.
    Director::getInstance()->mainLoop(0.01f);  // the frame's autorelease pool
    EXPECT_EQ(a->getReferenceCount(), 1u) << "only this test holds it";
    EXPECT_EQ(b->getReferenceCount(), 1u);
    EXPECT_EQ(a->getEnemyList()->count(), 0u);
    a->release();
    b->release();
}

// Arm types 3 and 100 attack once, types 2 and 4 endlessly. Twelve pictures take 0.84 s, so one
// second is enough for the single attack to call back, while an endless one does not.
TEST_F(ReplaySoldierTest, ArchersAndTowersAttackOnceOthersLoop) {
    struct Case {
        int arm;
        int loops;
    } cases[] = {{107101, 1}, {107301, 1}, {107001, BattleSoldier::kEndless}, {107201, BattleSoldier::kEndless}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm);
        BattleSoldier* s = soldier(c.arm);
        int done = 0;
        s->playAnimation(SOLDIER_ATTACK, 0, CallFunc::create([&done] { ++done; }), 0);
        EXPECT_EQ(s->getLoopTimes(), c.loops);
        EXPECT_EQ(s->getIconSpr()->getDisplayName(), "a030_1_N_attack_0.png");
        advance(1.0f);  // twelve pictures of 0.07 s
        EXPECT_EQ(done, c.loops == 1 ? 1 : 0);
        s->playAnimation(SOLDIER_MOVE, 0, nullptr, 0);
        EXPECT_EQ(s->getLoopTimes(), BattleSoldier::kEndless);
    }
}

TEST_F(ReplaySoldierTest, AMissingPictureEndsTheListAndADeadSoldierFadesAndHides) {
    // The pictures are numbered from 0 and the list is built up to the first gap, so without
    // number 3 the death ends on number 2.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("a030_1_N_die_3.png");
    BattleSoldier* s = soldier();
    std::vector<std::string> shown;
    s->playSoldierDie(0);
    for (int i = 0; i < 100; ++i) {
        const std::string& name = s->getIconSpr()->getDisplayName();
        if (shown.empty() || shown.back() != name) shown.push_back(name);
        Director::getInstance()->mainLoop(0.01f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a030_1_N_die_0.png", "a030_1_N_die_1.png", "a030_1_N_die_2.png"}));
    EXPECT_TRUE(s->checkSoldierDie());
    s->movePoint(Vec2(500, 500), 1, 0, 0);
    EXPECT_NE(s->getSoldierPosition(), Vec2(500, 500)) << "the dead do not walk";
    // One second has already passed in the loop above, so 9 s in all cover the 0.2 s of pictures
    // and even the longest fade of 7 s.
    advance(8.0f);  // 0.2 s, a fade of 2 to 7 s
    EXPECT_FALSE(s->getContainer()->isVisible());
    EXPECT_EQ(s->getContainer()->getParent(), field) << "hidden, not removed";
}

TEST_F(ReplaySoldierTest, TheNumberShowsOverTheSoldierInRed) {
    BattleSoldier* s = soldier();
    s->setNumber(12);
    s->setSoldierPosition(Vec2(40, 250));
    HVRLabel* label = nullptr;
    for (Node* child : s->getContainer()->getChildren())
        if (auto* found = dynamic_cast<HVRLabel*>(child)) label = found;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getPosition(), Vec2(5, 15));
    EXPECT_EQ(label->getColor(), Color3B(255, 0, 0));
    // The z-order is 2000 less y, here 2000 - 250, so soldiers lower on the screen are drawn in
    // front.
    EXPECT_EQ(s->getContainer()->getLocalZOrder(), 1750);
}

TEST_F(ReplaySoldierTest, HitNumbersShowTheirSignRiseAndGo) {
    struct Case {
        int lose;
        const char* text;
    } cases[] = {{-938, "-938"}, {5, "+5"}, {0, "0"}};
    Node* blood = Node::create();
    scene()->addChild(blood);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lose);
        SoldierHpAni* hit = SoldierHpAni::create(1);
        ASSERT_NE(hit, nullptr);
        // The number takes itself off the scene after its delay; this reference keeps it readable
        // for the last check.
        HVRSafeObject<SoldierHpAni> kept(hit);
        scene()->addChild(hit);
        hit->setBatchNode(blood);
        // The batch node has to be set first, since the label is put on it here. The label rises
        // from y 200 to 400 - 100 + 100 = 400 only after the point given is raised.
        hit->setLose(1, c.lose, Vec2(200, 300), 0.5f);
        EXPECT_FLOAT_EQ(hit->getRemoveDelay(), 1.8f);
        ASSERT_EQ(hit->getNumList()->count(), 1u);
        auto* label = static_cast<HVRLabel*>(hit->getNumList()->objectAtIndex(0));
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), Color3B(255, 0, 0));
        EXPECT_EQ(label->getParent(), blood);
        advance(1.0f);
        EXPECT_EQ(label->getPosition(), Vec2(200, 400)) << "risen by 100";
        // That makes 1.9 s, just past the remove delay of 1.8 s, so both the label and the node
        // that made it are gone.
        advance(0.9f);
        EXPECT_EQ(blood->getChildrenCount(), 0u);
        EXPECT_EQ(hit->getParent(), nullptr);
    }
}

}  // namespace
