/*
 * Checks the soldier sprites of the battle sheet and the armies built from them. A soldier is a
 * node that runs the walk and the animation, while its picture normally hangs in a shared sprite
 * batch, so the two are added and removed separately. Frame names are put together from picture,
 * variant, facing, action, number and force, and a gap in the numbers ends an animation. Walks
 * announce their segments and their end through the notification center. Armies lay out soldiers
 * in a formation by type and pass animations on to them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRSoldierNotifications.h"
#include "scene/battle/BattleArmy.h"
#include "scene/battle/BattleSoldier2.h"
#include "scene/battle/HVRBattleManager.h"
#include "support/EngineTest.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

// The soldier sprites on the battle sheet the client loads at start-up, in a batch on the scene.
class SoldierSprite2Test : public EngineTest {
protected:
    // The batch is made from the texture of a soldier frame, because a sprite batch draws sprites
    // of one texture only. Without that frame the setup stops before the batch exists.
    void SetUp() override {
        EngineTest::SetUp();
        HVRLoadSprite::doResourceByBattleIndex(2, true);
        SpriteFrame* frame = HVRLoadSprite::getSF("a030_1_S_attack_0_1.png");
        ASSERT_NE(frame, nullptr) << "the battle sheet holds the soldier frames";
        batch = SpriteBatchNode::create(frame->getTextureName());
        scene()->addChild(batch);
    }

    // The result is null when creation fails; otherwise the scene holds the node and the batch its
    // picture. With the default picture and variant, force 1 and facing S, the first attack frame
    // is a030_1_S_attack_0_1.png.
    BattleSoldier2* soldier(const std::string& facing, int kind = 0, const std::string& picture = "a030", int variant = 1) {
        BattleSoldier2* made = BattleSoldier2::create(batch, nullptr, kind, variant, 1, picture, facing, false);
        if (made) scene()->addChild(made);
        return made;
    }

    static void advance(float seconds) {
        const int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < steps; ++i) Director::getInstance()->mainLoop(0.01f);
    }

    static Vec2 at(float degrees, float length = 100) {
        const double radians = degrees * 3.14159265358979 / 180.0;
        return Vec2(static_cast<float>(length * std::cos(radians)), static_cast<float>(length * std::sin(radians)));
    }

    SpriteBatchNode* batch = nullptr;
};

// There is art for the west side, N and S only; E, NE and SE borrow W, NW and SW and flip them.
// The flip must be undone on the way back, or a soldier turned from E to W would look east.
TEST_F(SoldierSprite2Test, EastSideFacingsShowTheirWestSideArtMirrored) {
    struct Case {
        const char* facing;
        const char* walk;
        bool mirrored;
    } cases[] = {{"N", "N", false},   {"NE", "NW", true}, {"E", "W", true},   {"SE", "SW", true},
                 {"S", "S", false},   {"SW", "SW", false}, {"W", "W", false}, {"NW", "NW", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        EXPECT_EQ(HVRBattleManager::getWalkDirect(c.facing), c.walk);
        BattleSoldier2* sprite = soldier("N");
        ASSERT_NE(sprite, nullptr);
        sprite->changeDirect(c.facing, false);
        EXPECT_EQ(sprite->getWalkFacing(), c.walk);
        EXPECT_EQ(sprite->getIconSpr()->isFlippedX(), c.mirrored);
        if (c.mirrored) {
            EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), std::string("a030_1_") + c.walk + "_move_0_1.png");
        }
        // Turning back west clears the mirroring.
        sprite->changeDirect("W", false);
        EXPECT_FALSE(sprite->getIconSpr()->isFlippedX());
    }
    EXPECT_EQ(HVRBattleManager::getWalkDirect("anything"), "anything");
}

// The angle is cut to whole degrees towards zero before it is compared, so 22.5 counts as 22 and
// is E while 23.5 counts as 23 and is NE. Below zero it works the same way: -22.5 is still E and
// -23.5 is SE.
TEST_F(SoldierSprite2Test, TheEightWayFacingCutsAtWholeDegrees) {
    struct Case {
        float degrees;
        const char* facing;
    } cases[] = {{0, "E"},     {22.5f, "E"},  {23.5f, "NE"}, {67.5f, "NE"}, {68.5f, "N"},   {90, "N"},
                 {113.5f, "NW"}, {158.5f, "W"}, {180, "W"},   {203.5f, "SW"}, {-90, "S"},    {-67.5f, "SE"},
                 {-23.5f, "SE"}, {-22.5f, "E"}};
    const Vec2 from(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(BattleSoldier2::getDirection(from, from + at(c.degrees)), c.facing);
    }
}

TEST_F(SoldierSprite2Test, FramesFollowPictureVariantFacingActionAndForce) {
    BattleSoldier2* sprite = soldier("S");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getIconSpr()->getParent(), batch);
    EXPECT_EQ(sprite->getIconSpr()->getLocalZOrder(), 1);
    // The first frame is a walk towards NW although the soldier was made facing S; the given
    // facing shows with the first animation.
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_NW_move_0_1.png") << "a new soldier's frame";
    sprite->playAnimation(ACTION_ATTACK, 0, nullptr, 0);
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_attack_0_1.png");
    advance(0.15f);
    // 0.15 / 0.07 is a little over 2, so two frames have passed and number 2 is on show.
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_attack_2_1.png") << "0.07 s a frame";
    sprite->playAnimation(ACTION_STAND, 0, nullptr, 0);
    advance(1.0f);
    // Standing has no art of its own and holds the first attack frame, which is also where a hurt
    // ends.
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_attack_0_1.png");
    sprite->playAnimation(ACTION_DIE, 0, nullptr, 1);
    advance(2.0f);
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_die_7_1.png") << "the last frame stays";
    // A hurt shows its five frames and then stands.
    sprite->playAnimation(ACTION_HURT, 0, nullptr, 1);
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_hurt_0_1.png");
    advance(1.0f);
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_attack_0_1.png");
}

// With 0 as the last argument the kind decides the number of loops: 100 and 101 attack once, 0 and
// 5 endlessly. Eight frames take 0.56 s, so within a second a single attack has called back and an
// endless one has not.
TEST_F(SoldierSprite2Test, KindsHundredAndHundredOneAttackOnceOthersLoop) {
    struct Case {
        int kind;
        int loops;
        int callbacks;
    } cases[] = {{100, 1, 1}, {101, 1, 1}, {0, BattleSoldier2::kEndless, 0}, {5, BattleSoldier2::kEndless, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BattleSoldier2* sprite = soldier("S", c.kind);
        ASSERT_NE(sprite, nullptr);
        int done = 0;
        sprite->playAnimation(ACTION_ATTACK, 0, CallFunc::create([&done] { ++done; }), 0);
        EXPECT_EQ(sprite->getLoopTimes(), c.loops);
        advance(1.0f);  // eight frames of 0.07 s
        EXPECT_EQ(done, c.callbacks);
        // The callback writes to a local of this pass, while the sprite stays on the scene during
        // the next ones. Playing something without a callback drops the old one, so it cannot run
        // after the local is gone.
        sprite->playAnimation(ACTION_STAND, 0, nullptr, 0);
        EXPECT_EQ(sprite->getCompleteFun(), nullptr);
    }
}

TEST_F(SoldierSprite2Test, AnimationsPlayTheFramesThereAreUpToTheFirstMissing) {
    // Frames 0 to 3 of a walk, and of nothing else.
    SpriteFrame* base = HVRLoadSprite::getSF("a030_1_S_attack_0_1.png");
    // A new soldier shows the first NW walk frame, so this one must exist too. The frames use the
    // sheet's own texture so that the sprite fits into the batch.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(base->getTextureName(), Rect(0, 0, 4, 4)),
                                                    "t_0_NW_move_0_1.png");
    for (int n = 0; n < 4; ++n)
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(base->getTextureName(), Rect(0, 0, 4, 4)),
                                                        "t_0_S_move_" + std::to_string(n) + "_1.png");
    BattleSoldier2* sprite = soldier("S", 0, "t", 0);
    ASSERT_NE(sprite, nullptr);
    const std::string before = sprite->getIconSpr()->getDisplayName();
    sprite->playAnimation(ACTION_ATTACK, 0, nullptr, 1);
    // An action without a single frame leaves the picture as it was instead of clearing it.
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), before) << "no attack frame: nothing new shown";
    std::vector<std::string> shown;
    sprite->playAnimation(ACTION_MOVE, 0, nullptr, 1);
    // Four frames of 0.07 s take 0.28 s, and the 0.4 s of this loop see them all. A name is noted
    // when it differs from the last, so a return to frame 0 would show up as a fifth entry.
    for (int i = 0; i < 40; ++i) {
        const std::string& name = sprite->getIconSpr()->getDisplayName();
        if (shown.empty() || shown.back() != name) shown.push_back(name);
        Director::getInstance()->mainLoop(0.01f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"t_0_S_move_0_1.png", "t_0_S_move_1_1.png", "t_0_S_move_2_1.png",
                                                 "t_0_S_move_3_1.png"}));
}

TEST_F(SoldierSprite2Test, AWalkFollowsItsPathAnnouncingEachSegmentAndTheEnd) {
    PostLog log({notice::kCheckZOrder, notice::kSoldierStop});
    BattleSoldier2* sprite = soldier("S");
    ASSERT_NE(sprite, nullptr);
    sprite->setSoldierPosition(Vec2(100, 100));
    // Speed 0 stands for the default of 90, so each segment of 90 points takes 1 s. The first
    // announcement comes during this call, before a frame has run.
    sprite->moveToPosition({Vec2(190, 100), Vec2(190, 10)}, 0, 0);  // 90 points a second
    EXPECT_EQ(sprite->getSpeed(), 90);
    EXPECT_EQ(log.count(notice::kCheckZOrder), 1);
    EXPECT_EQ(sprite->getStatus(), ACTION_MOVE);
    EXPECT_EQ(sprite->getFacing(), "E");
    EXPECT_TRUE(sprite->getIconSpr()->isFlippedX());
    advance(0.5f);
    EXPECT_NEAR(sprite->getSoldierPosition().x, 145, 2);
    advance(0.6f);
    // 1.1 s in, the second segment has begun and the soldier has turned from E to S. The stop is
    // posted once, after the last segment, not at the corner.
    EXPECT_EQ(log.count(notice::kCheckZOrder), 2);
    EXPECT_EQ(sprite->getFacing(), "S");
    EXPECT_EQ(log.count(notice::kSoldierStop), 0);
    advance(1.1f);
    EXPECT_EQ(sprite->getSoldierPosition(), Vec2(190, 10));
    EXPECT_EQ(log.count(notice::kSoldierStop), 1);
    EXPECT_EQ(sprite->getStatus(), ACTION_STAND);
    EXPECT_EQ(sprite->getIconSpr()->getDisplayName(), "a030_1_S_attack_0_1.png") << "stands facing its last segment";

    // An empty path ends at once.
    sprite->moveToPosition({}, 0, 120);
    // The stop is posted even when there is nothing to walk, so a listener that waits for the
    // arrival is not left hanging.
    EXPECT_EQ(log.count(notice::kSoldierStop), 2);
    EXPECT_EQ(sprite->getStatus(), ACTION_STAND);
}

// A soldier whose frames are missing shows the stand-in picture, which no batch of the sheet takes:
// it stands beside the batch and still walks its path to the end.
TEST_F(SoldierSprite2Test, ASoldierWithoutItsFramesStillArrives) {
    PostLog log({notice::kSoldierStop});
    BattleSoldier2* sprite = soldier("S", 0, "nosuchsoldier");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getIconSpr(), nullptr);
    EXPECT_EQ(sprite->getIconSpr()->getParent(), scene()) << "beside the batch";
    sprite->setSoldierPosition(Vec2(0, 0));
    // The walk must not depend on the frames: an army that counts arrivals would never finish if
    // one soldier failed to report its stop.
    sprite->moveToPosition({Vec2(90, 0)}, 0, 0);
    advance(1.2f);
    EXPECT_EQ(sprite->getSoldierPosition(), Vec2(90, 0));
    EXPECT_EQ(log.count(notice::kSoldierStop), 1);

    // With a batch that is on no node yet, the sprite goes with the soldier node.
    SpriteBatchNode* loose = SpriteBatchNode::create(batch->getTextureName());
    BattleSoldier2* alone = BattleSoldier2::create(loose, nullptr, 0, 1, 1, "nosuchsoldier", "S", false);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getIconSpr()->getParent(), alone);
}

TEST_F(SoldierSprite2Test, AWalkWithADelayStartsLateAndStopsWithTheNode) {
    BattleSoldier2* sprite = soldier("S");
    ASSERT_NE(sprite, nullptr);
    sprite->setSoldierPosition(Vec2(0, 0));
    // The first point equals the position, which makes a segment without length. After the delay
    // of 1 s the soldier has 0.5 s at 100 a second, about 50 points, well over the 10 asked for.
    sprite->moveToPosition({Vec2(0, 0), Vec2(100, 0)}, 1.0f, 100);
    advance(0.9f);
    EXPECT_EQ(sprite->getSoldierPosition(), Vec2(0, 0));
    advance(0.6f);
    EXPECT_GT(sprite->getSoldierPosition().x, 10);
    // A delayed walk of a soldier whose node leaves never starts; its sprite stays in the batch.
    BattleSoldier2* late = soldier("S");
    ASSERT_NE(late, nullptr);
    // Removal from the scene would otherwise release the soldier before its position and picture
    // are read.
    late->retain();
    late->setSoldierPosition(Vec2(0, 0));
    late->moveToPosition({Vec2(50, 0)}, 0.5f, 100);
    late->removeFromParent();
    advance(1.0f);
    EXPECT_EQ(late->getSoldierPosition(), Vec2(0, 0));
    // Taking away the node does not take away the picture; whoever removes a soldier has to deal
    // with its sprite in the batch as well.
    EXPECT_EQ(late->getIconSpr()->getParent(), batch);
    late->release();
}

// An unknown type such as 42 still gives one soldier, with picture a020 and facing NW like type 5
// but without the flag. The first soldier stands exactly on the army's position, and the others
// are laid out from there.
TEST_F(SoldierSprite2Test, ArmiesLayOutTheirFormationByType) {
    struct Case {
        int type;
        const char* picture;
        int soldiers;
        const char* facing;
    } cases[] = {{0, "a010", 36, "NW"}, {1, "a030", 10, "SE"}, {2, "a020", 9, "NW"}, {3, "zhanche", 1, "NW"},
                 {4, "a060", 36, "NW"}, {5, "a020", 1, "NW"},  {6, "a020", 1, "SE"}, {7, "zhanche", 1, "SE"},
                 {42, "a020", 1, "NW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BattleArmy* army = BattleArmy::create(batch, batch, Vec2(500, 400), c.type, 0, 7);
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(army->getPictureName(), c.picture);
        EXPECT_EQ(static_cast<int>(army->getSoldiers()->count()), c.soldiers);
        auto* first = static_cast<BattleSoldier2*>(army->getSoldiers()->objectAtIndex(0));
        EXPECT_EQ(first->getFacing(), c.facing);
        EXPECT_EQ(first->getKind(), c.type);
        EXPECT_EQ(first->getFlag(), c.type == 5);
        EXPECT_EQ(first->getSoldierPosition(), Vec2(500, 400));
        army->destory();
    }
    // Rows after rows, columns in order: type 0's cell (row 1, column 2) is (-16, -8) + 2 x (16, -8).
    BattleArmy* grid = BattleArmy::create(batch, batch, Vec2(500, 400), 0, 0, 7);
    ASSERT_NE(grid, nullptr);
    // Rows of six put row 1, column 2 at index 1 x 6 + 2 = 8, and the position comes to (516,
    // 376).
    EXPECT_EQ(static_cast<BattleSoldier2*>(grid->getSoldiers()->objectAtIndex(8))->getSoldierPosition(),
              Vec2(500 - 16 + 32, 400 - 8 - 16));
    grid->destory();
}

TEST_F(SoldierSprite2Test, JitterNinetyNineShiftsEachSoldierWithinItsBounds) {
    BattleArmy* plain = BattleArmy::create(batch, batch, Vec2(500, 400), 0, 0, 7);
    BattleArmy* jittered = BattleArmy::create(batch, batch, Vec2(500, 400), 0, 0, 99);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(jittered, nullptr);
    // A shift may happen to be zero for one soldier, so it is enough that some soldier of the 36
    // has moved off the grid.
    bool anyShifted = false;
    for (size_t i = 0; i < 36; ++i) {
        const Vec2 onGrid = static_cast<BattleSoldier2*>(plain->getSoldiers()->objectAtIndex(i))->getSoldierPosition();
        const Vec2 shifted = static_cast<BattleSoldier2*>(jittered->getSoldiers()->objectAtIndex(i))->getSoldierPosition();
        EXPECT_LE(std::fabs(shifted.x - onGrid.x), 20);
        EXPECT_LE(std::fabs(shifted.y - onGrid.y), 10);
        anyShifted = anyShifted || shifted != onGrid;
    }
    EXPECT_TRUE(anyShifted);
    plain->destory();
    jittered->destory();
}

TEST_F(SoldierSprite2Test, OnlyTheSmallArmiesOfTypesZeroOneAndFourDieByThemselves) {
    struct Case {
        int type;
        float seconds;
        int deaths;  ///< at least
        bool any;
    } cases[] = {{0, 2.05f, 3, true}, {1, 2.05f, 1, true}, {2, 3.0f, 0, false}, {3, 3.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BattleArmy* army = BattleArmy::create(batch, batch, Vec2(500, 400), c.type, 0, 7);
        ASSERT_NE(army, nullptr);
        // The army has to be on the scene for its timed deaths to run.
        scene()->addChild(army);
        const size_t before = army->getSoldiers()->count();
        army->playAnimation(ACTION_ATTACK, 0, nullptr, 0, 0);
        advance(c.seconds);
        // A dead soldier leaves the army's list, so the deaths are the difference between the two
        // counts.
        const int died = static_cast<int>(before - army->getSoldiers()->count());
        if (c.any) {
            EXPECT_GE(died, c.deaths);
        } else {
            EXPECT_EQ(died, 0);
        }
        army->hideSoldier(0.5f);
        advance(1.0f);
        EXPECT_EQ(static_cast<int>(before - army->getSoldiers()->count()), died) << "hidden: no more deaths";
        // The soldiers are cleared away while the scene still holds the army; removing it first
        // could release it before this call.
        army->destory();
        army->removeFromParent();
    }
}

// Mode 1, the last argument, makes the attack end, so the one callback runs nine times for the
// nine soldiers of type 2.
TEST_F(SoldierSprite2Test, AnArmyAttackWithModeOneCallsBackOncePerSoldier) {
    BattleArmy* army = BattleArmy::create(batch, batch, Vec2(500, 400), 2, 0, 7);
    ASSERT_NE(army, nullptr);
    scene()->addChild(army);
    int done = 0;
    army->playAnimation(ACTION_ATTACK, 0, CallFunc::create([&done] { ++done; }), 0, 1);
    advance(1.0f);
    EXPECT_EQ(done, 9);
    // The step forward: every soldier walks (200, -100) at 90 points a second.
    auto* first = static_cast<BattleSoldier2*>(army->getSoldiers()->objectAtIndex(0));
    const Vec2 start = first->getSoldierPosition();
    army->playAnimation(ACTION_MOVE, 0, nullptr, 0, 1);
    // The step is about 224 points long, which takes 2.5 s at 90 a second, so 3 s are enough to
    // finish it.
    advance(3.0f);
    EXPECT_EQ(first->getSoldierPosition(), start + Vec2(200, -100));
    army->destory();
    army->removeFromParent();
}

}  // namespace
