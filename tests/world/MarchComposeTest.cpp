/*
 * Drives the march dialog from opening to sending: which soldiers the quick fill picks, which
 * general is selected, what the load and stamina labels show, and what a press on the march button
 * does. The fixture empties the player's soldiers and generals, and each test adds its own before
 * calling open(), since the dialog fills its line-up while opening. Chosen counts live in the
 * troops controller and the selected general in a static of the dialog class, so both outlive a
 * dialog and are reset between tests. Tests with several cases close the dialogs before opening
 * the next one. Results are read from those shared places, from the dialog's getters, and from the
 * queue of waiting commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRTroopsController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRMarchHeroInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Tile indices start at 1 and run along rows of 1201 tiles: (10, 20) becomes 10 + 20 * 1201 + 1 =
// 24031.
constexpr uint32_t composeTile(int x, int y) { return static_cast<uint32_t>(x + y * 1201 + 1); }

// The march dialog over a player with soldier types and generals of the test's choice; the cap is
// the base march size.
class MarchComposeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Gives the message ids known texts, so the tests can compare the strings shown literally.
        loadLocalTables("30900001=Choose a general\n102151=No soldiers to send\n105112=Choose soldiers\n"
                        "3100112=Stamina: \n105149=Quick\n",
                        nullptr);
        UserDefault::getInstance()->setBoolForKey("isEffectOn", true);
        data()->publishRegion = "";
        // Whatever soldiers and generals the base set-up provides are removed; otherwise they
        // would join the quick fill and the general strip.
        data()->soldiers.clear();
        data()->heroes.clear();
        data()->playerInfo.zombieBattleWin = 1;
        data()->marchGeneralMax = 50;  // a general selection per type chosen
        data()->effects[55] = 4;       // march slots to spare
        // Drops the chosen counts and totals left in the troops singleton by an earlier test.
        HVRTroopsController::purgeData();
        setCap(100);
        // The own city is the start of every march here, at index 24031.
        world()->setOwnCityPoint(Vec2(10, 20));
        // The quick fill posts this notice with "ED_quick" as its object; the first test counts
        // it.
        log.observe(notice::kGuideIndexChange);
    }
    void TearDown() override {
        // The selected general is static and survives its dialog, so it would carry over into the
        // next test.
        HVRMarchDlg::selectedGeneralId().clear();
        WorldTest::TearDown();
    }

    static void setCap(int cap) { HVRBuildingController::getInstance()->buildingBase[4] = cap; }
    // Writes through operator[], so calling it again for the same id overwrites the record. The
    // resource test uses this to raise 10 soldiers to 500.
    static void addSoldier(const std::string& id, int free, int load = 1, int speed = 100) {
        HVRArmyInfo& army = data()->soldiers[id];
        army.id = id;
        army.free = free;
        army.load = load;
        army.speed = speed;
        army.isSoldier = true;
    }
    // Status 2 is a general ready to march, 3 one already marching, and 0 one that is not ready;
    // only ready ones appear in the strip. Lower order values come first among equals.
    static void addGeneral(const std::string& id, int status, int order) {
        HVRHeroInfo& general = data()->heroes[id];
        general.heroId = id;
        general.heroStatus = status;
        general.order = order;
        general.icon = "hero_" + id;
    }
    // Returns a reference into the world's table so that the caller can fill in resource data; it
    // must not be used after the table is cleared.
    static HVRWorldCityInfo& tile(uint32_t index, int cityType) {
        HVRWorldCityInfo& info = world()->cityTable[index];
        info.setInfo(index);
        info.cityType = worldCityTypeOf(cityType);
        return info;
    }
    // Opened as the world controller opens it, from the own city.
    HVRMarchDlg* open(uint32_t target, int marchType = 0, int targetCityType = 0, int troopLimit = 0) {
        // The fixed arguments are an owner flag of 1, index -1 and an empty team.
        world()->openMarchDeploy(target, 1, troopLimit, marchType, -1, "", targetCityType);
        step(0.1f, 2);
        // Null when the dialog did not open or another kind of dialog is on top, so callers assert
        // on the result first.
        return dynamic_cast<HVRMarchDlg*>(dialogs()->getCurrentDialog());
    }
    // An id missing from the map counts as 0, the same as one chosen and then cleared.
    static int chosen(const std::string& id) {
        const auto& counts = HVRTroopsController::getInstance()->chosenSoldiers;
        auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }
    // Leaves out zero counts, so a cleared line-up compares equal to an empty map whether its ids
    // were erased or set to 0.
    static std::map<std::string, int> chosenAll() {
        std::map<std::string, int> counts;
        for (const auto& entry : HVRTroopsController::getInstance()->chosenSoldiers)
            if (entry.second > 0) counts.insert(entry);
        return counts;
    }
    // Counts exact matches in the audio history, which keeps growing; tests clear it just before
    // the press they measure.
    static long played(const std::string& effect) {
        const auto& h = AudioEngine::getInstance()->history();
        return std::count(h.begin(), h.end(), "playEffect sounds/effects/" + effect + ".ogg");
    }

    PostLog log;
};

TEST_F(MarchComposeTest, TheQuickFillTakesTheHighestTiersUpToTheCapOrTheTilesRemainder) {
    const uint32_t resourceTile = composeTile(30, 30);
    struct Case {
        const char* name;
        int cap;
        std::vector<std::pair<const char*, int>> soldiers;  ///< id, free (load 1 unless a resource case)
        int load;                                           ///< per soldier
        bool resourceTarget;
        bool marchBound;  ///< a march already heads for the tile
        std::map<std::string, int> expected;
    };
    // With a cap of 100, the higher tier gives all its 80 and the lower one the remaining 20. On
    // the free tile 100 soldiers with load 10 carry exactly the 1000 it holds, and the fill takes
    // one more, 101. With a march already heading there the tile's amount no longer limits the
    // fill, so all 500 go, still under the cap of 1000.
    const Case cases[] = {
        {"two tiers of 80 under a cap of 100", 100, {{"107001", 80}, {"107002", 80}}, 1, false, false,
         {{"107002", 80}, {"107001", 20}}},
        {"a free resource tile stops at what it holds", 1000, {{"107001", 500}}, 10, true, false, {{"107001", 101}}},
        {"a march bound for the tile: to the cap", 1000, {{"107001", 500}}, 10, true, true, {{"107001", 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs, soldiers, marches and tiles of the previous case must go, or its resource tile
        // and counts would shape this one.
        dialogs()->removeAllDialog();
        data()->soldiers.clear();
        world()->marchs.clear();
        world()->cityTable.clear();
        addGeneral("300001", 2, 1);
        setCap(c.cap);
        for (const auto& soldier : c.soldiers) addSoldier(soldier.first, soldier.second, c.load);
        uint32_t target = composeTile(40, 40);
        if (c.resourceTarget) {
            target = resourceTile;
            HVRWorldCityInfo& info = tile(target, 3);
            info.resource.type = 0;
            info.resource.value = 1000;
            // One unit of resource type 0 weighs 1, so load and resource amount can be compared
            // directly.
            data()->resourcesWeight[0] = 1;
        }
        // The bound march is an own one from the city to the target, with a minute left to travel.
        if (c.marchBound)
            readMarches(json::array({{{"uuid", "m-1"}, {"oType", 0}, {"o", "Me"}, {"mType", 0}, {"sType", 0},
                                      {"sp", composeTile(10, 20)}, {"dp", target}, {"st", kNowMs}, {"et", kNowMs + 60000}}}));
        // The log runs through all cases, so the fill is measured as a difference from here.
        const int quickBefore = log.count(notice::kGuideIndexChange);
        HVRMarchDlg* dialog = open(target);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(chosenAll(), c.expected) << "filled as it opened";
        EXPECT_EQ(log.count(notice::kGuideIndexChange), quickBefore + 1);
        EXPECT_EQ(log.objectsOf(notice::kGuideIndexChange).back(), "ED_quick");
        // std::map sorts its keys, so the last one is the largest id and thus the highest tier.
        EXPECT_EQ(dialog->getSoldierIds().front(), c.expected.rbegin()->first) << "the highest tier first";

        // Opening has already filled the line-up, which is why the first press clears rather than
        // fills.
        dialog->onClickQuickBtn();
        EXPECT_TRUE(chosenAll().empty()) << "a second press clears";
        dialog->onClickQuickBtn();
        EXPECT_EQ(chosenAll(), c.expected) << "and a third fills again";
    }
}

TEST_F(MarchComposeTest, SoldiersThatCarryNothingCountAsChosenForTheQuickFillButton) {
    addGeneral("300001", 2, 1);
    // Load 0 keeps the total load at 0 however many are chosen. Had the button judged by load, it
    // would take the 80 chosen soldiers for none and fill again instead of clearing.
    addSoldier("107001", 50, 0);
    addSoldier("107102", 30, 0);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(chosenAll(), (std::map<std::string, int>{{"107001", 50}, {"107102", 30}}));
    ASSERT_EQ(HVRTroopsController::getInstance()->totalLoad, 0) << "they carry nothing";
    dialog->onClickQuickBtn();
    EXPECT_TRUE(chosenAll().empty()) << "the press clears the soldiers chosen";
}

TEST_F(MarchComposeTest, ASecondOpeningFillsAsTheFirstDid) {
    // Exactly enough selections for the two soldier types. If a closed dialog kept its two, the
    // second opening would have none left and fill nothing.
    data()->marchGeneralMax = 2;
    addGeneral("300001", 2, 1);
    addSoldier("107001", 30);
    addSoldier("107102", 20);
    const std::map<std::string, int> filled{{"107001", 30}, {"107102", 20}};
    // Three rounds, so that a loss that builds up from one opening to the next shows as well.
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        dialogs()->removeAllDialog();
        ASSERT_NE(open(composeTile(40, 40)), nullptr);
        EXPECT_EQ(chosenAll(), filled) << "the last line-up's selections were given back";
    }
}

TEST_F(MarchComposeTest, TypedCountsAreReadWhollyAndClampedToTheFreeSoldiers) {
    addGeneral("300001", 2, 1);
    addSoldier("107001", 250);
    // Well above the 250 free soldiers, so the free count is the limit at work here, not the cap.
    setCap(1000);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    dialog->onClickQuickBtn();  // cleared
    // The row is built on its own with a count of 0 instead of being fetched from the dialog's
    // list; it works on the same shared counts that chosen() reads.
    SoldierCell* row = SoldierCell::create("107001", 0, 0, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getEditBox(), nullptr);
    scene()->addChild(row);
    struct Case {
        const char* typed;
        int count;
    };
    // Digits are read up to the first other character, so "12a" gives 12 and "abc" gives 0.
    // Negative numbers become 0, and anything above the free count becomes 250.
    const Case cases[] = {
        {"120", 120},
        {"999999999999", 250},  // twelve digits: beyond 32 bits, still more than the free count
        {"4294967416", 250},    // 2^32 + 120 would read as 120 in 32 bits
        {"-5", 0},
        {"12a", 12},
        {"abc", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empties the field so that the typed text does not append to the count written back by
        // the previous case.
        row->getEditBox()->setText("");
        // Inserted text goes to the attached field, so attaching has to come before dispatching.
        ASSERT_TRUE(row->getEditBox()->attachWithIME());
        // The newline ends the input, upon which the count is taken over and the field rewritten.
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(std::string(c.typed) + "\n");
        EXPECT_EQ(chosen("107001"), c.count);
        EXPECT_EQ(row->getEditBox()->getText(), std::to_string(c.count));
        // The slider runs from 0 to 1 over the free soldiers: 120 of 250 is 0.48.
        EXPECT_NEAR(row->getSlider()->getValue(), c.count / 250.0f, 1e-4);
    }
    row->removeFromParent();
}

TEST_F(MarchComposeTest, TheSliderSettlesAtTheCapAndTheButtonsStepByOne) {
    addGeneral("300001", 2, 1);
    addSoldier("107001", 100);
    addSoldier("107002", 100);
    // The fill takes all 100 of 107002 and only 50 of 107001, so the line-up stands exactly at the
    // cap with soldiers of the lower tier still free.
    setCap(150);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(chosen("107002"), 100);
    ASSERT_EQ(chosen("107001"), 50);
    SoldierCell* row = SoldierCell::create("107001", chosen("107001"), 0, 0);
    scene()->addChild(row);
    // The far right asks for all 100, but the other type already uses 100 of the 150, leaving 50
    // for this row.
    row->getSlider()->setValue(1);
    EXPECT_EQ(chosen("107001"), 50) << "held at the cap";
    // Stepping down to 49 opens one place under the cap, which the step up then takes again.
    row->onSubClick();
    EXPECT_EQ(chosen("107001"), 49);
    row->onAddClick();
    EXPECT_EQ(chosen("107001"), 50);
    row->removeFromParent();
}

TEST_F(MarchComposeTest, WithoutAReadyGeneralTheMarchIsRefused) {
    addGeneral("300001", 0, 1);  // not ready
    addSoldier("107001", 50);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getGeneralIds().empty());
    EXPECT_FALSE(dialog->getHeroInfoButton()->isVisible());
    // The grey picture does not block the button: a press still runs and answers with a message
    // and the disabled sound.
    EXPECT_EQ(dialog->getMarchButtonPicture(), "btn_gray_1.png");
    AudioEngine::getInstance()->clearHistory();
    dialog->onClickMarchBtn();
    EXPECT_EQ(shownMessage(), "Choose a general");
    EXPECT_EQ(played("ui_click_disabled"), 1);
    // Nothing may be queued for the server when a march is refused.
    EXPECT_TRUE(waitingNames().empty());
}

TEST_F(MarchComposeTest, WithoutFreeSoldiersTheHintShowsAndAPressAsksForSoldiers) {
    addGeneral("300001", 2, 1);
    // The record exists but has nobody free, so the type is left out of the dialog's list
    // altogether.
    addSoldier("107001", 0);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getSoldierIds().empty());
    EXPECT_EQ(dialog->getLabel("m_hintText")->getString(), "No soldiers to send");
    EXPECT_EQ(dialog->getMarchButtonPicture(), "btn_gray_1.png");
    EXPECT_TRUE(chosenAll().empty()) << "the quick fill found nothing";
    // A general is selected even with no soldiers, so the refusal below is about soldiers and not
    // about the general.
    EXPECT_EQ(HVRMarchDlg::selectedGeneralId(), "300001");
    AudioEngine::getInstance()->clearHistory();
    dialog->onClickMarchBtn();
    EXPECT_EQ(shownMessage(), "Choose soldiers");
    EXPECT_EQ(played("ui_click_disabled"), 1);
    EXPECT_TRUE(waitingNames().empty());
}

TEST_F(MarchComposeTest, TheStaminaRowShowsForMonsterAndBossTargetsSaveMarchType11) {
    // Three different costs, so that the number in the label tells which setting was used.
    data()->worldConfig.monsterDecr = 10;
    data()->worldConfig.bossDecr = 20;
    data()->worldConfig.monsterExpDecr = 5;
    struct Case {
        const char* name;
        int tileType;  ///< -1: the tile is not in the table
        int marchType;
        int targetCityType;
        bool row;
        int cost;
    };
    // City type 15 is a boss and 6 a monster. A monster with march type 4 costs 5 instead of 10.
    // When the tile is not in the table, the city type passed by the opener decides instead, and
    // without either there is no row.
    const Case cases[] = {
        {"a boss tile", 15, 0, 0, true, 20},
        {"a boss tile with march type 11", 15, 11, 0, false, 0},
        {"a monster tile", 6, 0, 0, true, 10},
        {"an explore monster rally", 6, 4, 0, true, 5},
        {"a boss the opener names", -1, 0, 15, true, 20},
        {"an unknown tile", -1, 0, 0, false, 0},
        {"a player city", 2, 0, 0, false, 0},
    };
    addGeneral("300001", 2, 1);
    addSoldier("107001", 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        // The case with tile type -1 depends on the table having no record for the target.
        world()->cityTable.clear();
        const uint32_t target = composeTile(50, 50);
        if (c.tileType >= 0) tile(target, c.tileType);
        HVRMarchDlg* dialog = open(target, c.marchType, c.targetCityType);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getStaminaNode()->isVisible(), c.row);
        // The help button and the stamina row exclude each other.
        EXPECT_EQ(dialog->getHelpButton()->isVisible(), !c.row);
        // The same label shows the load for resource targets, so its text is compared only while
        // the stamina row is visible.
        if (c.row) {
            EXPECT_EQ(dialog->getLabel("m_msg2Label")->getString(), "Stamina: " + std::to_string(c.cost));
        }
    }
}

TEST_F(MarchComposeTest, AResourceTargetThatCarriesNothingBlinksInRed) {
    addGeneral("300001", 2, 1);
    addSoldier("107001", 10, 1);
    data()->resourcesWeight[1] = 100;  // ten soldiers carry 10: no whole unit
    HVRWorldCityInfo& info = tile(composeTile(60, 60), 3);
    info.resource.type = 1;
    info.resource.value = 5000;
    HVRMarchDlg* dialog = open(composeTile(60, 60));
    ASSERT_NE(dialog, nullptr);
    HVRLabel* load = dialog->getLabel("m_msg2Label");
    // 10 soldiers with load 1 against a unit weight of 100 give 0.1 units, shown rounded down as
    // 0.
    EXPECT_EQ(load->getString(), "0");
    EXPECT_EQ(load->getColor(), Color3B::RED);
    EXPECT_GT(load->getNumberOfRunningActions(), 0u);
    // Enough soldiers for a unit: white and still.
    addSoldier("107001", 500, 1);
    dialog->updateArmyNumber();
    // The line-up still holds the 10 soldiers from opening: the first press clears them, and the
    // second fills up to the cap of 100, which makes 100 / 100 = 1 unit.
    dialog->onClickQuickBtn();
    dialog->onClickQuickBtn();
    EXPECT_EQ(load->getString(), "1") << "the cap of 100 carries one unit";
    EXPECT_EQ(load->getColor(), Color3B::WHITE);
    EXPECT_EQ(load->getNumberOfRunningActions(), 0u);
    // A blink stopped halfway could leave the label partly faded, so full opacity is checked along
    // with the stopped action.
    EXPECT_EQ(load->getOpacity(), 255);
}

TEST_F(MarchComposeTest, ThePreviewMovesByTheNumberOfTroopKindsAndIsBuiltOnlyOnChange) {
    addGeneral("300001", 2, 1);
    struct Case {
        const char* name;
        std::vector<const char*> ids;
        float x;
    };
    // Ids that differ in the hundreds, such as 107001 and 107101, are different kinds; 107001 and
    // 107002 are two types of one kind and leave the preview where a single type does.
    const Case cases[] = {
        {"one kind", {"107001"}, 0},
        {"two kinds", {"107001", "107101"}, 100},
        {"three kinds", {"107001", "107101", "107201"}, 199.4f},
        {"two types of one kind", {"107001", "107002"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        data()->soldiers.clear();
        for (const char* id : c.ids) addSoldier(id, 10);
        HVRMarchDlg* dialog = open(composeTile(40, 40));
        ASSERT_NE(dialog, nullptr);
        EXPECT_NEAR(dialog->getTroopsNode()->getPositionX(), c.x, 1e-4);
        // The count is taken after opening, so a rebuild caused by the extra updateLoadInfo()
        // would show as a difference.
        const int builds = dialog->getPreviewBuilds();
        dialog->updateLoadInfo();
        EXPECT_EQ(dialog->getPreviewBuilds(), builds) << "the same line-up and general: not rebuilt";
    }
}

TEST_F(MarchComposeTest, TheMarchSizeButtonListsItsGoodsLargestOrderFirst) {
    // Only goods with type2 14, type 4 and a reachable level qualify. That rules out 12000102 by
    // its lv of 99 despite the largest order, 12000103 by type2 and 12000104 by type; orders 7 and
    // 2 remain.
    loadLocalTables(nullptr,
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables><Group id=\"goods\">"
                    "<ItemSpec id=\"12000100\" type2=\"14\" type=\"4\" lv=\"0\" order_num=\"2\"/>"
                    "<ItemSpec id=\"12000101\" type2=\"14\" type=\"4\" lv=\"0\" order_num=\"7\"/>"
                    "<ItemSpec id=\"12000102\" type2=\"14\" type=\"4\" lv=\"99\" order_num=\"9\"/>"
                    "<ItemSpec id=\"12000103\" type2=\"13\" type=\"4\" lv=\"0\" order_num=\"5\"/>"
                    "<ItemSpec id=\"12000104\" type2=\"14\" type=\"3\" lv=\"0\" order_num=\"4\"/>"
                    "</Group></tables>");
    addGeneral("300001", 2, 1);
    addSoldier("107001", 10);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    // A leftover entry shows that the button replaces the list rather than adding to it.
    HVRToolController::getInstance()->statusItemLists[14] = {"stale"};
    dialog->onAddClick();
    EXPECT_EQ(HVRToolController::getInstance()->statusItemLists[14],
              (std::vector<std::string>{"12000101", "12000100"}));
}

TEST_F(MarchComposeTest, OnTheWorldSceneTheLineUpGoesToTheScenesDeployment) {
    // The scene change needs several frames to finish, and the world scene's instance is checked
    // before it is used.
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    step(0.1f, 12);
    ASSERT_NE(HVRWorldScene::instance(), nullptr);
    addGeneral("300001", 2, 1);
    addSoldier("107001", 40);
    // March type -1 does not send from the dialog; the line-up is handed to the world scene, which
    // keeps a deployment and sends the march itself.
    HVRMarchDlg* dialog = open(composeTile(40, 40), -1);
    ASSERT_NE(dialog, nullptr);
    dialog->onClickMarchBtn();
    const auto& deployments = HVRWorldScene::instance()->deployments;
    ASSERT_EQ(deployments.size(), 1u);
    Dictionary* deployment = deployments[0].deployment.get();
    ASSERT_NE(deployment, nullptr);
    // Soldiers travel as a dictionary from type id to an Integer count.
    auto* soldiers = dynamic_cast<Dictionary*>(deployment->objectForKey("soldier"));
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(soldiers->count(), 1u);
    EXPECT_EQ(dynamic_cast<Integer*>(soldiers->objectForKey("107001"))->getValue(), 40);
    EXPECT_EQ(dynamic_cast<Integer*>(deployment->objectForKey("targetIndex"))->getValue(),
              static_cast<int>(composeTile(40, 40)));
    EXPECT_EQ(dynamic_cast<Integer*>(deployment->objectForKey("haveOwner"))->getValue(), 1);
    auto* generals = dynamic_cast<Array*>(deployment->objectForKey("generals"));
    ASSERT_NE(generals, nullptr);
    // The generals array stays empty; the chosen general goes separately as generalId.
    EXPECT_EQ(generals->count(), 0u);
    EXPECT_EQ(deployments[0].marchType, -1);
    EXPECT_EQ(deployments[0].generalId, "300001");
    // The world's bookmarks were asked for when it opened; the march the scene sends, the dialog not.
    EXPECT_EQ(waitingNames(), (std::vector<std::string>{"world.favo.get", "world.march"}));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "every dialog closed";
}

TEST_F(MarchComposeTest, MarchTypeMinusOneOutsideTheWorldSendsNothingAndGivesTheButtonBack) {
    addGeneral("300001", 2, 1);
    addSoldier("107001", 40);
    // The same march type as in the test above, but with no world scene to take the line-up.
    HVRMarchDlg* dialog = open(composeTile(40, 40), -1);
    ASSERT_NE(dialog, nullptr);
    dialog->onClickMarchBtn();
    EXPECT_TRUE(waitingNames().empty());
    // The dialog stays open in this case, so its button has to be usable again for another try.
    EXPECT_TRUE(dialog->getMarchButton()->isEnabled());
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
}

TEST_F(MarchComposeTest, TheGeneralStripChoosesOnTapAndSortsByOrder) {
    addGeneral("300003", 2, 3);
    addGeneral("300002", 2, 1);
    addGeneral("300001", 3, 2);  // marching: listed in the records, not in the strip
    addSoldier("107001", 10);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getGeneralIds(), (std::vector<std::string>{"300002", "300003"}));
    EXPECT_EQ(HVRMarchDlg::selectedGeneralId(), "300002");
    // The world controller's marchHeroId has to follow the dialog's selection, both at opening and
    // after a tap.
    EXPECT_EQ(world()->marchHeroId, "300002");
    step(0.1f, 2);
    // A cell made just for its general id stands in for the tapped one; the touch handler is
    // called directly.
    HeroCell* second = HeroCell::create("300003");
    dialog->gridTouched(dialog->getHeroTable(), second);
    EXPECT_EQ(HVRMarchDlg::selectedGeneralId(), "300003");
    EXPECT_EQ(world()->marchHeroId, "300003");
    // The info button: the chosen general's attributes as a pop-up.
    dialog->onClickInfoBtn();
    auto* info = dynamic_cast<HVRMarchHeroInfoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getGeneralId(), "300003");
    EXPECT_EQ(info->getFlag(), 0);
    EXPECT_EQ(info->getParent(), levelLayer(4));
}

TEST_F(MarchComposeTest, TheStrongestWornEquipmentLeadsTheGeneralStripAndOrderBreaksTies) {
    // Worn pieces as the login data gives them; the marching general's counts for nothing.
    auto piece = [](const std::string& uuid, const std::string& general, int power) {
        // Power is sent as a string, as are the item id and the worn state.
        return json{{"uuid", uuid}, {"itemId", "1001"}, {"heroid", general}, {"sta", "1"}, {"power", std::to_string(power)}};
    };
    addGeneral("300001", 2, 1);  // wears nothing
    addGeneral("300002", 2, 3);
    addGeneral("300003", 2, 2);
    addGeneral("300004", 3, 4);  // the strongest, but marching
    // The equipment must be known before the dialog opens, since the strip is sorted at that
    // point.
    HVREQUMController::getInstance()->retInitData(makeReply(
        {{"heroEquips", json::array({piece("e-1", "300002", 500), piece("e-3", "300003", 500), piece("e-4", "300004", 900)})}}));
    addSoldier("107001", 10);
    HVRMarchDlg* dialog = open(composeTile(40, 40));
    ASSERT_NE(dialog, nullptr);
    // 300002 and 300003 tie at 500, so orders 3 and 2 put 300003 first. 300001 wears nothing and
    // comes last although its order is the lowest, and 300004 with 900 is missing because it is
    // marching.
    EXPECT_EQ(dialog->getGeneralIds(), (std::vector<std::string>{"300003", "300002", "300001"}));
    EXPECT_EQ(HVRMarchDlg::selectedGeneralId(), "300003");
    EXPECT_EQ(world()->marchHeroId, "300003");
}

TEST_F(MarchComposeTest, AnAcceptedRallyOpensItsDetailForTheTeamOfTheReply) {
    addGeneral("300001", 2, 1);
    addSoldier("107001", 40);
    // The march dialog closes when the reply is handled, but its started rally is read afterwards,
    // so a reference keeps it alive.
    HVRSafeObject<HVRMarchDlg> dialog(open(composeTile(40, 40), 4));
    ASSERT_TRUE(dialog);
    dialog->onClickMarchBtn();
    ASSERT_EQ(waitingNames(), std::vector<std::string>{"world.march"});
    // Holds the command itself while its reply is processed, independent of the waiting queue.
    HVRSafeObject<CommandBase> command(waiting().front().get());
    // maxSoldiers arrives as the string "900" and is read as the number 900.
    ASSERT_TRUE(command->handleRecieve(makeReply(
        {{"cmd", "world.march"},
         {"params", {{"allianceBattleTeam", {{"teamId", "t-7"}, {"attackName", "Rex"}, {"maxSoldiers", "900"}}}}}})));
    auto* detail = dynamic_cast<HVRAllianceWarDetailDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1) << "the march dialog closed first";
    ASSERT_NE(detail->getTeamInfo(), nullptr);
    // Both dialogs must point to the same object, not to equal copies.
    EXPECT_EQ(detail->getTeamInfo(), dialog->getStartedRally()) << "the record parsed once";
    EXPECT_EQ(detail->getTeamInfo()->getTeamId(), "t-7");
    EXPECT_EQ(detail->getTeamInfo()->getAttackName(), "Rex");
    EXPECT_EQ(detail->getTeamInfo()->getMaxSoldiers(), 900);
    // Opened by name without a record, the detail is not made.
    EXPECT_EQ(dialogs()->createDialog("HVRAllianceWarDetailDlg", Dictionary::create()), nullptr);
    EXPECT_EQ(dialogs()->createDialog("HVRAllianceWarDetailDlg", nullptr), nullptr);
}

TEST_F(MarchComposeTest, TheDialogGoneClearsTheOccupyFlag) {
    addGeneral("300001", 2, 1);
    world()->occupyFlag = 1;
    {
        // This reference keeps the dialog alive after the controller has removed it. The flag is
        // therefore still 1 inside the block and drops to 0 when the block ends and the last
        // reference goes.
        HVRSafeObject<HVRMarchDlg> dialog(open(composeTile(40, 40)));
        ASSERT_TRUE(dialog);
        dialogs()->removeAllDialog();
        step(0.1f, 2);
        EXPECT_EQ(world()->occupyFlag, 1) << "still held";
    }
    EXPECT_EQ(world()->occupyFlag, 0);
}

}  // namespace
