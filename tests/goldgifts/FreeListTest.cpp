// What a credited purchase gave: the gold and item rows ticking off, the button to another sale;
// and the first-purchase reward panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRSceneController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGoldExchangeItem.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/GoldFirstPayView.h"
#include "view/dialog/exchange/HVRFreeListDlg.h"

using namespace engine;

namespace {

// The reward holders that flew over the pop-up level while it ran, in the order they appeared,
// each kept so that no later holder takes its place.
class FlightWatch {
public:
    // Steps frames of 1/60 s with the fixture's stepper.
    template <typename Step>
    void run(Step step, float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so float error in the product cannot drop
        // one: 0.45 s gives 27 frames and 0.1 s gives 6.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            step();
            engine::Node* level = HVRSceneController::getInstance()->getLevelNode(4);
            if (!level) continue;
            // The level is searched after each frame because a holder may leave it again before
            // the run ends. Known holders are recognised by address, so one that stays for many
            // frames is counted once.
            for (engine::Node* child : level->getChildren())
                if (child->getLocalZOrder() == 1 && std::find(seen.begin(), seen.end(), child) == seen.end())
                    seen.emplace_back(child);
        }
    }
    // The "+ n" label of a holder; empty without one.
    static std::string amountOf(engine::Node* holder) {
        for (engine::Node* part : holder->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(part)) return label->getString();
        return "";
    }
    // Grows across calls of run(), so a test that steps in several stretches finds the holders of
    // all of them here.
    std::vector<HVRSafeObject<engine::Node>> seen;
};

// Puts offers straight into the shared goldExchange table and opens the dialog on them by id. What
// the table holds also decides whether the second button shows, so a leftover open sale would
// change those results.
class FreeListTest : public DialogTest {
protected:
    // Items are written as "id;count" joined by "|", as in "1001;2|1002;5". The gold is fixed at
    // 1200, which is what the tests expect in the first row.
    static void addFreeOffer(const std::string& id, const std::string& type, const std::string& items,
                             const std::string& popup = "1") {
        Dictionary* fields = Dictionary::create();
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"id", id}, {"type", type},
                                         {"gold_doller", "1200"}, {"item", items}, {"popup_image", popup}})
            fields->setObject(String::create(value), key);
        HVRGlobalData::shared()->goldExchange[id] = HVRGoldExchangeItem::create(fields);
    }
    // Returns the rows in child order, not sorted by position; the tests rely on that order being
    // gold first, then the items.
    static std::vector<RechargeLargeCell*> rows(HVRFreeListDlg* dialog) {
        std::vector<RechargeLargeCell*> found;
        for (Node* child : dialog->getScrollView()->getContainer()->getChildren())
            if (auto* row = dynamic_cast<RechargeLargeCell*>(child)) found.push_back(row);
        return found;
    }
    HVRFreeListDlg* open(int offerId) {
        HVRFreeListDlg* dialog = HVRFreeListDlg::create(offerId);
        if (dialog) dialogs()->addDialog(dialog, false, true);
        // This one frame already counts towards the tick delays of the rows.
        step(1.0f / 60);
        return dialog;
    }
};

TEST_F(FreeListTest, GoldThenTheItemsReversedEachTickingOffInTurn) {
    loadLocalTables("115169={0} gold\n", nullptr);
    addFreeOffer("9201", "3", "1001;2|1002;5");
    HVRFreeListDlg* dialog = open(9201);
    ASSERT_NE(dialog, nullptr);
    const auto list = rows(dialog);
    ASSERT_EQ(list.size(), 3u);
    const struct {
        int id, number;
        float y, tick;
    } expected[] = {{1200, 1, 120, 0.5f}, {1002, 5, 60, 0.75f}, {1001, 2, 0, 1.0f}};
    // Three rows of 60 put the gold at y 120 and the last row at 0, and a row ticks at 0.5 s plus
    // 0.25 s for each index. The gold row carries the amount as its id, with number 1.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->getItemId(), expected[i].id) << i;
        EXPECT_EQ(list[i]->getNumber(), expected[i].number) << i;
        EXPECT_FLOAT_EQ(list[i]->getPositionY(), expected[i].y) << i;
        EXPECT_FLOAT_EQ(RechargeLargeCell::tickDelay(list[i]->getIndex()), expected[i].tick) << i;
    }
    EXPECT_EQ(list[0]->getNameLabel()->getString(), "1200 gold");
    EXPECT_FLOAT_EQ(dialog->getScrollView()->getContainerSize().height, 180) << "every row lies inside the content";

    FlightWatch flights;
    // With the frame stepped in open(), the three runs end 28, 34 and 64 frames after opening,
    // about 0.47, 0.57 and 1.07 s. These fall before the first tick at 0.5 s, between it and the
    // second at 0.75 s, and after the third at 1.0 s.
    flights.run([this] { step(1.0f / 60); }, 0.45f);
    EXPECT_FALSE(list[0]->getTick()->isVisible());
    flights.run([this] { step(1.0f / 60); }, 0.1f);
    EXPECT_TRUE(list[0]->getTick()->isVisible());
    EXPECT_FALSE(list[1]->getTick()->isVisible());
    flights.run([this] { step(1.0f / 60); }, 0.5f);
    for (RechargeLargeCell* row : list) EXPECT_TRUE(row->getTick()->isVisible());
    ASSERT_EQ(flights.seen.size(), 3u);
    // Holders are stored as they appear, and the rows tick 15 frames apart, so position 1 belongs
    // to the second row.
    EXPECT_EQ(FlightWatch::amountOf(flights.seen[1].get()), "+ 5") << "the second row's five of item 1002";
}

