/*
 * Checks a city's rescue helicopter from its stored flight data to the screen: pad or away,
 * countdown and reward bubble, flight stages, walking person, button ring and taps. A test writes
 * start time, duration and reward kind into the flight controller, builds a city with
 * showHelicopter(), then moves time on with step() or pass() and reads the nodes. Requests to the
 * server wait in the fixture's list until answer() feeds a reply back into the command. The flight
 * controller is a singleton that outlives a city, so tests running several flights reset it
 * between them and take the old city off the scene. Flight data meant to decide the starting state
 * have to be set before showHelicopter().
 */
#include <string>
#include <vector>

#include "Ext/HVRGATrackingController.h"
#include "cityscene/CitySceneFixture.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "scene/building/HVRRescueHelicopter.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRRescueHelicopterState.h"
#include "support/HintCards.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescueRewardDlg.h"

using namespace engine;
using H = HVRRescueHelicopter;

namespace {

// The own city with its rescue helicopter on the pad; the helicopter's frames on the test texture
// and the world clock at kNow, moved on with the director by pass().
class RescueHelicopterTest : public CitySceneTest {
protected:
    // Registers the frame names the tests look for, each on the same region of the test texture.
    // Pictures are therefore told apart by display name, not by pixels. The main building at level
    // 5 lies above the level 4 from which the helicopter's ring opens; the tap test puts other
    // levels in its place.
    void SetUp() override {
        CitySceneTest::SetUp();
        loadLocalTables(kTexts, nullptr);
        std::vector<std::string> frames = {"helicopter_jingzhi.png", "helicopter_SW_1.png", "helicopter_SW_2.png",
                                           "helicopter_NE_1.png",    "helicopter_NE_2.png", "jiuyuan.png",
                                           "icon_explorequest.png",  "icon_soskuang.png"};
        // The walking person has pictures for two directions, eight steps each. The other two
        // directions are the same pictures mirrored, which the patrol test reads through
        // isFlippedX().
        for (int i = 1; i <= 8; ++i)
            for (const char* side : {"NE", "SE"}) frames.push_back("rescue_npc_" + std::string(side) + "_" + std::to_string(i) + ".png");
        for (int i = 0; i <= 5; ++i) frames.push_back("flydust_" + std::to_string(i) + ".png");
        for (const std::string& frame : frames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 200, 120)), frame);
        putBuilding(400000, 0, 5, "main");
        // The research data are there: the city's entry asks for nothing but the helicopter's commands.
        data()->science.initialised = true;
    }
    // Hint cards and the guide's step are cleared before the base tear-down, so that neither
    // carries over into the next test.
    void TearDown() override {
        removeHintCards();
        HVRGuideController::getInstance()->setCurrentStepId("");
        CitySceneTest::TearDown();
    }

    static HVRHelicopterController* flight() { return HVRHelicopterController::getInstance(); }
    // A flight that left `ago` seconds before now and lasts `seconds`.
    static void setFlight(int ago, int seconds, bool rescue = true) {
        // `ago` counts from kNow and not from the clock pass() has moved. With (1900, 1800) the
        // flight ended 100 s before kNow and a reward waits; with (600, 1800) it has 1200 s left.
        flight()->setStartTime(kNow - ago);
        flight()->setCDTime(seconds);
        flight()->setRescueReward(rescue);
    }
    // The own city as the scene container's city, its helicopter shown.
    H* showHelicopter() {
        // Builds a new city on each call and waits for its buildings before asking for the
        // helicopter. Null means the city or the scene level was not there, so callers assert on
        // the result first. The scene level keeps the city alive, m_city just points at it: after
        // removeFromParent() neither m_city nor the helicopter may be used until the next call.
        m_city = HVRBuildingScene::create(1);
        Node* sceneLevel = HVRSceneController::getInstance()->getLevelNode(0);
        if (!m_city || !sceneLevel) return nullptr;
        sceneLevel->addChild(m_city);
        pumpUntil([this] { return m_city->isBuildingsReady(); }, 10);
        return m_city->showRescueHelicopter();
    }
    // Seconds of the world clock and of the director pass together, 0.1 s a frame.
    void pass(int seconds) {
        // Both times have to move together: the countdown reads the world clock, while the
        // flight's actions follow the director's frames. The clock goes first, so the ten frames
        // of a second already see the new time.
        for (int second = 0; second < seconds; ++second) {
            HVRClock::advanceDeviceTime(1);
            step(0.1f, 10);
        }
    }
    // The position is in the coordinates of the node's own parent. The tolerances leave room for
    // the rounding of actions that are run in many small frames.
    static void expectAt(Node* node, float x, float y, float scale) {
        EXPECT_NEAR(node->getPositionX(), x, 0.5f);
        EXPECT_NEAR(node->getPositionY(), y, 0.5f);
        EXPECT_NEAR(node->getScale(), scale, 0.01f);
    }
    // Gives the frame name of the holder's first child. A null or empty holder, or a first child
    // that is no sprite, gives "", so a comparison with a picture name fails instead of crashing.
    static std::string shownPicture(Node* holder) {
        if (!holder || holder->getChildren().empty()) return "";
        auto* sprite = dynamic_cast<Sprite*>(holder->getChildren().front());
        return sprite ? sprite->getDisplayName() : "";
    }
    // The one command name "get.airplane" serves three requests told apart by this type: 1 opens
    // the rescue dialog, 2 starts a flight, 3 collects the reward.
    static int typeOf(CommandBase* command) { return HVRDictReader::getInt(command->getData(), "type"); }
    // Answers the oldest waiting command of that name with the params; the waiting commands are
    // dropped then.
    static void answer(const std::string& name, const nlohmann::json& params) {
        for (CommandBase* waiting : sent())
            if (waiting->getCommand() == name) {
                // The holder keeps the command alive while clearSent() drops the list's hold on
                // it. The list is emptied before the reply is handled, so a command sent by the
                // reply's own handling stays there for the test to see.
                HVRSafeObject<CommandBase> command(waiting);
                clearSent();
                ASSERT_TRUE(command->handleRecieve(cityDict({{"cmd", name}, {"params", params}})));
                return;
            }
        // A failure in this helper, here or in the assertion above, leaves the helper alone; the
        // calling test goes on with its next line.
        FAIL() << "no " << name << " waits";
    }
    // The window point of the middle of a node's box.
    static Vec2 middleOf(Node* node) {
        // The middle is taken in the node's own space and then converted, so the node's anchor,
        // scale and parents are accounted for.
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    void tapAt(const Vec2& point) {
        // Begin and end at the same point make a tap and not a drag; the frame afterwards lets its
        // effects show.
        view()->touchBegan(0, point);
        view()->touchEnded(0, point);
        step(0.05f);
    }
    // The list of events keeps growing through a test, so callers note its size before acting and
    // pass it as `from`. Events of earlier rows are then not counted.
    static size_t analyticsSince(size_t from, const std::string& action) {
        const auto& events = HVRGATrackingController::sentCategoryEvents();
        size_t found = 0;
        for (size_t i = from; i < events.size(); ++i)
            found += events[i].category == "GaEventRescued" && events[i].action == action;
        return found;
    }

    // Not owned: valid while the city hangs on the scene level.
    HVRBuildingScene* m_city = nullptr;

    // One text a line, as id=text. The {0} is filled in when shown: the tap test expects "Needs
    // the main building at level 4".
    static constexpr const char* kTexts =
        "77775034=Rescue under way\n"
        "77004098=Helicopter\n"
        "77004003=Needs the main building at level {0}\n"
        "77004120=The helicopter is out on a rescue!\n";
};

