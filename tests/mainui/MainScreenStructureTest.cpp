/*
 * Drives the main screen from outside and checks its single instance, its observers and timers,
 * its layout bindings and the state that building it leaves behind. The fixture has already put a
 * screen on level 3 before a test body runs. A test about building therefore sets player data,
 * stored values or the city level first, calls removeGUI, and lets the next ui() or addGUI make a
 * new screen that reads them. Tests about the stage instead take the same screen off its parent
 * and add it back, then compare the counters it keeps before and after a posted notification.
 */
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "mainui/MainScreenSupport.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/HVRGameUIGold.h"
#include "support/GoldMinePhase.h"

using namespace engine;

namespace {

// Callers read the screen's counters right after this returns, with no frame stepped in between,
// so they depend on observers running inside the call.
void post(const std::string& name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

TEST_F(MainScreenTest, OneScreenIsMadeOnceAndPlacedOnceOnLevelThree) {
    HVRGameUI* first = ui();
    Node* avatar = first->m_UserNode.get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(ui(), first);
    EXPECT_EQ(ui()->m_UserNode.get(), avatar);  // the layout was not loaded again
    post("InitFinish");
    EXPECT_EQ(first->refreshInits(), 1);  // one init, one observer

    // The fixture has called addGUI once already. This second call must leave one child on the
    // level, not stack another copy.
    scenes()->addGUI();
    ASSERT_EQ(level3()->getChildrenCount(), 1u);
    EXPECT_EQ(level3()->getChildByTag(HVRSceneController::kGameUITag), first);
    EXPECT_TRUE(HVRGlobalData::shared()->hudCreated);
}

TEST_F(MainScreenTest, ObserversAndTimersLiveWhileOnStage) {
    HVRGameUI* gui = ui();
    // Level 3 may hold the last reference, so removing the screen could free it. This extra
    // reference keeps it alive while it has no parent.
    gui->retain();
    gui->removeFromParent();
    const int invites = gui->allianceInviteRefreshes();  // init refreshes the panel once
    post("InitFinish");
    post("msg_alliance_invites_data");
    post("msg_queue_add");
    // The screen still exists here but is off the stage, so none of the three posts may reach it.
    EXPECT_EQ(gui->refreshInits(), 0);
    EXPECT_EQ(gui->allianceInviteRefreshes(), invites);
    const int rebuilds = gui->cropSceneUIs();
    step(1.0f, 3);
    // Read after the steps off the stage, so the final check counts only ticks made after the
    // screen returns.
    const int ticks = gui->questRectTicks();

    level3()->addChild(gui);
    // The level holds its own reference again, so the one taken above is given back.
    gui->release();
    post("InitFinish");
    EXPECT_EQ(gui->refreshInits(), 0);  // registered by init, gone with the first exit
    post("msg_alliance_invites_data");
    EXPECT_EQ(gui->allianceInviteRefreshes(), invites + 1);
    post("msg_queue_add");
    EXPECT_EQ(gui->cropSceneUIs(), rebuilds + 1);
    // The one-second timers were off the stage and run again after coming back.
    step(1.05f, 2);
    // Each of the two steps is slightly longer than the one-second interval, so each yields one
    // tick.
    EXPECT_EQ(gui->questRectTicks(), ticks + 2);
}

TEST_F(MainScreenTest, NothingObservesAfterPurge) {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    HVRGameUI* gui = ui();
    // Proves that every name is registered first; without this the checks after removal would also
    // pass for a screen that never observed anything.
    for (const std::string& name : HVRGameUI::observedNames()) EXPECT_TRUE(center->observerExisted(gui, name)) << name;
    scenes()->removeGUI();
    // After removeGUI the pointer serves only as an address to look up. Nothing may be called
    // through it, since the screen may be gone.
    for (const std::string& name : HVRGameUI::observedNames()) EXPECT_FALSE(center->observerExisted(gui, name)) << name;
    EXPECT_FALSE(center->observerExisted(gui, std::string("InitFinish")));
    EXPECT_FALSE(HVRGlobalData::shared()->hudCreated);
    post("msg_alliance_invites_data");  // would reach a freed screen
    post("scene_changed");
    // A new screen is built on the next call.
    EXPECT_NE(ui()->m_UserNode.get(), nullptr);
}

TEST_F(MainScreenTest, HandlerTableResolvesTheLayoutsNamesOnly) {
    const std::vector<std::string> names = {
        "onAchievementClick", "onLoginRewardBtnClick", "onShowCountryView", "onGeneralGambleClick",
        "onGCMRewardClick", "onWorldFindClick", "onPopupReturnClick", "onCloseBtnClick", "onEquipBagBtnClick",
        "onEquipCrtBtnClick", "onCDExpansion", "onMailClick", "onActivityClick", "onVipBtnClick", "onFaceClick",
        "onStatusClick", "onWriteMailBtnClick", "onCancelDelMailClick", "onDelAllMailClick", "onDelMailOPClick",
        "onCloseNodeClick", "onDaibiBtnClick", "onJoinAllianceBtnClick", "onGotoInstallEqumClick"};
    HVRGameUI* gui = ui();
    for (const std::string& name : names) EXPECT_TRUE(gui->onResolveCCBCCControlSelector(gui, name)) << name;
    // Compares in both directions: a table row missing from the list fails just like a listed name
    // without a row. Adding or dropping a handler therefore means changing the list too. Order and
    // repeats do not matter in this comparison.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              [&] {
                  std::vector<std::string> rows = hvr_bind::controlSelectorRows(gui, gui);
                  return std::set<std::string>(rows.begin(), rows.end());
              }());
    EXPECT_FALSE(gui->onResolveCCBCCControlSelector(gui, "onHomeClick"));
    // onMailClick is a known name, so the refusal here comes from the foreign target alone, and in
    // the next check from asking for a menu item instead of a control.
    EXPECT_FALSE(gui->onResolveCCBCCControlSelector(level3(), "onMailClick"));
    EXPECT_FALSE(gui->onResolveCCBCCMenuItemSelector(gui, "onMailClick"));
}