TEST_F(FreeListTest, RowsFromIndexTwentyTickWithoutAFlight) {
    std::string items;
    // The 22 items and the gold row make 23 rows, with indexes 0 to 22.
    for (int i = 0; i < 22; ++i) items += (i ? "|" : "") + std::to_string(200000 + i) + ";1";
    addFreeOffer("9202", "3", items);
    HVRFreeListDlg* dialog = open(9202);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(rows(dialog).size(), 23u);
    FlightWatch flights;
    // The last row, index 22, ticks at 0.5 + 22 * 0.25 = 6 s, so 7 s covers them all.
    flights.run([this] { step(1.0f / 60); }, 7);
    for (RechargeLargeCell* row : rows(dialog)) EXPECT_TRUE(row->getTick()->isVisible()) << row->getIndex();
    EXPECT_EQ(flights.seen.size(), 20u) << "rows from index 20 tick without a flight";
}

TEST_F(FreeListTest, AnUnknownOfferListsNothingAndTheSecondButtonNeedsAnotherSale) {
    HVRFreeListDlg* unknown = open(9999);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(rows(unknown).empty());
    EXPECT_FALSE(unknown->getAgainBtn()->isVisible());
    // With the second button hidden, the OK button stands at the x of the button node instead of
    // to one side.
    EXPECT_FLOAT_EQ(unknown->getOkBtn()->getPositionX(), unknown->getBtnNode()->getPositionX());
    dialogs()->removeAllDialog();
    step();

    addFreeOffer("9203", "3", "1001;1");
    addFreeOffer("9204", "3", "", "close");
    addFreeOffer("9205", "1", "");
    HVRFreeListDlg* alone = open(9203);
    EXPECT_FALSE(alone->getAgainBtn()->isVisible()) << "a closed sale and a gold pack are no other sale";
    dialogs()->removeAllDialog();
    step();

    addFreeOffer("9206", "3", "1002;4");
    HVRFreeListDlg* dialog = open(9203);
    ASSERT_TRUE(dialog->getAgainBtn()->isVisible());
    // The handler is called directly, without a touch. It must open 9206 and not 9203, the sale
    // already on show, though both are open sales of type 3.
    dialog->onClickAgainBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step();
    auto* list = dynamic_cast<GoldExchangeMoreListView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getOfferId(), 9206);
    EXPECT_EQ(list->getVariant(), 0);
}

TEST_F(FreeListTest, FirstPurchaseRewardsStackUpwardsWithItemsAndResources) {
    HVRFirstPayInfo& firstPay = HVRGlobalData::shared()->firstPay;
    Array* rewards = Array::create();
    // An item reward gets a nested "value" with its id and count; for the other types itemId is
    // ignored and the entry holds type and num alone.
    auto reward = [](int type, int num, int itemId) {
        Dictionary* entry = Dictionary::create();
        entry->setObject(Integer::create(type), "type");
        entry->setObject(Integer::create(num), "num");
        if (type == GoldFirstPayView::kItemReward) {
            Dictionary* value = Dictionary::create();
            value->setObject(Integer::create(itemId), "id");
            value->setObject(Integer::create(num), "num");
            entry->setObject(value, "value");
        }
        return entry;
    };
    rewards->addObject(reward(5, 1600, 0));
    rewards->addObject(reward(7, 3, 200001));
    rewards->addObject(reward(0, 5000, 0));
    rewards->addObject(reward(7, 1, 200002));
    firstPay.rewards = rewards;

    GoldFirstPayView* view = GoldFirstPayView::create(0);
    ASSERT_NE(view, nullptr);
    scene()->addChild(view);
    step();
    ScrollView* scroll = view->getScrollView();
    // Four cells of 60. The first reward lies at the bottom, y 0, and the fourth at 180, the
    // reverse of the purchase list above, where the first row is on top.
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, 240);
    std::vector<GoldFirstPayRewardCell*> cells;
    for (Node* child : scroll->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<GoldFirstPayRewardCell*>(child)) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_FLOAT_EQ(cells[i]->getPositionY(), 60.f * i) << i;
    EXPECT_EQ(cells[0]->getNumLabel()->getString(), "1600");
    EXPECT_EQ(cells[1]->getNumLabel()->getString(), "3") << "an item reward counts its value's num";
    EXPECT_EQ(cells[0]->getNameLabel()->getString(), HVRCommonUtils::getResourceNameByType(5));
    EXPECT_EQ(cells[2]->getIconNode()->getChildrenCount(), 2u) << "a resource gets the frame and its icon";
    // Returning false leaves the touch unclaimed. Both arguments are null here, so the handler may
    // not read them.
    EXPECT_FALSE(view->onTouchBegan(nullptr, nullptr));

    // The rewards live in shared data, so clearing them affects views created from now on. Without
    // rewards the view must still be created, with no cells and a content height of 0.
    firstPay.rewards = nullptr;
    GoldFirstPayView* empty = GoldFirstPayView::create(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_FLOAT_EQ(empty->getScrollView()->getContainerSize().height, 0);
    EXPECT_EQ(empty->getScrollView()->getContainer()->getChildrenCount(), 0u);
}

}  // namespace
