/*
 * Opens the gold mine dialog on a prepared mine record and checks its button, timers, workers,
 * bubble, hook and friend strip. The record is set before the view is created, because the view
 * draws from it on opening. Time moves by hand: the world time is set, checkCall is called once
 * per second of play, and advance runs the scheduled polling. The button's choice is read from the
 * frames sent, mine.dig for a dig and mine.self for a work. Inner nodes are fetched by member name
 * and cast to the type a check needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "account/TreasureMineFixture.h"
#include "controller/HVRDialogController.h"
#include "model/HVRFBFriendInfo.h"
#include "view/dialog/facebook/FBWorkderCell.h"
#include "view/dialog/facebook/FacebookMineView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class FacebookMineViewTest : public TreasureMineFixture {
protected:
    // ASSERT macros work only in functions returning void, so the helper reports with EXPECT and
    // returns null, and the caller asserts. The two short steps let frames pass before the view is
    // read.
    FacebookMineView* openGoldMine() {
        FacebookMineView* view = FacebookMineView::create();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        step(0.05f, 2);
        return view;
    }
    void closeAll() {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
    // The "?" stands for a member that is missing or no label. It differs from an empty text, so a
    // check for "" cannot pass on a missing label.
    static std::string labelText(FacebookMineView* view, const char* member) {
        auto* label = dynamic_cast<HVRLabel*>(view->member(member));
        return label ? label->getString() : "?";
    }
    static std::string sendTitle(FacebookMineView* view) {
        auto* button = dynamic_cast<ControlButton*>(view->member("m_btnSend"));
        return button ? button->getTitleForState(Control::State::NORMAL) : "?";
    }
    // Skips children of other types and keeps the order of the container, on which the checks by
    // index rely.
    static std::vector<FBWorkderCell*> workerCells(FacebookMineView* view) {
        std::vector<FBWorkderCell*> cells;
        for (Node* child : view->getWorkerView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<FBWorkderCell*>(child)) cells.push_back(cell);
        return cells;
    }
    // The positions of the sprites drawn in the holder, in drawing order.
    static std::vector<Vec2> spritePositions(Node* holder) {
        std::vector<Vec2> positions;
        for (Node* child : holder->getChildren())
            if (dynamic_cast<Sprite*>(child)) positions.push_back(child->getPosition());
        return positions;
    }
};

TEST_F(FacebookMineViewTest, SendButtonDigsWorksOrWaits) {
    struct Case {
        const char* name;
        int miner, needed;
        double helpIn;  ///< seconds until the player may work again; 0 none
        const char* title;
        const char* note;
        size_t digs, works;
    };
    // With all miners in, the button digs even while the cool-down runs. With one of four it waits
    // 300 seconds, without a title, and a tap sends nothing. A time 5 seconds in the past counts
    // as over. 0 of 0 is not a full crew, although the numbers are equal, so it sends to work.
    const Case cases[] = {
        {"all miners, no lock", 4, 4, 0, "[107016]", "", 1, 0},
        {"all miners, help cool-down running", 4, 4, 300, "[107016]", "", 1, 0},
        {"one of four in the cool-down", 1, 4, 300, "", "[107015]", 0, 0},
        {"one of four, cool-down over", 1, 4, -5, "[107009]", "", 0, 1},
        {"no miners needed yet", 0, 0, 0, "[107009]", "", 0, 1},
    };
    size_t digsBefore = 0, worksBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMine(c.miner, c.needed);
        // Zero is stored as zero and not as the current time, which keeps "no cool-down" apart
        // from one that ends now.
        mine()->helpTime = c.helpIn == 0 ? 0 : kNow + c.helpIn;
        FacebookMineView* view = openGoldMine();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(sendTitle(view), c.title);
        EXPECT_EQ(labelText(view, "m_btnSendTxt"), c.note);
        EXPECT_EQ(labelText(view, "m_workerNum"), "[107008 " + std::to_string(c.miner) + " " +
                                                      std::to_string(c.needed) + "]");
        view->onBtnSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // A work reply writes into the mine record, so it has to land before the next case sets
        // its own numbers.
        settleReplies();
        EXPECT_EQ(framesOf("mine.dig").size() - digsBefore, c.digs);
        EXPECT_EQ(framesOf("mine.self").size() - worksBefore, c.works);
        digsBefore = framesOf("mine.dig").size();
        worksBefore = framesOf("mine.self").size();
        closeAll();
    }
}

TEST_F(FacebookMineViewTest, LockWakesTheMineAndItsEndSendsToWorkOnce) {
    setMine(2, 4);
    mine()->mineTime = kNow + 90;
    FacebookMineView* view = openGoldMine();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getScene(), FacebookMineView::kWakeUp);
    EXPECT_FALSE(view->member("m_btnNode")->isVisible());
    EXPECT_FALSE(view->member("m_workerNum")->isVisible());
    EXPECT_EQ(labelText(view, "m_timeTxt"), "[107017 00:01:30]");
    // A tap while locked and with all miners does not dig.
    mine()->miner = 4;
    // By the rule for a full crew this state would dig even with the cool-down running, so the
    // lock alone holds the tap back.
    mine()->helpTime = kNow + 60;
    view->onBtnSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(framesOf("mine.dig").empty());

    // One second past the lock of 90. The first checkCall finds it over and sends to work; the
    // second must not send again, which the single mine.self frame shows.
    data()->setWorldTime(kNow + 91, 0);
    view->checkCall(1);
    view->checkCall(1);
    settleReplies();
    EXPECT_EQ(view->getScene(), FacebookMineView::kSleep);
    EXPECT_TRUE(view->member("m_btnNode")->isVisible());
    EXPECT_EQ(labelText(view, "m_timeTxt"), "");
    EXPECT_EQ(framesOf("mine.self").size(), 1u);
}

TEST_F(FacebookMineViewTest, WorkReplyDrawsTheWorkersAndTheMiners) {
    store()->setStringForKey("facebookUserID", "4242");
    setMine(0, 4);
    // Of the three parts of the help text, each "0" becomes a worker with the player's name and
    // the "x" gives none, hence two workers. The reply's time is in milliseconds while the record
    // keeps seconds; the product needs int64_t because it does not fit into 32 bits.
    server.setReply("mine.self", {{"helpInfo", "0|x|0"}, {"miner", "2"},
                                  {"helpTime", std::to_string((int64_t{kNow} + 120) * 1000)}});
    FacebookMineView* view = openGoldMine();
    ASSERT_NE(view, nullptr);
    view->onBtnSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(settled("mine.self", 1));

    EXPECT_EQ(mine()->miner, 2);
    EXPECT_EQ(mine()->helpTime, kNow + 120);
    ASSERT_EQ(view->getWorkers()->count(), 2u);
    const std::vector<FBWorkderCell*> cells = workerCells(view);
    ASSERT_EQ(cells.size(), 3u);  // two workers and the free place
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->getRecord()->name, "Me");
        EXPECT_EQ(cells[i]->getNameLabel()->getString(), "Me");
        // The picture's address contains the Facebook account stored at the start of the test.
        EXPECT_NE(cells[i]->getRecord()->picture.find("/4242/"), std::string::npos);
        // Places are 70 apart: the workers stand at 0 and 70, and the free place follows at 140.
        EXPECT_EQ(cells[i]->getPositionX(), 70.f * i);
    }
    EXPECT_TRUE(cells[2]->getRecord()->placeholder);
    EXPECT_EQ(cells[2]->getPositionX(), 140.f);
    // Two miners joined by a rope, and the rope's end.
    EXPECT_EQ(spritePositions(view->member("m_mineNode")),
              (std::vector<Vec2>{Vec2(0, 0), Vec2(20, 6), Vec2(37, 0), Vec2(89, -11)}));
    // The reply started a cool-down.
    EXPECT_EQ(sendTitle(view), "");
    EXPECT_EQ(labelText(view, "m_btnSendTxt"), "[107015]");
    EXPECT_EQ(labelText(view, "m_btnTime"), "00:02:00");

    // A refused work keeps the record and only redraws.
    server.setReply("mine.self", {{"errorCode", "E1"}});
    // Ends the cool-down of the first reply. With it running the tap would send nothing and the
    // second mine.self would never come.
    mine()->helpTime = 0;
    view->onBtnSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(settled("mine.self", 2));
    EXPECT_EQ(mine()->miner, 2);
    EXPECT_EQ(workerCells(view).size(), 3u);
    EXPECT_EQ(sendTitle(view), "[107009]");
}

// Names over five bytes are cut to five characters, never inside one, and marked.
TEST_F(FacebookMineViewTest, WorkerNamesAreCutByCharacters) {
    // The accented letter takes two bytes. Two of them make 4 bytes and stay as they are. Three
    // make 6 bytes, over the limit, but only three characters, so the name is complete and still
    // gets the dots. Six are cut to five.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Annie", "Annie"}, {"Joanna", "Joann..."}, {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}, {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9..."},
                 {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell has no parent to keep it alive, so this holder owns it for the length of the
        // case.
        HVRSafeObject<FBWorkderCell> cell(FBWorkderCell::create());
        ASSERT_TRUE(cell);
        HVRFBFriendInfo* record = HVRFBFriendInfo::create();
        record->name = c.name;
        cell->setData(record, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), c.shown);
    }
}

TEST_F(FacebookMineViewTest, BubbleShowsFiveSecondsAndHidesSixty) {
    setMine(4, 4);
    FacebookMineView* view = openGoldMine();
    ASSERT_NE(view, nullptr);
    Node* bubble = view->member("m_dialogNode");
    std::vector<int> changes;  ///< the steps at which the bubble changed
    bool shown = bubble->isVisible();
    EXPECT_FALSE(shown);
    // The step of the first appearance is left open and only the distances are checked. The fourth
    // change comes 5 + 60 + 5 = 70 steps after the first, so 140 steps suffice if the bubble first
    // shows by step 70.
    for (int second = 1; second <= 140; ++second) {
        view->checkCall(1);
        if (bubble->isVisible() == shown) continue;
        shown = bubble->isVisible();
        changes.push_back(second);
        if (shown) {
            EXPECT_EQ(labelText(view, "m_dialogTxt"), "[107024]");
        }
    }
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(changes[1] - changes[0], 5);
    EXPECT_EQ(changes[2] - changes[1], 60);
    EXPECT_EQ(changes[3] - changes[2], 5);
}

TEST_F(FacebookMineViewTest, HookRisesWithTheMinersAndBarsStayEmptyWithoutNeeds) {
    GLView* glView = Director::getInstance()->getOpenGLView();
    // With FIXED_WIDTH the visible height follows the frame: 1300 here, which leaves room for the
    // full rope, and 852 at the end of the test, which leaves none.
    glView->setFrameSize(640, 1300);
    glView->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    // The hook hangs by the missing share of 350: 2 of 4 miners give 175, and 6 of 4 stop at 0.
    // The bar is the reached share of 250: 50 of 100 give 125, and 300 of 100 stop at 250. A need
    // of 0 gives the full drop and an empty bar instead of a division by zero.
    const struct {
        int miner, needed, exp, needExp;
        int drop;
        float bar;
    } cases[] = {{2, 4, 50, 100, 175, 125}, {4, 4, 100, 100, 0, 250}, {6, 4, 300, 100, 0, 250},
                 {0, 0, 10, 0, 350, 0},     {0, 4, 0, 100, 350, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.miner) + " of " + std::to_string(c.needed));
        setMine(c.miner, c.needed, c.exp, c.needExp);
        FacebookMineView* view = openGoldMine();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getRopeLength(), FacebookMineView::kMaxRope);
        EXPECT_EQ(view->getHookDrop(), c.drop);
        auto* bar = dynamic_cast<Scale9Sprite*>(view->member("m_progress"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPreferredSize().width, c.bar);
        closeAll();
    }
    glView->setFrameSize(640, 852);
    glView->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    setMine(2, 4);
    FacebookMineView* low = openGoldMine();
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->getRopeLength(), 0);
}

TEST_F(FacebookMineViewTest, FriendStripPollsWithOneTimerUntilTheListIsIn) {
    FacebookMineView* view = openGoldMine();
    ASSERT_NE(view, nullptr);
    // The strip is filled with five entries before the list is in.
    EXPECT_EQ(view->getShownFriends()->count(), 5u);
    EXPECT_TRUE(view->isPollingFriends());
    // Leaving and entering the scene again keeps one poll.
    view->onExit();
    view->onEnter();
    storeFriends(friends(7));
    advance(1.1f);
    EXPECT_FALSE(view->isPollingFriends());
    std::vector<std::string> ids;
    for (Ref* object : *view->getShownFriends()) ids.push_back(static_cast<HVRFBFriendInfo*>(object)->id);
    // The seven stored friends come in their order, followed by one extra entry at the end.
    EXPECT_EQ(ids, (std::vector<std::string>{"100", "101", "102", "103", "104", "105", "106", "12241111"}));
    // Without friends the polling gives up after 30 s.
    closeAll();
    // The friends stored above would end the polling at once, so the store is emptied before the
    // view opens.
    store()->setStringForKey("installFriendsInfo", "");
    FacebookMineView* empty = openGoldMine();
    ASSERT_NE(empty, nullptr);
    // Calls the poll directly, as often as the limit allows, so no 30 seconds have to be stepped
    // through.
    for (int i = 0; i < FacebookMineView::kFriendPollLimit; ++i) empty->checkFriendsData(1);
    EXPECT_FALSE(empty->isPollingFriends());
}

}  // namespace