TEST_F(MainScreenTest, EveryMemberIsInTheLayoutAndAWrongNodeIsLoggedNotKept) {
    HVRGameUI* gui = ui();
    const std::vector<std::string> rows = hvr_bind::memberRows(gui, gui);
    const nlohmann::json layout =
        nlohmann::json::parse(FileUtils::getInstance()->getStringFromFile("ccbi/gameUI.ccbi"));
    std::set<std::string> members;
    // A depth-first walk with its own stack. The pointers refer into layout, which must stay alive
    // and unchanged until the loop ends.
    std::vector<const nlohmann::json*> open = {&layout["root"]};
    while (!open.empty()) {
        const nlohmann::json* entry = open.back();
        open.pop_back();
        if (entry->contains("member")) members.insert((*entry)["member"].get<std::string>());
        if (entry->contains("children"))
            for (const nlohmann::json& child : (*entry)["children"]) open.push_back(&child);
    }
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()), members);
    // The set comparison hides repeated rows: a, a, b and a, b give equal sets, but 3 rows against
    // 2 members fails here.
    EXPECT_EQ(rows.size(), members.size());
    // A row handed a node of another type keeps its holder empty.
    EXPECT_TRUE(gui->onAssignCCBMemberVariable(gui, "m_popupTitleName", Node::create()));
    EXPECT_EQ(gui->m_popupTitleName.get(), nullptr);
    gui->setPopupTitleName("Mail");  // used with the holder empty: no crash
    EXPECT_EQ(gui->getPopupTitleName(), "Mail");
    // An unknown name or a foreign target returns false, while a known name with a wrong node type
    // returns true and only leaves the holder empty.
    EXPECT_FALSE(gui->onAssignCCBMemberVariable(gui, "m_noSuchMember", Node::create()));
    EXPECT_FALSE(gui->onAssignCCBMemberVariable(level3(), "m_UserNode", Node::create()));
}

