/*
 * Checks how the main screen reacts to posted notifications, to entering the stage and to direct
 * calls on its buttons and bars. The notification part is driven by a table: each row prepares a
 * state that the post must alter and reads the visible result back as text. One loop walks the
 * table while the screen has a parent and expects that text to change, then a second loop walks it
 * with the screen detached and expects it to stay. The other cases write the shared records or
 * controllers first, call the screen and read its nodes, so those writes have to come before the
 * call they are meant to affect.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <functional>
#include <string>

#include "Ext/GUI/HVRFloatingText.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRTaskController.h"
#include "mainui/MainScreenSupport.h"
#include "scene/world/HVRWorldController.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Goes through the shared center instead of calling a handler, so a missing subscription shows up
// as an unchanged probe. The object stays null for messages that carry no payload.
void postWith(const std::string& name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Builds a quest from an id alone and makes it the recommended one. The screen doesn't show it
// yet: a post or a call of onQuestStateUpdate has to follow.
void recommend(const char* id) {
    Dictionary* quest = Dictionary::create();
    quest->setObject(String::create(id), "id");
    fillRecommendedQuest(quest);
}

// A plain child the head picture's rebuild must take away.
void markPic(HVRGameUI* gui) {
    // Clearing first leaves the mark as the picture's single child, so a second call doesn't pile
    // up marks.
    gui->m_pic->removeAllChildren();
    Node* mark = Node::create();
    mark->setName("mark");
    gui->m_pic->addChild(mark);
}

// A rebuild is recognised by the missing mark, not by what the new picture holds, so any clearing
// of the children reads as "rebuilt".
std::string picMarked(HVRGameUI* gui) { return gui->m_pic->getChildByName("mark") ? "marked" : "rebuilt"; }

// One notification with the means to see its effect. prepare must leave the screen in a state the
// handler would change; otherwise the on-stage check fails and the off-stage check proves nothing.
struct Row {
    const char* name;
    // A factory, not a stored object: the payload is made at the moment of the post, so the table
    // holds no reference that could go stale between the two walks.
    std::function<Ref*()> object;
    std::function<void(HVRGameUI*)> prepare;
    std::function<std::string(HVRGameUI*)> probe;
};

// The rows capture the record's pointer by value, so they stay usable after this function has
// returned.
std::vector<Row> screenRows() {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Shared by three rows, so a walk over the table advances it by three. From a fresh start the
    // first walk gives wood 2000, stamina 12 and quest 2100101, the second wood 5000, stamina 24
    // and quest 2100201. The odd step flips the quest id between the walks, which leaves the
    // detached screen a real change to ignore.
    static int round = 0;
    return {
        {"city_resources_update", [] { return Bool::create(true); },
         [data](HVRGameUI*) { data->resources.wood = 1000 * (++round + 1); },
         [](HVRGameUI* gui) { return gui->m_wood->getString(); }},
        {"msg_currentStamine", [] { return nullptr; },
         [data](HVRGameUI*) {
             data->worldConfig.monsterCount = 40;
             // The factor runs from 1 to 9, so stamina lies between 4 and 36 out of 40 and the bar
             // is neither empty nor full. Round 2 gives 12, a scale of 0.3.
             HVRWorldController::getInstance()->staminaValue = 4 * (++round % 9 + 1);
         },
         [](HVRGameUI* gui) { return std::to_string(gui->m_stamineBar->getScaleX()); }},
        {"questNumChange", [] { return nullptr; },
         [](HVRGameUI*) { recommend(++round % 2 ? "2100101" : "2100201"); },
         [](HVRGameUI* gui) { return gui->getCurrentQuestId(); }},
        {"msg_change_player_pic", [] { return nullptr; }, markPic, picMarked},
        {"msg_collect_soldier_add_power", [] { return nullptr; },
         [](HVRGameUI* gui) {
             // Both endings are called so that the probe starts from "idle"; a count still running
             // from earlier would hide the effect of the post.
             gui->playPowerAniEnd();
             gui->playPowerAniEnd2();
         },
         [](HVRGameUI* gui) { return gui->isPowerAniRunning() ? "counting" : "idle"; }},
        {"vip.refresh", [] { return nullptr; }, [](HVRGameUI* gui) { gui->m_vipText->setString("-"); },
         [](HVRGameUI* gui) { return gui->m_vipText->getString(); }},
        {"msg_move_build", [] { return nullptr; },
         [](HVRGameUI* gui) {
             // Move mode is opened first and the bar hidden after it, so a visible bar can be put
             // down to the post alone.
             HVRBuildingController::getInstance()->OpenMoveBuild();
             gui->m_MoveBuildMsgNode->setVisible(false);
         },
         [](HVRGameUI* gui) { return gui->m_MoveBuildMsgNode->isVisible() ? "bar" : "none"; }},
        {"msg.show.exp.particle", [] { return nullptr; }, [](HVRGameUI* gui) { gui->m_expParticleNode->removeAllChildren(); },
         [](HVRGameUI* gui) { return std::to_string(gui->m_expParticleNode->getChildrenCount()); }},
        {"msg.show.power.particle", [] { return nullptr; },
         [](HVRGameUI* gui) { gui->m_powerParticleNode->removeAllChildren(); },
         [](HVRGameUI* gui) { return std::to_string(gui->m_powerParticleNode->getChildrenCount()); }},
        {"msg_uicomponent_shake_head", [] { return nullptr; }, [](HVRGameUI* gui) { gui->m_pic->stopAllActions(); },
         [](HVRGameUI* gui) { return std::to_string(gui->m_pic->getNumberOfRunningActions()); }},
        {"msg_leader_state_changed", [] { return nullptr; }, markPic, picMarked},
        {"msg_play_quest_rect", [] { return Integer::create(1); },
         [](HVRGameUI* gui) {
             // The quest has no completed state, and the highlight is hidden after the refresh. A
             // payload of 1 then has to turn it on.
             recommend("2100101");
             gui->onQuestStateUpdate();
             gui->m_canGet->setVisible(false);
         },
         [](HVRGameUI* gui) { return gui->m_canGet->isVisible() ? "claimable" : "plain"; }},
    };
}

}  // namespace

TEST_F(MainScreenTest, TheBarsNotificationsReachTheirHandlersOnlyWhileOnStage) {
    HVRGameUI* gui = ui();
    const std::vector<Row> rows = screenRows();
    for (const Row& row : rows) {
        row.prepare(gui);
        // Read after prepare, because prepare itself may change what the probe sees.
        const std::string before = row.probe(gui);
        postWith(row.name, row.object());
        EXPECT_NE(row.probe(gui), before) << row.name << " on stage";
    }
    // Keeps the screen alive when its parent lets go of it; the matching release comes after the
    // last use of the pointer.
    gui->retain();
    gui->removeFromParent();
    for (const Row& row : rows) {
        row.prepare(gui);
        const std::string before = row.probe(gui);
        postWith(row.name, row.object());
        EXPECT_EQ(row.probe(gui), before) << row.name << " off stage";
    }
    gui->release();
}

namespace {
// Uses the bare engine fixture, so the records can be filled before getInstance makes the screen.
class MainScreenInitTest : public EngineTest {};

TEST_F(MainScreenInitTest, InitShowsTheRowsAndStaminaAndRecordsWhatItShows) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->resources.wood = 1500;
    data->resources.food = 72000;
    data->playerInfo.gold = 340;
    data->worldConfig.monsterCount = 40;
    HVRWorldController::getInstance()->staminaValue = 10;
    HVRGameUI* gui = HVRGameUI::getInstance();

    EXPECT_EQ(gui->m_wood->getString(), HVRCommonUtils::ITOA_K(1500));
    EXPECT_EQ(gui->m_food_2->getString(), HVRCommonUtils::ITOA_K(72000));
    EXPECT_EQ(gui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(340));
    EXPECT_EQ(gui->m_level->getString(), std::to_string(data->playerInfo.level));
    // 10 stamina out of a monsterCount of 40 is a scale of 0.25.
    EXPECT_FLOAT_EQ(gui->m_stamineBar->getScaleX(), 0.25f);
    // The homes are indexed by resource type, 0 for wood and 3 for food, the same order that
    // getResourceIcon uses.
    EXPECT_EQ(gui->getResContainerHome(0), gui->m_woodBarNode->getPosition());
    EXPECT_EQ(gui->getResContainerHome(3), gui->m_foodBarNode->getPosition());
    EXPECT_EQ(gui->getMessageTextHome(), gui->m_messageText->getPosition());

    // The amounts shown are recorded: nothing has changed since, so nothing floats.
    gui->m_UserNode->setVisible(true);
    gui->onCityResoureceUpdate(nullptr);
    for (Node* child : gui->getResTextAnchor()->getChildren())
        EXPECT_EQ(dynamic_cast<HVRFloatingText*>(child), nullptr) << "a change floated";
}
}  // namespace

TEST_F(MainScreenTest, EnteringRebuildsTheHeadPictureAndSchedulesTheVipEnd) {
    HVRGameUI* gui = ui();
    HVRGlobalData* data = HVRGlobalData::shared();
    gui->retain();
    gui->removeFromParent();
    // The mark, the VIP end and the placeholder text are all set while the screen is detached, so
    // the changes seen later come from entering the stage.
    markPic(gui);
    data->playerInfo.vipEndTime = data->getWorldTime() + 100;
    gui->m_vipText->setString("-");
    level3()->addChild(gui);
    // Balanced only after addChild, when the new parent holds its own reference.
    gui->release();
    EXPECT_EQ(picMarked(gui), "rebuilt");
    EXPECT_NE(gui->m_vipText->getString(), "-");
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("vip_refresh", gui));
}

TEST_F(MainScreenTest, TheQuestBarSlidingBackPutsTheBarsHomeAndHidesTheTip) {
    HVRGameUI* gui = ui();
    gui->UIMove(false);
    gui->m_questTipNpcNode->setVisible(true);
    gui->UIMove(true);
    EXPECT_TRUE(gui->m_questTipNpcNode->isVisible());  // still sliding
    // The tip goes when the slide ends, not when it is asked for, so the animation needs time to
    // run out.
    step(0.1f, 4);
    EXPECT_FALSE(gui->m_questTipNpcNode->isVisible());
}

TEST_F(MainScreenTest, TheHomeButtonPutsOutItsGuideLight) {
    HVRGameUI* gui = ui();
    gui->showHomeBtnGuideLight();
    ASSERT_TRUE(gui->m_home_back_tip->isVisible());
    gui->OnHomeBackBtnClick();
    EXPECT_FALSE(gui->m_home_back_tip->isVisible());
}

TEST_F(MainScreenTest, TheMoveBarsButtonsCancelOnlyWhileTheBarShows) {
    HVRGameUI* gui = ui();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    city->OpenMoveBuild();
    gui->m_MoveBuildMsgNode->setVisible(false);
    // With the bar hidden the click must leave move mode untouched, although the city is in that
    // mode.
    gui->onCloseNodeClick();
    EXPECT_TRUE(city->isMoveMode()) << "no bar, nothing to cancel";
    gui->m_MoveBuildMsgNode->setVisible(true);
    gui->onCloseNodeClick();
    EXPECT_FALSE(city->isMoveMode());
    EXPECT_FALSE(gui->m_MoveBuildMsgNode->isVisible());

    // The expand button cancels the move too, swaps its two pictures and rebuilds the list.
    city->OpenMoveBuild();
    gui->m_MoveBuildMsgNode->setVisible(true);
    gui->m_sprExpansion->setVisible(true);
    gui->m_sprPack->setVisible(false);
    // The counter is cumulative, so the press is judged by the difference of one and not by an
    // absolute number.
    const int rebuilds = gui->cropSceneUIs();
    gui->onCDExpansion();
    EXPECT_FALSE(city->isMoveMode());
    EXPECT_FALSE(gui->m_sprExpansion->isVisible());
    EXPECT_TRUE(gui->m_sprPack->isVisible());
    EXPECT_EQ(gui->cropSceneUIs(), rebuilds + 1);
    gui->onCDExpansion();
    EXPECT_TRUE(gui->m_sprExpansion->isVisible());
    EXPECT_FALSE(gui->m_sprPack->isVisible());
}

TEST_F(MainScreenTest, TheCityJobsFollowUpsReachTheBar) {
    HVRGameUI* gui = ui();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // showResBar greys stone below its unlock level.
    city->buildingBase[3] = 10;
    setMainCityLevel(5);
    gui->showResBar();
    EXPECT_EQ(gui->m_labelStone->getColor(), Color3B(166, 166, 166));
    // Level 10 equals the unlock level and already counts as unlocked; only a lower one such as 5
    // is grey.
    setMainCityLevel(10);
    gui->showResBar();
    EXPECT_EQ(gui->m_labelStone->getColor(), Color3B(255, 255, 255));

    // hideQuest hides the entry only while the store asks for it.
    UserDefault* store = UserDefault::getInstance();
    for (const char* stored : {"", "hideQuest"}) {
        store->setStringForKey("hideQuestGuide", stored);
        // Both nodes are shown again in each round, so the second round doesn't depend on what the
        // first left behind.
        gui->m_UIQuestNode->setVisible(true);
        gui->m_questIcon->setVisible(true);
        gui->hideQuest();
        EXPECT_EQ(gui->m_UIQuestNode->isVisible(), std::string(stored).empty()) << stored;
        EXPECT_EQ(gui->m_questIcon->isVisible(), std::string(stored).empty()) << stored;
    }
    store->setStringForKey("hideQuestGuide", "");

    // updateGold stores the gold and shows it.
    gui->updateGold(2500);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 2500);
    EXPECT_EQ(gui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(2500));

    // A construction's gain is the floor of the next power count: the count starts from it.
    HVRGlobalData* data = HVRGlobalData::shared();
    gui->playPowerAniEnd();
    gui->playPowerAniEnd2();
    data->previousPower = 0;
    data->playerInfo.playerPower = 12400;
    // The 7 passed here decides the expected pulse count, not the 12400 by which the two power
    // records differ. It has to be handed over before controllerPowerAni starts the count.
    gui->showFlyCBView(40, 7);
    gui->controllerPowerAni();
    EXPECT_EQ(gui->getPowerPulseCount(), HVRGameUI::powerPulses(7));
}

TEST_F(MainScreenTest, TheBouncingIconsAreTheBarsOwn) {
    HVRGameUI* gui = ui();
    // The array order is the type numbering: 0 wood, 1 stone, 2 iron, 3 food. Type 4 is past the
    // end and gets null.
    Node* icons[] = {gui->m_woodIcon.get(), gui->m_stoneIcon.get(), gui->m_ironIcon.get(), gui->m_foodIcon.get()};
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(gui->getResourceIcon(type), icons[type]) << type;
        // Actions left from before are stopped, so the count of one belongs to this play call.
        icons[type]->stopAllActions();
        gui->playIconByType(type);
        EXPECT_EQ(icons[type]->getNumberOfRunningActions(), 1) << type;
    }
    EXPECT_EQ(gui->getResourceIcon(4), nullptr);
}
