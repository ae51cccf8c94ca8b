/*
 * Checks the orders that leave the world scene when the player sends, speeds up or recalls a
 * march. A test calls the scene's handler with a Dictionary like the one a dialog hands over, then
 * looks at the commands waiting in the network queue without sending them. Sending also spends
 * stamina, posts a notification, plays a flight on the pop-up level and moves the view, so these
 * effects are checked with it. The queue, the hint cards and the notification log outlast a single
 * call, so cases clear them or compare with a count taken before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "command/CommandBase.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;

namespace {

// Three different costs, so that a march charged by the wrong rule ends with the wrong stamina.
constexpr int kMonsterCost = 5, kBossCost = 7, kRallyCost = 3;

// The march orders the world scene sends for the player.
class MarchOrdersTest : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        // Gives the refusal hint a known text, which the stamina test compares with the card
        // shown.
        loadLocalTables("137490=Not enough stamina\n", nullptr);
        HVRWorldConfig& config = data()->worldConfig;
        config.monsterDecr = kMonsterCost;
        config.bossDecr = kBossCost;
        config.monsterExpDecr = kRallyCost;
        world()->setOwnCityPoint(Vec2(600, 600));
        // Drops whatever the set-up has queued and starts the log last, so that a test sees only
        // its own commands and posts.
        dropWaiting();
        log.observe(notice::kCurrentStamine);
    }
    void TearDown() override {
        removeHintCards();
        WorldAreaTest::TearDown();
    }

    static void dropWaiting() { HVRNetController::shared()->clearRequestQueue(); }
    // The commands of that name waiting to be sent.
    static std::vector<CommandBase*> sent(const std::string& name) {
        // The pointers are borrowed from the queue and must not be used after dropWaiting.
        std::vector<CommandBase*> found;
        for (const auto& command : waiting())
            if (command->getCommand() == name) found.push_back(command.get());
        return found;
    }
    // Numbers and texts are both returned as text, so one table can hold either. A missing key
    // gives "none", which keeps it apart from a key with an empty text, and a value of another
    // type gives "?".
    static std::string param(CommandBase* command, const char* key) {
        Ref* value = command->getData()->objectForKey(key);
        if (auto* integer = dynamic_cast<Integer*>(value)) return std::to_string(integer->getValue());
        if (auto* text = dynamic_cast<String*>(value)) return text->getCString();
        return value ? "?" : "none";
    }
    // Creates the tile's record or overwrites an existing one. Tests that need no record must
    // erase it instead.
    static void tile(uint32_t index, int type) {
        HVRWorldCityInfo& info = world()->cityTable[index];
        info.setInfo(index);
        info.cityType = worldCityTypeOf(type);
    }
    // The same army each time, 40 soldiers of 107001 and no generals, so only the target and the
    // owner value vary.
    static Dictionary* deployment(uint32_t target, int haveOwner) {
        Dictionary* d = Dictionary::create();
        d->setObject(Integer::create(static_cast<int>(target)), "targetIndex");
        d->setObject(Integer::create(haveOwner), "haveOwner");
        Dictionary* soldiers = Dictionary::create();
        soldiers->setObject(Integer::create(40), "107001");
        d->setObject(soldiers, "soldier");
        d->setObject(Array::create(), "generals");
        return d;
    }
    // Nodes left on the pop-up level by the stamina flight.
    static size_t popupNodes() {
        // A missing level counts as empty, so the result can be compared before and after in
        // either case.
        Node* level = HVRSceneController::getInstance()->getLevelNode(4);
        return level ? level->getChildrenCount() : 0;
    }

    PostLog log;
};

// Monsters and bosses are charged by their tile or, without a record, by the dialog's target type.
// A camp costs stamina for kinds 4 and 5 but not for kind 2. With 10 stamina a boss leaves 3 and a
// camp 7, and a march one point short is refused with nothing taken.
TEST_F(MarchOrdersTest, AComposedMarchPaysItsStaminaAndGoesWithItsKindOwnerAndIndex) {
    struct Case {
        const char* name;
        int tileType;  ///< -1: no record
        int targetType, kind;
        const char* extra;
        // An owner value of 1 goes out as ownerFlag 1 without ept. Higher values give ownerFlag 0
        // and an ept one lower: 3 becomes 2, and 2 becomes 1.
        int haveOwner, stamina;
        bool sent;
        int staminaAfter;
        const char* type;
        const char* ownerFlag;
        const char* ept;
        const char* wtIndex;
        const char* team;
    };
    const Case cases[] = {
        {"a field monster with just enough stamina", 9, 9, -1, "", 1, kMonsterCost, true, 0, "6", "1", "none", "none",
         "none"},
        {"a field monster one short", 9, 9, -1, "", 1, kMonsterCost - 1, false, kMonsterCost - 1, "", "", "", "", ""},
        {"a boss", 15, 15, -1, "", 0, 10, true, 10 - kBossCost, "6", "0", "none", "none", "none"},
        {"a boss by the dialog's type", -1, 15, 0, "", 0, 10, true, 10 - kBossCost, "0", "0", "none", "none", "none"},
        {"a camp joined by a team", 6, 6, 5, "team-9", 1, 10, true, 10 - kRallyCost, "5", "1", "none", "none",
         "team-9"},
        {"a camp rallied with an index", 6, 6, 4, "12", 1, 10, true, 10 - kRallyCost, "4", "1", "none", "12", "none"},
        {"a team march to a plain tile", 0, 1, 5, "team-9", 1, 10, true, 10, "5", "1", "none", "none", "team-9"},
        {"an owner value of 3", 1, 1, -1, "", 3, 10, true, 10, "0", "0", "2", "none", "none"},
        {"a camp by march type 2", 6, 6, 2, "", 2, 10, true, 10, "2", "0", "1", "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dropWaiting();
        removeHintCards();
        // The log covers all cases, so the posts are counted from here: one if stamina was spent,
        // none otherwise.
        const int posts = log.count(notice::kCurrentStamine);
        const uint32_t target = indexOf(620, 630);
        // The target is the same in every case, so the former record has to go before the case
        // sets its own or none.
        world()->cityTable.erase(target);
        if (c.tileType >= 0) tile(target, c.tileType);
        world()->staminaValue = c.stamina;
        scene()->afterMarchDeploy(deployment(target, c.haveOwner), c.kind, c.extra, c.targetType, "310001");
        EXPECT_EQ(world()->staminaValue, c.staminaAfter);
        EXPECT_EQ(log.count(notice::kCurrentStamine) - posts, c.stamina != c.staminaAfter ? 1 : 0);
        std::vector<CommandBase*> marches = sent("world.march");
        // A refused march leaves the queue empty and shows the hint. Its remaining columns are
        // blank because they are never compared.
        if (!c.sent) {
            EXPECT_TRUE(marches.empty());
            EXPECT_EQ(shownHintText(), "Not enough stamina");
            continue;
        }
        ASSERT_EQ(marches.size(), 1u);
        CommandBase* march = marches[0];
        EXPECT_EQ(param(march, "point"), std::to_string(target));
        EXPECT_EQ(param(march, "type"), c.type);
        EXPECT_EQ(param(march, "ownerFlag"), c.ownerFlag);
        EXPECT_EQ(param(march, "ept"), c.ept);
        EXPECT_EQ(param(march, "wtIndex"), c.wtIndex);
        EXPECT_EQ(param(march, "team"), c.team);
        EXPECT_EQ(param(march, "altarHeroId"), "310001");
        // The deployment names its troops "soldier" while the command carries them as "soldiers",
        // so the count is read from the command's own key.
        auto* soldiers = dynamic_cast<Dictionary*>(march->getData()->objectForKey("soldiers"));
        ASSERT_NE(soldiers, nullptr);
        EXPECT_EQ(dynamic_cast<Integer*>(soldiers->objectForKey("107001"))->getValue(), 40);
        EXPECT_EQ(shownHintText(), "");
    }
}

// With a cost of 0 the march is still sent as type 6, but there is nothing to take, announce or
// show.
TEST_F(MarchOrdersTest, AStaminaMarchThatCostsNothingTakesPostsAndFliesNothing) {
    data()->worldConfig.monsterDecr = 0;
    const uint32_t target = indexOf(620, 630);
    tile(target, 9);
    world()->staminaValue = 4;
    const size_t before = popupNodes();
    const int posts = log.count(notice::kCurrentStamine);
    scene()->afterMarchDeploy(deployment(target, 1), -1, "", 9, "");
    EXPECT_EQ(world()->staminaValue, 4);
    EXPECT_EQ(log.count(notice::kCurrentStamine), posts);
    EXPECT_EQ(popupNodes(), before);
    std::vector<CommandBase*> marches = sent("world.march");
    ASSERT_EQ(marches.size(), 1u);
    EXPECT_EQ(param(marches[0], "type"), "6");

    // With a cost, the flight shows on the pop-up level and then goes.
    data()->worldConfig.monsterDecr = 2;
    scene()->afterMarchDeploy(deployment(target, 1), -1, "", 9, "");
    EXPECT_EQ(world()->staminaValue, 2);
    // The flight adds two nodes to the level. The 25 steps of 0.1 s that follow, 2.5 s in all, are
    // enough for both to be gone.
    EXPECT_EQ(popupNodes(), before + 2);
    step(0.1f, 25);
    EXPECT_EQ(popupNodes(), before);
}

TEST_F(MarchOrdersTest, ASentMarchTakesTheViewHome) {
    // The view is first moved away from the own city, otherwise finding it at (600, 600) would
    // prove nothing.
    scene()->gotoTilePoint(Vec2(700, 700), false);
    scene()->afterMarchDeploy(deployment(indexOf(620, 630), 1), -1, "", 1, "");
    EXPECT_EQ(scene()->getViewCenterTilePoint(), Vec2(600, 600));
}

// The two dialogs name the item differently, itemId and goodsId, but both commands must carry it
// as itemUUid.
TEST_F(MarchOrdersTest, SpeedUpAndRecallSendTheMarchAndItsItem) {
    struct Case {
        const char* command;
        const char* itemKey;
    };
    for (const Case& c : {Case{"world.march.spd", "itemId"}, Case{"world.march.retreat", "goodsId"}}) {
        SCOPED_TRACE(c.command);
        dropWaiting();
        Dictionary* info = Dictionary::create();
        info->setObject(String::create("m-7"), "marchId");
        info->setObject(String::create("item-3"), c.itemKey);
        if (std::string(c.command) == "world.march.spd") scene()->afterMarchSpeedUp(info);
        else scene()->afterMarchCancel(info);
        std::vector<CommandBase*> commands = sent(c.command);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(param(commands[0], "uuid"), "m-7");
        EXPECT_EQ(param(commands[0], "itemUUid"), "item-3");
    }
}

}  // namespace
