/*
 * Plays the timed and event-driven steps of the own city and checks what the scene shows,
 * schedules, queues or posts afterwards. The tutorial tests hide some buildings, start a stage and
 * then advance the main loop frame by frame, looking shortly before and after a delay runs out.
 * Other tests call one step of the scene directly and compare counters with their values from
 * before the call. Much of the state sits in singleton controllers that outlive a scene, so the
 * loops set it again in each pass, and mostly remove the scene before entering the next.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFriendNotifications.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "model/HVRFriendInfo.h"
#include "support/PostLog.h"
#include "support/QueuedCommands.h"
#include "view/dialog/city/HVRChangeCastleColorDlg.h"
#include "support/GoldMinePhase.h"

using namespace engine;

namespace {

// The own city with its main building and a second-stage (13) and third-stage (2) building, all
// hidden as the tutorial leaves them; timers run by frames.
class CityLeftoversTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        putBuilding(400000, 0, 3, "main");
        putBuilding(412000, 2, 1, "third-stage");
        putBuilding(412000, 13, 1, "second-stage");
    }
    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 1.9 s gives 114 frames and 0.2 s gives 12.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame)
            Director::getInstance()->mainLoop(1 / 60.f);
    }
    HVRBuildingScene* hiddenBase() {
        HVRBuildingScene* city = enterCity();
        // Position 4 gets no building in the set-up, yet its node must exist here, since the
        // result is used without a check.
        for (int position : {2, 4, 13}) city->getBuildingNodeAt(position)->hideSelf();
        return city;
    }
    static bool shown(HVRBuildingScene* city, int position) { return city->getBuildingNodeAt(position)->isVisible(); }
    static bool baseLevel(HVRBuildingScene* city, int level) {
        return city->getLayoutMember("baseLv" + std::to_string(level))->isVisible();
    }
    // The count keeps growing on the controller, so tests compare it with a value read before the
    // step and not with a fixed number.
    static int nexts() { return HVRGuideController::getInstance()->nextRequests(); }
};

TEST_F(CityLeftoversTest, EachExploreStageShowsItsBaseLevelAndTwoSecondsLaterItsBuildings) {
    struct Case {
        int stage;
        bool level2, level3;   // base levels right after the tap
        // Each stage opens only its own buildings: stage 3 shows position 2 but leaves 13 hidden,
        // although both upper base levels are visible.
        bool second, third;    // positions 13 and 2 after 2 s
    } cases[] = {{1, false, false, false, false}, {2, true, false, true, false}, {3, true, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        HVRBuildingScene* city = hiddenBase();
        // Starts each pass with only the first base level visible, so levels 2 and 3 can only come
        // from the tap.
        city->exploreBaseByState(1);
        const int before = nexts();
        city->playExploreBaseEffect(c.stage);
        EXPECT_EQ(nexts(), before + 1) << "the tutorial moves on in every case";
        EXPECT_EQ(baseLevel(city, 2), c.level2);
        EXPECT_EQ(baseLevel(city, 3), c.level3);
        // The two runs enclose the two-second delay: nothing shows after 1.9 s, and the buildings
        // of the stage show by 2.1 s.
        run(1.9f);
        EXPECT_FALSE(shown(city, 13));
        EXPECT_FALSE(shown(city, 2));
        run(0.2f);
        EXPECT_EQ(shown(city, 13), c.second);
        EXPECT_EQ(shown(city, 2), c.third);
        // At 2.1 s the further half second is still running, so the call is found waiting and has
        // not fired yet.
        EXPECT_EQ(city->isScheduled("HVRBuildingScene::moveToBadShip"), c.third) << "the bad ship 0.5 s after level 3";
        EXPECT_EQ(city->exploreBaseStages().back(), c.stage);
        city->removeFromParent();
    }
}

TEST_F(CityLeftoversTest, ASkippedTutorialRunsTheStagesStillToComeAndNeverGoesToTheBadShip) {
    struct Case {
        int counter;
        bool level2, level3;  // right away
        bool secondAt2, thirdAt4;
        // Counters 0 and 1 play stage 2 and, two seconds later, stage 3; counter 2 has only stage
        // 3 left. With counter 3 nothing is left to play, and the one effect is a single request
        // for the next tutorial step.
        int nexts;
    } cases[] = {{0, true, false, true, true, 0}, {1, true, false, true, true, 0}, {2, true, true, false, true, 0},
                 {3, false, false, false, false, 1}};
    HVRGuideController::getInstance()->skip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        HVRBuildingScene* city = hiddenBase();
        // With counter 2 the second base level is open beforehand, so its expected visibility
        // comes from this line. With counter 3 the city starts at level 1 and must stay there.
        city->exploreBaseByState(c.counter == 2 ? 2 : 1);
        city->setExploreEffectCounter(c.counter);
        const int before = nexts();
        city->playExploreAll(0);
        EXPECT_EQ(nexts(), before + c.nexts);
        EXPECT_EQ(baseLevel(city, 2), c.level2);
        EXPECT_EQ(baseLevel(city, 3), c.level3);
        // Stage 2's buildings are due at 2 s and those of stage 3 at 4 s, so the checks fall at
        // 2.1 s and 4.1 s.
        run(2.1f);
        EXPECT_EQ(shown(city, 13), c.secondAt2);
        if (c.counter <= 1) {
            EXPECT_TRUE(baseLevel(city, 3)) << "level 2 onwards opens the third base level";
        }
        run(2.0f);
        EXPECT_EQ(shown(city, 2), c.thirdAt4);
        // A tapped stage 3 schedules this move, but the skipped run must not, even after its third
        // stage has played.
        EXPECT_FALSE(city->isScheduled("HVRBuildingScene::moveToBadShip"));
        city->removeFromParent();
    }
}

TEST_F(CityLeftoversTest, TheFixedBaseShowsTheFirstLevelAndRaisesTheFlagASecondLater) {
    HVRBuildingScene* city = hiddenBase();
    city->showFixBase(0);
    EXPECT_EQ(city->cartoonCalls().back(), "guideBuild 0");
    EXPECT_TRUE(shown(city, 4));
    EXPECT_FALSE(shown(city, 13));
    EXPECT_TRUE(city->isScheduled("HVRBuildingScene::raisingFlag"));
    // Runs just past the one second; the entry must then be gone, which shows that the call is
    // made once and does not repeat.
    run(1.1f);
    EXPECT_FALSE(city->isScheduled("HVRBuildingScene::raisingFlag"));
}

TEST_F(CityLeftoversTest, ThePickersColourTintsOnlyTheBuildingWithThatKey) {
    // The layout has to be written before the city is entered, because the building's node is
    // built from it then. It gives the main building a body and a separate part for the colour.
    std::ofstream(writableDir + "ccbi/pic400000_1_1.ccbi") << R"({"root": {"class": "Node", "children": [
        {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png"}},
        {"class": "Sprite", "member": "m_sprColor1", "properties": {"frame": "roof.png"}}]}})";
    HVRBuildingScene* city = enterCity();
    auto* part = dynamic_cast<Sprite*>(city->getBuildingNodeAt(0)->getChildByName("m_sprColor1"));
    Sprite* colourPart = part;
    if (!colourPart) {
        // The part is found by its frame when the layout keeps no names.
        std::function<Sprite*(Node*)> find = [&](Node* node) -> Sprite* {
            // Searches depth first and compares frame pointers, which works because the sprite and
            // the lookup share the frame held in the cache.
            if (auto* sprite = dynamic_cast<Sprite*>(node))
                if (sprite->getSpriteFrame() == SpriteFrameCache::getInstance()->getSpriteFrameByName("roof.png"))
                    return sprite;
            for (Node* child : node->getChildren())
                if (Sprite* found = find(child)) return found;
            return nullptr;
        };
        colourPart = find(city->getBuildingNodeAt(0));
    }
    ASSERT_NE(colourPart, nullptr);
    const Color3B before = colourPart->getColor();
    const Color3B colour = HVRCommonUtils::getBuildColor(3, data()->playerForce());
    // If the part already had the new colour, the last check would pass without any tinting.
    ASSERT_NE(colour, before);
    city->updateBuildingColorById(999999999, 3);
    EXPECT_EQ(colourPart->getColor(), before) << "an unknown key tints nothing";
    // This is the key of building 400000 at position 0, the node that holds the coloured part.
    city->updateBuildingColorById(400000000, 3);
    EXPECT_EQ(colourPart->getColor(), colour);
}

TEST_F(CityLeftoversTest, TheLoadedCityAsksForTheLoginEventsAndTheFriendsGoldMine) {
    // Must happen before the city is entered, since the request is made while it loads and only
    // when no event is held.
    HVRActivityController::getInstance()->currentEvent.reset();  // the login data carried no score event
    const int events = queuedCommands("score.login");
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(queuedCommands("score.login"), events + 1) << "the login data carried no score event";
    // What the step sends (without a Java client a sent command waits in the queue) and posts:
    // the friend list asked for, or the one applicant not seen yet announced.
    struct Case {
        bool on, loaded, idle;
        // With the switch off nothing happens, and with it on but no list loaded the list is
        // requested. Once the list is loaded the applicant is announced instead, and only a
        // working mine sets the wait count, to 3.
        int requests, checks, waiting;
    } cases[] = {{false, true, false, 0, 0, 0}, {true, false, false, 1, 0, 0}, {true, true, true, 0, 1, 0},
                 {true, true, false, 0, 1, 3}};
    PostLog announced({notice::kHasNewFriendApply});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << c.loaded << c.idle);
        // A fresh controller in each pass makes this applicant the only friend and one not seen
        // before; otherwise an earlier announcement could suppress the next.
        HVRGoldMineController::purgeData();
        HVRGoldMineController* mine = HVRGoldMineController::getInstance();
        HVRFriendInfo* applicant = HVRFriendInfo::create();
        applicant->uid = "applies";
        applicant->stat = HVRFriendInfo::kApplyingMe;
        mine->getFriends()->setObject(applicant, applicant->uid);
        setMinePhase(c.idle ? MinePhase::Idle : MinePhase::Working, 600, 1200, 2);
        mine->friendSwitch = c.on;
        mine->friendsLoaded = c.loaded;
        // Reset so that a 3 from one pass cannot be taken for the result of another.
        city->setWaitKugongCount(0);
        const int requests = queuedCommands("hvr.friend.get");
        announced.names.clear();
        city->getFriendsData();
        EXPECT_EQ(queuedCommands("hvr.friend.get"), requests + c.requests);
        EXPECT_EQ(announced.count(notice::kHasNewFriendApply), c.checks);
        EXPECT_EQ(city->getWaitKugongCount(), c.waiting);
    }
}

TEST_F(CityLeftoversTest, TheBarracksParticleLeavesTheNameLayerOnlyWithATankFactory) {
    // The pass without the factory has to come first, because a building once put stays for the
    // following pass.
    for (bool factory : {false, true}) {
        SCOPED_TRACE(factory);
        if (factory) putBuilding(424000, 8, 1, "tanks");
        HVRBuildingScene* city = enterCity();
        // The building-name layer is the one the buildings put their name plates on.
        Node* names = nullptr;
        std::function<void(Node*)> find = [&](Node* node) {
            for (Node* child : node->getChildren()) {
                // The first match is kept; the walk still visits the rest of the tree but no
                // longer changes the result.
                if (!names && dynamic_cast<Layer*>(child) && child->getLocalZOrder() == 2004) names = child;
                find(child);
            }
        };
        find(city);
        ASSERT_NE(names, nullptr);
        Node* particle = Node::create();
        // A plain node stands for the particle, and the tag 10000 is all that marks it.
        names->addChild(particle, 0, 10000);
        city->hideParticle();
        EXPECT_EQ(particle->getParent() == names, !factory);
        city->removeFromParent();
    }
}

TEST_F(CityLeftoversTest, TheEventsLearnOfANewDayOnlyWhenTheyRememberedAnother) {
    HVRBuildingScene* city = enterCity();
    const std::time_t now = static_cast<std::time_t>(data()->getTimeStamp());
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    const int today = local.tm_mday;
    struct Case {
        int remembered;
        bool changed;
    } cases[] = {{0, false}, {today, false}, {today % 28 + 1, true}};
    // A remembered 0 means no day yet, so it is filled in without reporting a change. The last
    // value differs from today on every date and stays within 1 to 28: the 5th gives 6, the 28th
    // gives 1 and the 31st gives 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        ChristmasActController* christmas = ChristmasActController::getInstance();
        PortActController* port = PortActController::getInstance();
        christmas->dayOfMonth = port->dayOfMonth = c.remembered;
        // Both controllers outlive the pass, so a flag raised earlier has to be lowered before the
        // check.
        christmas->dayChanged = port->dayChanged = false;
        city->checkDayTime(false);
        EXPECT_EQ(christmas->dayChanged, c.changed);
        EXPECT_EQ(port->dayChanged, c.changed);
        EXPECT_EQ(christmas->dayOfMonth, today);
        EXPECT_EQ(port->dayOfMonth, today);
    }
}

TEST_F(CityLeftoversTest, ACastleColourItemOpensThePickerAndASavedColourChangesTheCityOnce) {
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide);
        HVRBuildingScene* city = enterCity();
        // The picker takes over the guide state when it is opened, so the flag is set before the
        // panel is shown.
        HVRGuideController::getInstance()->setInNewGuide(guide);
        city->showChangeColorPanel();
        auto* picker = dynamic_cast<HVRChangeCastleColorDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->isGuideShow(), guide);
        EXPECT_NE(picker->getArcNode(), nullptr) << "the layout is bound";
        HVRDialogController::getInstance()->removeAllDialog();
        city->removeFromParent();
    }
    HVRGuideController::getInstance()->setInNewGuide(false);
    HVRBuildingScene* city = enterCity();
    const int changes = city->colourChanges();
    city->showChangeColorResult();
    // The second save comes at 0.5 s. At 1.1 s only 0.6 s have passed since it, so nothing has
    // changed, although the first wait alone would have ended. At 1.4 s, 0.9 s after the second
    // save, there is one change.
    run(0.5f);
    city->showChangeColorResult();  // a second save starts the wait again
    EXPECT_EQ(city->getLastTargetPoint(), city->getLayoutMember("m_lingzhuNode")->getPosition());
    run(0.6f);
    EXPECT_EQ(city->colourChanges(), changes) << "0.75 s after the last save";
    run(0.3f);
    EXPECT_EQ(city->colourChanges(), changes + 1);
    // One more second shows that neither the first save nor a repeating timer adds another change.
    run(1.0f);
    EXPECT_EQ(city->colourChanges(), changes + 1);
}

}  // namespace
