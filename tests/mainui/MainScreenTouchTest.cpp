/*
 * Sends made-up touches to the main screen and checks which area claims them and what the release
 * then does. The fixture gives the buttons known rectangles; tap() sends a begin and, only if that
 * was claimed, an end, after which getLastTouchAction names the chosen action. Further checks
 * follow that action into the opened dialog, the tracked screen name, the guide state or the
 * queued quest claims. Loops that open dialogs remove them before the next case, since a test
 * keeps one screen throughout.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <algorithm>
#include <set>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRTaskController.h"
#include "mainui/MainScreenSupport.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "support/PostLog.h"

using engine::Node;
using engine::Vec2;

namespace {
// The main screen's own button bar, its touch areas 100 x 60 points each.
class MainScreenTouchTest : public MainScreenTest {
protected:
    void SetUp() override {
        // Must come first: it puts the screen on the stage, and with it the layout nodes placed
        // below.
        MainScreenTest::SetUp();
        gui = ui();
        // place() anchors the node at its lower left corner, so this area spans x 100 to 200 and y
        // 100 to 160.
        place(gui->m_mailNode.get(), 100, 100);
        place(gui->m_chatBG.get(), 300, 100, 400, 60);
        place(gui->m_world.get(), 100, 300);
        place(gui->m_homeBack.get(), 100, 300);
        // The home button shares its rectangle with the world button. Hidden here, it leaves taps
        // at that spot to the world button until a test shows it.
        gui->m_homeBack->setVisible(false);
        place(gui->m_bagNode.get(), 300, 300);
        place(gui->m_allianceKuang.get(), 500, 300);
        place(gui->m_stoneBarNode.get(), 100, 500);
        place(gui->m_woodBarNode.get(), 300, 500);
        // Areas count only while their container shows: the button bar for mail, world or bag, the
        // avatar block for the resource counters.
        gui->m_mainControlNode->setVisible(true);
        gui->m_UserNode->setVisible(true);
        // The layout's colour layer of the gamble hint fills the window until it is sized.
        gui->m_generalGambleBtnHint->setContentSize(engine::Size(0, 0));
    }
    // Not owned. It is the screen made for the current test and would dangle if the test removed
    // the GUI.
    HVRGameUI* gui = nullptr;
};

TEST_F(MainScreenTouchTest, ReleaseFarFromStartIsADragExceptOnTheChatLine) {
    // Both 31-point mail releases, at x 141 and y 119, still lie on the mail area, so distance
    // alone makes them drags; 30 points is still a tap. The chat line spans x 300 to 700: 15
    // points there is a tap, 25 a swipe whose direction picks the channel, and a release at 250 is
    // outside and does nothing.
    struct Case {
        const char* name;
        Vec2 from, to;
        bool inAlliance;
        const char* action;
    } cases[] = {
        {"mail tap", {110, 110}, {110, 110}, false, "mail"},
        {"mail 30 away", {110, 110}, {140, 110}, false, "mail"},
        {"mail 31 away", {110, 110}, {141, 110}, false, ""},
        {"mail 31 down", {110, 150}, {110, 119}, false, ""},
        {"chat left 25 no alliance", {500, 120}, {475, 120}, false, "chat"},
        {"chat left 25 in alliance", {500, 120}, {475, 120}, true, "chat_alliance"},
        {"chat left 15", {500, 120}, {485, 120}, false, "chat_tap"},
        {"chat right 25", {500, 120}, {525, 120}, false, "chat_country"},
        {"chat swipe ends outside", {500, 120}, {250, 120}, false, ""},
        {"world", {110, 310}, {110, 310}, false, "world"},
        {"store", {310, 310}, {310, 310}, false, "store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGlobalData::shared()->playerInfo.setAllianceId(c.inAlliance ? "a1" : "");
        dialogs()->removeAllDialog();
        // Drags are claimed too, because the claim is decided when the touch begins. Only the
        // empty action shows that the release was dropped.
        EXPECT_TRUE(tap(c.from, c.to));
        EXPECT_EQ(gui->getLastTouchAction(), c.action) << gui->getTouchTarget();
    }
    // The last swipe, to the right, picked the kingdom channel.
    EXPECT_TRUE(shown(gui->m_countryIcon.get()));
    // The cases after that swipe, one released outside the line and two button taps, must not
    // change the channel.
    EXPECT_FALSE(shown(gui->m_allianceIcon.get()));
}

TEST_F(MainScreenTouchTest, AreasNeedTheButtonBarAndTheNewPlayerGuideOnlyClaimsTheWorldButton) {
    // This point lies in none of the areas placed by the fixture.
    EXPECT_FALSE(tap({5, 5}, {5, 5}));
    HVRGuideController::getInstance()->setInNewGuide(true);
    EXPECT_FALSE(tap({310, 310}, {310, 310}));
    EXPECT_FALSE(tap({110, 110}, {110, 110}));
    // During the new player guide the world button still answers, while the bag and mail taps
    // above are refused.
    EXPECT_TRUE(tap({110, 310}, {110, 310}));
    EXPECT_EQ(gui->getLastTouchAction(), "world");
    HVRGuideController::getInstance()->setInNewGuide(false);
    // The world button stays visible underneath, so this also shows that home wins where the two
    // overlap.
    gui->m_homeBack->setVisible(true);
    EXPECT_TRUE(tap({110, 310}, {110, 310}));
    EXPECT_EQ(gui->getLastTouchAction(), "home");
    gui->m_mainControlNode->setVisible(false);
    EXPECT_FALSE(tap({110, 110}, {110, 110}));
    gui->m_mainControlNode->setVisible(true);
    // The bar is visible again, so this refusal comes from the hidden screen itself.
    gui->setVisible(false);
    EXPECT_FALSE(tap({110, 110}, {110, 110}));
}

TEST_F(MainScreenTouchTest, StoneBelowItsUnlockLevelHintsInsteadOfOpeningTheItems) {
    // Sets the main city level that unlocks stone to 10. Level 9 only hints and opens no dialog,
    // and level 10 already opens the items. Wood opens at level 1, untouched by this entry.
    HVRBuildingController::getInstance()->buildingBase[3] = 10;
    struct Case {
        int mainLevel;
        Vec2 at;
        const char* action;
        int dialogs;
    } cases[] = {
        {9, {110, 510}, "stone_locked", 0},
        {10, {110, 510}, "stone", 1},
        {1, {310, 510}, "wood", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        dialogs()->removeAllDialog();
        run(0.5f);
        setMainCityLevel(c.mainLevel);
        EXPECT_TRUE(tap(c.at, c.at));
        EXPECT_EQ(gui->getLastTouchAction(), c.action);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), c.dialogs);
        // The tracked name is the same for all cases, so the locked hint is recorded as well.
        EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "Rsrcbar");
    }
    // Without the avatar block the resource counters claim nothing.
    gui->m_UserNode->setVisible(false);
    EXPECT_FALSE(tap({110, 510}, {110, 510}));
}

TEST_F(MainScreenTouchTest, GuideAnchorsNameTheirNodesAndPressTheirButtons) {
    // Several names may lead to one node: SC2_out and UI_back both give the return button,
    // UI_achievement and UI_target2 both the quest node.
    const struct {
        const char* name;
        Node* node;
    } anchors[] = {
        {"UI_mail", gui->m_allianceBG.get()},        {"UI_achievement", gui->m_quest.get()},
        {"UI_world_go", gui->m_world.get()},         {"UI_world_back", gui->m_homeBack.get()},
        {"UI_goods", gui->m_bagNode.get()},          {"UI_target", gui->m_questBG.get()},
        {"UI_target2", gui->m_quest.get()},          {"SC2_out", gui->m_popupReturnBtn.get()},
        {"UI_back", gui->m_popupReturnBtn.get()},    {"UI_alliance", gui->m_allianceKuang.get()},
        {"UI_unknown", nullptr},                     {"", nullptr},
    };
    for (const auto& anchor : anchors) {
        // Without this check a node missing from the layout would pass unnoticed, as null would
        // equal null below. Only the two names meant to have no node are left out.
        if (std::string(anchor.name).rfind("UI_unknown", 0) != 0 && anchor.name[0]) {
            EXPECT_NE(anchor.node, nullptr) << anchor.name << " is bound from the layout";
        }
        EXPECT_EQ(gui->getNodeByIndex(anchor.name), anchor.node) << anchor.name;
    }
    EXPECT_EQ(gui->getGuideReturnNode(), gui->m_popupReturnBtn.get());

    // The scripted quest ends on its automatic press; other quests are left alone.
    HVRGuideController* guide = HVRGuideController::getInstance();
    // The flag has to be set first, since the press is observed only through its being cleared.
    guide->setInNewGuideFakeTask(true);
    gui->autoClickByIndex("UI_target");
    EXPECT_FALSE(guide->isInNewGuideFakeTask());
    gui->autoClickByIndex("UI_goods");  // no press: nothing happens
}

TEST_F(MainScreenTouchTest, TwoQuickTapsMakeTwoGlowsThatBothGo) {
    gui->showClickEff(Vec2(100, 100));
    gui->showClickEff(Vec2(120, 100));
    Node* layer = gui->getClickEffLayer();
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    std::set<int> tags;
    for (Node* glow : layer->getChildren()) tags.insert(glow->getTag());
    // Each glow has its own tag. Had the second reused the first one's, the set would hold a
    // single value.
    EXPECT_EQ(tags, (std::set<int>{0, 1}));
    run(0.3f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(MainScreenTouchTest, TheFakeMarchCountdownSitsAtTheMarchList) {
    // Set before the call, because the countdown is placed by where the march list stands at that
    // moment.
    gui->m_queueNode->setPosition(12, 700);
    Node* countdown = Node::create();
    gui->addFakeMarchCD(countdown);
    ASSERT_NE(countdown->getParent(), nullptr);
    // The countdown sits in a holder, and the holder is the screen's child. Position and draw
    // order belong to the holder.
    EXPECT_EQ(countdown->getParent()->getParent(), gui);
    EXPECT_EQ(countdown->getParent()->getPosition(), Vec2(12, 700));
    EXPECT_EQ(countdown->getParent()->getLocalZOrder(), 1000);
}
TEST_F(MainScreenTouchTest, QuestEntryClaimsACompletedRewardLeadsToAnOpenTargetOrEndsTheScriptedQuest) {
    place(gui->m_questRecSpr.get(), 500, 500);
    gui->m_UIQuestNode->setVisible(true);
    gui->m_questIcon->setVisible(false);  // claimed even while the icon is hidden
    HVRTaskController* tasks = HVRTaskController::getInstance();
    PostLog steps({"guide_index_change"});
    // Recommends a quest and tells the screen to read it again. State 1 is a completed quest whose
    // reward can be claimed, state 0 one still open.
    auto recommend = [&](const char* id, const char* state) {
        engine::Dictionary* quest = engine::Dictionary::create();
        quest->setObject(engine::String::create(id), "id");
        quest->setObject(engine::String::create(state), "state");
        fillRecommendedQuest(quest);
        gui->onQuestStateUpdate();
    };
    recommend("2100101", "1");
    EXPECT_TRUE(tap({510, 510}, {510, 510}));
    EXPECT_EQ(gui->getLastTouchAction(), "quest_reward");
    EXPECT_EQ(queuedQuestClaims(), (std::vector<std::string>{"2100101"}));
    EXPECT_EQ(gui->getClaimedQuestId(), "2100101");
    EXPECT_EQ(steps.count("guide_index_change"), 2);

    recommend("2100201", "0");
    EXPECT_TRUE(tap({510, 510}, {510, 510}));
    EXPECT_EQ(gui->getLastTouchAction(), "quest_target");
    EXPECT_EQ(tasks->lastTargetQuest(), "2100201");
    // The count stays at the one claim made above, so leading to a target claims nothing.
    EXPECT_EQ(queuedQuestClaims().size(), 1u);
    EXPECT_FALSE(shown(gui->m_questRecSpr.get())) << "leading to the target hides the progress frame";

    // The tap before hid this frame, and it has to be visible to be touched again.
    gui->m_questRecSpr->setVisible(true);
    // The open quest is still the recommended one, so the action below shows that the scripted
    // quest takes precedence.
    HVRGuideController::getInstance()->setInNewGuideFakeTask(true);
    EXPECT_TRUE(tap({510, 510}, {510, 510}));
    EXPECT_EQ(gui->getLastTouchAction(), "quest_fake");
    EXPECT_FALSE(HVRGuideController::getInstance()->isInNewGuideFakeTask());
    // The quest-list button forgets the claimed quest as it is touched.
    place(gui->m_taskNode.get(), 300, 700);
    EXPECT_TRUE(tap({310, 710}, {310, 710}));
    EXPECT_EQ(gui->getClaimedQuestId(), "");
}

TEST_F(MainScreenTouchTest, VipBadgeIsClaimedOnlyWithABadgeShown) {
    place(gui->m_vipNode.get(), 500, 700);
    gui->m_otherPartNode->setVisible(true);
    gui->m_sprVip->setVisible(false);
    gui->m_sprVipHui->setVisible(false);
    // The VIP node itself is visible here, but with both badges hidden it claims nothing. Either
    // badge is enough, provided the container around it shows.
    EXPECT_FALSE(tap({510, 710}, {510, 710}));
    gui->m_sprVipHui->setVisible(true);
    EXPECT_TRUE(tap({510, 710}, {510, 710}));
    EXPECT_EQ(gui->getLastTouchAction(), "vip");
    gui->m_otherPartNode->setVisible(false);
    EXPECT_FALSE(tap({510, 710}, {510, 710}));
}
TEST_F(MainScreenTouchTest, TheHostChatScreenOpensOnceWhileItShows) {
    ChatServiceTarvel::enableNativeChat = true;
    ChatServiceTarvel::isChatShowing = false;
    HVRGlobalData::shared()->playerInfo.setAllianceId("");
    // The same left swipe gives the action chat while native chat is off; the flag alone sends it
    // to the host.
    EXPECT_TRUE(tap({500, 120}, {475, 120}));
    EXPECT_EQ(gui->getLastTouchAction(), "chat_host");
    // The test plays the host's part here. While the flag is set the touch is still claimed, but
    // its release opens nothing.
    ChatServiceTarvel::isChatShowing = true;  // the host shows it
    EXPECT_TRUE(tap({500, 120}, {475, 120}));
    EXPECT_EQ(gui->getLastTouchAction(), "");
    ChatServiceTarvel::isChatShowing = false;  // closed again
    EXPECT_TRUE(tap({500, 120}, {475, 120}));
    EXPECT_EQ(gui->getLastTouchAction(), "chat_host");
    // The flag is static, so leaving it on would send the chat swipes of later tests to the host.
    ChatServiceTarvel::enableNativeChat = false;
}
TEST_F(MainScreenTouchTest, EntriesOpenTheirDialogs) {
    HVRGlobalData::shared()->buildings[417000001].level = 3;  // the watchtower
    // A null screen means the tracked name is not checked for that row. The daily activities entry
    // appears twice because without an alliance it opens a yes/no dialog instead of the sign-in
    // one.
    struct Case {
        Node* node;
        bool inAlliance;
        const char* dialog;
        const char* screen;
    } cases[] = {
        {gui->m_fireNode.get(), false, "HVRCityDefenseDlg", "Fire"},
        {gui->m_watchNode.get(), false, "HVREnemyInfoListDlg", "Alert"},
        {gui->m_kingsGiftNode.get(), false, "ManagerKingdomView", nullptr},
        {gui->m_allianceHelpAll.get(), false, "HVRAllianceHelpDlg", "Alliancehelp"},
        {gui->m_powerTouchNode.get(), false, "HVRTroopsDlg", "Power"},
        {gui->m_skillNode.get(), false, "HVRUseSkillDlg", nullptr},
        {gui->m_DailyActivitiesNode.get(), true, "HVRAllianceSignDlg", nullptr},
        {gui->m_DailyActivitiesNode.get(), false, "HVRYesNoDlg", nullptr},
    };
    gui->m_otherPartNode->setVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        dialogs()->removeAllDialog();
        run(0.5f);
        HVRGlobalData::shared()->playerInfo.setAllianceId(c.inAlliance ? "a1" : "");
        // Each entry is moved to the same spot in turn, so one tap position serves all rows.
        place(c.node, 500, 800);
        EXPECT_TRUE(tap({510, 810}, {510, 810}));
        ASSERT_NE(dialogs()->getCurrentDialog(), nullptr);
        EXPECT_EQ(dialogs()->getCurrentDialog()->getDescription(), c.dialog);
        if (c.screen) {
            EXPECT_EQ(HVRGATrackingController::changedScreens().back(), c.screen);
        }
        // The cast gives null for other dialogs, so these extra checks run only for the row that
        // opened this type.
        if (auto* list = dynamic_cast<HVREnemyInfoListDlg*>(dialogs()->getCurrentDialog())) {
            EXPECT_EQ(list->getBuildingKey(), 417000001);
        }
        if (auto* sign = dynamic_cast<HVRAllianceSignDlg*>(dialogs()->getCurrentDialog())) {
            EXPECT_EQ(sign->getTab(), 1) << "the daily activity, scrolled to its end";
            EXPECT_TRUE(sign->getFlag());
        }
        c.node->setPosition(-1000, -1000);  // out of the way of the next entry
    }
}
TEST_F(MainScreenTouchTest, TheSignInPromptTogglesOnItsEntryAndShrinksAfterOtherAreas) {
    place(gui->m_googleSprite.get(), 500, 700);
    gui->m_googleNode->setVisible(true);
    Node* prompt = gui->m_googleSubNode.get();
    // Scale 1 stands for an open prompt and 0 for a closed one, and the tap toggles between them.
    prompt->setScale(1);
    EXPECT_TRUE(tap({510, 710}, {510, 710}));
    EXPECT_EQ(gui->getLastTouchAction(), "sign_in_prompt_hide");
    run(0.4f);
    EXPECT_FLOAT_EQ(prompt->getScale(), 0);
    EXPECT_TRUE(tap({510, 710}, {510, 710}));
    EXPECT_EQ(gui->getLastTouchAction(), "sign_in_prompt_show");
    // Any other area shrinks an open prompt in 0.1 s; the troops overview leaves it.
    prompt->setScale(1);
    EXPECT_TRUE(tap({110, 110}, {110, 110}));
    // Slightly longer than the 0.1 s shrink, so the animation has finished when the scale is read.
    run(0.15f);
    EXPECT_FLOAT_EQ(prompt->getScale(), 0);
    HVRDialogController::getInstance()->removeAllDialog();  // the mail box the tap opened
    run(0.1f);
    prompt->setScale(1);
    gui->m_otherPartNode->setVisible(true);
    place(gui->m_powerTouchNode.get(), 500, 800);
    EXPECT_TRUE(tap({510, 810}, {510, 810}));
    run(0.15f);
    // The same wait that closed the prompt after the mail tap leaves it at full size here.
    EXPECT_FLOAT_EQ(prompt->getScale(), 1);
}
}  // namespace