namespace {

// One row sets up the player and the stored value before the screen is built, then gives the stage
// it must show and what the store must hold afterwards.
struct StageCase {
    const char* name;
    bool inAlliance;
    int rank;
    int stored;  // kNone: nothing stored
    int stage;   // the stage read
    int kept;    // the stored value afterwards (kNone: nothing)
};

// Also the default passed when reading the store, so a missing key reads as -99 and cannot be
// mistaken for the -1, 1, 2 or 3 that the rows use.
constexpr int kNone = -99;

// GoogleTest finds this through the namespace of StageCase, so it has to stay beside the type; a
// failing case then prints its name.
void PrintTo(const StageCase& row, std::ostream* out) { *out << row.name; }

// Outside an alliance the stage goes back to 1 and 1 is stored, even over a 3. Rank 5 gives -1 and
// stores it. A member reads at least 2 but the store is left alone: a stored 1 reads as 2 and
// stays 1, and 3 stays 3. A stored -1 also survives, because as an unsigned number it is larger
// than 2.
const StageCase kStages[] = {
    {"no alliance, nothing stored", false, 0, kNone, 1, 1},
    {"no alliance, a later stage stored", false, 0, 3, 1, 1},
    {"leader of rank 5", true, 5, 2, -1, -1},
    {"rank 5 already done", true, 5, -1, -1, -1},
    {"member, nothing stored", true, 3, kNone, 2, kNone},
    {"member at stage 1", true, 3, 1, 2, 1},
    {"member done (-1 stays, compared unsigned)", true, 3, -1, -1, -1},
    {"member at stage 3", true, 3, 3, 3, 3},
};

class JoinGuideStageTest : public MainScreenTest, public ::testing::WithParamInterface<StageCase> {
protected:
    // The switch is static and outlives the screen. Left on, it would change later tests in the
    // same process, such as the one that expects stage 0.
    void TearDown() override {
        HVRGameUI::_enableSanBuQu = false;
        MainScreenTest::TearDown();
    }
};

}  // namespace

TEST_P(JoinGuideStageTest, ANewScreenReadsTheJoinGuideStage) {
    const StageCase& row = GetParam();
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.uid = "u77";
    player.setAllianceId(row.inAlliance ? "a1" : "");
    player.allianceInfo.rank = row.rank;
    UserDefault* store = UserDefault::getInstance();
    // The key starts with the uid, so progress is kept per player and has to match the uid set
    // above.
    const std::string key = "u77alliance_sanbuqu";
    if (row.stored != kNone) store->setIntegerForKey(key, row.stored);
    HVRGameUI::_enableSanBuQu = true;
    // The switch, the player and the stored value must all be in place by now, because the ui()
    // call below builds the screen that reads them.
    scenes()->removeGUI();
    EXPECT_EQ(ui()->joinGuideStage, row.stage);
    EXPECT_EQ(store->getIntegerForKey(key, kNone), row.kept);
}

INSTANTIATE_TEST_SUITE_P(Stages, JoinGuideStageTest, ::testing::ValuesIn(kStages));

TEST_F(MainScreenTest, TheSwitchOffLeavesTheStageAtZero) {
    HVRGlobalData::shared()->playerInfo.uid = "u77";
    scenes()->removeGUI();
    EXPECT_EQ(ui()->joinGuideStage, 0);
    // Reading back the default shows that building the screen with the switch off wrote nothing
    // either.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("u77alliance_sanbuqu", kNone), kNone);
}

