/*
 * Writes a zombie owner into the "monster" table, lets the world scene build hordes and black
 * knights from it, and steps the clock through their battles. `owner` has to run before the scene
 * creates the figures, because their kinds, offsets and attack points come from that row. The
 * scene keeps a horde in `marchZombies` under the march's tag and uses it again for the same tag,
 * so tests that need a new horde clear that map or change the tag. Ends of battles are read from
 * the lists the fixture's scene collects. The losses are random, so tests use fixed seeds or
 * bounds that hold for any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "marcharmy/MarchArmyFixture.h"
#include "scene/world/HVRHeiqishiNode.h"
#include "scene/world/HVRMarchZombie.h"

using namespace engine;

namespace {

// A "monster" entry of a figure: kind and its offset in fields 6 and 7.
std::string figure(const std::string& kind, int x, int y) {
    // Fields 1 to 5 are mere fillers that bring the entry to its full eight fields: kind "yuren"
    // at (10, 0) becomes "yuren;1;2;3;4;5;10;0".
    return kind + ";1;2;3;4;5;" + std::to_string(x) + ";" + std::to_string(y);
}

std::string joined(const std::vector<std::string>& entries) {
    std::string text;
    // The separator is left out while the text is still empty, so an empty entry keeps its place
    // only after a non-empty one; as the first entry it would vanish and shift the others.
    for (const std::string& entry : entries) text += (text.empty() ? "" : "|") + entry;
    return text;
}

class ZombieMarchTest : public MarchFiguresTest {
protected:
    // The zombie owner "9430" with its figures and attack points.
    void owner(const std::vector<std::string>& monsters, const std::vector<std::string>& points,
               const std::string& extra = "") {
        // `extra` goes into the element as it is and must be complete attributes, such as
        // attack_time="8".
        database("monster", "    <ItemSpec id=\"9430\" monster=\"" + joined(monsters) + "\" attack_points=\"" +
                                joined(points) + "\" " + extra + "/>\n");
    }
    // `ownerUid` must match the id written by `owner`, since it leads from the march to its
    // figures. Tests that need two hordes at once have to change the tag themselves.
    HVRMarchInfo* zombieMarch(int targetType = 1) {
        HVRMarchInfo* m = newMarch(targetType);
        // One tile on: the raised target lies straight along x.
        m->endPointIndex = static_cast<int>(indexOf(601, 600));
        m->marchType = 9;
        m->ownerUid = "9430";
        return m;
    }
    static int dead(const ZombiePhalanx* horde) {
        int n = 0;
        for (const auto& entry : horde->getSoldiers()) n += entry.second->getState() == ZombieSoldier::kDead;
        return n;
    }
    // Gives null when no horde is kept for the tag. The pointer stays owned by the scene's map and
    // must not be used after that map has been cleared.
    HVRMarchZombie* zombiesOf(const HVRMarchInfo* m) {
        auto it = worldScene->marchZombies.find(m->marchTag);
        return it == worldScene->marchZombies.end() ? nullptr : it->second.get();
    }
};

// For n keys the list takes between n - 4 and n - 1 of them, never fewer than none: ten keys lose
// 6 to 9, six lose 2 to 5, and four lose 0 to 3. At least one figure therefore always survives.
TEST_F(ZombieMarchTest, TheDieListTakesSomeOfTheRealKeysAndEndsOnShortLists) {
    struct Case {
        std::vector<int> keys;
        size_t least, most;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{3}, 0, 0},
        {{0, 3, 4}, 0, 2},  // keys past the figure count
        {{0, 1, 2, 3}, 0, 3},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 6, 9},
        {{10, 20, 30, 40, 50, 60}, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        std::set<size_t> sizes;
        // The seeds are fixed and numerous enough for both the smallest and the largest size to
        // turn up, which the checks after the loop demand.
        for (uint32_t seed = 0; seed < 200; ++seed) {
            std::mt19937 source(seed);
            const std::vector<int> list = ZombiePhalanx::makeDieList(c.keys, source);
            sizes.insert(list.size());
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
            EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "each once";
            for (int key : list) EXPECT_NE(std::find(c.keys.begin(), c.keys.end(), key), c.keys.end()) << key;
        }
        // The set is sorted, so its first and last elements are the smallest and the largest size
        // seen.
        EXPECT_EQ(*sizes.begin(), c.least);
        EXPECT_EQ(*sizes.rbegin(), c.most);
    }
}

// A key is the entry's place in the table, not a running count: the short entry 1 and the empty
// entry 3 are left out, and the others keep 0, 2 and 4. An unusable kind is different, since that
// figure stays and only its kind is blanked.
TEST_F(ZombieMarchTest, FullMonsterEntriesBecomeFiguresKeyedByTheirPlaceAndShortOnesAreLeftOut) {
    owner({figure("yuren", 10, 0), "keduo;1;2", figure("lvlong", 0, 20), "", figure("../bad%s", 0, -20)}, {});
    HVRMarchInfo* m = zombieMarch();
    // State 1 makes the horde walk instead of starting its battle at once, so the figures are
    // still at their own offsets below.
    m->displayState = 1;
    ASSERT_NE(worldScene->createZombieSprite(*m), nullptr);
    HVRMarchZombie* zombies = zombiesOf(m);
    ASSERT_NE(zombies, nullptr);
    const ZombiePhalanx* horde = zombies->getPhalanxes().at(0).get();
    std::vector<int> keys;
    for (const auto& entry : horde->getSoldiers()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<int>{0, 2, 4}));
    // Three figures can lose at most two.
    EXPECT_LE(horde->getDieList().size(), 2u);
    // Kinds that are no picture names are blank; the lowest figure is drawn in front.
    EXPECT_EQ(horde->getSoldiers().at(0)->pictureName("attack", 3), "yuren_SW_attack_3.png");
    EXPECT_EQ(horde->getSoldiers().at(4)->getKind(), "");
    // The offset at y = -20 is the lowest on the screen and gets the larger order; the one at y =
    // 20 gets the smaller.
    EXPECT_EQ(horde->getSoldiers().at(4)->getSprite()->getLocalZOrder(), 4);
    EXPECT_EQ(horde->getSoldiers().at(2)->getSprite()->getLocalZOrder(), 2);
    // The march runs along x: offsets stay as they are.
    EXPECT_NEAR(horde->getSoldiers().at(0)->getPos().x, 10, 1e-3);
    EXPECT_NEAR(horde->getSoldiers().at(0)->getPos().y, 0, 1e-3);
}

// The first wave takes half of the list, rounded down, and the second takes the rest: with 7
// losses, 3 fall at 1.5 s and 4 more at 3 s.
TEST_F(ZombieMarchTest, ASeededHordeAtACityLosesSixToNineHalfAtOneAndAHalfSecondsTheRestAtThree) {
    std::vector<std::string> monsters, points;
    for (int i = 0; i < 10; ++i) {
        monsters.push_back(figure("yuren", i * 10, i));
        points.push_back(std::to_string(i) + ";" + std::to_string(-i));
    }
    owner(monsters, points);
    std::set<size_t> losses;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // The draw happens while the horde is being created, so the seed has to be set before
        // that.
        HVRMarchFigures::seed(seed);
        HVRMarchInfo* m = zombieMarch();
        Sprite* holder = worldScene->createZombieSprite(*m);
        ASSERT_NE(holder, nullptr);
        const ZombiePhalanx* horde = zombiesOf(m)->getPhalanxes().at(0).get();
        const size_t n = horde->getDieList().size();
        losses.insert(n);
        EXPECT_GE(n, 6u);
        EXPECT_LE(n, 9u);
        // The clock stops at 1.45, 1.55, 2.95 and 3.05 s, on both sides of each wave.
        step(1.45f);
        EXPECT_EQ(dead(horde), 0);
        step(0.1f);
        EXPECT_EQ(dead(horde), static_cast<int>(n / 2));
        step(1.4f);
        EXPECT_EQ(dead(horde), static_cast<int>(n / 2));
        step(0.1f);
        EXPECT_EQ(dead(horde), static_cast<int>(n));
        // Not only the number but the very figures on the list must be the dead ones.
        for (int key : horde->getDieList()) EXPECT_EQ(horde->getSoldiers().at(key)->getState(), ZombieSoldier::kDead);
        // Every figure had an attack position and went there.
        for (const auto& entry : horde->getSoldiers())
            if (entry.second->getState() != ZombieSoldier::kDead) {
                EXPECT_EQ(entry.second->getSprite()->getPosition(), entry.second->getAttackPos());
            }
        // Both the scene's entry and the holder have to go; otherwise the next seed would be given
        // this horde again, with its dead.
        worldScene->marchZombies.clear();
        holder->removeFromParent();
    }
    EXPECT_GT(losses.size(), 1u) << "the seed changes the losses";
    // The same seed, the same losses.
    HVRMarchFigures::seed(4);
    HVRMarchInfo* m = zombieMarch();
    worldScene->createZombieSprite(*m);
    // Copied, because clearing the map on the next line may destroy the horde that owns the list.
    const std::vector<int> first = zombiesOf(m)->getPhalanxes().at(0)->getDieList();
    worldScene->marchZombies.clear();
    HVRMarchFigures::seed(4);
    // A different march with the same seed must lose the same keys, so the draw does not depend on
    // the tag.
    m->marchTag = 78;
    worldScene->createZombieSprite(*m);
    EXPECT_EQ(zombiesOf(m)->getPhalanxes().at(0)->getDieList(), first);
}

// Only "5;5" is a full point. The next three entries lack one or both numbers, and figures 4 and 5
// have no entry at all, so figure 0 alone may move, and only at a city.
TEST_F(ZombieMarchTest, AwayFromACityNoZombieMovesOrDiesAndAFigureWithoutAnAttackPointStaysPut) {
    owner({figure("yuren", 0, 0), figure("yuren", 10, 10), figure("yuren", 20, 20), figure("yuren", 30, 30),
           figure("yuren", 40, 40), figure("yuren", 50, 50)},
          {"5;5", ";", "", "7;"});
    for (int target : {9, 1}) {
        SCOPED_TRACE(target);
        HVRMarchInfo* m = zombieMarch(target);
        // A tag of its own gives each target a new horde while the first one is still kept.
        m->marchTag = 80 + target;
        worldScene->createZombieSprite(*m);
        m->displayState = 1;  // the battle shown, as the march update leaves it
        const ZombiePhalanx* horde = zombiesOf(m)->getPhalanxes().at(0).get();
        std::vector<Vec2> before;
        for (const auto& entry : horde->getSoldiers()) before.push_back(entry.second->getSprite()->getPosition());
        // Two seconds reach the first wave at 1.5 s. Six figures lose at least 2, half of which is
        // 1, so a city battle must show a death by now.
        step(0.25f, 8);  // within the battle picture: its end removes the horde
        size_t k = 0;
        for (const auto& [key, zombie] : horde->getSoldiers()) {
            const bool moves = target == 1 && key == 0;
            EXPECT_EQ(zombie->hasAttackPos(), key == 0);
            if (zombie->getState() != ZombieSoldier::kDead) {
                EXPECT_EQ(zombie->getSprite()->getPosition() != before[k], moves) << key;
            }
            // Counts the dead figures as well, so that `k` stays in step with `before`, which was
            // filled in the same order.
            ++k;
        }
        if (target != 1) {
            EXPECT_EQ(dead(horde), 0);
        } else {
            EXPECT_GT(dead(horde), 0);
        }
    }
}

// The shown time is the smaller of attack_time and 5 s: 8 becomes 5, and 2 stays 2. A missing,
// negative or unreadable value gives the full 5 s.
TEST_F(ZombieMarchTest, TheBattlePictureEndsAfterTheAttackTimeButNeverLaterThanFiveSeconds) {
    const std::pair<std::string, float> cases[] = {{"attack_time=\"8\"", 5}, {"", 5}, {"attack_time=\"2\"", 2},
                                                   {"attack_time=\"nan\"", 5}, {"attack_time=\"-3\"", 5}};
    int tag = 90;
    for (const auto& [extra, seconds] : cases) {
        SCOPED_TRACE(extra);
        owner({figure("yuren", 0, 0)}, {}, extra);
        HVRMarchInfo* m = zombieMarch();
        m->marchTag = tag++;
        m->uuid = "z-" + std::to_string(tag);
        world()->marchs[m->uuid] = m;
        worldScene->finishedBattles.clear();
        Sprite* holder = worldScene->createZombieSprite(*m);
        ASSERT_NE(holder, nullptr);
        // Holds on to the picture, since the end of the battle takes it off the map and its parent
        // is asked for after that.
        HVRSafeObject<Sprite> keep = holder;
        // Stops 0.05 s before the end and then goes 0.05 s past it, so an end that is too early
        // fails as surely as one that is too late.
        step(seconds - 0.05f);
        EXPECT_TRUE(worldScene->finishedBattles.empty());
        step(0.1f);
        EXPECT_EQ(worldScene->finishedBattles, std::vector<std::string>{m->uuid});
        EXPECT_EQ(holder->getParent(), nullptr);
    }
}

// Types 8 and 9 get a horde; the other types tried here give null. A second call for a known march
// returns the same holder and the same horde, and only brings its state and layer up to date.
TEST_F(ZombieMarchTest, AMarchOfAnotherTypeGetsNoHordeAndAKnownOneIsReused) {
    owner({figure("yuren", 0, 0)}, {});
    HVRMarchInfo* m = zombieMarch();
    m->displayState = 1;
    for (int type : {0, 4, 10, 13}) {
        m->marchType = type;
        EXPECT_EQ(worldScene->createZombieSprite(*m), nullptr) << type;
    }
    m->marchType = 8;
    Sprite* first = worldScene->createZombieSprite(*m);
    HVRMarchZombie* zombies = zombiesOf(m);
    EXPECT_EQ(worldScene->createZombieSprite(*m), first);
    EXPECT_EQ(zombiesOf(m), zombies);
    EXPECT_EQ(zombies->getState(), HVRMarchZombie::kWalking);
    // The battle at a throne goes below the other pictures.
    m->targetType = 10;
    // State 0 turns the walking horde to its attack. With target type 10 the same holder also
    // changes its parent, instead of being made anew.
    m->displayState = 0;
    EXPECT_EQ(worldScene->createZombieSprite(*m), first);
    EXPECT_EQ(first->getParent(), worldScene->getLowerChild(HVRWorldScene::kLowerTroop4));
    EXPECT_EQ(zombies->getState(), HVRMarchZombie::kAttacking);
}

// The zombies are kept under the city's number, so a second call for the same number replaces the
// four instead of adding to them.
TEST_F(ZombieMarchTest, FourZombiesStandAboutABesiegedCityAndAReplacementRemovesTheOldOnes) {
    worldScene->showZombieOnCity(5, Vec2(1000, 1000));
    ASSERT_EQ(worldScene->cityZombies[5].size(), 4u);
    // The two middle figures stand level on either side of the city. Those on the right keep their
    // picture, and those on the left show it mirrored.
    const Vec2 offsets[] = {Vec2(38.4f, 119.2f), Vec2(76.8f, 70), Vec2(-76.8f, 70), Vec2(-38.4f, 48.8f)};
    const bool mirrored[] = {false, false, true, true};
    const char* parts[] = {"_SW_standby_0.png", "_W_standby_0.png", "_W_standby_0.png", "_NW_standby_0.png"};
    const std::set<std::string> kinds{"yuren", "diyuquan", "keduo", "xunmenglong", "lvlong"};
    std::vector<Node*> first;
    for (size_t i = 0; i < 4; ++i) {
        auto* zombie = static_cast<Sprite*>(worldScene->cityZombies[5][i].get());
        first.push_back(zombie);
        EXPECT_NEAR(zombie->getPositionX(), 1000 + offsets[i].x, 1e-3);
        EXPECT_NEAR(zombie->getPositionY(), 1000 + offsets[i].y, 1e-3);
        EXPECT_EQ(zombie->isFlippedX(), mirrored[i]);
        EXPECT_EQ(zombie->getParent(), worldScene->getObjectChild(HVRWorldScene::kZombieLayerZ));
        EXPECT_EQ(zombie->getNumberOfRunningActions(), 1u);
        (void)parts;
    }
    // The kind is drawn at random, so many draws are checked against the full set of allowed
    // names.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(kinds.count(HVRWorldScene::getRandomZombie()), 1u);
    worldScene->showZombieOnCity(5, Vec2(0, 0));
    EXPECT_EQ(worldScene->cityZombies[5].size(), 4u);
    for (Node* old : first) EXPECT_EQ(old->getParent(), nullptr);
}

// With no skeleton files in place the creation gives null and must leave nothing half built on the
// skeleton layer.
TEST_F(ZombieMarchTest, ABlackKnightWithoutItsSkeletonIsNotDrawn) {
    database("monster", "    <ItemSpec id=\"9430\" monster=\"a;b|c\"/>\n");
    HVRMarchInfo* m = zombieMarch();
    m->marchType = 8;
    EXPECT_EQ(worldScene->createHeiqishiSoldier(*m), nullptr);
    EXPECT_EQ(worldScene->getObjectChild(HVRWorldScene::kSkeletonLayerZ)->getChildrenCount(), 0u);
}

// A black knight is found again by the march's tag, so repeated calls change one node: its
// direction while it walks, then its state when the battle starts.
TEST_F(ZombieMarchTest, ABlackKnightWalksTurnedAndMirroredAndStartsItsAttackOnce) {
    const std::string fixtures = std::string(HVR_FIXTURES_DIR) + "/skeleton/";
    const std::string pack = writableDir + "dresource/";
    std::filesystem::create_directories(pack);
    // `copy_file` without options fails if the target exists, so the test relies on a writable
    // folder without these files. The names are those of the first knight, which the unusable kind
    // falls back to.
    std::filesystem::copy_file(fixtures + "knight.json", pack + "heiqishi_1.json");
    std::filesystem::copy_file(fixtures + "knight.atlas", pack + "World_3.atlas");
    // A kind that is no picture name falls back to the first knight.
    database("monster", "    <ItemSpec id=\"9430\" monster=\"a;b|c\"/>\n");
    HVRMarchInfo* m = zombieMarch(9);
    m->marchType = 8;
    m->displayState = 1;
    Node* layer = worldScene->getObjectChild(HVRWorldScene::kSkeletonLayerZ);
    // Army directions 1 and 3 both turn to the skeleton's direction 0; 3 is mirrored.
    const std::pair<Vec2, bool> ways[] = {{Vec2(599, 598), false}, {Vec2(598, 599), true}};
    HVRHeiqishiNode* first = nullptr;
    for (const auto& [tile, mirrored] : ways) {
        SCOPED_TRACE(mirrored);
        // Only the end tile changes between the calls, so the turn must come from the new
        // direction and not from a new knight.
        m->endPointIndex = static_cast<int>(indexOf(static_cast<int>(tile.x), static_cast<int>(tile.y)));
        auto* knight = dynamic_cast<HVRHeiqishiNode*>(worldScene->createHeiqishiSoldier(*m));
        ASSERT_NE(knight, nullptr);
        if (!first) first = knight;
        EXPECT_EQ(knight, first) << "found again by its tag";
        EXPECT_EQ(layer->getChildrenCount(), 1u);
        EXPECT_EQ(knight->getState(), HVRHeiqishiNode::kStateMarch);
        EXPECT_EQ(knight->getAniName(), "yd_0");
        // A mirrored knight has a negative x scale, while its y scale stays positive and keeps it
        // upright.
        EXPECT_FLOAT_EQ(knight->getScaleX(), mirrored ? -0.8f : 0.8f);
        EXPECT_FLOAT_EQ(knight->getScaleY(), 0.8f);
    }
    // The knight's plates lie on several layers under the same tag, which is how they are found
    // again for removal.
    for (int z : {10, 12, 13, 15}) EXPECT_NE(worldScene->getObjectChild(z)->getChildByTag(77), nullptr) << z;

    m->displayState = 0;
    worldScene->createHeiqishiSoldier(*m);
    EXPECT_EQ(first->getState(), HVRHeiqishiNode::kStateAttack);
    EXPECT_EQ(first->getAniName(), "gj_0");
    worldScene->createHeiqishiSoldier(*m);  // already attacking: no second start
    // Read before the battle ends, since the end removes the march from the table and `m` may not
    // outlive that.
    const int startTile = m->startPointIndex;
    step(0.1f, 11);
    // One entry only, although the attack was asked for twice: a second start would report the end
    // again or put it off.
    ASSERT_EQ(worldScene->finishedSpinBattles.size(), 1u);
    auto* args = dynamic_cast<Array*>(worldScene->finishedSpinBattles[0].get());
    ASSERT_NE(args, nullptr);
    // The report carries the uuid, the tag and the start tile, in this order and all as text.
    ASSERT_EQ(args->count(), 3u);
    EXPECT_EQ(static_cast<String*>(args->objectAtIndex(0))->getCString(), std::string("m-1"));
    EXPECT_EQ(static_cast<String*>(args->objectAtIndex(1))->getCString(), std::string("77"));
    EXPECT_EQ(static_cast<String*>(args->objectAtIndex(2))->getCString(), std::to_string(startTile));
    // The siege's end takes the knight and its plates off the map and ends the march.
    EXPECT_EQ(layer->getChildByTag(77), nullptr);
    for (int z : {10, 12, 13, 15}) EXPECT_EQ(worldScene->getObjectChild(z)->getChildByTag(77), nullptr) << z;
    // The march itself leaves the table a little after the pictures, so two more steps pass before
    // it is looked for.
    step(0.1f, 2);
    EXPECT_EQ(world()->marchs.count("m-1"), 0u);
}

}  // namespace
