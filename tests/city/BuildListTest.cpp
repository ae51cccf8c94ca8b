/*
 * Checks the build list dialog: which buildings a city position offers, in what order, which one
 * is selected, and what the build button and the guide then do. The fixture writes its own text
 * and database tables, purges the controllers and places a few buildings. A test opens the list
 * for position 7, 8 or 9, whose table row names the candidates. Where the button is pressed, the
 * list is first added to the dialog manager, because the outcome is judged by the dialog that is
 * current afterwards.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "city/CityFixture.h"
#include "view/dialog/building/HVRBuildListDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/guiExt/ArcScrollView.h"

using namespace engine;

namespace {

constexpr int kFarm = 413000;     // A: unlocked, five allowed
constexpr int kMine = 412000;     // B: unlocked, five allowed
constexpr int kVehicles = 424000; // C: locked (main building 30, institute 5)
constexpr int kBarracks = 423000; // allowed once, built already
constexpr int kForge = 429000;

class BuildListTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The tables must be on disk before the purges, so that what is loaded afterwards comes
        // from them.
        writeLocalTables(writableDir, kListTexts, kListDatabase);
        HVRLocalController::purge();
        HVRBuildingController::purgeData();
        putBuilding(400000, 0, 12, "b-main");
        putBuilding(403000, 1, 6, "b-inst");
        putBuilding(kBarracks, 2, 1, "b-barracks");
        // Two mines against num 5 in the table give the "2/5" expected of the count label; the one
        // barracks uses up its num of 1.
        putBuilding(kMine, 20, 1, "b-mine1");
        putBuilding(kMine, 21, 1, "b-mine2");
        dialogs();
    }
    static HVRBuildListDlg* open(int position) {
        HVRBuildListDlg* list = HVRBuildListDlg::create(position);
        EXPECT_NE(list, nullptr);
        return list;
    }

    static constexpr const char* kListTexts =
        "102130=Needs:\n102272=Lv {0}\n102167={0}/{1}\n102277=Build\n101547=The forge is closed\n"
        "n400000=Main\nn403000=Institute\nn412000=Mine\nn413000=Farm\nn424000=Vehicles\nn429000=Forge\n"
        "d412000=Digs stone\n";
    // On a building, the building attribute lists conditions as type;level pairs split by a bar.
    // For 424000 the main building at 12 misses 30, and the institute at 6 meets 5 but misses 9,
    // so the lock text names Main Lv 30 and Institute Lv 9. On a position it lists candidates:
    // position 8 has the built barracks, an empty entry and a non-number, and none of them may
    // reach the list.
    static constexpr const char* kListDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" pic=\"pic403000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"412000\" name=\"n412000\" pic=\"pic412000\" num=\"5\" destip=\"d412000\"/>\n"
        "    <ItemSpec id=\"413000\" name=\"n413000\" pic=\"pic413000\" num=\"5\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" pic=\"pic423000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"424000\" name=\"n424000\" pic=\"pic424000\" num=\"1\" building=\"400000;30|403000;5|403000;9\"/>\n"
        "    <ItemSpec id=\"429000\" name=\"n429000\" pic=\"pic429000\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"position\">\n"
        "    <ItemSpec id=\"p7\" position=\"7\" building=\"424000;413000;423000;412000\" unlock=\"1\"/>\n"
        "    <ItemSpec id=\"p8\" position=\"8\" building=\"423000;;abc\" unlock=\"1\"/>\n"
        "    <ItemSpec id=\"p9\" position=\"9\" building=\"429000\" unlock=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(BuildListTest, EntriesStandReversedWithTheFirstUnlockedSelectedAndTheLockedOnesMissingConditions) {
    HVRBuildListDlg* list = open(7);
    // Ordered [farm, mine, vehicles] (the built barracks left out), shown in reverse.
    EXPECT_EQ(list->getBuildingIds(), (std::vector<int>{kVehicles, kMine, kFarm}));
    // The farm comes first in the unreversed order, so it sits at the last index, 2. Lock texts
    // are asked for by displayed index, where 0 is the vehicles.
    EXPECT_EQ(list->getCurrentBuilding(), kFarm);
    EXPECT_EQ(list->getNameLabel()->getString(), "Farm");
    EXPECT_EQ(list->getLockText(0), "Needs: Main Lv 30,Institute Lv 9");
    EXPECT_EQ(list->getLockText(1), "");
    EXPECT_EQ(list->getLockText(2), "");
    EXPECT_TRUE(list->getBuildButton()->isEnabled());
    ASSERT_NE(list->getPicker(), nullptr);
    EXPECT_EQ(list->getPicker()->getCount(), 3);

    struct Case {
        int index;
        int building;
        const char* count;
        bool countShown, enabled;
        const char* lock;
    } cases[] = {
        {1, kMine, "2/5", true, true, ""},
        {0, kVehicles, "", false, true, "Needs: Main Lv 30,Institute Lv 9"},
        {2, kFarm, "0/5", true, true, ""},
    };
    // The order 1, 0, 2 starts away from the farm selected at opening, so every call has to change
    // the selection. The vehicles row shows that a locked entry hides its count but leaves the
    // button enabled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list->refeash(c.index);
        EXPECT_EQ(list->getCurrentBuilding(), c.building);
        EXPECT_EQ(list->getNumLabel()->getString(), c.count);
        EXPECT_EQ(list->getCountBackground()->isVisible(), c.countShown);
        EXPECT_EQ(list->getBuildButton()->isEnabled(), c.enabled);
        EXPECT_EQ(list->getLockLabel()->getString(), c.lock);
    }
    list->refeash(3);
    list->refeash(-1);
    EXPECT_EQ(list->getCurrentBuilding(), kFarm) << "an index outside the entries is ignored";
}

TEST_F(BuildListTest, APositionWithNothingLeftToBuildTurnsTheButtonOff) {
    HVRBuildListDlg* list = open(8);
    EXPECT_TRUE(list->getBuildingIds().empty());
    EXPECT_EQ(list->getCurrentBuilding(), 0);
    EXPECT_FALSE(list->getBuildButton()->isEnabled());
    ASSERT_GE(dialogs()->addDialogInView(list, true), 0);
    // Both handlers are called directly, so the disabled button does not shield them: with
    // building 0 they must return without opening a dialog or posting a guide step.
    list->onCreateOrUpClick();
    list->newGuideAutoBuild();
    EXPECT_EQ(dialogs()->getCurrentDialog(), list) << "nothing opened";
    EXPECT_EQ(posts.count(notice::kGuideIndexChange), 0);
}

TEST_F(BuildListTest, TheBuildButtonOpensTheUpgradeDialogInConstructionMode) {
    HVRBuildListDlg* list = open(7);
    ASSERT_GE(dialogs()->addDialogInView(list, true), 0);
    list->refeash(1);
    list->onCreateOrUpClick();
    auto* upgrade = dynamic_cast<HVRUpgradeBuildingDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getBuildingKey(), kMine);
    EXPECT_EQ(upgrade->getKind(), 7) << "the position";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"LI_build"});
}

TEST_F(BuildListTest, TheGuideSelectsABuildingOnlyOnceTheListHasSettled) {
    HVRBuildListDlg* list = open(7);
    ASSERT_GE(dialogs()->addDialogInView(list, true), 0);
    EXPECT_EQ(list->getGuideNode("build"), list->getBuildButton());
    EXPECT_EQ(list->getGuideNode("412000"), nullptr);
    EXPECT_EQ(list->getCurrentBuilding(), kFarm) << "before the list settled";
    run(1.1f);
    ASSERT_TRUE(list->isInitEnded());
    // The call returns null both before and after the list has settled, so its result tells
    // nothing; the evidence is its side effect, the new selection and the posted step.
    EXPECT_EQ(list->getGuideNode("412000"), nullptr);
    EXPECT_EQ(list->getCurrentBuilding(), kMine);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"LI_412000"});
    EXPECT_EQ(list->getGuideNode("999000"), nullptr);
    EXPECT_EQ(list->getCurrentBuilding(), kMine) << "a building not offered";
}

TEST_F(BuildListTest, AClosedForgeShowsWhyAndItsButtonOnlyHints) {
    data()->equipSwitch[0] = false;
    HVRBuildListDlg* list = open(9);
    ASSERT_GE(dialogs()->addDialogInView(list, true), 0);
    EXPECT_EQ(list->getCurrentBuilding(), kForge);
    EXPECT_EQ(list->getLockLabel()->getString(), "The forge is closed");
    list->onCreateOrUpClick();
    EXPECT_EQ(dialogs()->getCurrentDialog(), list);
    // The same dialog is pressed again without being rebuilt, so the click has to read the switch
    // at that moment and not remember it from opening.
    data()->equipSwitch[0] = true;
    list->onCreateOrUpClick();
    EXPECT_NE(dynamic_cast<HVRUpgradeBuildingDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

}  // namespace