TEST_F(MainScreenTest, InitBuildsTheGoldCounterTheSideColumnAndTheAnchors) {
    HVRGlobalData::shared()->playerInfo.gold = 1234;
    // The fixture's screen was built before the gold was set, so a new one is made to start its
    // counter from 1234.
    scenes()->removeGUI();
    scenes()->addGUI();
    HVRGameUI* gui = ui();
    ASSERT_NE(gui->getGoldCounter(), nullptr);
    EXPECT_EQ(gui->getGoldCounter()->getParent(), gui->m_nodeGoldIcon.get());
    EXPECT_EQ(gui->getGoldCounter()->getShownValue(), 1234);
    // The event column in its order, every entry hidden.
    std::vector<Node*> column;
    for (const auto& entry : gui->getSideEntries()) {
        column.push_back(entry.second->getNode());
        EXPECT_FALSE(entry.second->isShow());
    }
    EXPECT_EQ(column, (std::vector<Node*>{gui->m_foreGuideNode.get(), gui->m_allianceHelpAll.get(),
                                          gui->m_watchNode.get(), gui->m_fireNode.get()}));
    const float height = Director::getInstance()->getWinSize().height;
    ASSERT_NE(gui->getResTextAnchor(), nullptr);
    // The anchor sits at the left edge, 40 points below the top: in a window 1136 high its y would
    // be 1096.
    EXPECT_EQ(gui->getResTextAnchor()->getPosition(), Vec2(0, height - 40));
    EXPECT_EQ(gui->getResTextAnchor()->getParent(), gui);
    ASSERT_NE(gui->getFlyCBuildView(), nullptr);
    EXPECT_EQ(gui->getFlyCBuildView()->getParent(), gui);
    // The particle holder of the submarine entry.
    ASSERT_NE(gui->m_qiantingNode->getChildByTag(10086), nullptr);
    EXPECT_EQ(gui->m_qiantingNode->getChildByTag(10086)->getLocalZOrder(), 10);
}

TEST_F(MainScreenTest, TouchIsOnWhileOnStageAndComesBackAfterReentering) {
    HVRGameUI* gui = ui();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    EventListenerTouchOneByOne* listener = gui->getTouchListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(dispatcher->hasListener(listener));
    EXPECT_TRUE(listener->isEnabled());
    gui->retain();
    gui->removeFromParent();
    // Leaving the stage only disables the listener. The same object is enabled again on return,
    // and removing the GUI is what takes it out of the dispatcher.
    EXPECT_FALSE(listener->isEnabled());
    level3()->addChild(gui);
    gui->release();
    EXPECT_TRUE(listener->isEnabled());
    // Keeps the pointer valid for the lookup below, as the screen may drop its own reference when
    // it is removed.
    listener->retain();
    scenes()->removeGUI();
    EXPECT_FALSE(dispatcher->hasListener(listener));
    listener->release();
}

TEST_F(MainScreenTest, EveryObservedNameReachesItsHandlerOnlyWhileOnStage) {
    // Pairs a notification with the counter its handler raises. The lambdas capture nothing, which
    // lets them convert to plain function pointers.
    struct Row {
        const char* name;
        int (*count)(HVRGameUI*);
    } rows[] = {
        {"mailListChange", [](HVRGameUI* gui) { return gui->mailNumRefreshes(); }},
        {"mailsaveListChange", [](HVRGameUI* gui) { return gui->mailNumRefreshes(); }},
        {"mailListDelete", [](HVRGameUI* gui) { return gui->mailNumRefreshes(); }},
        {"mailContentRead", [](HVRGameUI* gui) { return gui->mailNumRefreshes(); }},
        {"msg_alliance_help_num_change", [](HVRGameUI* gui) { return gui->helpDataRefreshes(); }},
        {"msg_change_alliance_military_num", [](HVRGameUI* gui) { return gui->helpDataRefreshes(); }},
        {"enemy_info_change", [](HVRGameUI* gui) { return gui->frameEffShows(); }},
        {"msg_show_city_fire", [](HVRGameUI* gui) { return gui->cityFireChecks(); }},
        {"TESTFEEDBACK_OPEN", [](HVRGameUI* gui) { return gui->testFBFlames(); }},
    };
    HVRGameUI* gui = ui();
    for (const Row& row : rows) {
        // Several names share a counter, the four mail ones for example, so the starting value is
        // read anew for each row. A name registered twice would raise it by 2 and fail.
        const int before = row.count(gui);
        post(row.name);
        EXPECT_EQ(row.count(gui), before + 1) << row.name;
    }
    gui->retain();
    gui->removeFromParent();
    for (const Row& row : rows) {
        const int before = row.count(gui);
        post(row.name);
        EXPECT_EQ(row.count(gui), before) << row.name;
    }
    gui->release();
}

