/*
 * Builds armies from hand-made march data, moves the clock on with `step` and compares the figures
 * with worked-out numbers. A march goes through `newMarch` and `arm` into `army`, which hangs the
 * figures on the shared `holder`, `leader` and `effects` nodes. Tests that run several cases call
 * `armyDelete` and empty the holder after a case, so that nothing carries over into the next one.
 * Other tests check the helpers alone: turning and drawing order, city sides, pattern filling,
 * arrows, stones and attack points. The last one taps a figure in the running world scene, where
 * the march must also stand in the controller's table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controller/HVRDialogController.h"
#include "view/dialog/HVRBaseDialog.h"
#include "marcharmy/MarchArmyFixture.h"
#include "worldarea/WorldAreaFixture.h"
#include "scene/world/HVRAttackCityEffect.h"
#include "scene/world/HVRBowAni.h"
#include "scene/world/HVRMarchArmy.h"
#include "scene/world/HVRRockAni.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

class MarchArmyTest : public MarchFiguresTest {
protected:
    // Without a leader node the army gets no hero block, even if the march names a valid hero, so
    // `withLeader` moves the soldier blocks as well.
    HVRMarchArmy* army(HVRMarchInfo* m, bool withLeader = true) {
        return HVRMarchArmy::create(m, holder.get(), withLeader ? leader.get() : nullptr, nullptr, effects.get());
    }
    // Counts figures whose state is already `kDead`. Deaths are spread over time, so the result
    // depends on how far the clock has been stepped, unlike `getShownDead`.
    static int deadFigures(const Phalanx* block) {
        int dead = 0;
        for (const auto& entry : block->getSoldiers()) dead += entry.second->getState() == HVRSoldier::kDead;
        return dead;
    }
};

// The shown deaths are the class's share of its figures, bounded at both ends: one real death
// already fells one figure, and the last figure falls only when the whole class is dead. With two
// figures, 1 of 1000 and 999 of 1000 both show one, and 1000 of 1000 shows two.
TEST_F(MarchArmyTest, DeathsShowTheShareOfTheClassButKeepOneFigureWhileSomeLive) {
    struct Case {
        int soldierClass;  // 1: two figures, 2: three
        int total, dead, shown;
    };
    // With three figures, 2 dead of 3 gives 3 x 2 / 3 = 2. Negative counts show nobody, and 50
    // dead of 10 stops at the number of figures.
    const Case cases[] = {
        {1, 1000, 1, 1}, {1, 1000, 999, 1}, {1, 1000, 1000, 2}, {2, 3, 2, 2}, {2, 3, 3, 3},
        {1, 1000, 0, 0}, {1, 1000, -5, 0}, {1, 10, 50, 2},
        // A class total of 0 kills nobody, whatever the dead count says.
        {1, 0, 5, 0}, {2, 0, 1, 0}, {2, -3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.soldierClass) + ": " + std::to_string(c.dead) + " of " + std::to_string(c.total));
        HVRMarchInfo* m = newMarch(9);
        arm(m, c.soldierClass, c.total, c.dead);
        HVRSafeObject<HVRMarchArmy> a = army(m);
        ASSERT_TRUE(a);
        const Phalanx* block = a->getPhalanxes().at(c.soldierClass).get();
        a->beAttacked();
        // The last of three figures dies 2 x 14 / 4 s after the first.
        step(0.5f, 16);
        EXPECT_EQ(deadFigures(block), c.shown);
        // `shownDead` is asked directly too, with rows times columns as the number of figures, so
        // the rule and the picture on the map are held to the same number.
        EXPECT_EQ(Phalanx::shownDead(c.dead, block->getRows() * block->getColumns(), c.total), c.shown);
        // The holder serves all the cases; figures left on it would stay beside those of the next
        // army.
        a->armyDelete();
        holder->removeAllChildren();
    }
}

TEST_F(MarchArmyTest, FiguresDieOneAfterAnotherFourteenSecondsSharedOut) {
    HVRMarchInfo* m = newMarch(9);
    arm(m, 2, 3, 3);  // three figures, all dead: 0, 3.5 and 7 s
    HVRSafeObject<HVRMarchArmy> a = army(m);
    const Phalanx* block = a->getPhalanxes().at(2).get();
    a->beAttacked();
    // Checked before any step: the first death has no wait and happens inside `beAttacked`.
    EXPECT_EQ(deadFigures(block), 1) << "the first at once";
    // The steps stop just before and just after each due time: 3.4 s is short of 3.5, 3.6 s is
    // past it, and 7.1 s is past the third death at 7.
    step(3.4f);
    EXPECT_EQ(deadFigures(block), 1);
    step(0.2f);
    EXPECT_EQ(deadFigures(block), 2);
    step(3.5f);
    EXPECT_EQ(deadFigures(block), 3);
    // A second count of the same deaths shows nobody more.
    a->beAttacked();
    // `beAttacked` may run again for the same battle, so the deaths already shown are not added a
    // second time; the total stays 3, not 6.
    EXPECT_EQ(block->getShownDead(), 3);
    // A dead figure shows its picture once more, then fades out and leaves its parent.
    auto attached = [block] {
        int n = 0;
        for (const auto& entry : block->getSoldiers()) n += entry.second->getSprite()->getParent() != nullptr;
        return n;
    };
    // At 7.1 s the third figure has been dead for only a tenth of a second, so its picture must
    // still hang on its parent.
    EXPECT_GT(attached(), 0) << "the last to die still shows";
    step(2.5f);
    step(2.5f);
    EXPECT_EQ(attached(), 0);
}

// The hero's id becomes part of a picture name, so an id with a percent sign, a path or a
// semicolon is refused. A refused or empty id leaves out the hero block, and the soldiers then
// start at 5 instead of 125.
TEST_F(MarchArmyTest, OnlyAPictureNamedHeroLeadsTheFormation) {
    struct Case {
        const char* hero;
        bool withLeader;
        bool heroBlock;
        float firstClassX;  // the first soldier block's origin along the march
    };
    const Case cases[] = {
        {"310001", true, true, 125},  // 5 + 100 + 20
        {"", true, false, 5},
        {"31%n0001", true, false, 5},
        {"../310001", true, false, 5},
        {"310001;1", true, false, 5},
        {"310001", false, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        HVRMarchInfo* m = newMarch(1);
        m->altarHeroId = c.hero;
        arm(m, 1, 100, 0);
        HVRSafeObject<HVRMarchArmy> a = army(m, c.withLeader);
        ASSERT_TRUE(a);
        // Key 5 is the hero's block; the soldier classes use 1 to 4.
        EXPECT_EQ(a->getPhalanxes().count(5) == 1, c.heroBlock);
        // The march runs along x (angle 0): the block's figures stand at its origin's x.
        const Phalanx* block = a->getPhalanxes().at(1).get();
        for (const auto& entry : block->getSoldiers()) EXPECT_FLOAT_EQ(entry.second->getCurrentPos().x, c.firstClassX);
        if (c.heroBlock) {
            HVRSoldier* hero = a->getPhalanxes().at(5)->getSoldiers().begin()->second.get();
            bool mirror = false;
            // The name joins the hero's id, the direction, the action and the frame number, which
            // shows that the id from the march reaches the picture unchanged.
            EXPECT_EQ(hero->getAnimateName(0, mirror), "leader_310001_W_move_0.png");
        }
        a->armyDelete();
        holder->removeAllChildren();
        leader->removeAllChildren();
    }
}

// Each block starts 120 further along than the one before, its width of 100 plus a gap of 20. The
// classes are therefore placed in the order 1 to 4.
TEST_F(MarchArmyTest, BlocksLineUpAlongTheMarchInClassOrderAndTurnWithIt) {
    HVRMarchInfo* m = newMarch(1);
    for (int c = 1; c <= 4; ++c) arm(m, c, 100, 0);
    HVRSafeObject<HVRMarchArmy> a = army(m);
    ASSERT_EQ(a->getPhalanxes().size(), 4u);
    EXPECT_NEAR(a->getAngle(), 0, 1e-3);
    // Origins 5, 125, 245, 365; two, three, two and three figures 80 apart across the march.
    const float xs[] = {0, 5, 125, 245, 365};
    for (int c = 1; c <= 4; ++c) {
        const Phalanx* block = a->getPhalanxes().at(c).get();
        EXPECT_EQ(block->getColumns(), c % 2 ? 2 : 3);
        EXPECT_FLOAT_EQ(block->getW(), 100);
        std::vector<float> ys;
        for (const auto& entry : block->getSoldiers()) {
            EXPECT_FLOAT_EQ(entry.second->getCurrentPos().x, xs[c]) << c;
            ys.push_back(entry.second->getCurrentPos().y);
        }
        // Figures are centred on the march line, so two stand at plus and minus 40 and three at
        // -80, 0 and 80. The vectors are compared in the order the block lists its figures, which
        // therefore counts as well.
        EXPECT_EQ(ys, c % 2 ? (std::vector<float>{-40, 40}) : (std::vector<float>{-80, 0, 80}));
    }
    // Turned by 90 degrees: (5, 40) goes to (-40, 5), the fractions dropped.
    EXPECT_EQ(Phalanx::turnAboutMarch(Vec2(5, 40), 90), Vec2(-40, 5));
    // 5 x cos 45 is about 3.54 on both axes, and dropping the fraction gives 3.
    EXPECT_EQ(Phalanx::turnAboutMarch(Vec2(5, 0), 45), Vec2(3, 3));
    // Drawing orders: the two angle ranges count the other way round.
    EXPECT_EQ(Phalanx::drawOrder(45, 0, 0, 1, 3), 1);
    // Orders are counted from the middle column, so they run from -1 to 1 for three columns. At 45
    // and -90 degrees column 0 is the highest, at 135 degrees column 2 is.
    EXPECT_EQ(Phalanx::drawOrder(-90, 0, 2, 1, 3), -1);
    EXPECT_EQ(Phalanx::drawOrder(135, 0, 2, 1, 3), 1);
}

// Whether a figure shows depends on its own distance to the end of the march, not on the holder's.
// The test moves only the holder and looks at one chosen figure after a single frame.
TEST_F(MarchArmyTest, FiguresShowOnceOutOfTheStartCityFadingInJustPastItsEdge) {
    HVRMarchInfo* m = newMarch(1);
    arm(m, 1, 100, 0);
    // Both ends raised (a city is four tiles); the march runs 512 along x.
    const Vec2 start = world()->getViewPointByIndex(m->startPointIndex) + Vec2(0, 64);
    HVRSafeObject<HVRMarchArmy> a = army(m, false);
    HVRSoldier* figure = nullptr;
    for (const auto& entry : a->getPhalanxes().at(1)->getSoldiers())
        if (entry.second->getCurrentPos() == Vec2(5, -40)) figure = entry.second.get();
    // The figure is found by its exact place in the block. A changed spacing would leave the
    // pointer null, and the lines below would then read through it.
    ASSERT_NE(figure, nullptr);
    Sprite* picture = figure->getSprite();
    struct Case {
        float holderX;  // from the start point; the figure stands 5 further on
        bool shown;
        bool fading;
    };
    // The edge lies 49.5 past the march's length from the end: 44.5 behind the start for the figure.
    const Case cases[] = {{-60, false, false}, {-50, true, true}, {0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderX);
        // Hides the picture and drops a fade still running from the case before. The opacity is
        // left as it was, so the full opacity of the last case has to be set by the army itself.
        picture->setVisible(false);
        picture->stopAllActions();
        // The 40 upwards cancels the figure's own -40, which puts it exactly on the march line, so
        // the distance is measured along x alone.
        holder->setPosition(start + Vec2(c.holderX, 40));
        step(1.0f / 60);
        EXPECT_EQ(picture->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(picture->getOpacity() < 255, c.fading);
        }
    }
    step(0.1f, 13);
    EXPECT_EQ(picture->getOpacity(), 255);
}

// Neighbouring entries close in on each change of side to a tenth of a degree: 26.5 still gives 0,
// while 26.6 already gives 3. Side 0 spans the wrap from 359.9 back to 0.
TEST_F(MarchArmyTest, TheCitySideFollowsTheApproachAngle) {
    const std::pair<float, int> sides[] = {{0, 0},     {26.5f, 0},  {26.6f, 3},  {153.4f, 3}, {153.5f, 2},
                                           {243.4f, 2}, {243.5f, 1}, {333.4f, 1}, {333.5f, 0}, {359.9f, 0}};
    for (const auto& [angle, side] : sides) EXPECT_EQ(HVRMarchArmy::citySide(angle), side) << angle;
}

// Target 1 is a city: the explosions start between 2.9 and 3.1 s, and the deaths wait for the
// result. Target 9 has no city effect and kills in the same call. In both, a second `attck` must
// leave the state at 1.
TEST_F(MarchArmyTest, ACityAttackBurnsTheTileAfterItsDelayAndAnAttackElsewhereAtOnce) {
    for (int target : {1, 9}) {
        SCOPED_TRACE(target);
        HVRMarchInfo* m = newMarch(target);
        arm(m, 3, 100, 100);
        HVRSafeObject<HVRMarchArmy> a = army(m);
        a->attck();
        a->attck();  // once per battle
        EXPECT_EQ(a->getAttackState(), 1);
        const Phalanx* block = a->getPhalanxes().at(3).get();
        if (target == 1) {
            ASSERT_NE(a->getCityEffect(), nullptr);
            EXPECT_EQ(deadFigures(block), 0) << "a city battle's deaths come with the battle's result";
            step(2.9f);
            EXPECT_FALSE(a->getCityEffect()->isPlaying());
            step(0.2f);
            // The effect is looked up again because the wait before it has ended by now, and an
            // army may drop the effect at that point.
            ASSERT_NE(a->getCityEffect(), nullptr) << "archers without riders keep the explosions";
            EXPECT_TRUE(a->getCityEffect()->isPlaying());
        } else {
            EXPECT_EQ(a->getCityEffect(), nullptr);
            // All 100 soldiers are dead, so both figures are due to fall, but only the first falls
            // without a wait.
            EXPECT_EQ(deadFigures(block), 1) << "deaths at once";
        }
        a->armyDelete();
        // Deleting the army must also clear its city effect, even while the explosions are still
        // playing.
        EXPECT_EQ(a->getCityEffect(), nullptr);
        holder->removeAllChildren();
    }
}

// The pattern from the table takes the direction and the picture number, so `%02d` with 7 gives
// 07. A pattern that asks for more values than these two yields no name, and then no effect node
// either.
TEST_F(MarchArmyTest, TheAttackEffectNamesItsPicturesFromTheTableByItsOwnFilling) {
    struct Case {
        const char* pattern;
        const char* seventh;  // empty: no effect
    };
    const Case cases[] = {
        {"gj_%s_%d.png", "gj_W_7.png"},
        {"gj_%s_%02d.png", "gj_W_07.png"},
        {"gj_%s_%d_%s%n.png", ""},
        {"gj_%s.png", ""},  // the same name eight times over: still pictures
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        database("attack_effect", std::string("    <ItemSpec id=\"7000006\" effect_name=\"") + c.pattern + "\" scale=\"2\"/>\n");
        HVRMarchInfo* m = newMarch(9);
        arm(m, 4, 100, 0);
        HVRSafeObject<HVRMarchArmy> a = army(m);
        HVRSoldier* figure = a->getPhalanxes().at(4)->getSoldiers().begin()->second.get();
        figure->playRockAttackAnimation();
        // A pattern without a number is valid and names the same picture each time. Its row holds
        // an empty name, so the expected one is put in here.
        const std::string want = std::string(c.pattern) == "gj_%s.png" ? "gj_W.png" : c.seventh;
        EXPECT_EQ(figure->getEffectName(), want);
        EXPECT_EQ(figure->getEffect() != nullptr, !want.empty());
        if (figure->getEffect()) {
            // The table's scale of 2 times 1.5 gives 3.
            EXPECT_FLOAT_EQ(figure->getEffect()->getScale(), 3) << "the engines' effect is half again as large";
            EXPECT_EQ(figure->getEffect()->getParent(), effects.get());
            EXPECT_EQ(figure->getEffect()->getAnchorPoint(), Vec2(0.88f, 0.31f));
        }
        a->walk();
        EXPECT_EQ(figure->getEffect(), nullptr) << "walking drops the effect";
        a->armyDelete();
        holder->removeAllChildren();
    }
}

// `fillPattern` puts the values in by itself, one for each placeholder from left to right, and
// pads a number to its width. Placeholders left without a value stay in the text as they are, so
// table text can never read arguments that were not passed.
TEST_F(MarchArmyTest, PatternsAreFilledInTurnAndNeverReadAsFormats) {
    using HVRMarchFigures::fillPattern;
    EXPECT_EQ(fillPattern("a_%s_%d.png", {"W", "3"}), "a_W_3.png");
    EXPECT_EQ(fillPattern("baozha%02d_%d.png", {"1", "12"}), "baozha01_12.png");
    EXPECT_EQ(fillPattern("%s%s%s%s%n", {"x"}), "x%s%s%s%n");
    EXPECT_EQ(fillPattern("100%%_%d", {"5"}), "100%_5");
    EXPECT_EQ(fillPattern("%", {"5"}), "%");
    // The width is larger than an int can hold; it must not turn into billions of padding
    // characters.
    EXPECT_EQ(fillPattern("%99999999999d", {"5"}).size() < 30, true);
}

// The flight time is the larger of the x and y distances divided by 180, and at least 0.2 s: 540
// gives 3 s, while 9 would give 0.05 and is raised. A custom picture halves the result, the lower
// limit included, so its shortest flight takes 0.1 s.
TEST_F(MarchArmyTest, ArrowsFlyByTheLongerAxisAndCustomOnesTwiceAsFast) {
    Node* arrows = Node::create();
    scene()->addChild(arrows);
    HVRBowAni* plain = HVRBowAni::create(arrows, "");
    HVRBowAni* custom = HVRBowAni::create(arrows, "a010_0_N_attack_0_1.png");
    HVRBowAni* odd = HVRBowAni::create(arrows, "../x%s.png");
    EXPECT_EQ(plain->getPicture(), HVRBowAni::kDefaultPicture);
    // A name that is no plain picture name falls back to the default picture instead of failing.
    EXPECT_EQ(odd->getPicture(), HVRBowAni::kDefaultPicture);
    struct Case {
        Vec2 to;
        float plainSeconds;
    };
    const Case cases[] = {{Vec2(360, 90), 2}, {Vec2(-90, 540), 3}, {Vec2(9, 9), 0.2f}, {Vec2(0, 0), 0.2f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(plain->flightTime(Vec2::ZERO, c.to), c.plainSeconds);
        EXPECT_FLOAT_EQ(custom->flightTime(Vec2::ZERO, c.to), c.plainSeconds / 2);
    }
    // A shot waits, flies and goes; the bow keeps the shot.
    plain->attack(Vec2(360, 0), Vec2::ZERO, 0.5f, 7, false);
    ASSERT_EQ(plain->getArrows().size(), 1u);
    Sprite* arrow = plain->getArrows().front();
    // The arrow exists from the start but stays fully transparent during its wait.
    EXPECT_EQ(arrow->getOpacity(), 0);
    EXPECT_FLOAT_EQ(arrow->getScale(), 0.4f);
    // 1.5 s less the wait leaves 1 s of the 2 s flight, so the arrow is near 180.
    step(0.1f, 15);
    EXPECT_NEAR(arrow->getPositionX(), 180, 20) << "half way after half the flight";
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90) << "turned to 90 - its flight's angle";
    // 2.6 s in all, just past the end at 2.5 s.
    step(0.1f, 11);
    EXPECT_TRUE(plain->getArrows().empty());
    EXPECT_TRUE(plain->getChildren().empty());
    EXPECT_EQ(plain->getShots().size(), 1u);
    // Bad waits fly at once.
    plain->attack(Vec2(36, 0), Vec2::ZERO, std::nanf(""), 7, false);
    step(0.25f);
    EXPECT_TRUE(plain->getArrows().empty());
    arrows->removeFromParent();
}

TEST_F(MarchArmyTest, StonesWaitASecondThenFlyBetweenAFifthAndFourFifthsOfASecond) {
    // Stones cover 350 a second: 140 takes 0.4 s and 280 takes 0.8 s. A distance of 35 would take
    // 0.1 s and 3500 would take 10, so both are held at the limits.
    const std::pair<float, float> flights[] = {{0, 0.2f}, {35, 0.2f}, {140, 0.4f}, {280, 0.8f}, {3500, 0.8f}};
    for (const auto& [distance, seconds] : flights) EXPECT_FLOAT_EQ(HVRRockAni::flightTime(distance), seconds) << distance;
    // The item is 18 plus the kind.
    EXPECT_EQ(HVRRockAni::impactItem(2), 20);
    EXPECT_EQ(HVRRockAni::impactItem(3), 21);
    EXPECT_EQ(HVRRockAni::impactItem(4), 22);
    EXPECT_EQ(HVRRockAni::impactItem(1), 19);

    Node* parent = Node::create();
    scene()->addChild(parent);
    HVRRockAni* stone = HVRRockAni::create(parent);
    stone->attack2(Vec2(0, 0), Vec2(140, 0), static_cast<int>(indexOf(600, 600)), 3, 2);
    EXPECT_FLOAT_EQ(stone->getRotation(), 90);
    EXPECT_FALSE(stone->isVisible());
    // The stone is hidden at 0.9 s and visible at 1.1 s. Its flight of 140 takes 0.4 s and ends at
    // 1.4 s, before the last check at 1.5 s.
    step(0.9f);
    EXPECT_FALSE(stone->isVisible());
    step(0.2f);
    EXPECT_TRUE(stone->isVisible());
    step(0.4f);
    // Asks the parent and not the stone, which may no longer exist once it has been removed.
    EXPECT_TRUE(parent->getChildren().empty()) << "gone on arrival";
    parent->removeFromParent();
}

// Radii and angles are paired by position, and each point lies at the given angle plus 180 plus
// its own. For kind 1 at 0 degrees, radius 200 with 90 points to 270 degrees, which is (0, -200).
TEST_F(MarchArmyTest, AttackPointsComeFromTheTableAndKindFiveStandsOppositeTheAngle) {
    database("attack_effect",
             "    <ItemSpec id=\"7000003\" radius=\"100|200\" points=\"0|90\"/>\n"
             "    <ItemSpec id=\"7000007\" radius=\"100\" points=\"0\"/>\n"
             "    <ItemSpec id=\"7000004\" radius=\"1e400|x\" points=\"0|nan\"/>\n");
    auto points = [](int kind, float angle) {
        Array* found = Array::create();
        HVRAttackCityEffect::getAttackPoints(kind, angle, found);
        std::vector<Vec2> at;
        for (Ref* p : *found) {
            auto* d = static_cast<Dictionary*>(p);
            // Rounds away the small errors of sine and cosine so that whole points can be compared
            // exactly.
            at.emplace_back(static_cast<float>(std::round(HVRDictReader::getFloat(d, "x"))),
                            static_cast<float>(std::round(HVRDictReader::getFloat(d, "y"))));
        }
        return at;
    };
    EXPECT_EQ(points(1, 0), (std::vector<Vec2>{Vec2(-100, 0), Vec2(0, -200)}));
    EXPECT_EQ(points(5, 0), (std::vector<Vec2>{Vec2(-100, 0)}));
    EXPECT_EQ(points(5, 180), (std::vector<Vec2>{Vec2(100, 0)}));
    // Kind 4 turns to the nearest side first: 100 degrees to 120.
    EXPECT_EQ(points(4, 100), (std::vector<Vec2>{Vec2(50, -87)}));
    EXPECT_TRUE(points(2, 0).size() <= 1u) << "unreadable numbers give no far points";
    // A kind without usable table data leaves the array empty.
    EXPECT_TRUE(points(3, 0).empty());
    EXPECT_TRUE(points(9, 0).empty());
}

// The world scene shown by the scene controller, so that dialogs open over it.
class FigureTapTest : public WorldAreaTest {};

// The tap goes through the real view, so the figure's touch box, the march table and the dialog
// check all take part. The box reaches 50 to each side and 75 up and down from the picture's
// position.
TEST_F(FigureTapTest, ATapOnAFigureOpensTheTroopPanelUnlessADialogIsOpen) {
    HVRMarchInfo* m = HVRMarchInfo::create();
    m->uuid = "m-1";
    m->marchTag = 77;
    m->startPointIndex = static_cast<int>(indexOf(600, 600));
    m->endPointIndex = static_cast<int>(indexOf(602, 598));
    m->targetType = 1;
    HVRMarchSoldierInfo arm;
    arm.key = 1;
    arm.total = 100;
    m->leaderSoldiers[1] = arm;
    m->displayState = -1;  // walking: the "leaderArmy" entries
    // On its way for a minute: the troop panel opens only for a march of the table that has not ended.
    HVRWorldController* marches = HVRWorldController::getInstance();
    m->endTime = marches->getTime() + 60000;
    marches->marchs[m->uuid] = m;
    Sprite* holder = Sprite::create();
    holder->setPosition(Vec2(300, 400));
    Director::getInstance()->getRunningScene()->addChild(holder, 100);
    HVRSafeObject<HVRMarchArmy> a = HVRMarchArmy::create(m, holder, nullptr, nullptr, nullptr);
    ASSERT_TRUE(a);
    HVRSoldier* figure = a->getPhalanxes().at(1)->getSoldiers().begin()->second.get();
    // Touches arrive in world coordinates, while the picture's position is relative to the holder.
    const Vec2 at = holder->convertToWorldSpace(figure->getSprite()->getPosition());
    auto tap = [this](const Vec2& point) {
        view()->touchBegan(0, point);
        view()->touchEnded(0, point);
    };
    tap(at + Vec2(51, 0));
    EXPECT_EQ(scene()->getShownTroop(), "") << "outside the 100 x 150 box";
    tap(at + Vec2(45, 70));
    EXPECT_EQ(scene()->getShownTroop(), "m-1");

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Without an open dialog the next tap would prove nothing, so the test stops here if none
    // could be added.
    ASSERT_GE(dialogs->addDialog(HVRBaseDialog::create(), false, true), 0);
    ASSERT_GT(dialogs->getCurrDlgCount(), 0);
    m->uuid = "m-2";
    tap(at);
    EXPECT_EQ(scene()->getShownTroop(), "m-1");
    a->armyDelete();
    // A deleted army's figures must no longer take touches, even while the objects themselves
    // still exist.
    EXPECT_FALSE(figure->isTouchEnabled());
    holder->removeFromParent();
    // The march is still filed under its first key although its uuid was changed above. The
    // controller is shared, so a leftover entry would reach later tests.
    marches->marchs.erase("m-1");
}

}  // namespace
