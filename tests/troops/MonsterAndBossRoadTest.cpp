/*
 * Checks the warning dialog for a monster army and the dialog of a world boss, from the data they
 * read to the text, band and dialogs they show. The warning side feeds marches into the shared
 * enemy controller, sets the player's army power and then creates the dialog, so the data has to
 * be in place before create. The boss side builds a tile by hand, opens the dialog on it and
 * follows the hit points through a server reply, or the attack button through its checks. The
 * marches live in a singleton that outlasts a test, so the fixture purges them before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVREnemyInfoController.h"
#include "model/HVREnemyInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "troops/TroopsRoadFixture.h"
#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"
#include "view/world/HVRActBossDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kBossMain = 600601;

class MonsterAndBossRoadTest : public TroopsRoadFixture {
protected:
    void SetUp() override {
        TroopsRoadFixture::SetUp();
        // A march left by an earlier test would still be in the controller and could be the one
        // the dialog picks.
        HVREnemyInfoController::purgeData();
        data()->playerInfo.setAllianceId("al-7");
        data()->playerInfo.serverId = data()->playerInfo.viewServerId = 1;
    }
    void TearDown() override {
        HVREnemyInfoController::purgeData();
        TroopsRoadFixture::TearDown();
    }
    // Builds the march as a dictionary, pushes it and then overwrites the arrival time. The "et"
    // value is in milliseconds and lies far ahead; arrivesIn is in seconds from kNow and is what
    // the countdown goes by.
    static void addMarch(const std::string& uuid, int type, double power, int arrivesIn) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(String::create(uuid), "uuid");
        dict->setObject(String::create("9000101"), "uid");
        dict->setObject(String::create("zombies"), "name");
        dict->setObject(Integer::create(type), "type");
        dict->setObject(Integer::create(1), "defType");
        dict->setObject(Integer::create(123456), "attXy");
        dict->setObject(Double::create(power), "zombieTotalPower");
        dict->setObject(Double::create((double{kNow} + 100000) * 1000), "et");
        HVREnemyInfoController::getInstance()->pushEnemyData(dict);
        // The lookup finds the entry the push has just made, so this has to come after it.
        HVREnemyInfoController::getInstance()->getEnemyInfo(uuid)->arrivalTime = kNow + arrivesIn;
    }
    // A boss tile: the one of its four tiles at the index, with the main tile kBossMain.
    static HVRWorldCityInfo bossTile(uint32_t index, int current, int maximum) {
        HVRWorldCityInfo tile;
        tile.setInfo(index);
        tile.cityIndex = index;
        // The main tile stays the same whatever the index, so a test can tell which of the two the
        // dialog uses.
        tile.parentCityIndex = kBossMain;
        tile.monsterId = "9000201";
        tile.monsterHp = current;
        tile.monsterMaxHp = maximum;
        return tile;
    }
};

TEST_F(MonsterAndBossRoadTest, TheWarningBandsTheOwnArmyPowerAgainstTheMonsters) {
    struct Case {
        double playerPower;
        int band;  // 0 red, 1 yellow, 2 green
    };
    addMarch("scout", 8, 50000, 30);  // another monster march: not a monster army
    addMarch("army", 9, 1000, 125);
    // The limits for 1000 are 1100 for green (1000 x 1.1) and 990 for yellow (1100 x 0.9). So 1100
    // is green, 1099 and 990 are yellow, and 989.9 is red.
    for (const Case& c : {Case{1100, 2}, Case{1099, 1}, Case{990, 1}, Case{989.9, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.playerPower);
        data()->playerInfo.armyPower = c.playerPower;
        // Set again for each case against the current world time, so the countdown starts at 125
        // seconds, 00:02:05, however long the earlier cases took.
        HVREnemyInfoController::getInstance()->getEnemyInfo("army")->arrivalTime = data()->getWorldTime() + 125;
        HVRMonsterAttackUpDlg* dialog = HVRMonsterAttackUpDlg::create();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->shownBand(), c.band);
        // The 50000 of the scout march is left out; counted in, this would read 51000.
        EXPECT_EQ(dialog->getMonsterForceNum()->getString(), "1000");
        // The cast drops the fraction, so 989.9 is shown as 989.
        EXPECT_EQ(dialog->getPlayerForceNum()->getString(), std::to_string(static_cast<int>(c.playerPower)));
        EXPECT_EQ(dialog->getProgressText()->getString(), "00:02:05");
    }
    // Without a monster army nothing is banded.
    HVREnemyInfoController::purgeData();
    HVRMonsterAttackUpDlg* none = HVRMonsterAttackUpDlg::create();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->shownBand(), -1);
    // With no army to scout the click has nothing to act on; the test asks no more than that the
    // call returns.
    none->onScoutBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
}

// A power exactly at a limit is in the band above it, wherever floating point would round the limit
// up (1500 x 1.1, 1650 x 0.9); a monster's fraction counts.
TEST(MonsterAttackBands, APowerAtALimitIsInTheBandAbove) {
    struct Case {
        int player;
        double monster;
        int band;
    };
    // 1500 gives the limits 1650 and 1485, and 300 gives 330 and 297. For 1000.5 the upper limit
    // is 1100.55, so 1100 falls short of green and 1101 reaches it; with the fraction cut off,
    // 1100 would be green.
    const Case cases[] = {{1650, 1500, 2}, {1649, 1500, 1}, {1485, 1500, 1}, {1484, 1500, 0},
                          {1100, 1000, 2}, {1099, 1000, 1}, {990, 1000, 1},  {989, 1000, 0},
                          {1100, 1000.5, 1}, {1101, 1000.5, 2}, {330, 300, 2}, {297, 300, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(HVRMonsterAttackUpDlg::bandOf(c.player, c.monster), c.band) << c.player << " against " << c.monster;
}

TEST_F(MonsterAndBossRoadTest, TheBossShowsItsHitPointsCutToTheBar) {
    struct Case {
        int current, maximum;
        const char* shown;
        float share;
    };
    // The share is current / maximum held between 0 and 1: 1200 of 1000 gives 1 and -3 gives 0. A
    // maximum of 0 cannot be divided by, so 5 hit points over it count as full and none as empty.
    for (const Case& c : {Case{750, 1000, "75.0%", 0.75f}, Case{0, 0, "0.0%", 0}, Case{5, 0, "100.0%", 1},
                          Case{1200, 1000, "100.0%", 1}, Case{-3, 1000, "0.0%", 0}}) {
        SCOPED_TRACE(c.shown);
        HVRWorldCityInfo tile = bossTile(kBossMain + 1, c.current, c.maximum);
        HVRActBossDlg* dialog = HVRActBossDlg::create(tile);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getHpLabel()->getString(), c.shown);
        EXPECT_FLOAT_EQ(HVRActBossDlg::hitPointShare(c.current, c.maximum), c.share);
    }
}

TEST_F(MonsterAndBossRoadTest, TheBossTakesFreshHitPointsOnlyFromTheReplyForItsMainTile) {
    // "mchp" is the current value and "mmhp" the maximum: 250 of 1000 is 25.0%.
    server.setReply("world.get.detail", {{"point", std::to_string(kBossMain)}, {"mmhp", "1000"}, {"mchp", "250"}});
    HVRWorldCityInfo tile = bossTile(kBossMain + 1201, 900, 1000);
    HVRActBossDlg* dialog = HVRActBossDlg::create(tile);
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    // Until the reply is handled the dialog shows the values of the tile it was made from, 900 of
    // 1000.
    EXPECT_EQ(dialog->getHpLabel()->getString(), "90.0%");
    ASSERT_TRUE(answered("world.get.detail"));
    EXPECT_EQ(framesOf("world.get.detail").back()["params"].value("point", 0), kBossMain) << "asked for the main tile";
    EXPECT_EQ(dialog->getHpLabel()->getString(), "25.0%");

    // The detail of another tile (another dialog's request) changes nothing.
    Dictionary* other = Dictionary::create();
    other->setObject(String::create(std::to_string(kBossMain + 1)), "point");
    other->setObject(String::create("1000"), "mmhp");
    other->setObject(String::create("1000"), "mchp");
    // The notice goes out to whoever observes it, so the dialog has to compare "point" with its
    // main tile. Taken over, this one would show 100.0%.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldDetailView, other);
    EXPECT_EQ(dialog->getHpLabel()->getString(), "25.0%");
    EXPECT_EQ(dialog->getCityInfo().monsterHp, 250);
}

TEST_F(MonsterAndBossRoadTest, TheBossButtonSendsAPlayerWithoutAllianceToTheListAndChecksStamina) {
    HVRWorldController* world = HVRWorldController::getInstance();
    // An attack costs 10 stamina here: 9 is refused with a hint and 10 is enough.
    data()->worldConfig.bossDecr = 10;
    struct Case {
        const char* name;
        bool inAlliance;
        int stamina;
        bool stays;
        // Empty means not checked, here and in opened.
        const char* hint;
        const char* opened;
    };
    for (const Case& c : {Case{"no alliance", false, 50, false, "", "HVRJoinAllianceDlg"},
                          Case{"low stamina", true, 9, true, "Not enough stamina", ""},
                          Case{"stamina equal to the cost", true, 10, false, "", ""}}) {
        SCOPED_TRACE(c.name);
        data()->playerInfo.setAllianceId(c.inAlliance ? "al-7" : "");
        world->staminaValue = c.stamina;
        HVRWorldCityInfo tile = bossTile(kBossMain, 10, 10);
        HVRActBossDlg* dialog = HVRActBossDlg::create(tile);
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        pumpFrames(2);
        dialog->onAttackButton(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        pumpFrames(2);
        bool open = false;
        // Compares addresses and does not look into the dialog, which may be gone once it has
        // closed.
        for (HVRBaseDialog* shown : HVRDialogController::getInstance()->getOpenDialogs()) open |= shown == dialog;
        EXPECT_EQ(open, c.stays);
        if (*c.hint) {
            EXPECT_EQ(shownHintText(), c.hint);
        }
        if (*c.opened) {
            ASSERT_NE(current(), nullptr);
            EXPECT_EQ(current()->getDescription(), c.opened);
        }
        // Hint cards and dialogs of one case would otherwise be found by the next one.
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

}  // namespace