TEST_F(MainScreenTest, ActionEntriesShowOnlyInTheQuietOwnCity) {
    HVRGameUI* gui = ui();
    HVRGuideController* guide = HVRGuideController::getInstance();
    // Kind 2 depends on this phase. With the reward ready, its refusal outside the city can only
    // come from the scene.
    setMinePhase(MinePhase::RewardReady);
    // Outside the city nothing of 0 to 2 shows; other kinds always may.
    scenes()->gotoLoading(false);
    for (int type : {0, 1, 2}) EXPECT_FALSE(gui->canShowActBtn(type)) << type;
    EXPECT_TRUE(gui->canShowActBtn(7));
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    for (int type : {0, 1, 2}) EXPECT_TRUE(gui->canShowActBtn(type)) << type;
    // Each kind's own condition.
    guide->setFirstStepPending(true);
    EXPECT_FALSE(gui->canShowActBtn(0));
    EXPECT_TRUE(gui->canShowActBtn(1));
    guide->setFirstStepPending(false);
    guide->setCurrentStepId("3000100");
    EXPECT_TRUE(gui->canShowActBtn(0));
    EXPECT_FALSE(gui->canShowActBtn(1));
    guide->setCurrentStepId("");
    setMinePhase(MinePhase::Working);
    EXPECT_FALSE(gui->canShowActBtn(2));
    setMinePhase(MinePhase::RewardReady);
    // An open dialog holds them all.
    HVRDialogController::getInstance()->addDialog(HVRTaskDlg::create(), false, true);
    for (int type : {0, 1, 2}) EXPECT_FALSE(gui->canShowActBtn(type)) << type;
    HVRDialogController::getInstance()->removeAllDialog();
    // The end of the tutorial applies the rule to the three entries.
    gui->guideEnd(nullptr);
    // The dialogs are gone, no guide step is left and the reward is ready again, so all three
    // entries may show.
    EXPECT_TRUE(shown(gui->m_kefuHelpBG.get()));
    EXPECT_TRUE(shown(gui->m_onlineRewardNode.get()));
    EXPECT_TRUE(shown(gui->m_qiantingNode.get()));
}

TEST_F(MainScreenTest, AtLevelOneTheGiftEntryHidesAndTheFortZombieMarkIsCleared) {
    HVRGlobalData::shared()->playerInfo.uid = "u3";
    UserDefault* store = UserDefault::getInstance();
    for (int level : {1, 2}) {
        setMainCityLevel(level);
        // The fort guide's own device-wide mark, not one per player.
        store->setBoolForKey(HVRGuideController::kFortZombieKey, true);
        scenes()->removeGUI();
        HVRGameUI* gui = ui();
        // Level 1 must hide the entry and clear the mark; level 2 must show the entry and keep the
        // mark.
        EXPECT_EQ(shown(gui->m_rechargeNode.get()), level > 1) << level;
        // Reads by the literal name, so the constant used for writing must hold this same text.
        // The default is false, so a deleted mark and one set to false both count as cleared.
        EXPECT_EQ(store->getBoolForKey("key_fort_zombie", false), level > 1) << level;
    }
}