// The stored start time and duration alone decide whether the helicopter stands or is away, and
// the reward flag picks the bubble's picture. Each row builds a new city on new flight data.
TEST_F(RescueHelicopterTest, StartsInTheStateItsFlightDataGives) {
    struct Case {
        const char* what;
        int ago, seconds;  ///< -1: no flight stored; -2: the reward taken
        bool rescue;
        bool away;
        const char* rewardPicture;  ///< the reward bubble's picture; null: no reward bubble
        bool countdown;
    };
    // The fourth row sits on the boundary: left 1800 s ago for 1800 s, 0 s remain and the
    // helicopter counts as back. In the last row 1800 - 600 leaves 1200 s, so it is still out.
    const Case cases[] = {
        {"never flew", -1, 0, true, false, nullptr, false},
        {"reward taken", -2, 0, true, false, nullptr, false},
        {"back with a rescue's reward", 2000, 1800, true, false, "jiuyuan.png", false},
        {"back from an explore task", 1800, 1800, false, false, "icon_explorequest.png", false},
        {"still out", 600, 1800, true, true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the flight of the row before. A row with -1 then stores nothing and sees the
        // controller as it is first created.
        HVRHelicopterController::destroyInstance();
        if (c.ago == -2) flight()->setStartTime(0);
        else if (c.ago >= 0) setFlight(c.ago, c.seconds, c.rescue);
        H* helicopter = showHelicopter();
        ASSERT_NE(helicopter, nullptr);
        Sprite* sprite = helicopter->getHelicopterSpr();
        EXPECT_EQ(helicopter->getParent(), m_city->getHelicopterLayer());
        // The sprite is a sibling of the helicopter node and not its child. The flight can so move
        // and shrink the picture while the node, with the bubble hanging on it, stays at the pad.
        EXPECT_EQ(sprite->getParent(), m_city->getHelicopterLayer());
        EXPECT_EQ(m_city->getHelicopterLayer()->getParent(), m_city->getMapLayer());
        EXPECT_EQ(m_city->getHelicopterLayer()->getLocalZOrder(), HVRBuildingScene::kHelicopterLayerZ);
        expectAt(helicopter, H::kPadX, H::kPadY, 1);
        EXPECT_EQ(helicopter->isHelicopterAway(), c.away);
        // A helicopter already out when the city opens is put straight at the end of its way out,
        // at scale 0, with no take-off played.
        if (c.away) expectAt(sprite, H::kExitX, H::kExitY, 0);
        else expectAt(sprite, H::kPadX, H::kPadY, 1);
        HVRRescueHelicopterState* state = helicopter->getState();
        // A bubble exists for a running countdown or a waiting reward. Without either there is
        // none, hence the null checks around the state below.
        EXPECT_EQ(state != nullptr, c.rewardPicture != nullptr || c.countdown);
        if (state) {
            EXPECT_EQ(state->getParent(), helicopter);
            expectAt(state, 0, -90, 1);
            EXPECT_EQ(state->getMsgLabel()->getString(), "Rescue under way");
            EXPECT_EQ(shownPicture(state->getIconNode()), "icon_soskuang.png");
            // The bubble has two faces, the reward button and the countdown, and shows one of them
            // at a time.
            EXPECT_EQ(state->isHeliBubbleVisible(), c.rewardPicture != nullptr);
            EXPECT_EQ(state->getUpNode()->isVisible(), c.countdown);
            if (c.rewardPicture) {
            EXPECT_EQ(shownPicture(state->getHeliIconNode()), c.rewardPicture);
        }
        }
        // A second of the bubble's tick: the countdown runs on; a helicopter back keeps its reward
        // bubble on the pad.
        step(0.5f, 3);
        if (state) {
            // The frames add up to 1.5 s but the world clock has not moved, so the remaining time
            // is still 1800 - 600 = 1200.
            EXPECT_EQ(state->getRemainingSeconds(), c.countdown ? 1200 : 0);
            EXPECT_EQ(state->isHeliBubbleVisible(), c.rewardPicture != nullptr);
            EXPECT_EQ(helicopter->getState(), state);
        }
        if (!c.away) expectAt(sprite, H::kPadX, H::kPadY, 1);
        // Takes the city away before the next row adds its own to the same level; the helicopter
        // and its state go with it.
        m_city->removeFromParent();
    }
}

// Uses the bubble by itself, without a city or a helicopter. The time left is start + duration -
// now, and the bars show the share of the flight already flown.
TEST_F(RescueHelicopterTest, TheBubbleCountsTheFlightDown) {
    struct Case {
        const char* what;
        int start;    ///< seconds from now
        int seconds;  ///< flight time
        int left;
        float bars;
        const char* label;
        bool flyBack;
    };
    // Half way: -900 + 1800 = 900 s left, bar 1 - 900/1800 = 0.5. The label of 3725 s is 1 h, 2
    // min and 5 s. A start 100 s ahead leaves 100 + 60 = 160 s, more than the flight itself, and
    // the bar stays at 0 instead of going negative. In the last row -2000 + 1800 is below zero and
    // is held at 0, with the bar full.
    const Case cases[] = {
        {"half way", -900, 1800, 900, 0.5f, "00:15:00", false},
        {"just left", 0, 3725, 3725, 0, "01:02:05", false},
        {"a flight time of 0 counts as 1 s", 0, 0, 1, 0, "00:00:01", false},
        {"a start ahead of the clock", 100, 60, 160, 0, "00:02:40", false},
        {"over", -2000, 1800, 0, 1, "00:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flight()->setStartTime(kNow + c.start);
        flight()->setCDTime(c.seconds);
        HVRRescueHelicopterState* state = HVRRescueHelicopterState::create();
        ASSERT_NE(state, nullptr);
        int flyBacks = 0;
        // Set before the bubble enters the scene, since ticking starts there. The call holds a
        // reference to flyBacks, so the bubble is removed before this round's counter goes out of
        // scope.
        state->setHeliFlyBackCall([&flyBacks] { ++flyBacks; });
        // Creation reads no flight: time and bar are 0 until the first tick, which comes after the
        // bubble has entered the scene.
        EXPECT_EQ(state->getRemainingSeconds(), 0);
        EXPECT_FLOAT_EQ(state->getBar()->getScaleX(), 0);
        scene()->addChild(state);
        EXPECT_TRUE(state->isTicking());
        step(1.0f);
        EXPECT_EQ(state->getFlightSeconds(), std::max(1, c.seconds));
        EXPECT_EQ(state->getRemainingSeconds(), c.left);
        EXPECT_NEAR(state->getBar()->getScaleX(), c.bars, 1e-4);
        EXPECT_NEAR(state->getBar2()->getScaleX(), c.bars, 1e-4);
        EXPECT_EQ(state->getTimeLabel()->getString(), c.label);
        EXPECT_EQ(flyBacks, c.flyBack ? 1 : 0);
        // Reaching 0 stops the tick in the same round that calls the fly-back, which is why the
        // two further seconds below cannot call it again.
        EXPECT_EQ(state->isTicking(), !c.flyBack);
        step(1.0f, 2);
        EXPECT_EQ(flyBacks, c.flyBack ? 1 : 0) << "the fly-back runs once";
        state->removeFromParent();
    }
}

// Follows one flight of 10 s. Counted from the take-off, the sprite reaches the turn at 3 s and
// the exit by 6 s; the countdown ends at 10 s, the sprite is back at the turn at 14 s and on the
// pad at 16.5 s. The checks fall at 3, 6, 10, 14 and 17 s.
TEST_F(RescueHelicopterTest, AFlightTakesOffCountsDownAndLandsWithItsReward) {
    H* helicopter = showHelicopter();
    ASSERT_NE(helicopter, nullptr);
    Sprite* sprite = helicopter->getHelicopterSpr();
    setFlight(0, 10);
    m_city->helicopterCall(2);  // an explore task's flight, no command
    EXPECT_TRUE(sentNames().empty());
    EXPECT_TRUE(helicopter->isHelicopterAway());
    ASSERT_NE(helicopter->getState(), nullptr);
    EXPECT_FALSE(helicopter->getState()->isHeliBubbleVisible());
    // One short frame gives the rotor animation its first picture. It also puts the director 0.05
    // s ahead, so the later checks fall just after a stage has ended and not right on its edge.
    step(0.05f);
    EXPECT_EQ(sprite->getDisplayName().rfind("helicopter_SW_", 0), 0u) << sprite->getDisplayName();
    ASSERT_FALSE(sprite->getChildren().empty()) << "the dust of the lift";
    // The lift: 1 s on the pad, 2 s up to the turn at 1.5 times the size.
    pass(3);
    expectAt(sprite, H::kLiftX, H::kLiftY, 1.5f);
    // The turn and out of the map.
    pass(3);
    EXPECT_EQ(sprite->getDisplayName().rfind("helicopter_NE_", 0), 0u) << sprite->getDisplayName();
    expectAt(sprite, H::kExitX, H::kExitY, 0);
    EXPECT_TRUE(sprite->getChildren().empty()) << "the dust has gone";
    // 6 of the 10 s have passed: 4 remain and the bar stands at 6/10.
    EXPECT_EQ(helicopter->getState()->getRemainingSeconds(), 4);
    EXPECT_NEAR(helicopter->getState()->getBar()->getScaleX(), 0.6f, 1e-4);
    // The countdown ends: 2 s out, 2 s back to the turn, 0.5 s and 2 s down to the pad.
    pass(4);
    // The end of the countdown is not the landing. The helicopter counts as away until it stands
    // on the pad again, and the reward face waits for that too.
    EXPECT_FALSE(helicopter->getState()->isTicking());
    EXPECT_TRUE(helicopter->isHelicopterAway());
    pass(4);
    expectAt(sprite, H::kLiftX, H::kLiftY, 1.5f);
    EXPECT_TRUE(helicopter->isHelicopterAway());
    // The way down takes 2.5 s from the turn, so 3 s are enough to see it standing.
    pass(3);
    EXPECT_FALSE(helicopter->isHelicopterAway());
    expectAt(sprite, H::kPadX, H::kPadY, 1);
    EXPECT_EQ(sprite->getDisplayName(), H::kStandFrame);
    // Landing has to end the rotor as well as the flight stage; a rotor still running would
    // replace the standing picture.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    ASSERT_NE(helicopter->getState(), nullptr);
    EXPECT_TRUE(helicopter->getState()->isHeliBubbleVisible());
    EXPECT_EQ(shownPicture(helicopter->getState()->getHeliIconNode()), "jiuyuan.png");
    // A second take-off while it stands: the same flight again; none while it is away.
    m_city->helicopterCall(2);
    EXPECT_TRUE(helicopter->isHelicopterAway());
    pass(2);
    // Two seconds in, the sprite has spent 1 s on the pad and is half way through the climb. A
    // restarted take-off would hold it on the pad for a second, so a greater height one frame
    // later shows that the second call was ignored.
    const Vec2 climbing = sprite->getPosition();
    m_city->helicopterCall(2);
    step(0.1f);
    EXPECT_GT(sprite->getPositionY(), climbing.y) << "the flight goes on";
}

// A flight shorter than the take-off: the return replaces the take-off's stage, one stage at a time.
TEST_F(RescueHelicopterTest, AFlightThatEndsDuringTheTakeOffTurnsBackAndLands) {
    H* helicopter = showHelicopter();
    ASSERT_NE(helicopter, nullptr);
    Sprite* sprite = helicopter->getHelicopterSpr();
    // The flight of 2 s runs out during the climb. The return then starts at 4 s, is at the turn
    // at 6 s and lands at 8.5 s; the last check comes after 9 s.
    setFlight(0, 2);
    helicopter->launch();
    pass(4);  // the countdown ended at 2 s; the return starts 2 s later, during the turn
    step(0.05f);
    EXPECT_TRUE(helicopter->isHelicopterAway());
    // The time is up but the helicopter is still in the air, so the reward is not offered yet.
    EXPECT_FALSE(helicopter->getState()->isHeliBubbleVisible());
    // If the take-off's stage were still running beside the return, three actions would be counted
    // and both would move the sprite.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 2u) << "the rotor and one flight stage";
    EXPECT_EQ(sprite->getDisplayName().rfind("helicopter_SW_", 0), 0u) << sprite->getDisplayName();
    pass(2);
    expectAt(sprite, H::kLiftX, H::kLiftY, 1.5f);
    pass(3);
    EXPECT_FALSE(helicopter->isHelicopterAway());
    expectAt(sprite, H::kPadX, H::kPadY, 1);
    EXPECT_TRUE(helicopter->getState()->isHeliBubbleVisible());
    // Asked back while it stands: nothing moves.
    helicopter->returnFromRescue();
    // Standing on the pad, the call starts neither rotor nor flight stage.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// The number passed to helicopterCall() picks the kind of flight: 0 asks the server first, 1
// starts a rescue at once, 7 starts an explore task's flight. Here the flight's start and its
// reward kind are checked, not its way through the air.
TEST_F(RescueHelicopterTest, TheDialogsCallsStartTheirFlights) {
    struct Case {
        const char* what;
        int step;
        int heroToSave;
        bool sendsStart;  ///< "get.airplane" type 2 first
        bool tracked;     ///< the camera follows the lift
    };
    // The last row has a hero to save as well, yet is not tracked: the camera follows when the
    // hero is set and the flight is a rescue.
    const Case cases[] = {
        {"the rescue button asks first", 0, 0, true, false},
        {"a rescue started", 1, 0, false, false},
        {"the rescue of the hero to save follows the flight", 1, 1, false, true},
        {"an explore task", 7, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both singletons keep their values from row to row, so a hero or flight left over would
        // change the next result.
        HVRHelicopterController::destroyInstance();
        HVRExploreTaskController::destoryInstance();
        clearSent();
        HVRExploreTaskController::getInstance()->setHeroToSave(c.heroToSave);
        H* helicopter = showHelicopter();
        ASSERT_NE(helicopter, nullptr);
        // Starts from false, so that a true flag further down can come from the call alone.
        flight()->setRescueReward(false);
        m_city->helicopterCall(c.step);
        if (c.sendsStart) {
            EXPECT_FALSE(helicopter->isHelicopterAway()) << "not before the server's answer";
            ASSERT_EQ(sentNames(), std::vector<std::string>{"get.airplane"});
            EXPECT_EQ(typeOf(sent().front()), 2);
            // The reply is what launches the helicopter in this row, and it is away at once,
            // before a frame has run.
            answer("get.airplane", {{"startTime", ms(kNow)}, {"time", "600"}});
        } else {
            EXPECT_TRUE(sentNames().empty());
        }
        EXPECT_TRUE(helicopter->isHelicopterAway());
        EXPECT_EQ(flight()->isRescueReward(), c.step != 7) << "a rescue carries the rescue's reward";
        EXPECT_EQ(helicopter->isTrack(), c.tracked);
        if (c.tracked) {
            // The camera aims at the top of the lift, where the sprite turns, and not at the pad.
            EXPECT_EQ(m_city->getLastTargetPoint(), Vec2(H::kLiftX, H::kLiftY));
        }
        m_city->removeFromParent();
    }
}

// Collecting takes two steps: the button sends the command, which depends on the reward kind, and
// the bubble goes when the reply has been handled. A rescue then shows the person and the reward
// dialog, an explore task opens the quest dialog.
TEST_F(RescueHelicopterTest, CollectingTheRewardEndsTheBubble) {
    struct Case {
        const char* what;
        bool rescue;
        const char* command;
    };
    for (const Case& c : {Case{"a rescue", true, "get.airplane"}, Case{"an explore task", false, "get.airplaneSearch"}}) {
        SCOPED_TRACE(c.what);
        HVRHelicopterController::destroyInstance();
        clearSent();
        // Left 1900 s ago for 1800 s, so the helicopter is back and the bubble shows its reward
        // face from the start.
        setFlight(1900, 1800, c.rescue);
        H* helicopter = showHelicopter();
        ASSERT_NE(helicopter, nullptr);
        ASSERT_NE(helicopter->getState(), nullptr);
        // The bubble's button collects.
        helicopter->getState()->onHeliBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(sentNames(), std::vector<std::string>{c.command});
        if (c.rescue) {
            EXPECT_EQ(typeOf(sent().front()), 3);
        }
        // The wait view covers the time between request and reply; the reply has to take it away
        // again.
        EXPECT_NE(HVRGameController::getInstance()->getWaitView(), nullptr);
        EXPECT_NE(helicopter->getState(), nullptr) << "the bubble waits for the answer";
        // The start time 0 in the reply is the stored value that the starting-state test uses for
        // a reward already taken.
        if (c.rescue) answer(c.command, {{"startTime", "0"}, {"time", "0"}});
        else answer(c.command, {{"refreshPrice", "0"}});
        EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
        EXPECT_EQ(helicopter->getState(), nullptr);
        if (c.rescue) {
            Sprite* npc = helicopter->getNpc();
            ASSERT_NE(npc, nullptr);
            EXPECT_EQ(npc->getParent(), helicopter);
            // The person's starting place, seen before a frame has moved it towards the first
            // corner.
            expectAt(npc, 20, -20, 0.5f);
            EXPECT_EQ(UserDefault::getInstance()->getStringForKey("Rescued"), "Rescued");
            HVRRescueRewardDlg* reward = nullptr;
            // The reward dialog sits directly on the running scene, so it is looked for among the
            // scene's children. It is removed by hand below, or it would still lie over the next
            // row's city.
            for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
                if (auto* found = dynamic_cast<HVRRescueRewardDlg*>(child)) reward = found;
            ASSERT_NE(reward, nullptr);
            EXPECT_TRUE(reward->isShown());
            EXPECT_EQ(reward->getLocalZOrder(), 1000000);
            const Size window = Director::getInstance()->getWinSize();
            EXPECT_EQ(reward->getPosition(), Vec2(window.width / 2, window.height / 2));
            reward->removeFromParent();
        } else {
            EXPECT_EQ(helicopter->getNpc(), nullptr);
            EXPECT_NE(dynamic_cast<HVRExploreQuestDlg*>(dialogs()->getCurrentDialog()), nullptr);
            dialogs()->removeAllDialog();
        }
        // Nothing more to collect.
        helicopter->helicopterGetCall();
        EXPECT_TRUE(sentNames().empty());
        m_city->removeFromParent();
    }
}

// The corners are in the helicopter node's coordinates, as the person is its child. The fifth turn
// repeats the first, which shows that the walk closes into a round instead of stopping at the last
// corner.
TEST_F(RescueHelicopterTest, TheRescuedPersonWalksAboutThePadTurningEachCorner) {
    H* helicopter = showHelicopter();
    ASSERT_NE(helicopter, nullptr);
    helicopter->showNPC();
    Sprite* npc = helicopter->getNpc();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(helicopter->getPatrolPoints(),
              (std::vector<Vec2>{Vec2(60, 0), Vec2(80, 10), Vec2(0, -80), Vec2(-20, -60)}));
    EXPECT_NE(npc->getActionByTag(H::kNpcAnimationTag), nullptr);
    EXPECT_EQ(helicopter->getNpcDirection(), 1);
    struct Turn {
        const char* side;
        bool mirrored;
        Vec2 at;
    };
    // Each corner reached in 10 s turns the person: SE, mirrored SE, mirrored NE, NE, SE again.
    const Turn turns[] = {{"SE", false, Vec2(60, 0)},
                          {"SE", true, Vec2(80, 10)},
                          {"NE", true, Vec2(0, -80)},
                          {"NE", false, Vec2(-20, -60)},
                          {"SE", false, Vec2(60, 0)}};
    // This puts the checks just after a corner, when the turn to the next side has been made.
    step(0.05f);  // just past each corner
    for (const Turn& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.side << (turn.mirrored ? " mirrored" : "") << " at " << turn.at.x);
        // 100 frames of 0.1 s are one leg of the walk.
        step(0.1f, 100);
        // The person is already 0.05 s into the next leg. The longest leg, from (80, 10) to (0,
        // -80), is about 120 points in 10 s, so it has moved some 0.6 points, well inside 1.5.
        EXPECT_NEAR(npc->getPositionX(), turn.at.x, 1.5f);
        EXPECT_NEAR(npc->getPositionY(), turn.at.y, 1.5f);
        EXPECT_EQ(npc->getDisplayName().rfind(std::string("rescue_npc_") + turn.side + "_", 0), 0u)
            << npc->getDisplayName();
        EXPECT_EQ(npc->isFlippedX(), turn.mirrored);
        // The walking animation has to be running again after a turn, or the person would slide
        // along on one picture.
        EXPECT_NE(npc->getActionByTag(H::kNpcAnimationTag), nullptr);
    }
    // A second rescue shows one person, not two.
    helicopter->showNPC();
    int people = 0;
    // The helicopter's own picture hangs on the layer and not on this node, so the sprites counted
    // here are people.
    for (Node* child : helicopter->getChildren()) people += dynamic_cast<Sprite*>(child) != nullptr;
    EXPECT_EQ(people, 1);
}

// One city and one ring serve all three rows; each row opens the ring again and ends with it faded
// out. Handlers are called directly instead of through touches, so the rows can press a button
// whatever its node's visibility.
TEST_F(RescueHelicopterTest, TheRingShowsItsTwoButtonsAndEachActs) {
    H* helicopter = showHelicopter();
    ASSERT_NE(helicopter, nullptr);
    HVRRescueHelicopterBtnMenu* ring = m_city->getRescueHelicopterBtnMenu();
    ASSERT_EQ(helicopter->getBtnsView(), ring);
    // Without its layout the ring has no buttons, and the lines below use them without asking
    // again.
    ASSERT_NE(ring->getButton(3), nullptr) << "the ring has its layout";
    EXPECT_EQ(m_city->getSOSBtn(), ring->getButton(3));
    struct Case {
        const char* what;
        int button;
        const char* command;  ///< null: none
        const char* analytics;
        const char* opens;  ///< the dialog the answer opens
    };
    const Case cases[] = {
        {"close", 2, nullptr, "dhb_button1", nullptr},
        {"rescue", 3, "get.airplane", "dhb_button2", "HVRRescueDlg"},
        {"explore", 4, "get.airplaneSearch", "dhb_button3", "HVRExploreQuestDlg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        ring->onShow();
        EXPECT_TRUE(ring->isVisible());
        EXPECT_EQ(ring->getTitle()->getString(), "Helicopter");
        for (int hidden : {1, 2, 5}) EXPECT_FALSE(ring->getButtonNode(hidden)->isVisible()) << hidden;
        EXPECT_EQ(ring->getButtonNode(3)->getPosition(), Vec2(-62, -25));
        EXPECT_EQ(ring->getButtonNode(4)->getPosition(), Vec2(62, -25));
        EXPECT_EQ(shownPicture(ring->getIconNode(3)), "jiuyuan.png");
        EXPECT_EQ(shownPicture(ring->getIconNode(4)), "icon_explorequest.png");
        EXPECT_EQ(ring->getButton(2)->getTouchPriority(), HVRRescueHelicopterBtnMenu::kButtonPriority);
        EXPECT_EQ(ring->getButton(4)->getTouchPriority(), HVRRescueHelicopterBtnMenu::kButtonPriority);
        ControlButton* button = ring->getButton(c.button);
        // Noted before the press, so the count of one further down covers both the press and the
        // release: an event sent on each would give two.
        const size_t events = HVRGATrackingController::sentCategoryEvents().size();
        auto press = [&](Control::EventType event) {
            if (c.button == 2) ring->onBtn2Click(button, event);
            else if (c.button == 3) ring->onBtn3Click(button, event);
            else ring->onBtn4Click(button, event);
        };
        // The press only lights the button up.
        press(Control::EventType::TOUCH_DOWN);
        EXPECT_NE(button->getChildByTag(HVRRescueHelicopterBtnMenu::kHighlightTag), nullptr);
        EXPECT_TRUE(sentNames().empty());
        EXPECT_TRUE(ring->isVisible());
        press(Control::EventType::TOUCH_UP_INSIDE);
        // The release takes the highlight off again, so it does not show when the ring is next
        // opened.
        EXPECT_EQ(button->getChildByTag(HVRRescueHelicopterBtnMenu::kHighlightTag), nullptr);
        EXPECT_EQ(analyticsSince(events, c.analytics), 1u);
        // Two seconds of frames let the ring finish fading, after which it is hidden and the
        // command is in the list.
        step(0.5f, 4);
        EXPECT_FALSE(ring->isVisible()) << "the ring fades out";
        if (!c.command) {
            EXPECT_TRUE(sentNames().empty());
            continue;
        }
        ASSERT_EQ(sentNames(), std::vector<std::string>{c.command});
        if (c.button == 3) {
            EXPECT_EQ(typeOf(sent().front()), 1);
        }
        EXPECT_NE(HVRGameController::getInstance()->getWaitView(), nullptr);
        // Both commands accept the same reply here; which dialog opens depends on the command that
        // was answered.
        answer(c.command, {{"refreshPrice", "0"}});
        EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
        ASSERT_NE(dialogs()->getCurrentDialog(), nullptr);
        EXPECT_EQ(dialogs()->getCurrentDialog()->getDescription(), c.opens);
        // Closes the dialog so that the next row's current dialog is its own.
        dialogs()->removeAllDialog();
    }
}

// Taps go through the view, so the whole way from the touch to the helicopter is covered. Three
// conditions compete: the main building's level, a flight under way and a waiting reward.
TEST_F(RescueHelicopterTest, CityTapsReachTheHelicopter) {
    struct Case {
        const char* what;
        int mainLevel;
        bool away;
        const char* hint;  ///< the hint card's text; empty: none
        bool ringOpens;
        const char* analytics;
    };
    // Levels 3 and 4 are the two sides of the limit. The third row is far above it, so the busy
    // hint there comes from the flight alone, and the tap is still counted as one at level 4 or
    // more.
    const Case cases[] = {
        {"main level 3: the level hint, no ring", 3, false, "Needs the main building at level 4", false, "dhb_1level4"},
        {"main level 4: the ring", 4, false, "", true, "dhb_4level"},
        {"out on a flight: the busy hint", 12, true, "The helicopter is out on a rescue!", false, "dhb_4level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A card left from the row before would be read as this row's hint.
        removeHintCards();
        putBuilding(400000, 0, c.mainLevel, "main");
        H* helicopter = showHelicopter();
        ASSERT_NE(helicopter, nullptr);
        Sprite* sprite = helicopter->getHelicopterSpr();
        HVRRescueHelicopterBtnMenu* ring = m_city->getRescueHelicopterBtnMenu();
        if (c.away) {
            // The launch comes after the city is shown, so the sprite is really taking off. After
            // 1 s it is only about to climb, and middleOf() still finds it near the pad.
            setFlight(0, 600);
            helicopter->launch();
            pass(1);  // still over the pad
        }
        const size_t events = HVRGATrackingController::sentCategoryEvents().size();
        step(0.6f);  // the touch locks of the entry have passed
        tapAt(middleOf(sprite));
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(ring->isVisible(), c.ringOpens);
        EXPECT_EQ(analyticsSince(events, c.analytics), 1u);
        if (c.ringOpens) {
            EXPECT_EQ(ring->getPosition(), helicopter->getPosition());
            EXPECT_EQ(sprite->getColor(), Color3B::GRAY);
            // 0.6 s in two frames passes the 0.5 s after which the grey flash ends and the pulse
            // begins.
            step(0.3f, 2);
            EXPECT_TRUE(helicopter->isShadowPlaying()) << "the pulse after 0.5 s";
            EXPECT_NE(sprite->getActionByTag(H::kShadowTag), nullptr);
            // A second tap on the helicopter closes its ring and its pulse.
            step(0.6f);
            tapAt(middleOf(sprite));
            // Closing by a tap on the helicopter is given 1 s for the ring to fade.
            step(0.5f, 2);
            EXPECT_FALSE(ring->isVisible());
            EXPECT_FALSE(helicopter->isShadowPlaying());
            // Opened again, a tap on open ground closes it too.
            step(0.6f);
            tapAt(middleOf(sprite));
            step(0.6f);
            EXPECT_TRUE(ring->isVisible());
            EXPECT_TRUE(helicopter->isShadowPlaying());
            // 400 points above the sprite's middle is outside the helicopter's touch area. Here
            // the ring is already hidden after the tap's single frame, and the grey of the opening
            // tap has gone.
            tapAt(middleOf(sprite) + Vec2(0, 400));
            EXPECT_FALSE(ring->isVisible());
            EXPECT_FALSE(helicopter->isShadowPlaying());
            EXPECT_EQ(sprite->getColor(), Color3B::WHITE);
        }
        m_city->removeFromParent();
    }
    // A tap on the helicopter with its reward waiting collects.
    HVRHelicopterController::destroyInstance();
    clearSent();
    setFlight(1900, 1800);
    H* helicopter = showHelicopter();
    ASSERT_NE(helicopter, nullptr);
    step(0.6f);
    tapAt(middleOf(helicopter->getHelicopterSpr()));
    EXPECT_EQ(sentNames(), std::vector<std::string>{"get.airplane"});
    // The main building is still at level 12 from the last row, enough for the ring to open, so a
    // closed ring shows that the waiting reward comes before it.
    EXPECT_FALSE(m_city->getRescueHelicopterBtnMenu()->isVisible());
}

// isTouched() is more than a question: a hit turns the sprite grey and switches the pulse, while a
// miss changes nothing. Calling it just to test a point would therefore alter what is shown.
TEST_F(RescueHelicopterTest, TheTouchRectangleFlashesTheHelicopter) {
    H* helicopter = showHelicopter();
    ASSERT_NE(helicopter, nullptr);
    EXPECT_EQ(helicopter->getTouchRect().origin, Vec2(H::kPadX - 100, H::kPadY - 100));
    EXPECT_EQ(helicopter->getTouchRect().size, Size(200, 200));
    // One point outside the half width of 100; the hit below is one point inside on both axes.
    EXPECT_FALSE(helicopter->isTouched(Vec2(H::kPadX + 101, H::kPadY)));
    EXPECT_EQ(helicopter->getHelicopterSpr()->getColor(), Color3B::WHITE);
    EXPECT_TRUE(helicopter->isTouched(Vec2(H::kPadX + 99, H::kPadY - 99)));
    EXPECT_EQ(helicopter->getHelicopterSpr()->getColor(), Color3B::GRAY);
    EXPECT_FALSE(helicopter->isShadowPlaying());
    step(0.3f, 2);
    EXPECT_TRUE(helicopter->isShadowPlaying()) << "white again after 0.5 s, and the pulse starts";
    // A second flash ends the pulse.
    EXPECT_TRUE(helicopter->isTouched(Vec2(H::kPadX, H::kPadY)));
    // The same 0.6 s as before, but a pulse was running, so this flash leaves it off and the
    // sprite white.
    step(0.3f, 2);
    EXPECT_FALSE(helicopter->isShadowPlaying());
    EXPECT_EQ(helicopter->getHelicopterSpr()->getColor(), Color3B::WHITE);
}

}  // namespace
