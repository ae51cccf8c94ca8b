/*
 * Checks the helicopter's rescue page and the popup that welcomes a rescued person. Buildings,
 * rescued list, next person and rewards are set before the page is made, because the tests read it
 * right after creation. Rewards and stocks are two lists matched by index. The popup already books
 * the stocks at creation, while its animation starts with showSelf once it is in the scene; its
 * tests build on the page's fixture for the reward data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRBuildingController.h"
#include "rescue/RescueFixture.h"
#include "support/TouchCounter.h"
#include "view/dialog/rescue/HVRRescueDlg.h"
#include "view/dialog/rescue/HVRRescueRewardDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The requirement list of the fixture: 423005, 423015, 425030, 499000 (the next rescue's entry is
// the one at the rescued count).
class RescueDlgTest : public RescueTest {
protected:
    static void putBuilding(int type, int level) {
        // The key joins type and place, so the 2 here and in pos below must stay the same.
        const int key = HVRBuildingController::getBuildKey(type, 2);
        HVRFunBuildInfo& building = data()->buildings[key];
        building.key = key;
        building.type = type;
        building.level = level;
        building.pos = 2;
    }
    static void putRewards(const json& rewards, const json& stocks) {
        helicopter()->setItems(array(rewards));
        helicopter()->setItemCounts(array(stocks));
    }
};

// A requirement is a building type plus a level in its last three digits: 423015 means type 423000
// at level 15. The number of rescued people picks the entry: with 3 and 7 rescued it is the third,
// 425030, and with five rescued the list of four has no entry left, so nothing is met.
TEST_F(RescueDlgTest, ThePageFollowsTheNextRescueAndItsRequirement) {
    struct Case {
        const char* what;
        int next;
        const char* rescued;
        int barracksLevel;
        bool met;
        const char* cry;  ///< "<hidden>" when not shown
        int requireLevel;
    };
    const Case cases[] = {
        {"level 15 needed, 15 built", 9, "3", 15, true, "Help me!", 15},
        {"level 15 needed, 16 built", 9, "3", 16, true, "Help me!", 15},
        {"level 15 needed, 14 built", 9, "3", 14, false, "Needs level 15", 15},
        {"level 30 needed: the text is hidden", 9, "3,7", 14, false, "<hidden>", 30},
        {"level 0 of a type the city lacks", 9, "3,7,8", 1, true, "Help me!", 0},
        {"no requirement for the next rescue", 9, "3,7,8,1,2", 30, false, "<hidden>", HVRRescueDlg::kNoRequirement},
        {"nobody to rescue", -1, "3", 30, false, "<hidden>", HVRRescueDlg::kNoRequirement},
    };
    putRewards({{{"item", "200001"}, {"num", "2"}}, {{"item", "200002"}, {"num", "3"}}, {{"item", "200001"}, {"num", "4"}}},
               json::array());
    tasks()->setRescueNeedTime(1800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the city with type 423000 alone, so 425030 fails for want of the building, while
        // 499000 asks for level 0 and is met without one.
        data()->buildings.clear();
        putBuilding(423000, c.barracksLevel);
        tasks()->setHeroToSave(c.next);
        tasks()->setSavedHeros(c.rescued);
        HVRRescueDlg* dialog = HVRRescueDlg::create();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getRequires(), (std::vector<int>{423005, 423015, 425030, 499000}));
        EXPECT_EQ(dialog->checkRequire(), c.met);
        EXPECT_EQ(dialog->getRequireLevel(), c.requireLevel);
        EXPECT_EQ(dialog->showsSilhouette(), !c.met);
        // A picture is there even when the next person is -1; an unmet requirement turns it black
        // and sets it 20 lower.
        ASSERT_NE(dialog->getPersonPicture(), nullptr);
        EXPECT_EQ(dialog->getPersonPicture()->getPosition(), c.met ? Vec2(100, 470) : Vec2(100, 450));
        EXPECT_EQ(dialog->getPersonPicture()->getColor(), c.met ? Color3B::WHITE : Color3B(0, 0, 0));
        EXPECT_EQ(dialog->getRescueBtn()->isVisible(), c.met);
        EXPECT_TRUE(dialog->getExploreBtn()->isVisible());
        EXPECT_EQ(dialog->getNoRescueLabel()->isVisible(), !c.met);
        if (std::string(c.cry) == "<hidden>")
            EXPECT_FALSE(dialog->getCryLabel()->isVisible());
        else
            EXPECT_EQ(label(dialog->getCryLabel()), c.cry);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(dialog->getRewardSlot(k)->isVisible(), c.met) << k;
        EXPECT_EQ(dialog->getTimeLabel()->isVisible(), c.met);
        if (c.met) {
            EXPECT_EQ(label(dialog->getTimeLabel()), "00:30:00");
            // The third reward is item 200001 again and keeps a slot of its own with its 4; it is
            // not added to the first.
            EXPECT_EQ(label(dialog->getRewardNum(2)), "4");
        }
        EXPECT_EQ(dialog->getCrewPicNode()->getChildrenCount(), HVRRecordHelpers::split(c.rescued, ",").size());
    }
}

// Three slots face 0 to 4 rewards: the spare slots stay blank and the fourth reward is passed
// over. The number k + 1 tells which reward a slot shows.
TEST_F(RescueDlgTest, FewerRewardsLeaveTheirSlotsEmpty) {
    // Level 20 meets the 15 that one rescued person calls for, so the page is in its rescue state.
    putBuilding(423000, 20);
    tasks()->setHeroToSave(9);
    tasks()->setSavedHeros("3");
    for (size_t given = 0; given <= 4; ++given) {
        SCOPED_TRACE(given);
        json rewards = json::array();
        for (size_t k = 0; k < given; ++k) rewards.push_back({{"item", "200001"}, {"num", std::to_string(k + 1)}});
        putRewards(rewards, json::array());
        HVRRescueDlg* dialog = HVRRescueDlg::create();
        ASSERT_NE(dialog, nullptr);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(label(dialog->getRewardNum(k)), k < given ? std::to_string(k + 1) : "") << k;
            EXPECT_EQ(dialog->getRewardPicNode(k)->getChildrenCount(), k < given ? 1u : 0u) << k;
        }
    }
}

// With nobody to rescue the explore button still works. Empty parameters ask for the missions,
// where start and claim would name a task.
TEST_F(RescueDlgTest, TheExploreButtonAsksForTheMissions) {
    tasks()->setHeroToSave(-1);
    HVRRescueDlg* dialog = HVRRescueDlg::create();
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialogInView(dialog, true, false, false);
    dialog->onExploreBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(queued(), (std::vector<json>{{{"cmd", "get.airplaneSearch"}, {"params", json::object()}}}));
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog) << "it stays until the reply";
}

// --- the welcome of the rescued person ---

class RescueRewardDlgTest : public RescueDlgTest {
protected:
    // Centres the popup in the window and puts it far above the other nodes of these tests before
    // showSelf starts its animation. Null when creation fails.
    HVRRescueRewardDlg* showWelcome() {
        HVRRescueRewardDlg* popup = HVRRescueRewardDlg::create();
        if (!popup) return nullptr;
        const Size window = Director::getInstance()->getWinSize();
        popup->setPosition(Vec2(window.width / 2, window.height / 2));
        scene()->addChild(popup, 1000000);
        popup->showSelf();
        return popup;
    }
};

// The reply's stock replaces the item's count; the reward's number is not added. For 200002 the
// stocks 2 and then 3 leave 3, where adding 1 twice to 0 would give 2. A reward without a stock at
// its index changes nothing.
TEST_F(RescueRewardDlgTest, TheRewardsSetTheItemsToTheReplysStock) {
    struct Case {
        const char* what;
        json rewards, stocks;
        std::vector<int> counts;  ///< of the items 200001 and 200002 afterwards
    };
    const json three = {{{"item", "200001"}, {"num", "3"}, {"type", "goods"}},
                        {{"item", "200002"}, {"num", "1"}, {"type", "goods"}},
                        {{"item", "200002"}, {"num", "1"}, {"type", "goods"}}};
    const Case cases[] = {
        {"owned 5, stock 8", three,
         {{{"count", "8"}, {"uuid", "u-1"}}, {{"count", "2"}, {"uuid", "u-2"}}, {{"count", "3"}, {"uuid", "u-2"}}},
         {8, 3}},
        {"stocks for two of the three", three, {{{"count", "8"}, {"uuid", "u-1"}}, {{"count", "2"}, {"uuid", "u-2"}}},
         {8, 2}},
        {"no stocks", three, json::array(), {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(5);
        HVRToolController::getInstance()->getToolInfoById(200002)->setCNT(0);
        putRewards(c.rewards, c.stocks);
        HVRRescueRewardDlg* popup = HVRRescueRewardDlg::create();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->getCNT(), c.counts[0]);
        EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200002)->getCNT(), c.counts[1]);
    }
}

TEST_F(RescueRewardDlgTest, TheSlotsPopOneAfterAnotherAndThenTheButtonComes) {
    putRewards({{{"item", "200001"}, {"num", "3"}}, {{"item", "200002"}, {"num", "1"}}, {{"item", "200002"}, {"num", "2"}}},
               {{{"count", "3"}, {"uuid", "u-1"}}, {{"count", "1"}, {"uuid", "u-2"}}, {{"count", "3"}, {"uuid", "u-2"}}});
    HVRRescueRewardDlg* popup = showWelcome();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup->getRewardNum(2)), "2");
    // Frames of 1/100 s: the moment each pop starts and the button is enabled.
    std::vector<int> popFrames;
    int enabledFrame = -1;
    int step0 = 0;
    // 3 seconds, well past the expected end, so that a fourth pop would be noticed.
    for (int frame = 1; frame <= 300; ++frame) {
        step(0.01f);
        if (popup->getRewardStep() != step0) {
            step0 = popup->getRewardStep();
            popFrames.push_back(frame);
        }
        if (enabledFrame < 0 && popup->getWelcomeBtn()->isEnabled() && popup->getRewardStep() == 3) enabledFrame = frame;
        if (popup->getRewardStep() < 3) {
            EXPECT_EQ(popup->getWelcomeBtn()->getScale(), 0) << frame;
        }
    }
    ASSERT_EQ(popFrames.size(), 3u) << "three pops and no fourth";
    // 0.1 s between pops is 10 frames; one frame either way allows for rounding of the summed
    // times.
    EXPECT_NEAR(popFrames[1] - popFrames[0], 10, 1);
    EXPECT_NEAR(popFrames[2] - popFrames[1], 10, 1);
    // The button scales in (0.3 s) after the third pop and is enabled at its end.
    EXPECT_NEAR(enabledFrame - popFrames[2], 30, 2);
    EXPECT_EQ(popup->getRewardStep(), 3);
    EXPECT_EQ(popup->getWelcomeBtn()->getTitleForState(Control::State::NORMAL), "Welcome!");
    for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(popup->getRewardSlot(k)->getScale(), 1) << k;
}

TEST_F(RescueRewardDlgTest, TouchesBelowAreSwallowedUntilTheWelcome) {
    TouchCounter* below = TouchCounter::create();
    scene()->addChild(below, 10);
    HVRRescueRewardDlg* popup = showWelcome();
    ASSERT_NE(popup, nullptr);
    // 2 seconds, enough for the pops and the button's 0.3 s to be over.
    step(1.0f / 60, 120);
    const Vec2 corner(20, 20);
    view()->touchBegan(0, corner);
    view()->touchEnded(0, corner);
    EXPECT_EQ(below->began, 0);
    // The click takes the popup out of the scene, so the test holds it until its parent has been
    // read.
    popup->retain();
    popup->onWelcomeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    view()->touchBegan(1, corner);
    view()->touchEnded(1, corner);
    EXPECT_EQ(below->began, 1);
}

}  // namespace
