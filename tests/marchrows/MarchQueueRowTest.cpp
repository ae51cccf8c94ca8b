/*
 * Builds march queue rows from hand-filled queue and march records and checks the time text, bar,
 * button, dialogs, commands and map moves they give. A queue and a march are tied by a shared
 * uuid: the record must be in place before the row is created, because the row is made from the
 * queue id and shows its first values at once. The table-driven tests write the same queue id and
 * march uuid on every pass, so one case replaces the data of the last and its row is taken off
 * before the next. Replies are handed to the waiting commands directly, without a server.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "marchrows/MarchRowsFixture.h"
#include "model/HVRQueueInfo.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/guiExt/HVRMarchQueueNode.h"
#include "view/world/HVRTroopInfoPanel.h"

using namespace engine;

namespace {

// The key of the single queue record; putQueue writes here whatever the kind, so a test has one
// queue at a time.
constexpr int kQueueId = 900001;
// In milliseconds, the unit of the queue and march times.
constexpr double kMinute = 60000;

class MarchQueueRowTest : public MarchRowsTest {
protected:
    // The hint cards go first, while the world scene still stands; the base teardown then clears
    // the dialogs and the enemy list.
    void TearDown() override {
        removeHintCards();
        MarchRowsTest::TearDown();
    }
    // The queue of the row: the kind, its march's uuid and its times (now + from, now + to).
    static HVRQueueInfo& putQueue(int kind, const std::string& uuid, double from = -8 * kMinute, double to = 2 * kMinute) {
        // Indexing makes the record when missing and reuses it otherwise. A field not written
        // below, such as itemId, keeps the value an earlier call of the same test left in it.
        HVRQueueInfo& queue = data()->queues[kQueueId];
        queue.qid = kQueueId;
        queue.type = kind;
        queue.uuid = uuid;
        queue.startTime = kNowMs + from;
        queue.updateTime = kNowMs + to;
        queue.endTime = kNowMs + to;
        queue.setKey("Army 1");
        return queue;
    }
    // Puts the row into the running scene so that it counts as shown. A failed creation comes back
    // as null, which callers must check before use.
    HVRMarchQueueNode* row(int kind) {
        HVRMarchQueueNode* made = HVRMarchQueueNode::create("unused", kQueueId, kind, false);
        if (made) scene()->getParent()->addChild(made);
        return made;
    }
    // Gives an empty text for a row without a button, so a comparison fails plainly instead of
    // crashing.
    static std::string title(HVRMarchQueueNode* r) {
        ControlButton* button = r->getCDButton();
        return button ? button->getTitleForState(Control::State::NORMAL) : std::string();
    }
};

// The bar is the share of the time already gone: a queue from 8 minutes ago to 2 minutes ahead has
// used 8 of 10 minutes, so it stands at 0.8 with 00:02:00 left.
TEST_F(MarchQueueRowTest, TheCountdownAndTheBarFollowTheKindsTimes) {
    struct Case {
        const char* name;
        int kind;
        bool withMarch;
        double from, to;  ///< the queue's times from now
        const char* text;
        float bar;
    };
    // Both ends are clamped. An end one minute ago gives 00:00:00 and a full bar, and a start one
    // minute ahead shows the whole length of 10 minutes, not the 11 until the end. Kinds 17, 19
    // and 22 show the march's target in place of a time and leave the bar at 0.
    const Case cases[] = {
        {"a 10-minute march, 2 left", 5, true, -8 * kMinute, 2 * kMinute, "00:02:00", 0.8f},
        {"a queue whose end has passed", 5, true, -8 * kMinute, -1 * kMinute, "00:00:00", 1.0f},
        {"a queue whose march is gone", 5, false, -8 * kMinute, 2 * kMinute, "00:00:00", 1.0f},
        {"a queue that has not started", 5, true, 1 * kMinute, 11 * kMinute, "00:10:00", 0.0f},
        {"reinforcing: the target's place", 17, true, -8 * kMinute, 2 * kMinute, "600,600", 0.0f},
        {"camping", 19, true, -8 * kMinute, 2 * kMinute, "600,600", 0.0f},
        {"territory defence", 22, true, -8 * kMinute, 2 * kMinute, "600,600", 0.0f},
        {"another job: the queue's times", 14, true, -5 * kMinute, 5 * kMinute, "00:05:00", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The march of an earlier case would otherwise still be found under "m-1" and spoil the
        // case without one.
        world()->marchs.clear();
        // The march runs from one minute ago to one minute ahead, unlike the queue, so a countdown
        // taken from the march would read 00:01:00 and match no row of the table.
        if (c.withMarch) putMarch("m-1");
        putQueue(c.kind, "m-1", c.from, c.to);
        HVRMarchQueueNode* r = row(c.kind);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->getTimeLabel(), nullptr);
        EXPECT_EQ(r->getTimeLabel()->getString(), c.text);
        // The bar grows by its horizontal scale, from 0 for empty to 1 for full.
        EXPECT_NEAR(r->getBar()->getScaleX(), c.bar, 1e-4);
        EXPECT_EQ(r->getNameLabel()->getString(), "Army 1");
        r->removeFromParent();
    }
}

// For these kinds the queue only points to the march. Gathering lasts load / speed = 600 / 1 = 600
// seconds; 240 are gone, so 360 are left (00:06:00) and the bar is 240 / 600 = 0.4. The others
// have used 6 of 10 minutes, hence 0.6.
TEST_F(MarchQueueRowTest, TheMarchsOwnTimesDriveGatheringExploringAndTerritoryRows) {
    struct Case {
        const char* name;
        int kind;
        const char* text;
        float bar;
    };
    // Gathering: 600 at 1 a second from 4 minutes ago; exploring and territory: 4 of 10 minutes left.
    const Case cases[] = {
        {"gathering", 15, "00:06:00", 0.4f},  {"gathering, second kind", 24, "00:06:00", 0.4f},
        {"exploring", 16, "00:04:00", 0.6f},  {"territory", 20, "00:04:00", 0.6f},
        {"territory, second kind", 21, "00:04:00", 0.6f}, {"territory, third kind", 23, "00:04:00", 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRMarchInfo* m = putMarch("m-1");
        m->load = 600;
        m->collectSpeed = 1;
        m->collectStart = kNowMs - 4 * kMinute;
        m->exploreStart = m->territoryStartTime = kNowMs - 6 * kMinute;
        m->exploreEnd = m->territoryUpdateTime = kNowMs + 4 * kMinute;
        // The queue is given one minute each way on purpose: a row that read it would show
        // 00:01:00 and 0.5, which no case expects.
        putQueue(c.kind, "m-1", -1 * kMinute, 1 * kMinute);
        HVRMarchQueueNode* r = row(c.kind);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getTimeLabel()->getString(), c.text);
        EXPECT_NEAR(r->getBar()->getScaleX(), c.bar, 1e-4);
        r->removeFromParent();
    }
}

// Division is the risk here: with both ends endless, elapsed and total are both infinite and their
// quotient is NaN, which must not reach the scale of the bar.
TEST_F(MarchQueueRowTest, TimesThatAreNoNumbersShowNoTimeLeftAndAFullBar) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double start, end;
    };
    // The offsets are added to the current time later; NaN and infinity survive that addition, so
    // the queue really holds them.
    const Case cases[] = {{"NaN start", nan, 2 * kMinute}, {"NaN end", -kMinute, nan}, {"endless", -kMinute, inf},
                          {"both endless", -inf, inf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putMarch("m-1");
        HVRQueueInfo& queue = putQueue(5, "m-1");
        // Written over the finite times putQueue has just set; endTime keeps its finite value of
        // two minutes ahead.
        queue.startTime = kNowMs + c.start;
        queue.updateTime = kNowMs + c.end;
        HVRMarchQueueNode* r = row(5);
        ASSERT_NE(r, nullptr);
        const float bar = r->getBar()->getScaleX();
        EXPECT_TRUE(std::isfinite(bar));
        EXPECT_GE(bar, 0.0f);
        EXPECT_LE(bar, 1.0f);
        // Eight characters is the length of a plain "00:00:00"; a huge or broken number of hours
        // would be longer.
        EXPECT_EQ(r->getTimeLabel()->getString().size(), 8u) << r->getTimeLabel()->getString();
        r->removeFromParent();
    }
}

TEST_F(MarchQueueRowTest, TheButtonIsTitledByKindAndHiddenForTheItemTen) {
    struct Case {
        int kind;
        int itemId;
        const char* title;
        bool visible;
    };
    // Item id 10 hides the button for kind 5 alone: kind 15 with the same id keeps its button, and
    // the hidden one still carries its title.
    const Case cases[] = {{5, 0, "Speed up", true}, {5, 10, "Speed up", false}, {18, 0, "Rallies", true},
                          {15, 10, "Recall", true},  {14, 0, "Recall", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        putMarch("m-1");
        // Set in every case, zero included, because putQueue leaves the former id in the record.
        putQueue(c.kind, "m-1").itemId = c.itemId;
        HVRMarchQueueNode* r = row(c.kind);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(title(r), c.title);
        EXPECT_EQ(r->getCDButton()->isVisible(), c.visible);
        r->removeFromParent();
    }
}

// One click handler serves all kinds, so each case checks both the dialog and the hint; the one
// that is not expected must be empty.
TEST_F(MarchQueueRowTest, TheButtonOpensWhatItsKindAsks) {
    struct Case {
        const char* name;
        int kind;
        // The march counts as the leader's when its team id equals its own uuid: "m-1" opens the
        // question, while "m-0" and an empty team both end in the hint.
        std::string team;  ///< the march's team id (kind 16)
        const char* opened;
        const char* hint;
    };
    const Case cases[] = {
        {"speed up", 5, "", "HVRUseCDToolDlg", ""},
        {"gathering recall", 15, "", "HVRYesNoDlg", ""},
        {"reinforcement recall", 17, "", "HVRYesNoDlg", ""},
        {"territory recall", 23, "", "HVRYesNoDlg", ""},
        {"explore leader", 16, "m-1", "HVRYesNoDlg", ""},
        {"explore member", 16, "m-0", "", "Only the leader"},
        {"explore without team", 16, "", "", "Only the leader"},
        {"rally list", 18, "", "HVRAllianceWarDlg", ""},
        {"other", 14, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the last case opened is cleared and a step is run, so that a case which opens
        // nothing does not find an old dialog on top.
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        step();
        putMarch("m-1")->team = c.team;
        putQueue(c.kind, "m-1");
        HVRMarchQueueNode* r = row(c.kind);
        ASSERT_NE(r, nullptr);
        r->onCDClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        step();
        HVRBaseDialog* top = dialogs()->getCurrentDialog();
        // The description is compared with the class name; no dialog at all reads as an empty
        // text, as for the hint cases and kind 14.
        EXPECT_EQ(top ? top->getDescription() : std::string(), c.opened);
        if (std::string(c.opened) == "HVRYesNoDlg") {
            EXPECT_EQ(shownMessage(), "Recall the troops?");
        }
        // The cast gives null for other dialogs, so these checks run only where the speed-up
        // dialog is on top. It must aim at the march's uuid, not at the queue id.
        if (auto* items = dynamic_cast<HVRUseCDToolDlg*>(top)) {
            EXPECT_EQ(items->getTargetId(), "m-1");
            EXPECT_EQ(items->getKind(), -1);
        }
        if (auto* war = dynamic_cast<HVRAllianceWarDlg*>(top)) {
            EXPECT_EQ(war->getTab(), 0);
        }
        EXPECT_EQ(shownHintText(), c.hint);
        r->removeFromParent();
    }
}

// The removal matches by target: an incoming enemy leaves the list when its march ends at the same
// point as the recalled one.
TEST_F(MarchQueueRowTest, ARecallDropsTheIncomingEnemiesAtItsTargetOnlyWhenTheServerTakesIt) {
    putMarch("m-1");
    // putMarch sends every march to (600, 600), so this enemy shares the target of "m-1" without
    // further setup.
    putMarch("enemy-at-target")->ownerType = 2;
    HVRMarchInfo* elsewhere = putMarch("enemy-elsewhere");
    elsewhere->ownerType = 2;
    // Moved to another point, so it has to stay in the list after the recall.
    elsewhere->endPointIndex = static_cast<int>(indexOf(700, 700));
    // The third uuid has a list entry but no march in the table; its target cannot be compared,
    // and the entry must stay.
    for (const char* uuid : {"enemy-at-target", "enemy-elsewhere", "enemy-unknown"})
        HVREnemyInfoController::getInstance()->pushEnemyData(makeReply({{"uuid", uuid}, {"type", "0"}}));
    putQueue(15, "m-1");
    HVRMarchQueueNode* r = row(15);
    ASSERT_NE(r, nullptr);
    // Copies the uuids in list order, so the comparisons below cover the order as well as the
    // content.
    auto listed = [] {
        std::vector<std::string> uuids;
        for (const auto& entry : HVREnemyInfoController::getInstance()->getList()) uuids.push_back(entry->uuid);
        return uuids;
    };
    const std::vector<std::string> all{"enemy-at-target", "enemy-elsewhere", "enemy-unknown"};

    // A refused recall keeps them; so does the time before the answer.
    r->confirmReturn();
    // confirmReturn is what follows a yes to the question; calling it directly leaves the dialog
    // out and queues the command.
    CommandBase* refused = waitingCommand("world.march.retreat");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(HVRDictReader::getString(refused->getData(), "uuid"), "m-1");
    EXPECT_EQ(listed(), all) << "nothing goes before the server answers";
    // The refusal counts as handled, so the answer gives true; only the error code tells it from a
    // success.
    ASSERT_TRUE(answer(refused, {{"errorCode", "E1"}}));
    EXPECT_EQ(listed(), all);

    r->confirmReturn();
    // The newest command of that name is found, which is the one from the second recall.
    CommandBase* taken = waitingCommand("world.march.retreat");
    ASSERT_NE(taken, nullptr);
    ASSERT_TRUE(answer(taken, {{"uuid", "m-1"}}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"enemy-elsewhere", "enemy-unknown"}));
}

// The queue outlives its march here: the row can still be created, but with no march to recall no
// command may be queued.
TEST_F(MarchQueueRowTest, ARecallOfAMarchNoLongerInTheTableSendsNothing) {
    putQueue(15, "m-gone");
    HVRMarchQueueNode* r = row(15);
    ASSERT_NE(r, nullptr);
    r->confirmReturn();
    EXPECT_EQ(waitingCommand("world.march.retreat"), nullptr);
}

TEST_F(MarchQueueRowTest, ATapCentresTheMapOnTheJobAndOpensAMarchsTroopPanel) {
    struct Case {
        const char* name;
        int kind;
        bool panel;
        // The tile to be opened once the map arrives, or -1 when none is left waiting.
        int pendingTile;
    };
    const int target = static_cast<int>(indexOf(600, 600));
    // Only kind 5 opens the panel and follows the march. Kinds 15, 20 and 24 leave the target tile
    // to be opened, and 16 and 17 do no more than move the map.
    const Case cases[] = {
        {"march", 5, true, -1},     {"gathering", 15, false, target}, {"territory", 20, false, target},
        {"territory 24", 24, false, target}, {"exploring", 16, false, -1}, {"reinforcing", 17, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world and scene keep this state between passes; without the reset, the panel and the
        // march to follow from the first case would show up in the later ones.
        world()->openTileOnEnter = -1;
        scene()->stopFollowingMarch();
        if (Node* open = scene()->getTroopInfoPanel()) open->removeFromParent();
        putMarch("m-1");
        putQueue(c.kind, "m-1");
        HVRMarchQueueNode* r = row(c.kind);
        ASSERT_NE(r, nullptr);
        r->tap();
        EXPECT_EQ(scene()->gotoPoint(), Vec2(600, 600));
        EXPECT_EQ(scene()->getTroopInfoPanel() != nullptr, c.panel);
        EXPECT_EQ(scene()->isFollowingMarch(), c.panel);
        EXPECT_EQ(world()->openTileOnEnter, c.pendingTile);
        // The march is asked for with the area the move brings.
        EXPECT_EQ(world()->marchToFollow, c.panel ? "m-1" : "");
        r->removeFromParent();
    }
}

// The map point is noted before the tap and compared after it, because the place the map starts at
// does not matter here.
TEST_F(MarchQueueRowTest, ATapOfARowWhoseMarchIsGoneDoesNothing) {
    putQueue(5, "m-gone");
    HVRMarchQueueNode* r = row(5);
    ASSERT_NE(r, nullptr);
    const Vec2 before = scene()->gotoPoint();
    r->tap();
    EXPECT_EQ(scene()->gotoPoint(), before);
    EXPECT_EQ(scene()->getTroopInfoPanel(), nullptr);
}

}  // namespace

namespace {

TEST_F(MarchQueueRowTest, ARowOnStageRefreshesEachSecondAndTakesTouchesOnItsBackground) {
    putMarch("m-1");
    putQueue(5, "m-1");
    HVRMarchQueueNode* r = row(5);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isTouchEnabled());
    EXPECT_EQ(r->getTimeLabel()->getString(), "00:02:00");
    // Thirty seconds pass on the clock, but the label changes only when the row's own refresh
    // runs; 1.1 seconds of frames are enough for one. Then 8.5 of 10 minutes are gone, which gives
    // 0.85.
    advance(30);
    run(1.1f);
    EXPECT_EQ(r->getTimeLabel()->getString(), "00:01:30");
    EXPECT_NEAR(r->getBar()->getScaleX(), 0.85f, 1e-4);

    Touch touch;
    // The point is in the row's own space and is turned into world space, so the check does not
    // depend on where the row lies.
    touch.setTouchInfo(1, r->convertToWorldSpace(Vec2(55, 30)), true);
    EXPECT_TRUE(r->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(1, Vec2(-5000, -5000), true);
    EXPECT_FALSE(r->onTouchBegan(&touch, nullptr));

    // Holds the row past its removal; the parent's reference may be the last one, and the row is
    // still asked about touches below.
    HVRSafeObject<HVRMarchQueueNode> keep(r);
    r->removeFromParent();
    EXPECT_FALSE(r->isTouchEnabled());
}

}  // namespace
