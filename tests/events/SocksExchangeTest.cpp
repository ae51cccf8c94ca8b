// The socks exchange page of the Christmas hub: the levels' states and rewards, the exchange taken
// at the server's word, the hints, the bubbles, the refresh and the tip's history, against the
// development server.

#include <functional>
#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVREventNotifications.h"
#include "events/ChristmasFixture.h"
#include "view/dialog/Christmas/SocksExchangeCell.h"
#include "view/dialog/Christmas/SocksExchangeView.h"
#include "view/dialog/Christmas/SocksTipView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The two holders put nodes on the running scene outside any dialog, so the fixture has to detach
// them itself. The page is replaced at each open, while loose cells gather under one holder node
// for the length of a test.
class SocksExchangeTest : public ChristmasFixture {
protected:
    // The nodes leave the running scene, and the page reference is dropped, before the base class
    // takes down its own state, so no page stays on screen while that goes on.
    void TearDown() override {
        if (m_cells) m_cells->removeFromParent();
        if (m_page) m_page->removeFromParent();
        m_page = nullptr;
        ChristmasFixture::TearDown();
    }
    // The page of the held levels (the current one given), on screen.
    SocksExchangeView* open(int level, int owned, int count = 4) {
        // The reply and the socks go in before the page is created, since the tests read the
        // page's labels and rows straight after creation, with no refresh in between.
        christmas()->endGetExchangeData(dict(socksReply(level, count)), 0);
        setSocks(owned);
        // A table of cases calls this once per case. Without the removal the pages would pile up
        // on the scene, and an old one could still react to the next case's answer.
        if (m_page) m_page->removeFromParent();
        m_page = SocksExchangeView::create();
        if (!m_page) return nullptr;
        Director::getInstance()->getRunningScene()->addChild(m_page.get());
        return m_page.get();
    }
    // Collects cells depth first, a parent before its children. The lambda is held in a
    // std::function so that it can call itself. The pointers are plain ones, good only while the
    // cells stay in the tree.
    static std::vector<SocksExchangeCell*> cellsOf(Node* root) {
        std::vector<SocksExchangeCell*> cells;
        std::function<void(Node*)> walk = [&](Node* node) {
            if (auto* cell = dynamic_cast<SocksExchangeCell*>(node)) cells.push_back(cell);
            for (Node* child : node->getChildren()) walk(child);
        };
        walk(root);
        return cells;
    }
    // A level's cell on screen, beside the page's table (which builds only the rows in view).
    SocksExchangeCell* cell(int level) {
        // The holder is made at the first call and reused afterwards. Call this after open(),
        // because the cell is built from the levels and socks set there.
        if (!m_cells) {
            m_cells = Node::create();
            Director::getInstance()->getRunningScene()->addChild(m_cells.get());
        }
        SocksExchangeCell* made = SocksExchangeCell::create(level);
        if (made) m_cells->addChild(made);
        return made;
    }
    // Null means that the table has no row built for this level at the moment, not that the level
    // is absent from the data. The tests assert the result before using it.
    static SocksExchangeCell* cellOf(Node* root, int level) {
        for (SocksExchangeCell* cell : cellsOf(root))
            if (cell->getLevel() == level) return cell;
        return nullptr;
    }
    // A touch at the centre of the node.
    static Touch* touchIn(Node* node) {
        // A new Touch starts with one reference of its own, and autorelease gives that to the
        // pool. The pointer is therefore good for the call at hand and must not be kept over a
        // frame.
        auto* touch = new Touch();
        touch->autorelease();
        const Size size = node->getContentSize();
        // Half the content size is the centre in the node's own space, so a node of 100 by 40 is
        // touched at (50, 20), converted to world space.
        touch->setTouchInfo(0, node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
        return touch;
    }
    // Index -1 names the exchange area, while the bubble test uses 0 and up for the reward slots.
    static void tapExchange(SocksExchangeCell* cell) { cell->cellTouchEnded(touchIn(cell->getTouchNode(-1))); }
    // Grey is told by the name of the shader program, not by colour. A missing sprite or one
    // without a program counts as not grey.
    static bool isGray(Sprite* sprite) {
        return sprite && sprite->getGLProgram() && sprite->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }

    HVRSafeObject<SocksExchangeView> m_page;
    HVRSafeObject<Node> m_cells;
};

TEST_F(SocksExchangeTest, EachLevelShowsItsStateByTheCurrentLevelAndTheSocksHeld) {
    // The page is opened at level 2 in all cases, so 1 and 2 are done, 3 is next and 4 is to come.
    // Level 3 costs 30: holding exactly 30 is enough, 29 is one short.
    const struct {
        const char* label;
        int level;
        int owned;
        const char* stat;
        const char* need;
        bool can;   ///< the exchange mark (grey for a level done)
        bool gray;
    } cases[] = {
        {"done", 1, 30, "Exchanged", "", true, true},
        {"the current one", 2, 30, "Exchanged", "", true, true},
        {"next, socks enough", 3, 30, "Exchange", "", true, false},
        {"next, too few socks", 3, 29, "", "Needs 30", true, false},
        {"to come", 4, 30, "", "Needs 40", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SocksExchangeView* page = open(2, c.owned);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(textOf(page->getNumLabel()), std::to_string(c.owned));
        EXPECT_EQ(page->getLevels(), (std::vector<int>{1, 2, 3, 4}));
        SocksExchangeCell* row = cell(c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row->getNameLabel()), "Level " + std::to_string(c.level));
        EXPECT_EQ(textOf(row->getStatLabel()), c.stat);
        EXPECT_EQ(textOf(row->getNeedLabel()), c.need);
        // The two marks exclude each other. Having too few socks changes the text but keeps the
        // exchange mark, and the other mark is left to levels further on than the next.
        EXPECT_EQ(shown(row->getCanCollectSpr()), c.can);
        EXPECT_EQ(shown(row->getUnCollectSpr()), !c.can);
        EXPECT_EQ(isGray(row->getCanCollectSpr()), c.gray);
    }
}

TEST_F(SocksExchangeTest, RewardsFillTheSlotsInOrderGoodsWithTheirFrame) {
    json reply = socksReply(0, 1);
    // Goods and resources are mixed on purpose: the slots must follow the order of the reply and
    // not group by kind.
    reply["sock"]["rewards"][0]["reward"] =
        json::array({goods("200001", "2"), resource("0", "500"), resource("1", "7"), resource("2", "9")});
    christmas()->endGetExchangeData(dict(reply), 0);
    HVRSafeObject<SocksExchangeCell> cell(SocksExchangeCell::create(1));
    ASSERT_TRUE(cell);
    const struct {
        int slot;
        const char* count;
        size_t pictures;  ///< frame and icon for goods
    } cases[] = {{0, "2", 2}, {1, "500", 1}, {2, "7", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(textOf(cell->getNumLabel(c.slot)), c.count);
        EXPECT_TRUE(shown(cell->getNumBG(c.slot)));
        EXPECT_EQ(cell->getPicNode(c.slot)->getChildrenCount(), c.pictures);
    }
    // The frame has to be the first child, with the icon added after it.
    auto* frame = dynamic_cast<Sprite*>(cell->getPicNode(0)->getChildren().front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getDisplayName(), "tool_3.png") << "quality 2";

    // Refilled for a level without a record: the slots empty.
    cell->setData(9);
    // The reply held one level, so level 9 has no record. The same cell was filled for level 1
    // just before, as happens to a reused table row, and anything left from that fill would show a
    // wrong reward.
    for (int slot = 0; slot < SocksExchangeCell::kSlots; ++slot) {
        EXPECT_EQ(cell->getPicNode(slot)->getChildrenCount(), 0u);
        EXPECT_FALSE(shown(cell->getNumBG(slot)));
    }
    // The name comes from the number asked for, so it is written even without a record.
    EXPECT_EQ(textOf(cell->getNameLabel()), "Level 9");
    EXPECT_FALSE(shown(cell->getCanCollectSpr()));
}

TEST_F(SocksExchangeTest, AnExchangeTakesTheSocksOnlyWhenTheServerAgrees) {
    const struct {
        const char* label;
        bool refused;
        bool silent;
        int socksAfter;
        int levelAfter;
    } cases[] = {
        {"agreed", false, false, 0, 3},
        {"refused", true, false, 30, 2},
        {"unanswered", false, true, 30, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The answer carries the exchange data as it stands after the step, together with the new
        // level, sent as text, and the reward.
        json agreed = socksReply(3);
        agreed["level"] = "3";
        agreed["reward"] = json::array({resource("0", "500")});
        server.setReply("christmas.exchange", agreed);
        // The return value matters only where a refusal is asked for. With refused false the
        // second half of the condition makes the assertion pass.
        ASSERT_TRUE(server.useScriptedError("christmas.exchange", c.refused) || !c.refused);
        server.setSilent("christmas.exchange", c.silent);
        SocksExchangeView* page = open(2, 30);
        ASSERT_NE(page, nullptr);
        // Requests from the earlier cases are still in the list, so the check is against before +
        // 1 and not against 1.
        const size_t before = framesOf("christmas.exchange").size();
        SocksExchangeCell* next = cellOf(page, 3);
        ASSERT_NE(next, nullptr);
        tapExchange(next);
        // The second tap comes while the first exchange waits for its answer and must not send
        // another.
        tapExchange(next);
        EXPECT_EQ(socks(), 30) << "nothing is taken at the tap";
        EXPECT_NE(next->getWaitView(), nullptr);
        if (c.silent) timeOut("christmas.exchange", before + 1);
        else settle("christmas.exchange", before + 1);
        ASSERT_EQ(framesOf("christmas.exchange").size(), before + 1) << "one exchange while one waits";
        // Comparing the whole object also proves that nothing but the level is sent, so the price
        // is left to the server.
        EXPECT_EQ(lastSent("christmas.exchange"), json({{"level", 3}}));
        EXPECT_EQ(socks(), c.socksAfter);
        EXPECT_EQ(christmas()->sockLevel, c.levelAfter);
        EXPECT_EQ(textOf(page->getNumLabel()), std::to_string(c.socksAfter));
        // The row is looked up again because an answer can make the table rebuild its cells, after
        // which the earlier pointer may no longer be a row of the page.
        SocksExchangeCell* redrawn = cellOf(page, 3);
        ASSERT_NE(redrawn, nullptr);
        EXPECT_EQ(redrawn->getWaitView(), nullptr);
        // After a refusal or a timeout the level is still the next one with 30 socks held, so its
        // row offers the exchange again.
        EXPECT_EQ(textOf(redrawn->getStatLabel()), c.levelAfter == 3 ? "Exchanged" : "Exchange");
        // The scripted refusal and the silence stay set on the server until changed, and would
        // otherwise carry over into the next case or test.
        server.useScriptedError("christmas.exchange", false);
        server.setSilent("christmas.exchange", false);
        removeHintCards();
        settleReplies();
    }
}

TEST_F(SocksExchangeTest, ATapOnALevelThatCannotBeExchangedHintsAndSendsNothing) {
    // Level 4 with 100 socks shows that the order of levels is checked apart from the price.
    // Levels 1 and 2 are done, and a tap there is ignored without a hint.
    const struct {
        int level;
        int owned;
        const char* hint;
        int kind;
    } cases[] = {{3, 29, "Too few socks", 1}, {4, 100, "Not yet", 2}, {2, 100, "", 0}, {1, 100, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SocksExchangeView* page = open(2, c.owned);
        ASSERT_NE(page, nullptr);
        SocksExchangeCell* row = cell(c.level);
        ASSERT_NE(row, nullptr);
        tapExchange(row);
        EXPECT_EQ(shownHintText(), c.hint);
        // Without a hint there is no card whose type could be read.
        if (*c.hint) {
            EXPECT_EQ(shownFlyHint()->getType(), c.kind);
        }
        EXPECT_EQ(socks(), c.owned);
        removeHintCards();
    }
    // A few frames pass first, so that a request sent with a delay would be seen. The check covers
    // the taps of all four cases.
    pumpFrames(5);
    EXPECT_TRUE(framesOf("christmas.exchange").empty());
}

TEST_F(SocksExchangeTest, AGoodsSlotShowsItsBubbleAndAnyOtherTapHidesIt) {
    SocksExchangeView* page = open(0, 0);
    ASSERT_NE(page, nullptr);
    SocksExchangeCell* first = cellOf(page, 1);
    SocksExchangeCell* second = cellOf(page, 2);
    ASSERT_TRUE(first && second);
    first->cellTouchEnded(touchIn(first->getTouchNode(0)));
    ASSERT_TRUE(shown(first->getDesNode()));
    EXPECT_FLOAT_EQ(first->getDesNode()->getPositionX(), 440);
    EXPECT_EQ(textOf(first->getDesName()), "Crate");
    EXPECT_EQ(textOf(first->getDesLabel()), "A crate of wood");

    // The touch is handed to the second cell alone, yet the first cell's bubble must go, so the
    // cells have to pass the news on between themselves.
    second->cellTouchEnded(touchIn(second->getTouchNode(1)));
    EXPECT_FALSE(shown(first->getDesNode())) << "every cell hides its bubble";
    EXPECT_FALSE(shown(second->getDesNode())) << "a resource has no bubble";
}

TEST_F(SocksExchangeTest, PastTheRefreshThePageAsksOnceAndCountsAgainOnTheAnswer) {
    SocksExchangeView* page = open(0, 5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page->getSocksMsg1()), "Socks held:");
    EXPECT_EQ(textOf(page->getSocksMsg2()), "Refresh:01:00:00");
    json refreshed = socksReply(1, 5);
    refreshed["sock"]["refreshTime"] = ms(kNow + 7200);
    // The next answer is set before the clock moves, because the first frame past the refresh time
    // sends the request.
    server.setReply("christmas.exchange.init", refreshed);

    // The refresh was due at 3600 seconds, so this is one second past it. The first frame asks and
    // stops the count, and the second must not ask again.
    data()->setWorldTime(kNow + 3601, 0);
    page->onEnterFrame(1);
    page->onEnterFrame(1);
    EXPECT_FALSE(page->isCounting());
    settle("christmas.exchange.init", 1);
    EXPECT_EQ(framesOf("christmas.exchange.init").size(), 1u);
    EXPECT_TRUE(page->isCounting());
    EXPECT_EQ(page->getLevels().size(), 5u);
    page->onEnterFrame(1);
    // The new time is 7200 and the clock stands at 3601, which leaves 3599 seconds, or 00:59:59.
    EXPECT_EQ(textOf(page->getSocksMsg2()), "Refresh:00:59:59");
}

TEST_F(SocksExchangeTest, TheTipListsTheRulesAndTheReadableHistoryEntries) {
    // Entries are split at "|" and their parts at ";". Two parts or three make a line, one or four
    // are dropped. In "h_got;209000;3" the id 209000 becomes the name Socks and 3 the count. An
    // empty entry, as a leading "|" gives, adds no line.
    const struct {
        const char* history;
        const char* text;
    } cases[] = {
        {"h_got;209000;3|h_gold;7|a;b;c;d|x", "Got Socks x3\nGot 7 gold\n"},
        {"|h_gold;1|h_gold;2", "Got 1 gold\nGot 2 gold\n"},
        {"", ""},
        {"only;four;parts;here", ""},
        {"h_gold;5|", "Got 5 gold\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(SocksTipView::historyText(c.history), c.text) << c.history;

    // The history is set before the tip is created, as its label is read without any later
    // refresh.
    christmas()->sockHistory = "h_got;209000;3|h_gold;7";
    HVRSafeObject<SocksTipView> tip(SocksTipView::create());
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip->getTitleLabel()), "Socks rules");
    EXPECT_EQ(textOf(tip->getTipLabel()), "r1\nr2\nr3\nr4\nr5\nr6\nr7\nr8\n");
    ASSERT_NE(tip->getScrollView(), nullptr);
    HVRLabel* history = tip->getMsgLabel();
    EXPECT_EQ(textOf(history), "Got Socks x3\nGot 7 gold\n");
    EXPECT_EQ(history->getParent(), tip->getScrollView()->getContainer());
    EXPECT_EQ(history->getPosition(), Vec2(0, 0));
    // The container is as high as the scaled label, cut to whole points: a height of 123 at scale
    // 0.5 gives 61, not 61.5.
    EXPECT_FLOAT_EQ(tip->getScrollView()->getContainerSize().height,
                    static_cast<float>(static_cast<int>(history->getContentSize().height * history->getScaleY())));
}

TEST_F(SocksExchangeTest, MoreLevelsThanFitAreRefilledAsTheTableScrolls) {
    SocksExchangeView* page = open(0, 0, 12);
    ASSERT_NE(page, nullptr);
    HVRMultiColumnTableView* table = page->getTable();
    ASSERT_NE(table, nullptr);
    // Fewer than twelve cells right after opening shows that the table builds rows for the view
    // and not for the whole list.
    const size_t shownAtTop = cellsOf(page).size();
    EXPECT_LT(shownAtTop, 12u);
    // Offset zero lines up the bottom of the content with the bottom of the view, so the last
    // level comes in. The step after it gives the table a frame to refill its rows.
    table->setContentOffset(Vec2(0, 0));
    step();
    for (SocksExchangeCell* cell : cellsOf(page))
        EXPECT_EQ(textOf(cell->getNameLabel()), "Level " + std::to_string(cell->getLevel()));
    EXPECT_NE(cellOf(page, 12), nullptr) << "the bottom of the list";
}

}  // namespace
