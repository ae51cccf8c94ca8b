/*
 * Checks the zombie event from its XML settings to the paid reward. The config tests parse text
 * built in memory, while the manager tests write the same kind of file to the writable directory
 * before they create a manager. The manager then spawns, walks and removes zombies as frames are
 * stepped, with its random draws replaced by a fixed value. A tap may send a claim command, and
 * the reply to it raises the reward counts in the player record, which limit later claims. Group,
 * kills, day and walking zombies go through UserDefault, so a second manager can pick them up
 * after the first is dropped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "city/CityFixture.h"
#include "command/RewardCommands.h"
#include "controller/HVRZombieConfig.h"
#include "controller/PortActController.h"
#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRXMLParser.h"
#include "model/HVRClock.h"
#include "scene/building/HVRZombieManager.h"
#include "support/Pump.h"

using namespace engine;
using nlohmann::json;

namespace {

// A zombie file: the settings item's attributes and further items, as the app ships it.
std::string zombieFile(const std::map<std::string, std::string>& settings, const std::string& items = "") {
    // An empty map still yields the settings item 1000, only without attributes. Values are pasted
    // in unescaped, so they must not contain quotes, ampersands or angle brackets.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>\n  <Group name=\"zombie_event\">\n"
                       "    <ItemSpec id=\"1000\"";
    for (const auto& [name, value] : settings) text += " " + name + "=\"" + value + "\"";
    return text + "/>\n" + items + "  </Group>\n</Database>\n";
}

// EXPECT is used because ASSERT needs a function returning void. A text that fails to load is
// reported, and the reader is still handed to the config.
HVRZombieConfig configOf(const std::string& file) {
    HVRXMLParser* reader = HVRXMLParser::create();
    EXPECT_TRUE(reader->initWithText(file));
    HVRZombieConfig config;
    config.read(reader);
    return config;
}

// ---- the file ----

// The readers are autoreleased: the engine fixture drains them after each case.
class ZombieConfigTest : public EngineTest {};

// One file with a flaw in nearly every list, so the handling of gaps can be seen list by list:
// some lists drop empty entries, others keep them.
TEST_F(ZombieConfigTest, ListsAreTakenApartAsTheFileMeansThem) {
    const HVRZombieConfig config = configOf(zombieFile(
        {{"delay", "10"}, {"groupcount", "2"}, {"max", "3"}, {"part1", "60,90"}, {"part2", "120"}, {"part4", "999"},
         {"speed", "30,,40"}, {"reward_item", "5001,,5002"}, {"reward", "a,2|b,0|c"}, {"resource", ",zombie1,,bana,"},
         {"reward_limit", "5,10,20"}, {"reward_rate", "1,,3"}, {"road1", "3002,3001,3003,3004"}},
        "    <ItemSpec id=\"3001\" position=\"1,2|3,4\" action=\"attack\"/>\n"
        "    <ItemSpec id=\"3002\" position=\"100,200|300,400|500\" action=\"move\"/>\n"
        "    <ItemSpec id=\"3003\" position=\"7,8|9,9\"/>\n"
        "    <ItemSpec id=\"3004\" position=\",5|6,7|8,x9\" action=\"stand\"/>\n"));
    EXPECT_EQ(config.delay, 10);
    EXPECT_EQ(config.groupCount, 2);
    EXPECT_EQ(config.max, 3);
    EXPECT_EQ(config.dayMax, HVRZombieConfig::kDefaultDayMax);  // no "daymax": 50
    // part3 is missing, so part4 is never reached.
    ASSERT_EQ(config.parts.size(), 2u);
    EXPECT_EQ(config.parts.at("part1"), (std::vector<std::string>{"60", "90"}));
    EXPECT_EQ(config.part(2)->front(), "120");
    EXPECT_EQ(config.part(4), nullptr);
    // Cut token by token, empty tokens dropped; split keeping empty entries.
    EXPECT_EQ(config.speeds, (std::vector<int>{30, 40}));
    EXPECT_EQ(config.kinds, (std::vector<std::string>{"zombie1", "bana"}));
    // The empty middle entry stays here and in the weights, so the entries after it keep their
    // index.
    EXPECT_EQ(config.rewardItems, (std::vector<std::string>{"5001", "", "5002"}));
    EXPECT_EQ(config.rewardWeights, (std::vector<std::string>{"1", "", "3"}));
    // Each name is repeated by its count: "a,2" gives two, "b,0" none, and "c" without a count
    // none.
    EXPECT_EQ(config.rewardNames, (std::vector<std::string>{"a", "a"}));
    // The road keeps the order it lists; a segment without an action adds neither half.
    ASSERT_EQ(config.road1Paths.size(), 3u);
    // Paths and actions are parallel lists. 3003 has no action and is left out of both, so index 2
    // is 3004 in each.
    EXPECT_EQ(config.road1Actions, (std::vector<std::string>{"move", "attack", "stand"}));
    // The last point "500" has no second coordinate and is dropped, leaving two of three.
    EXPECT_EQ(config.road1Paths[0], (HVRZombieConfig::Path{{100, 200}, {300, 400}}));
    EXPECT_EQ(config.road1Paths[1], (HVRZombieConfig::Path{{1, 2}, {3, 4}}));
    // A point without its first coordinate is dropped, but one whose second does not start with a
    // digit is kept and reads 0: ",5" goes, "8,x9" becomes (8, 0).
    EXPECT_EQ(config.road1Paths[2], (HVRZombieConfig::Path{{6, 7}, {8, 0}}));
    EXPECT_EQ(*config.segment(1).action, "attack");
    // Index 3 is one past the three kept segments. Callers get null pointers for such an index, so
    // they must test before dereferencing.
    EXPECT_EQ(config.segment(3).path, nullptr);
    EXPECT_EQ(config.segment(100).path, nullptr);  // road 2 is empty
}

TEST_F(ZombieConfigTest, BadInputLoadsWhatIsValid) {
    // An empty attribute counts as absent, while an unreadable one counts as a number: an empty
    // "daymax" gives the default 50, but "-" gives 0. "12x" reads 12, and ",," yields no kinds.
    // "x,5" still makes one part, since parts are kept as text.
    struct Case {
        const char* what;
        std::string file;
        int delay, max, dayMax;
        size_t kinds, parts, road1;
    } cases[] = {
        {"not XML", "<Database><Group name=\"zombie_event\">", 0, 0, 50, 0, 0, 0},
        {"no group", "<Database><Group name=\"other\"><ItemSpec id=\"1000\" max=\"3\"/></Group></Database>", 0, 0, 50,
         0, 0, 0},
        {"no settings item", zombieFile({}).replace(zombieFile({}).find("1000"), 4, "1001"), 0, 0, 50, 0, 0, 0},
        {"empty attributes keep their defaults",
         zombieFile({{"delay", ""}, {"max", ""}, {"daymax", ""}, {"resource", ""}, {"part1", ""}, {"road1", ""}}), 0, 0,
         50, 0, 0, 0},
        {"bad numbers read their leading digits",
         zombieFile({{"delay", "abc"}, {"max", "12x"}, {"daymax", "-"}, {"part1", "x,5"}, {"resource", ",,"}}), 0, 12,
         0, 0, 1, 0},
        {"segments missing from the group add nothing",
         zombieFile({{"max", "2"}, {"resource", "z"}, {"road1", "9,8"}}), 0, 2, 50, 1, 0, 0},
    };
    for (const Case& c : cases) {
        HVRXMLParser* reader = HVRXMLParser::create();
        HVRZombieConfig config;
        config.max = 77;  // a read starts from nothing
        // A text that does not load is passed on as a null reader, so this also covers reading
        // without a reader.
        config.read(reader->initWithText(c.file) ? reader : nullptr);
        EXPECT_EQ(config.delay, c.delay) << c.what;
        EXPECT_EQ(config.max, c.max) << c.what;
        EXPECT_EQ(config.dayMax, c.dayMax) << c.what;
        EXPECT_EQ(config.kinds.size(), c.kinds) << c.what;
        EXPECT_EQ(config.parts.size(), c.parts) << c.what;
        EXPECT_EQ(config.road1Paths.size(), c.road1) << c.what;
    }
}

// One index space serves both roads, with road 1 at 0 to 99 and road 2 from 100. Of the 120 valid
// segments listed, the last 20 must therefore be dropped.
TEST_F(ZombieConfigTest, ARoadKeepsNoMoreSegmentsThanItsIndexesAddress) {
    std::string ids, items;
    for (int i = 0; i < 120; ++i) {
        ids += (i ? "," : "") + std::to_string(5000 + i);
        items += "    <ItemSpec id=\"" + std::to_string(5000 + i) + "\" position=\"0,0|1,1\" action=\"move\"/>\n";
    }
    const HVRZombieConfig config = configOf(zombieFile({{"road1", ids}}, items));
    // Index 100 would name the first segment of road 2.
    EXPECT_EQ(config.road1Paths.size(), 100u);
    // The pointer leads into the config's own vector, so it is valid only while the config lives
    // and its lists are not changed.
    EXPECT_EQ(config.segment(99).path, &config.road1Paths[99]);
    EXPECT_EQ(config.segment(100).path, nullptr);
}

// The shipped file meets what the manager relies on when it spawns and rewards.
TEST_F(ZombieConfigTest, TheShippedFileGivesEverySpawnAndRewardSomethingToPick) {
    HVRXMLParser* reader = HVRXMLParser::create();
    // Reads the file from the resource directory itself, so an edit to the shipped settings that
    // breaks these rules fails here.
    ASSERT_TRUE(reader->initWithFile(std::string(HVR_RESOURCES_DIR) + "/" + HVRZombieConfig::kFile));
    HVRZombieConfig config;
    config.read(reader);
    EXPECT_GT(config.max, 0);
    EXPECT_GT(config.groupCount, 0);
    ASSERT_NE(config.part(1), nullptr);
    ASSERT_FALSE(config.kinds.empty());
    // Speed k belongs to kind k, so the two lists must be equally long.
    ASSERT_EQ(config.kinds.size(), config.speeds.size());
    for (size_t k = 0; k < config.kinds.size(); ++k) {
        EXPECT_GT(config.speeds[k], 0) << config.kinds[k];
        // A kind walks on one road only, and that road needs at least one segment for it to spawn
        // on.
        const auto& paths = config.isRoad2Kind(config.kinds[k]) ? config.road2Paths : config.road1Paths;
        EXPECT_FALSE(paths.empty()) << config.kinds[k];
        // A walk goes from point to point, so a single point would give it no leg.
        for (const auto& path : paths) EXPECT_GE(path.size(), 2u) << config.kinds[k];
    }
    // One limit and one weight for each of the three slots: item, gold, resource.
    EXPECT_EQ(config.rewardLimits.size(), 3u);
    EXPECT_EQ(config.rewardWeights.size(), 3u);
    // The manager test with the two-entry list "1,1" gets no gold, so a shorter list would leave
    // the gold slot without a payout.
    EXPECT_GE(config.goldRewards.size(), 3u);
    EXPECT_FALSE(config.rewardItems.empty());
    EXPECT_FALSE(config.resourceRewards.empty());
}

// The draw leaves out slots that are at their limit or have nothing to pay with, and spreads the
// random value over the weights of the rest. It returns the slot's index, or -1 when no weight is
// left.
TEST(ZombieRewardDrawTest, OnlySlotsThatCanStillPayAreDrawn) {
    const bool all[3] = {true, true, true};
    // With weights 20, 10, 70 the total is 100: 0.19 falls at 19, inside the first slot, and 0.3
    // falls at 30, exactly where the third begins. With 50, 50, 0 and the first slot at its limit,
    // the total is only 50, so even 0.01 lands in the second.
    struct Case {
        const char* what;
        int weights[3], limits[3], counts[3];
        bool payable[3];
        double random;
        int slot;
    } cases[] = {
        {"weights 0,1,0 give gold", {0, 1, 0}, {5, 5, 5}, {0, 0, 0}, {true, true, true}, 0.99, 1},
        {"weights 0,1,0 at the gold limit give nothing", {0, 1, 0}, {5, 2, 5}, {0, 2, 0}, {true, true, true}, 0.5, -1},
        {"all weights 0", {0, 0, 0}, {5, 5, 5}, {0, 0, 0}, {true, true, true}, 0.3, -1},
        {"a slot at its limit gives its share to the others", {50, 50, 0}, {1, 9, 9}, {1, 0, 0}, {true, true, true},
         0.01, 1},
        {"the first slot's share", {20, 10, 70}, {9, 9, 9}, {0, 0, 0}, {true, true, true}, 0.19, 0},
        {"the last slot's share", {20, 10, 70}, {9, 9, 9}, {0, 0, 0}, {true, true, true}, 0.3, 2},
        {"a slot with nothing to pay with", {1, 0, 1}, {9, 9, 9}, {0, 0, 0}, {false, true, true}, 0.0, 2},
        {"negative weights count as 0", {-5, 1, 0}, {9, 9, 9}, {0, 0, 0}, {true, true, true}, 0.0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HVRZombieManager::drawRewardSlot(c.weights, c.limits, c.counts, c.payable, c.random), c.slot) << c.what;
    const int weights[3] = {1, 1, 1}, limits[3] = {1, 1, 1}, counts[3] = {0, 0, 0};
    // The upper end of the random range: 0.9999999 of 3 stays just below 3 and must give the last
    // slot, not an index past it.
    EXPECT_EQ(HVRZombieManager::drawRewardSlot(weights, limits, counts, all, 0.9999999), 2);
}

// The route starts and ends at the given index and covers the path in both directions, so four
// points give eight entries. A draw above 500 heads for the far end first, one of 500 or less for
// index 0.
TEST(ZombiePatrolTest, ThePatrolRouteRunsFromItsStartBothWays) {
    const HVRZombieConfig::Path path = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Each point's x equals its index in the path, so a route can be compared as a plain list of
    // indexes.
    auto indexes = [](const HVRZombieConfig::Path& route) {
        std::vector<int> found;
        for (const Vec2& point : route) found.push_back(static_cast<int>(point.x));
        return found;
    };
    // From 1 up to 3, back down to 0, then up again to 1. Index 0 is listed twice in a row where
    // the way turns.
    EXPECT_EQ(indexes(HVRZombieManager::patrolRoute(path, 1, 501)), (std::vector<int>{1, 2, 3, 2, 1, 0, 0, 1}));
    EXPECT_EQ(indexes(HVRZombieManager::patrolRoute(path, 1, 500)), (std::vector<int>{1, 0, 0, 1, 2, 3, 2, 1}));
    // The draw says far end first, but the start is already there, so the route goes down at once.
    EXPECT_EQ(indexes(HVRZombieManager::patrolRoute(path, 3, 999)), (std::vector<int>{3, 2, 1, 0, 0, 1, 2, 3}));
    EXPECT_EQ(indexes(HVRZombieManager::patrolRoute(path, 0, 0)), (std::vector<int>{0, 0, 1, 2, 3, 2, 1, 0}));
}

// ---- the manager ----

class ZombieTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        HVRMathUtils::resetRandomCounter();
        // The source reads the member on each draw, so a test can change randomValue halfway and
        // the next draw uses it.
        HVRZombieManager::setRandomSource([this] { return randomValue; });
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // Frames are looked up by names such as "zombie1_N_move_0.png". There is no set for the
        // right, since that direction mirrors the W frames.
        for (const char* kind : {"zombie1", "bana"})
            for (const char* way : {"_N_move_", "_S_move_", "_W_move_"})
                for (int i = 0; i <= 8; ++i)
                    frames->addSpriteFrame(SpriteFrame::create("zombie.png", Rect(0, 0, 60, 80)),
                                           std::string(kind) + way + std::to_string(i) + ".png");
        frames->addSpriteFrame(SpriteFrame::create("zombie.png", Rect(0, 0, 120, 120)), "zombie_zhuanquan.png");
        for (int i = 0; i <= 14; ++i)
            frames->addSpriteFrame(SpriteFrame::create("zombie.png", Rect(0, 0, 60, 80)),
                                   "zombiedie_" + std::to_string(i) + ".png");
        data()->playerInfo.setClickZombieRw(counts("0", "0", "0"));
    }
    void TearDown() override {
        // The source captures this fixture, so it is taken out before the rest is torn down; a
        // later draw would otherwise use a dead object.
        HVRZombieManager::setRandomSource(nullptr);
        CityTest::TearDown();
    }

    // Counts are texts in slot order: item, gold, resource. The order must match the limits and
    // weights in the file.
    static Array* counts(const char* item, const char* gold, const char* resource) {
        Array* array = Array::create();
        for (const char* count : {item, gold, resource}) array->addObject(String::create(count));
        return array;
    }
    static std::vector<std::string> countTexts() {
        std::vector<std::string> texts;
        for (Ref* count : *data()->playerInfo.getClickZombieRw()) texts.push_back(static_cast<String*>(count)->getString());
        return texts;
    }

    // Writes the zombie file with the base settings, some of them replaced.
    void writeFile(std::map<std::string, std::string> changes = {}, const std::string& items = kRoads) {
        // The defaults pay gold only: the weights are 0,1,0 and the gold limit is 2. Without a
        // delay or countdown, a zombie comes on each frame until ten are walking.
        std::map<std::string, std::string> settings = {
            {"delay", "0"},           {"groupcount", "2"},        {"max", "10"},           {"daymax", "50"},
            {"part1", "0"},           {"part2", "0"},             {"speed", "30"},         {"resource", "zombie1"},
            {"road1", "3001"},        {"reward_item", "200001"},  {"reward_limit", "5,2,5"},
            {"reward_rate", "0,1,0"}, {"reward_diamond", "1,1,10"}, {"reward_resources1", "3|100"}};
        // A change to "" leaves an empty attribute in the file instead of removing it.
        for (auto& [name, value] : changes) settings[name] = value;
        // An output stream does not create missing directories, so the folder has to exist before
        // the file is opened.
        FileUtils::getInstance()->createDirectory(writableDir + "local");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when a manager reads it.
        std::ofstream(writableDir + "local/zombie_event.xml") << zombieFile(settings, items);
    }

    HVRZombieManager* addManager() {
        // The settings file has to be written before this call. Tests that need a second manager
        // drop the first one, since shared() refers to a single instance.
        HVRZombieManager* manager = HVRZombieManager::create();
        container->addChild(manager);
        return manager;
    }
    void dropManager(HVRZombieManager* manager) {
        container->removeChild(manager);
        step();  // the frame's autorelease pool lets it go
        ASSERT_EQ(HVRZombieManager::shared(), nullptr);
    }

    // A frame (the walks take their first step and frames), then a tap on the first walking
    // zombie; the commands it sent.
    std::vector<CommandBase*> tapFirst(HVRZombieManager* manager) {
        step();
        // Remembers how many commands were sent before the tap, so claims from earlier kills are
        // not returned again.
        const size_t before = sent().size();
        EXPECT_FALSE(manager->getWalkers().empty());
        // The expectation above does not stop the helper, and front() on an empty vector is
        // undefined, so it leaves here.
        if (manager->getWalkers().empty()) return {};
        Node* zombie = manager->getWalkers().front().node.get();
        Touch touch;
        // The zombie's position is relative to the manager, while a touch is given in world
        // coordinates.
        touch.setTouchInfo(0, manager->convertToWorldSpace(zombie->getPosition()), true);
        EXPECT_TRUE(manager->onClick(&touch));
        std::vector<CommandBase*> all = sent();
        return std::vector<CommandBase*>(all.begin() + static_cast<long>(before), all.end());
    }

    static constexpr const char* kRoads =
        "    <ItemSpec id=\"3001\" position=\"0,0|300,0|300,300\" action=\"move\"/>\n"
        "    <ItemSpec id=\"3101\" position=\"500,500|500,800\" action=\"stand\"/>\n";

    // The middle of the range, which makes amounts easy to check: half of 10 gold is 5, half of
    // 100 food is 50.
    double randomValue = 0.5;
};

// With a group count of 2, the third spawn finds the counter full, moves to the next group and
// sets the counter to 0. Only part1 and part2 exist, so the sixth spawn resets the counter but the
// group stays at 2.
TEST_F(ZombieTest, TheGroupMovesOnEveryGroupCountSpawnsAndStopsAtTheHighestPart) {
    writeFile();
    HVRZombieManager* manager = addManager();
    std::vector<std::pair<int, int>> seen;  // (group, spawn counter) after each spawn
    // Neither the delay nor the parts ask for any waiting, so each frame brings exactly one
    // zombie.
    for (int i = 0; i < 6; ++i) {
        step();
        seen.emplace_back(manager->getGroupNumber(), manager->getSpawnCounter());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 0}}));
    EXPECT_EQ(manager->getWalkers().size(), 6u);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(HVRZombieManager::kKeyGroup), 2);
}

// The first zombie waits for the delay of 10 seconds; later ones follow the 5 seconds of part1.
TEST_F(ZombieTest, SpawnsWaitForTheDelayAndStayWithinTheMaximum) {
    writeFile({{"delay", "10"}, {"max", "3"}, {"part1", "5"}});
    HVRZombieManager* manager = addManager();
    run(9.9f);
    EXPECT_FALSE(manager->getIsHasZombie());
    run(0.2f);
    EXPECT_EQ(manager->getWalkers().size(), 1u);
    // Twenty seconds are enough for about four more spawns, so it is the maximum that stops the
    // number at 3.
    run(20);
    EXPECT_EQ(manager->getWalkers().size(), 3u);
    // After a kill the next spawn comes at once: its countdown ran out meanwhile.
    tapFirst(manager);
    EXPECT_EQ(manager->getWalkers().size(), 2u);
    step();
    EXPECT_EQ(manager->getWalkers().size(), 3u);
}

TEST_F(ZombieTest, WeightsZeroOneZeroPayGoldUpToTheLimitThenNothing) {
    writeFile({{"max", "1"}});
    HVRZombieManager* manager = addManager();
    step();
    EXPECT_EQ(manager->getRingIndex(), 0);
    for (int kill = 1; kill <= 4; ++kill) {
        // The next zombie comes some frames after the kill. The wait is bounded, so a manager that
        // stopped spawning fails the test and does not hang it.
        ASSERT_TRUE(pumpUntil([&] { return !manager->getWalkers().empty(); }, 10)) << kill;
        std::vector<CommandBase*> claims = tapFirst(manager);
        if (kill <= 2) {
            ASSERT_EQ(claims.size(), 1u) << kill;
            Dictionary* params = claims[0]->getData();
            EXPECT_EQ(claims[0]->getCommand(), "zombie.event");
            // The type sent is not the slot index: gold is slot 1 but type 0, items are slot 0 but
            // type 1, and resources are 2 in both.
            EXPECT_EQ(HVRDictReader::getInt(params, "type"), 0);
            EXPECT_EQ(HVRDictReader::getString(params, "itemId"), "7");
            EXPECT_EQ(HVRDictReader::getInt(params, "num"), 5);  // 0.5 x the largest gold, 10
            // The reply is what raises the gold count. Without handing it over the count would
            // stay 0 and the third kill would claim again.
            EXPECT_TRUE(claims[0]->handleRecieve(
                cityDict({{"cmd", "zombie.event"}, {"params", {{"type", "0"}, {"gold", "900"}}}})));
        } else {
            // The gold limit is reached and the other slots weigh nothing: no claim, no hang.
            EXPECT_TRUE(claims.empty()) << kill;
            EXPECT_FALSE(manager->isRewardsOpen());
        }
        run(0.6f);  // the dead zombie goes
    }
    EXPECT_EQ(countTexts(), (std::vector<std::string>{"0", "2", "0"}));
    // The reply carries the new total, so two replies of 900 leave 900.
    EXPECT_EQ(data()->playerInfo.gold, 900);
    // Each kill counts for the day, also the two that paid nothing.
    EXPECT_EQ(manager->getTodayKills(), 4);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(HVRZombieManager::kKeyTodayKill), 4);
}

TEST_F(ZombieTest, ItemAndResourceRewardsClaimTheirSlot) {
    // The resource setting "3|100" names type 3 with at most 100, so the claim carries 3 as its
    // item id and, at a random value of 0.5, the number 50.
    struct Case {
        const char* weights;
        int type, itemId, num;
    } cases[] = {
        {"1,0,0", 1, 200001, 1},
        {"0,0,1", 2, 3, 50},  // food, half of 100
    };
    for (const Case& c : cases) {
        writeFile({{"max", "1"}, {"reward_rate", c.weights}});
        HVRZombieManager* manager = addManager();
        step();
        std::vector<CommandBase*> claims = tapFirst(manager);
        ASSERT_EQ(claims.size(), 1u) << c.weights;
        EXPECT_EQ(HVRDictReader::getInt(claims[0]->getData(), "type"), c.type);
        EXPECT_EQ(HVRDictReader::getInt(claims[0]->getData(), "itemId"), c.itemId);
        EXPECT_EQ(HVRDictReader::getInt(claims[0]->getData(), "num"), c.num);
        // Each round needs a manager that has read the new weights, so the old one has to be gone
        // first.
        dropManager(manager);
        clearSent();
    }
}

// All slots have weight, but none can pay: the item and resource lists are empty and the gold list
// has only two entries. The tap still hits its zombie, yet no claim is sent.
TEST_F(ZombieTest, EmptyRewardListsAndTapsBesideZombiesPayNothing) {
    writeFile({{"max", "1"}, {"reward_rate", "1,1,1"}, {"reward_item", ""}, {"reward_diamond", "1,1"},
               {"reward_resources1", ""}});
    HVRZombieManager* manager = addManager();
    step();
    Touch away;
    away.setTouchInfo(0, Vec2(2000, 2000), true);
    EXPECT_FALSE(manager->onClick(&away));
    EXPECT_FALSE(manager->onClick(nullptr));
    EXPECT_TRUE(tapFirst(manager).empty());
    EXPECT_FALSE(manager->isRewardsOpen());
}

TEST_F(ZombieTest, AMissingFileOrEmptyListsMeanNoZombies) {
    // Each row removes one thing a spawn depends on. The last makes "zombie1" a road-2 kind while
    // only road 1 has segments: it must not fall back to the other road.
    struct Case {
        const char* what;
        bool file;
        std::map<std::string, std::string> changes;
    } cases[] = {
        {"no file", false, {}},
        {"no kinds", true, {{"resource", ""}}},
        {"no speeds", true, {{"speed", ""}}},
        {"speed 0", true, {{"speed", "0"}}},
        {"no parts", true, {{"part1", ""}, {"part2", ""}}},
        {"no segments", true, {{"road1", ""}}},
        {"road-2 kind without road 2", true, {{"resource2", "zombie1"}}},
    };
    for (const Case& c : cases) {
        std::remove((writableDir + "local/zombie_event.xml").c_str());
        if (c.file) writeFile(c.changes);
        // Only the writable directory is searched, so a settings file elsewhere cannot stand in
        // for the removed one.
        FileUtils::getInstance()->setSearchPaths({writableDir});
        HVRZombieManager* manager = addManager();
        ASSERT_NE(manager, nullptr) << c.what;
        // The delay is 0, so three seconds would be ample for a spawn if the settings allowed one.
        run(3);
        EXPECT_FALSE(manager->getIsHasZombie()) << c.what;
        dropManager(manager);
    }
}

TEST_F(ZombieTest, TheSameDayRestoresTheCachedZombiesAndANewDayForgetsThem) {
    writeFile({{"max", "2"}, {"road2", "3101"}}, kRoads);
    HVRZombieManager* manager = addManager();
    // Two frames bring two zombies, which is the maximum here, so the set to be restored is
    // complete.
    step(1.0f / 48, 2);
    ASSERT_EQ(manager->getWalkers().size(), 2u);
    std::vector<std::pair<std::string, int>> walked;
    // The name holds the zombie's kind. Name and tag together, in order, are what the restored
    // walkers must match.
    for (const auto& walker : manager->getWalkers()) walked.emplace_back(walker.node->getName(), walker.node->getTag());
    dropManager(manager);
    UserDefault::destroyInstance();  // read back from the file

    // No frame is stepped before the walkers are read, so they come from the stored data and not
    // from new spawns.
    manager = addManager();
    std::vector<std::pair<std::string, int>> restored;
    for (const auto& walker : manager->getWalkers())
        restored.emplace_back(walker.node->getName(), walker.node->getTag());
    EXPECT_EQ(restored, walked);
    EXPECT_EQ(manager->getRingIndex(), 0);  // (2 - 1) x 0.5, truncated
    const Vec2 start = manager->getWalkers()[0].node->getPosition();
    run(1);
    EXPECT_NE(manager->getWalkers()[0].node->getPosition(), start);  // the restored walk starts on entry
    dropManager(manager);

    // A full day in seconds, so the date differs whatever the time of day.
    HVRClock::advanceDeviceTime(86400);
    // Planted after the old manager is gone: the 0 expected below then comes from the day change
    // and not from a count that was 0 anyway.
    UserDefault::getInstance()->setIntegerForKey(HVRZombieManager::kKeyTodayKill, 7);
    manager = addManager();
    EXPECT_FALSE(manager->getIsHasZombie());
    EXPECT_EQ(manager->getTodayKills(), 0);
    // The fallback "x" tells a missing key from a stored empty text: the cache must be overwritten
    // with "".
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRZombieManager::kKeyData, "x"), "");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(HVRZombieManager::kKeyToday), HVRZombieManager::today());
}

TEST_F(ZombieTest, ACacheThatDoesNotReadRestoresNothing) {
    // A maximum of 0 rules out new spawns, so a walker found here can only come from the cache.
    writeFile({{"max", "0"}});
    // Besides broken JSON and wrong types, the list has unequal lengths and path numbers out of
    // range. Road 1 has one segment, so 0 is its only valid index: 5 is past the end, -1 is below
    // it, and 1e300 does not fit an integer.
    const char* caches[] = {"",
                            "not json",
                            "[]",
                            R"({"res": ["zombie1"], "path": [0, 0]})",
                            R"({"res": [], "path": []})",
                            R"({"res": "zombie1", "path": 0})",
                            R"({"res": [3], "path": [0]})",
                            R"({"res": ["zombie1"], "path": ["0"]})",
                            R"({"res": ["zombie1"], "path": [5]})",
                            R"({"res": ["zombie1"], "path": [-1]})",
                            R"({"res": ["zombie1"], "path": [1e300]})"};
    for (const char* cache : caches) {
        // The cache counts only for the day stored with it. Without today's stamp it would be
        // dropped as old, and the case would pass without its text being read.
        UserDefault::getInstance()->setIntegerForKey(HVRZombieManager::kKeyToday, HVRZombieManager::today());
        UserDefault::getInstance()->setStringForKey(HVRZombieManager::kKeyData, cache);
        HVRZombieManager* manager = addManager();
        EXPECT_FALSE(manager->getIsHasZombie()) << cache;
        // -1 means that no zombie carries the ring.
        EXPECT_EQ(manager->getRingIndex(), -1) << cache;
        dropManager(manager);
    }
    // A bad entry ends the restoring; the ones before it stay.
    UserDefault::getInstance()->setStringForKey(HVRZombieManager::kKeyData,
                                               R"({"res": ["zombie1", "bana", "zombie1"], "path": [0, 42, 0]})");
    HVRZombieManager* manager = addManager();
    // Path 42 does not exist, so only the first entry is restored. The third is valid but comes
    // after the bad one.
    EXPECT_EQ(manager->getWalkers().size(), 1u);
}

TEST_F(ZombieTest, StoredValuesOutOfTheirRangeStartSafely) {
    writeFile({{"max", "2"}});
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(HVRZombieManager::kKeyToday, HVRZombieManager::today());
    // A stored group below 1 starts at group 1, and a negative kill count, set below, starts at 0.
    store->setIntegerForKey(HVRZombieManager::kKeyGroup, -3);
    store->setIntegerForKey(HVRZombieManager::kKeyTodayKill, -9);
    // A kind is text: it names frames and never becomes a pattern.
    store->setStringForKey(HVRZombieManager::kKeyData, R"({"res": ["%s%n%x"], "path": [0]})");
    HVRZombieManager* manager = addManager();
    ASSERT_EQ(manager->getWalkers().size(), 1u);
    EXPECT_EQ(manager->getWalkers()[0].node->getName(), "%s%n%x");
    EXPECT_EQ(manager->getGroupNumber(), 1);
    EXPECT_EQ(manager->getTodayKills(), 0);
    step(1.0f / 48, 3);  // its walk calls up frames by that name
    // The restored zombie has no frames under its name, yet its walk goes on and the next spawn
    // fills the maximum of 2.
    EXPECT_EQ(manager->getWalkers().size(), 2u);
    EXPECT_EQ(manager->getGroupNumber(), 1);
}

// The day's maximum is tested when a zombie is to spawn, but a kill is counted only once the dead
// zombie is gone. That is why a maximum of 1 can still end at two kills.
TEST_F(ZombieTest, TheDayRollsOverAtSpawnsAndKillsWhileTheManagerLives) {
    writeFile({{"max", "1"}, {"daymax", "1"}});
    HVRZombieManager* manager = addManager();
    step();
    tapFirst(manager);
    // Long enough for the dying zombie to be removed, which is when the kill is counted.
    run(0.6f);
    EXPECT_EQ(manager->getTodayKills(), 1);
    // A kill counts when its zombie goes: one more came meanwhile, and then no more.
    tapFirst(manager);
    run(0.6f);
    EXPECT_EQ(manager->getTodayKills(), 2);
    // With no delay a new zombie would be due at once, so five seconds without one show that the
    // limit holds.
    run(5);
    EXPECT_FALSE(manager->getIsHasZombie());  // the day's kills are used up

    // Past midnight the same manager starts a new day.
    HVRClock::advanceDeviceTime(86400);
    step();
    EXPECT_EQ(manager->getWalkers().size(), 1u);
    EXPECT_EQ(manager->getTodayKills(), 0);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(HVRZombieManager::kKeyToday), HVRZombieManager::today());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(HVRZombieManager::kKeyTodayKill), 0);

    // A kill past the next midnight counts into that day.
    clearSent();
    tapFirst(manager);
    // The clock moves between the tap and the removal, so the kill is counted on the new day.
    HVRClock::advanceDeviceTime(86400);
    run(0.6f);
    EXPECT_EQ(manager->getTodayKills(), 1);
    EXPECT_TRUE(manager->isRewardsOpen());
}

TEST_F(ZombieTest, EachLegFacesItsDirection) {
    // The y axis points up, so going from 100 to 300 in y uses the N frames. Moving right uses the
    // W frames flipped. An attack ends facing S whatever the direction of its last leg: the final
    // row moves right and is still not flipped.
    struct Case {
        const char* position;
        const char* action;
        const char* frame;
        bool flipped;
    } cases[] = {
        {"100,100|100,300", "stand", "zombie1_N_move_0.png", false},  // up the screen
        {"300,100|100,100", "stand", "zombie1_W_move_0.png", false},  // left
        {"100,100|300,100", "stand", "zombie1_W_move_0.png", true},   // right
        {"100,300|100,100", "stand", "zombie1_S_move_0.png", false},  // down
        {"100,100|300,100", "attack", "zombie1_S_move_0.png", false}, // the attack's last leg
    };
    for (const Case& c : cases) {
        // The maximum of 0 keeps the manager from spawning, so the zombie created by hand is the
        // only walker.
        writeFile({{"max", "0"}}, std::string("    <ItemSpec id=\"3001\" position=\"") + c.position +
                                      "\" action=\"" + c.action + "\"/>\n");
        HVRZombieManager* manager = addManager();
        manager->createNewZombie("zombie1", 0, 30, false);
        ASSERT_EQ(manager->getWalkers().size(), 1u) << c.position;
        auto* zombie = static_cast<HVRAnimationFrame*>(manager->getWalkers().front().node.get());
        manager->checkAnimStatus(zombie, 1);
        // Compares the frame objects themselves, so the zombie has to show the very frame cached
        // under that name.
        EXPECT_EQ(zombie->getCurrentSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame))
            << c.position << " " << c.action;
        EXPECT_EQ(zombie->isFlippedX(), c.flipped) << c.position;
        EXPECT_TRUE(zombie->isPlaying());
        dropManager(manager);
    }
}

TEST_F(ZombieTest, TheRingMovesWithTheKillOfItsZombie) {
    writeFile({{"max", "3"}});
    HVRZombieManager* manager = addManager();
    step(1.0f / 48, 3);
    ASSERT_EQ(manager->getChildrenCount(), 3u);
    EXPECT_EQ(manager->getRingIndex(), 0);
    Node* holder = manager->getChildren()[0]->getChildByTag(HVRZombieManager::kRingHolderTag);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_FLOAT_EQ(holder->getScaleY(), 0.5f);
    // The first walker carries the ring; its kill moves the ring to a random zombie that is left.
    randomValue = 0.9;
    tapFirst(manager);
    run(0.6f);
    ASSERT_EQ(manager->getChildrenCount(), 3u);  // a new one came
    // The ring index counts the manager's children, and the newest zombie is the last of them.
    EXPECT_EQ(manager->getRingIndex(), 1);       // (3 - 1) x 0.9, truncated; never the last child
    Node* ringZombie = manager->getChildren()[1];
    EXPECT_TRUE(ringZombie->getChildByTag(HVRZombieManager::kRingHolderTag)->isVisible());
    EXPECT_EQ(manager->getZombiePos(), ringZombie->getPosition());
    EXPECT_TRUE(manager->isHintShowing());
}

TEST_F(ZombieTest, TheHintShowsEveryRingAndATapEndsIt) {
    writeFile({{"max", "3"}});
    HVRZombieManager* manager = addManager();
    step(1.0f / 48, 4);
    ASSERT_EQ(manager->getWalkers().size(), 3u);
    // The spacing of 200 is wider than a 60-pixel frame, so the tap can hit only one zombie, and
    // stopping the walks keeps them where they are put.
    for (size_t i = 0; i < 3; ++i) {  // apart, standing
        manager->getWalkers()[i].node->stopAllActions();
        manager->getWalkers()[i].node->setPosition(100.0f + 200.0f * static_cast<float>(i), 500);
    }
    auto ringOf = [manager](size_t child) {
        return manager->getChildren()[child]->getChildByTag(HVRZombieManager::kRingHolderTag)->isVisible();
    };
    EXPECT_EQ(std::vector<bool>({ringOf(0), ringOf(1), ringOf(2)}), std::vector<bool>({true, false, false}));
    EXPECT_EQ(manager->getZombiePos(), manager->getChildren()[0]->getPosition());
    manager->doGuide(true);
    EXPECT_EQ(std::vector<bool>({ringOf(0), ringOf(1), ringOf(2)}), std::vector<bool>({true, true, true}));
    // A tap on another zombie ends the hint: only the ring zombie keeps its ring.
    Node* second = manager->getWalkers()[1].node.get();
    Touch touch;
    touch.setTouchInfo(0, manager->convertToWorldSpace(second->getPosition()), true);
    ASSERT_TRUE(manager->onClick(&touch));
    EXPECT_FALSE(manager->isHintShowing());
    // The tapped zombie is still a child while it dies, so all three can be checked. The ring
    // stays on the first because a different one was killed.
    EXPECT_EQ(std::vector<bool>({ringOf(0), ringOf(1), ringOf(2)}), std::vector<bool>({true, false, false}));
}

// ---- the claim ----

TEST_F(ZombieTest, TheRewardReplyRaisesTheCountOfTheSlotItPaid) {
    // Each case starts from counts 4, 5, 2 in the order item, gold, resource. Type 0 makes the
    // gold count 6, type 1 the item count 5 and type 2 the resource count 3. An unknown type or an
    // error code raises none, even though the error row has a valid type.
    struct Case {
        const char* what;
        json params;
        std::vector<std::string> counts;
        int gold;
        int wood;
        size_t portRewards;
        bool resourcesPosted;
    } cases[] = {
        {"gold", {{"type", "0"}, {"gold", "1500"}}, {"4", "6", "2"}, 1500, 0, 0, true},
        {"gold without an amount", {{"type", "0"}, {"gold", ""}}, {"4", "6", "2"}, 100, 0, 0, true},
        {"an item", {{"type", "1"}, {"goods", json::array()}}, {"5", "5", "2"}, 100, 0, 1, false},
        {"a resource", {{"type", "2"}, {"wood", "777"}}, {"4", "5", "3"}, 100, 777, 0, true},
        {"another type", {{"type", "9"}, {"gold", "1"}}, {"4", "5", "2"}, 100, 0, 0, false},
        {"an error", {{"type", "0"}, {"errorCode", "E100001"}}, {"4", "5", "2"}, 100, 0, 0, false},
    };
    for (const Case& c : cases) {
        data()->playerInfo.setClickZombieRw(counts("4", "5", "2"));
        data()->playerInfo.gold = 100;
        data()->resources.wood = 0;
        PortActController::purgeData();
        PostLog cargoEnds({notice::kNewTimeRwdEnd});
        // The fixture's log runs on through all cases, so the posts of this one are found by
        // comparing with the count before it.
        const int postsBefore = posts.count(notice::kCityResourcesUpdate);
        // The command is always built as a gold claim of type 0. Different slots rise all the
        // same, so it is the type in the reply that decides.
        auto* command = new ZombieClickRewardCommand(0, 7, 3);
        EXPECT_TRUE(command->handleRecieve(cityDict({{"cmd", "zombie.event"}, {"params", c.params}}))) << c.what;
        // The object was made with new and belongs to the test, which gives up its reference here.
        command->release();
        EXPECT_EQ(countTexts(), c.counts) << c.what;
        // An empty gold amount keeps the 100 from before, though the gold count still rises.
        EXPECT_EQ(data()->playerInfo.gold, c.gold) << c.what;
        EXPECT_EQ(data()->resources.wood, c.wood) << c.what;
        EXPECT_EQ(static_cast<size_t>(cargoEnds.count(notice::kNewTimeRwdEnd)), c.portRewards) << c.what;
        EXPECT_EQ(posts.count(notice::kCityResourcesUpdate) > postsBefore, c.resourcesPosted) << c.what;
        // An error reply stays silent too: the player gets no message for a claim that failed.
        EXPECT_TRUE(notices().empty()) << c.what;
    }
    // A record without counts yet gets all three.
    data()->playerInfo.setClickZombieRw(nullptr);
    auto* command = new ZombieClickRewardCommand(2, 3, 10);
    EXPECT_TRUE(command->handleRecieve(cityDict({{"cmd", "zombie.event"}, {"params", {{"type", "2"}}}})));
    command->release();
    EXPECT_EQ(countTexts(), (std::vector<std::string>{"0", "0", "1"}));
}

}  // namespace
