// The titan game's figures.

#include <set>

#include "titan/TitanFixture.h"

using namespace engine;

namespace {

using TitanCharacterTest = TitanTest;

// A row pairs a category with its first picture and says whether an attack and a death animation
// exist. The number 3 matches none of the three named categories, so it must give an empty name,
// two nulls and, below the loop, no figure.
TEST_F(TitanCharacterTest, PictureNamesByCategory) {
    struct Case {
        int category;
        const char* first;
        bool loops;
        bool dies;
    };
    // The hero's picture does not contain the passed name "orc", and the hero has no death
    // animation.
    const Case cases[] = {{TITAN_HERO, "shibing_W_attack_0.png", true, false},
                          {TITAN_ENEMY, "orc_SW_standby_0.png", true, true},
                          {TITAN_BOSS, "orc_SW_standby_0.png", true, true},
                          {3, "", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(HVRTitanCharacter::getTitanCharacterPic("orc", c.category), c.first) << c.category;
        EXPECT_EQ(HVRTitanCharacter::getTitanCharacterAttackAnim("orc", c.category) != nullptr, c.loops) << c.category;
        EXPECT_EQ(HVRTitanCharacter::getTitanCharacterDieAnim("orc", c.category) != nullptr, c.dies) << c.category;
    }
    EXPECT_EQ(HVRTitanCharacter::create("orc", static_cast<TitanCharacterCategory>(3)), nullptr);
}

// The hero starts at once and mirrored; the figures of a wave start at their own moments.
TEST_F(TitanCharacterTest, StartDelays) {
    HVRTitanCharacter* hero = HVRTitanCharacter::create("", TITAN_HERO);
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->getStartDelay(), 0.0f);
    EXPECT_TRUE(hero->isFlippedX());
    std::set<int> tenths;
    for (int i = 0; i < 30; ++i) {
        HVRTitanCharacter* enemy = HVRTitanCharacter::create("orc", TITAN_ENEMY);
        const float delay = enemy->getStartDelay();
        EXPECT_GE(delay, 0.0f);
        EXPECT_LE(delay, 1.9f + 1e-5f);
        // Rounding first absorbs float error: 0.7 may come out as 6.9999999 after the
        // multiplication and still counts as 7. A delay of 0.75 would round to 8, miss by 0.5 and
        // fail.
        const int tenth = static_cast<int>(std::lround(delay * 10));
        EXPECT_NEAR(delay * 10, tenth, 1e-4);
        tenths.insert(tenth);
    }
    // Thirty figures must land on at least four different tenths, so a constant delay fails.
    EXPECT_GT(tenths.size(), 3u);
    EXPECT_FLOAT_EQ(HVRTitanCharacter::create("ogre", TITAN_BOSS)->getScale(), 1.5f);
}

TEST_F(TitanCharacterTest, TheHerosMuzzleFlashIsReplacedOnEveryAttack) {
    HVRSafeObject<HVRTitanCharacter> hero(HVRTitanCharacter::create("", TITAN_HERO));
    hero->attack();
    Sprite* first = hero->getAttackEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), hero.get());
    EXPECT_EQ(first->getPosition(), Vec2(47, 47));
    hero->attack();
    EXPECT_NE(hero->getAttackEffect(), first);
    int effects = 0;
    // Counts the sprites among the children, because a new pointer alone would not prove that the
    // old flash left the hero.
    for (Node* child : hero->getChildren()) effects += dynamic_cast<Sprite*>(child) != nullptr;
    EXPECT_EQ(effects, 1);
}

// A dead figure keeps its place until the next wave and is skipped by the target search.
TEST_F(TitanCharacterTest, DeadFiguresAreSkipped) {
    container->addChild(scene.places[0].get());  // on stage, so its actions run
    begin();
    auto* first = titan()->getTarget();
    first->die();
    EXPECT_TRUE(first->isDead());
    // The dead figure was the current target, so this search has to move on to another one.
    titan()->pickTarget();
    EXPECT_NE(titan()->getTarget(), first);
    EXPECT_EQ(first->getParent(), scene.places[0].get());
    run(2.0f);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(first->getChildrenCount(), 0u);  // the death burst removed itself
}

}  // namespace
