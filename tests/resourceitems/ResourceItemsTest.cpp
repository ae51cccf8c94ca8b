// The resource item dialog (tabs by unlock levels, the rows it lists, the counts the needed amount
// presets, the stamina refusal), its carousel of resource offers (dots, the swipe's turn point,
// the automatic turn, the offers it leaves out, the gold line's markup) and the wishing pool's
// rows, locks, prays and answers, on a fresh engine without a server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/LoadWebImg.h"
#include "command/CommandBase.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGoldExchangeItem.h"
#include "scene/world/HVRWorldController.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRSacrificeCell.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/HVRSacrificeOneCell.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRUseResGoldExchange.h"
#include "view/dialog/HVRUseResGoldExchangeCell.h"
#include "view/dialog/HVRUseResToolCell.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/ToolNumSelectView.h"

using namespace engine;

namespace {

// The building entry whose level decides the unlocks in these tests. setMainLevel() writes it
// directly.
constexpr int kMainKey = 400000000;
constexpr int kStaminaItem = 200381;

// Fixture without a server: a command that is sent stays in the controller's queues, so tests
// count commands with queued() and stand in for answers by calling the dialogs themselves. Items,
// offers and levels go straight into the shared controllers.
class ResourceItemsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables("102299=Opens at level {0}\n102329=Pray for gold?\n102364=Got {0} steel\n"
                        "103746=Stamina is full\n101106=Get \n101111= gold\n102324=Free\n102325=No prays left\n",
                        nullptr);
        dialogs();
        setMainLevel(10);
        HVRBuildingController* city = HVRBuildingController::getInstance();
        // The stone and iron unlock levels. Level 4 opens neither, 6 opens stone alone, and from 8
        // on both are open, so the default level 10 set above unlocks everything.
        city->buildingBase[3] = 5;
        city->buildingBase[2] = 8;
    }
    void TearDown() override {
        removeHintCards();
        DialogTest::TearDown();
    }

    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static void setMainLevel(int level) { data()->buildings[kMainKey].level = level; }
    // A resource item of the kind giving `amount` each, listed under type 3.
    static HVRToolInfo* resourceItem(int id, int kind, int amount, int owned, double price = 0, int lv = 0) {
        // Fills the entry the controller keeps for this id, so a later lookup by id sees and
        // changes the same item. The kind goes into type2, which decides the tab: 0 is wood, 3
        // food, 13 stamina. A price of 0 makes the item unpriced. Each call adds the id to the
        // list once more, so call it once per id.
        HVRToolInfo* tool = tools()->getToolInfoById(id);
        tool->itemId = id;
        tool->type = 3;
        tool->type2 = kind;
        tool->para = std::to_string(amount);
        tool->price = price;
        tool->lv = lv;
        tool->setCNT(owned);
        tools()->typeMap[3].push_back(id);
        return tool;
    }
    // Commands waiting for the connection, by name.
    static int queued(const std::string& name) {
        // Both queues are counted, because a command may still be waiting or may already have
        // moved on to the sent ones. Each match adds 1. The count grows over a test, so loops
        // compare it with a value taken beforehand.
        int n = 0;
        HVRNetController* net = HVRNetController::shared();
        for (const auto* queue : {&net->getRequestQueue(), &net->getSentQueue()})
            for (const auto& command : *queue) n += command->getCommand() == name;
        return n;
    }
    static HVRGoldExchangeItem* offer(const std::string& id, const std::string& type, int popup = 0) {
        // The offer is built from texts, as the item's own parser takes them, and the rank is set
        // afterwards. Offers are stored by id, so a second one with the same id replaces the
        // first.
        Dictionary* fields = Dictionary::create();
        fields->setObject(String::create(id), "id");
        fields->setObject(String::create(type), "type");
        fields->setObject(String::create("5000"), "total_gold_value");
        HVRGoldExchangeItem* item = HVRGoldExchangeItem::create(fields);
        item->popup = popup;
        data()->goldExchange[id] = item;
        return item;
    }
    // The needed amount presets the counts of the rows; 0 asks for no preset. One step is run
    // after opening so that the rows are there when the caller looks for them.
    HVRUseResToolDlg* open(int type, int needed = 0) {
        HVRUseResToolDlg* dialog = HVRUseResToolDlg::create(type, "", "", needed);
        if (dialog) dialogs()->addDialogInView(dialog, 1);
        step();
        return dialog;
    }
    // Finds the row by item, not by position, so a test does not depend on the order of the list.
    // The item must be listed: for any other the index is -1.
    static HVRUseResToolCell* row(HVRUseResToolDlg* dialog, int itemId) {
        return dynamic_cast<HVRUseResToolCell*>(dialog->gridAtIndex(dialog->getList(), indexOf(dialog, itemId)));
    }
    static ssize_t indexOf(HVRUseResToolDlg* dialog, int itemId) {
        const std::vector<int>& ids = dialog->getItemIds();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == itemId) return static_cast<ssize_t>(i);
        return -1;
    }
    // Plays one horizontal drag from the middle of the panel: press, one move by dx, release. With
    // endInside false the release is put far below the panel, at the starting x. A refused press
    // ends this helper but not the calling test, as a fatal assertion returns from the function it
    // stands in.
    static void drag(HVRUseResGoldExchange* carousel, float dx, bool endInside = true) {
        Node* panel = carousel->getPanel();
        const Vec2 start = panel->convertToWorldSpace(Vec2(panel->getContentSize().width / 2, 90));
        Touch touch;
        touch.setTouchInfo(1, start, true);
        ASSERT_TRUE(carousel->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(1, start + Vec2(dx, 0), false);
        carousel->onTouchMoved(&touch, nullptr);
        if (!endInside) touch.setTouchInfo(1, Vec2(start.x, -500), false);
        carousel->onTouchEnded(&touch, nullptr);
    }
};

// --- the resource item dialog ---

TEST_F(ResourceItemsTest, TabsFollowTheUnlockLevelsOfStoneAndIron) {
    // The shown tabs share a width of 640: two get 320 each, three 213 (the fraction is dropped)
    // and four 160. Positions are tab centres measured from the middle, so food stands at 0 among
    // three tabs but at 240 among four.
    const struct {
        int level;
        bool stone, iron;
        float woodWidth, woodX, foodX;
    } cases[] = {{4, false, false, 320, -160, 160}, {6, true, false, 213, -213, 0}, {12, true, true, 160, -240, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is set before the dialog is created, and each case opens a new dialog, so the
        // layout is the one made for that level.
        setMainLevel(c.level);
        HVRUseResToolDlg* dialog = open(3);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getMember("m_stoneNode")->isVisible(), c.stone);
        EXPECT_EQ(dialog->getMember("m_ironNode")->isVisible(), c.iron);
        auto* wood = dynamic_cast<ControlButton*>(dialog->getMember("m_woodBtn"));
        EXPECT_EQ(wood->getPreferredSize().width, c.woodWidth);
        EXPECT_EQ(dialog->getMember("m_woodNode")->getPositionX(), c.woodX);
        EXPECT_EQ(dialog->getMember("m_foodNode")->getPositionX(), c.foodX);
        // The shown tab (food) is the one button off.
        EXPECT_FALSE(dynamic_cast<ControlButton*>(dialog->getMember("m_foodBtn"))->isEnabled());
        // The wood button is on while food is shown, so the tab that is off follows the dialog's
        // opening type.
        EXPECT_TRUE(wood->isEnabled());
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(ResourceItemsTest, RowsArePricedItemsUpToTheMainLevelAndUnpricedOnesWhileOwned) {
    resourceItem(200301, 3, 1000, 0, 10, 5);   // priced, level reached
    resourceItem(200302, 3, 5000, 4, 50, 12);  // priced above the main level: absent though owned
    resourceItem(200303, 3, 100, 2);           // unpriced, owned
    resourceItem(200304, 3, 100, 0);           // unpriced, none owned
    resourceItem(200101, 0, 1000, 3, 10);      // wood
    // The static function gives the list without a dialog. Of the four food items, two drop out:
    // one needs a higher level than 10, the other has neither a price nor a unit owned.
    EXPECT_EQ(HVRUseResToolDlg::rowsFor(3), (std::vector<int>{200301, 200303}));
    HVRUseResToolDlg* dialog = open(3);
    EXPECT_EQ(dialog->getItemIds(), (std::vector<int>{200301, 200303}));
    // Wood is registered in the same type list as food and is separated from it by its kind alone.
    dialog->onClickWoodBtn();
    EXPECT_EQ(dialog->getItemIds(), (std::vector<int>{200101}));
    // The unpriced item used up leaves the list at the next item change.
    tools()->getToolInfoById(200303)->setCNT(0);
    // Coming back to the tab builds the list again from the current counts, so the item with 0
    // left is gone.
    dialog->onClickFoodBtn();
    EXPECT_EQ(dialog->getItemIds(), (std::vector<int>{200301}));
}

// The needed amount is compared with the stock: 25,000 less the 5,000 in hand leaves 20,000, which
// takes 2 items of 10,000. Wood has the same stock and item size, so a preset wrongly carried over
// to that tab would show 2 instead of 1.
TEST_F(ResourceItemsTest, TheNeededAmountPresetsTheCountsOnlyOnTheOpeningTab) {
    data()->resources.food = 5000;
    data()->resources.wood = 5000;
    data()->playerInfo.gold = 10000;
    resourceItem(200310, 3, 10000, 5, 20);
    resourceItem(200110, 0, 10000, 5, 20);
    resourceItem(200311, 3, 10000, 0, 20);
    HVRUseResToolDlg* dialog = open(3, 25000);
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* name;
        int tab;
        int item;
        // Tells the two ways apart: an owned item is used through the count selector, one that is
        // not owned is bought through the confirmation.
        int selector;  ///< the count selector's count, or 0 for the buy confirmation
        int count;
    } cases[] = {{"food, owned", 3, 200310, 1, 2},
                 {"food, bought", 3, 200311, 0, 2},
                 {"wood, owned", 0, 200110, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wood case stands last, because the dialog is shared by all cases and nothing
        // switches it back to food.
        if (c.tab == 0) dialog->onClickWoodBtn();
        HVRUseResToolCell* cell = row(dialog, c.item);
        ASSERT_NE(cell, nullptr);
        if (c.selector) {
            cell->onClickUseBtn();
            auto* selector = dynamic_cast<ToolNumSelectView*>(dialogs()->getCurrentDialog());
            ASSERT_NE(selector, nullptr);
            EXPECT_EQ(selector->getCount(), c.count);
            // The selector is taken down before the next case, which looks at the current dialog
            // again and must find its own.
            dialogs()->removeDialog(selector);
        } else {
            cell->onClickBuyBtn();
            auto* confirm = dynamic_cast<HVRStoreBuyConfirmDlg*>(dialogs()->getCurrentDialog());
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->getCount(), c.count);
            EXPECT_EQ(confirm->getMaximum(), 500);  // 10,000 gold at 20 each
            dialogs()->removeDialog(confirm);
        }
        step();
    }
}

TEST_F(ResourceItemsTest, AStaminaItemAtFullStaminaIsRefusedBeforeAnythingIsSent) {
    // This count serves as the full mark for stamina, so a value of 100 is full and 99 is not.
    data()->worldConfig.monsterCount = 100;
    HVRWorldController::getInstance()->staminaValue = 100;
    data()->playerInfo.gold = 1000;
    resourceItem(kStaminaItem, 13, 10, 1, 10);
    HVRUseResToolDlg* dialog = open(13);
    ASSERT_EQ(dialog->getItemIds(), (std::vector<int>{kStaminaItem}));
    HVRUseResToolCell* cell = row(dialog, kStaminaItem);
    cell->onClickUseBtn();
    EXPECT_EQ(shownHintText(), "Stamina is full");
    // The first card is cleared so that the same text found below must come from the second
    // attempt.
    removeHintCards();
    // Calls the confirmation's callback directly with 3 units. The limit is checked there again,
    // so this way round the use button is refused as well, and the cell must not be left waiting.
    cell->onYes(Integer::create(3), nullptr);
    EXPECT_EQ(shownHintText(), "Stamina is full");
    EXPECT_FALSE(cell->isWaiting());
    // Neither request may have been queued by the two attempts, and the single unit is still
    // owned.
    EXPECT_EQ(queued("item.use") + queued("item.buy"), 0);
    EXPECT_EQ(tools()->getToolInfoById(kStaminaItem)->getCNT(), 1);
    // One short of full: the single unit goes to the server.
    HVRWorldController::getInstance()->staminaValue = 99;
    // The item gives 10 while just 1 point is free: being below the full mark is enough. With one
    // unit owned, no count is asked for and the use is sent at once.
    cell->onClickUseBtn();
    EXPECT_EQ(queued("item.use"), 1);
    EXPECT_TRUE(cell->isWaiting());
}

// The distance between press and release decides whether a touch is a tap. At 49 points the use
// button still works, at 50 it does not, so the limit itself is excluded.
TEST_F(ResourceItemsTest, ARowsTapPressesTheButtonUnderTheFingerWithinFiftyPoints) {
    resourceItem(200330, 3, 1000, 1, 10);
    resourceItem(200331, 3, 1000, 0, 10);
    data()->playerInfo.gold = 100;
    HVRUseResToolDlg* dialog = open(3);
    const struct {
        const char* name;
        // The first item has one unit owned and is used, the second has none and offers the buy
        // button instead.
        int item;
        const char* button;
        float move;
        int uses;
        bool confirms;
    } cases[] = {{"use, 49 points", 200330, "m_useBtn", 49, 1, false},
                 {"use, 50 points", 200330, "m_useBtn", 50, 0, false},
                 {"buy", 200331, "m_buyBtn", 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRUseResToolCell* cell = row(dialog, c.item);
        ASSERT_NE(cell, nullptr);
        Node* button = cell->getMember(c.button);
        // The point is the button's centre in world coordinates. The handlers belong to the row,
        // which has to work out for itself which button lies under the finger.
        const Vec2 at = button->convertToWorldSpace(Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        // Commands of earlier cases stay queued without a server, so the check is on the increase.
        const int before = queued("item.use");
        Touch touch;
        touch.setTouchInfo(1, at, true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(1, at + Vec2(c.move, 0), false);
        cell->onTouchEnded(&touch, nullptr);
        EXPECT_EQ(queued("item.use"), before + c.uses);
        auto* confirm = dynamic_cast<HVRStoreBuyConfirmDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(confirm != nullptr, c.confirms);
        if (confirm) dialogs()->removeDialog(confirm);
        step();
    }
}

TEST_F(ResourceItemsTest, TheOfferAreaIsShownOnlyForAKindWithOffers) {
    // Offers carry their own type numbers: type "13" belongs to the food tab, whose kind is 3.
    // Wood therefore opens without offers here.
    offer("9511", "13");
    HVRUseResToolDlg* dialog = open(0);
    Node* list = dialog->getMember("m_infoList");
    // Measured while the offer area is hidden. These are the values the list must return to at the
    // end.
    const float y = list->getPositionY();
    const float height = list->getContentSize().height;
    EXPECT_FALSE(dialog->getMember("m_resPayNode")->isVisible());
    dialog->onClickFoodBtn();
    EXPECT_TRUE(dialog->getMember("m_resPayNode")->isVisible());
    // Exactly one carousel is in the node, so switching tabs must not pile them up.
    ASSERT_EQ(dialog->getMember("m_resPayNode")->getChildrenCount(), 1u);
    // The list moves down by 195 and gets 180 shorter to make room for the offers.
    EXPECT_EQ(list->getPositionY(), y - 195);
    EXPECT_EQ(list->getContentSize().height, height - 180);
    // The scrolling view has to follow the size of its frame, or rows would be clipped at the old
    // height.
    EXPECT_EQ(dialog->getList()->getViewSize(), list->getContentSize());
    // Leaving the tab undoes both changes exactly. If they were applied as differences without
    // being restored, the list would shrink a little with each switch.
    dialog->onClickWoodBtn();
    EXPECT_FALSE(dialog->getMember("m_resPayNode")->isVisible());
    EXPECT_EQ(list->getPositionY(), y);
    EXPECT_EQ(list->getContentSize().height, height);
}

// --- the carousel ---

TEST_F(ResourceItemsTest, CarouselListsTheKindsOpenOffersWithOneDotEach) {
    // Without an open offer there is no carousel at all, so callers must expect null.
    EXPECT_EQ(HVRUseResGoldExchange::create(3), nullptr);
    const struct {
        int offers;
        // Dots stand 30 apart and an odd count leans to the left: three begin at -45 like four do,
        // and one stands at -15 like the first of two.
        std::vector<float> dots;
    } cases[] = {{1, {-15}}, {2, {-15, 15}}, {3, {-45, -15, 15}}, {4, {-45, -15, 15, 45}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offers);
        data()->goldExchange.clear();
        // The rank grows with the id, so the offer created last has to come first in the list.
        for (int i = 0; i < c.offers; ++i) offer("95" + std::to_string(i), "13", i);
        // These four must be left out: one bought, one marked "close" and two of other types,
        // including "3", the kind's own number. Their rank of 99 would put any of them in front,
        // so a mistake shows in the order as well as in the size.
        offer("9580", "13", 99)->bought = true;
        offer("9581", "13", 99)->popupImage = "close";
        offer("9582", "12", 99);
        offer("9583", "3", 99);
        HVRUseResGoldExchange* carousel = HVRUseResGoldExchange::create(3);
        ASSERT_NE(carousel, nullptr);
        ASSERT_EQ(carousel->offers().size(), static_cast<size_t>(c.offers));
        // Larger "popup" first.
        EXPECT_EQ(carousel->offers().front()->id, "95" + std::to_string(c.offers - 1));
        std::vector<float> dots;
        // The marker is a child of the same node as the dots, so it is taken out before the
        // positions are compared.
        for (Node* dot : carousel->getDots()->getChildren())
            if (dot != carousel->getMarker()) dots.push_back(dot->getPositionX());
        EXPECT_EQ(dots, c.dots);
        // A new carousel starts on its first page.
        EXPECT_EQ(carousel->getMarker()->getPositionX(), c.dots.front());
    }
}

TEST_F(ResourceItemsTest, ASwipeTurnsThePageOnlyPastFortyTwoPoints) {
    // Falling ranks keep the offers in the order they were created, so page numbers match the loop
    // index.
    for (int i = 0; i < 3; ++i) offer("95" + std::to_string(i), "13", 10 - i);
    HVRUseResGoldExchange* carousel = HVRUseResGoldExchange::create(3);
    ASSERT_NE(carousel, nullptr);
    container->addChild(carousel);
    // The cases run in turn on one carousel, each starting from the page the last one left. A move
    // of 42 either way stays, 43 turns. The last two go over the ends: from page 0 back to 2, and
    // from 2 on to 0.
    const struct {
        float dx;
        int page;
    } cases[] = {{-42, 0}, {-43, 1}, {42, 1}, {43, 0}, {43, 2}, {-43, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        drag(carousel, c.dx);
        EXPECT_EQ(carousel->getPage(), c.page);
        // The state is idle again as soon as the touch ends. No frame is run between the drag and
        // these checks.
        EXPECT_EQ(carousel->getState(), HVRUseResGoldExchange::kIdle);
        // The three holders return to their places after a turn, the first at -640. The page
        // changes by giving the cells new offers, not by leaving the strip moved.
        EXPECT_EQ(carousel->getHolder(0)->getPositionX(), -640);
        // The middle cell holds the current page and its neighbours the pages before and after it.
        // getChangePage() wraps, so the outer cells are filled at both ends too.
        EXPECT_EQ(carousel->getCell(1)->getOffer(), carousel->offers()[static_cast<size_t>(c.page)].get());
        EXPECT_EQ(carousel->getCell(0)->getOffer(),
                  carousel->offers()[static_cast<size_t>(carousel->getChangePage(-1))].get());
        EXPECT_EQ(carousel->getCell(2)->getOffer(),
                  carousel->offers()[static_cast<size_t>(carousel->getChangePage(1))].get());
        // The marker moves 30 per page, the same distance that separates the dots.
        EXPECT_EQ(carousel->getMarker()->getPositionX(), carousel->getDotStart() + 30 * c.page);
    }
}

TEST_F(ResourceItemsTest, TheCarouselTurnsEveryFiveSecondsAndATouchEndingOutsideDoesNotStopIt) {
    offer("9501", "13");
    offer("9502", "13");
    HVRUseResGoldExchange* carousel = HVRUseResGoldExchange::create(3);
    container->addChild(carousel);
    // Half a second more than the interval gives exactly one turn, even if the frames do not add
    // up to 5 seconds precisely.
    run(5.5f);
    EXPECT_EQ(carousel->getPage(), 1);
    // Ten points are too few for a swipe, so the page stays at 1. What counts is the release
    // outside the panel: if the touch were still thought to be going on, the automatic turn would
    // not resume.
    drag(carousel, 10, false);
    EXPECT_FALSE(carousel->isTouching());
    run(5.5f);
    // With two offers the second automatic turn wraps from page 1 back to 0.
    EXPECT_EQ(carousel->getPage(), 0);
}

TEST_F(ResourceItemsTest, TheGoldLineKeepsTheServersValueOutOfTheMarkup) {
    // The words around the value come from the text table and are set at size 22, the value itself
    // at 40.
    EXPECT_EQ(HVRUseResGoldExchangeCell::goldMarkup("5,000"),
              "[size=22][color=FFFFFFFF]Get [/color][/size][size=40][color=FFFFFFFF]5,000[/color][/size]"
              "[size=22][color=FFFFFFFF] gold[/color][/size]");
    // Tags inside the value are written with doubled brackets, so they are shown as text.
    // Otherwise the "[/size]" in it would close the surrounding size early and change the look of
    // the rest of the line.
    EXPECT_EQ(HVRUseResGoldExchangeCell::goldMarkup("1[/size][size=99]x"),
              "[size=22][color=FFFFFFFF]Get [/color][/size][size=40][color=FFFFFFFF]1[[/size]][[size=99]]x[/color][/size]"
              "[size=22][color=FFFFFFFF] gold[/color][/size]");
}

// --- the wishing pool ---

class WishingPoolTest : public ResourceItemsTest {
protected:
    // Starts each test with no pray made, 3 free ones and 10 at most. A paid wood pray costs 20 of
    // the 1,000 gold. dataReceived is true because no request is out; a pray sets it to false.
    void SetUp() override {
        ResourceItemsTest::SetUp();
        HVRSacrificeInfo& pray = data()->sacrifice;
        pray.prayCountMax = 10;
        pray.prayCountFree = 3;
        pray.prayCount = 0;
        pray.woodPrice = 1000;
        pray.steelPrice = 1000;
        pray.goldWood = 20;
        pray.goldIron = 40;
        pray.dataReceived = true;
        data()->playerInfo.gold = 1000;
    }
    // Translates the dialog's row codes into the cell types each row shows, so the tests state
    // what is seen and not how rows are numbered.
    static std::vector<std::vector<int>> rows(const std::vector<int>& shown) {
        std::vector<std::vector<int>> types;
        for (int row : shown) types.push_back(HVRSacrificeCell::typesOfRow(row));
        return types;
    }
    // Presses at the centre of the cell's touch area and releases dy points away from there. A
    // refused press ends the tap, as a touch that was not taken gets no release.
    static void tap(HVRSacrificeOneCell* cell, float dy = 0) {
        Node* area = cell->getMember("m_hintBG");
        const Vec2 at = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(1, at, true);
        if (!cell->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(1, at + Vec2(0, dy), false);
        cell->onTouchEnded(&touch, nullptr);
    }
    // Makes a single cell without a pool around it. It is added to the scene so that its world
    // coordinates are valid for tap().
    HVRSacrificeOneCell* poolCell(int type) {
        HVRSacrificeOneCell* cell = HVRSacrificeOneCell::create(type);
        container->addChild(cell);
        return cell;
    }
};

// Without steel there are two rows whatever else is open. With steel and both others unlocked,
// steel gets a third row. As soon as iron is locked, steel moves up beside it and stone goes last,
// even at level 6, where stone itself is open.
TEST_F(WishingPoolTest, RowsFollowTheOfferedSteelAndTheUnlockLevels) {
    enum { W = 0, S = 1, I = 2, F = 3, T = 4 };
    const struct {
        const char* name;
        bool steel;
        int level;
        std::vector<std::vector<int>> rows;
    } cases[] = {{"no steel", false, 10, {{W, F}, {I, S}}},
                 {"steel, both open", true, 10, {{W, F}, {I, S}, {T}}},
                 {"steel, iron locked", true, 6, {{W, F}, {T, I}, {S}}},
                 {"steel, both locked", true, 4, {{W, F}, {T, I}, {S}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored flag says the opposite of the case's field.
        data()->sacrifice.steelLocked = !c.steel;
        setMainLevel(c.level);
        HVRSacrificeDlg* dialog = HVRSacrificeDlg::create();
        ASSERT_NE(dialog, nullptr);
        // No server answers here, so the refresh that a reply would cause is called by hand.
        dialog->refresh();
        EXPECT_EQ(rows(dialog->getRows()), c.rows);
        EXPECT_EQ(dialog->getTable()->getCellCount(), static_cast<ssize_t>(c.rows.size()));
    }
}

// Level 6 is below iron's 8, so the cell is grey and names the level it needs. The limit is
// inclusive: at 8 it is open.
TEST_F(WishingPoolTest, ALockedCellIsGreyWithItsLevelAndTakesNoTouch) {
    setMainLevel(6);
    HVRSacrificeOneCell* iron = poolCell(2);
    EXPECT_TRUE(iron->getMember("m_graySpr")->isVisible());
    EXPECT_FALSE(iron->getMember("m_openNode")->isVisible());
    EXPECT_EQ(dynamic_cast<HVRLabel*>(iron->getMember("m_closeDesText"))->getString(), "Opens at level 8");
    tap(iron);
    EXPECT_EQ(queued("user.pray"), 0);
    setMainLevel(8);
    // The cell works out its lock when it is given its type, so it is set again after the level
    // has changed.
    iron->setData(2);
    EXPECT_FALSE(iron->getMember("m_graySpr")->isVisible());
    EXPECT_TRUE(iron->getMember("m_openNode")->isVisible());
}

// With 3 free prays, a count of 2 leaves one free, 3 makes the next one the first to cost gold,
// and 4 is past the question. The player is thus asked once, when the free prays have run out.
TEST_F(WishingPoolTest, OnlyTheFirstPaidPrayAfterTheFreeOnesAsks) {
    HVRSacrificeInfo& pray = data()->sacrifice;
    HVRSacrificeOneCell* wood = poolCell(0);
    const struct {
        const char* name;
        int count;
        bool asks;
        int gold;
    } cases[] = {{"free", 2, false, 0}, {"first paid", 3, true, 20}, {"later paid", 4, false, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pray.prayCount = c.count;
        // The previous case left its request unanswered. The shared flag and the cell are both
        // reset here, as a reply would have done, or the next tap would be refused.
        pray.dataReceived = true;
        wood->setData(0);
        EXPECT_EQ(wood->getMember("m_goldSpr")->isVisible(), c.gold > 0);
        const int before = queued("user.pray");
        tap(wood);
        auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(question != nullptr, c.asks);
        if (question) {
            // Nothing may be sent while the question is open. The request goes out with its
            // confirmation.
            EXPECT_EQ(queued("user.pray"), before);
            question->keyPressedBtnOk();
        }
        ASSERT_EQ(queued("user.pray"), before + 1);
        // The newest request stands at the back of the queue, so this is the one the case has just
        // sent.
        const auto& queue = HVRNetController::shared()->getRequestQueue();
        auto* gold = dynamic_cast<Integer*>(queue.back()->getData()->objectForKey("gold"));
        ASSERT_NE(gold, nullptr);
        // The request names the gold the client expects to pay: 0 for a free pray, 20 for a paid
        // wood one.
        EXPECT_EQ(gold->getValue(), c.gold);
        EXPECT_FALSE(pray.dataReceived);
        EXPECT_TRUE(wood->isWaiting());
        // Touches are refused while the pray is out.
        tap(wood);
        EXPECT_EQ(queued("user.pray"), before + 1);
    }
}

TEST_F(WishingPoolTest, APaidPrayWithoutTheGoldSendsNothing) {
    // A count of 4 is past the first paid pray, so the dialog found below cannot be the question
    // about paying. It comes from the gold being 1 short of the 20 needed.
    data()->sacrifice.prayCount = 4;
    data()->playerInfo.gold = 19;
    HVRSacrificeOneCell* wood = poolCell(0);
    tap(wood);
    EXPECT_EQ(queued("user.pray"), 0);
    // A refusal must not mark a pray as being out, or the pool would wait for an answer that is
    // not coming.
    EXPECT_TRUE(data()->sacrifice.dataReceived);
    EXPECT_NE(dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()), nullptr);
    // A vertical drag beyond 10 points prays nothing either.
    dialogs()->removeAllDialog();
    data()->playerInfo.gold = 1000;
    // The limit for a drag is inclusive: 11 points cancel the pray, 10 still send it.
    tap(wood, 11);
    EXPECT_EQ(queued("user.pray"), 0);
    tap(wood, 10);
    EXPECT_EQ(queued("user.pray"), 1);
}

TEST_F(WishingPoolTest, AnAnswerPlaysItsMultiplier) {
    const std::vector<std::string> science = {"ScienceOut_1", "ScienceOut_2", "ScienceOut_3", "ScienceOut_4",
                                              "ScienceOut_5", "ScienceOut_6", "ScienceOut_7", "ScienceOut_8"};
    std::vector<std::string> both = science;
    for (int i = 1; i <= 9; ++i) both.push_back("LevelUp_" + std::to_string(i));
    // A multiplier of 1 shows no label, and neither does a text that is not a number. The label
    // starts at 2, the first set of effects is there at 5, and 10 adds the second set to the
    // first.
    const struct {
        const char* hint;
        const char* label;
        std::vector<std::string> effects;
    } cases[] = {{"1", "", {}}, {"2", "X2", {}}, {"5", "X5", science}, {"10", "X10", both}, {"x", "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        HVRSacrificeDlg* dialog = HVRSacrificeDlg::create();
        container->addChild(dialog);
        Dictionary* answer = Dictionary::create();
        answer->setObject(String::create(c.hint), "hint");
        answer->setObject(String::create("0"), "resource");
        answer->setObject(String::create("1000"), "num");
        // Hands the answer to the dialog directly, in place of the notification a server reply
        // would lead to.
        dialog->refreashData(answer);
        // The seven reward effects are started whatever the multiplier is, even for an unreadable
        // one.
        EXPECT_EQ(dialog->getRewardEffects().size(), 7u);
        EXPECT_EQ(dialog->getRewardEffects().front(), "WishPoolReward_1");
        // There is no label object without a multiplier, so null is read as an empty text.
        EXPECT_EQ(dialog->getMultipleLabel() ? dialog->getMultipleLabel()->getString() : "", c.label);
        // With wood the number shown is the plain amount and is not multiplied, unlike the steel
        // card in the next test.
        EXPECT_EQ(dynamic_cast<HVRLabelBMFont*>(dialog->getMember("m_getNumText"))->getString(), "1,000");
        // The multiplier's effects are started over time, so a second has to pass before their
        // list is complete.
        run(1.0f);
        EXPECT_EQ(dialog->getHintEffects(), c.effects);
        dialog->removeFromParent();
    }
}

// The card for steel (type 4) states the product: 1,000 times 5 gives 5,000.
TEST_F(WishingPoolTest, ASteelAnswerShowsTheMultipliedAmount) {
    HVRSacrificeDlg* dialog = HVRSacrificeDlg::create();
    container->addChild(dialog);
    Dictionary* answer = Dictionary::create();
    answer->setObject(String::create("5"), "hint");
    answer->setObject(String::create("4"), "resource");
    answer->setObject(String::create("1000"), "num");
    dialog->refreashData(answer);
    EXPECT_EQ(shownHintText(), "Got 5,000 steel");
    EXPECT_EQ(dialog->getResource(), 4);
    // An answer without a multiplier plays with zeros and no card.
    removeHintCards();
    dialog->refreashData(Dictionary::create());
    EXPECT_EQ(dialog->getMultiple(), 0);
    EXPECT_EQ(dialog->getAmount(), 0);
    EXPECT_EQ(shownHintText(), "");
}

TEST_F(WishingPoolTest, TheStatusLineCountsFreeAndLeftPrays) {
    HVRSacrificeInfo& pray = data()->sacrifice;
    // One pray made leaves 2 of 3 free. At 3 the free ones are used up but prays remain, so the
    // line is hidden. At 10 the maximum is reached.
    const struct {
        int count;
        std::string status;
    } cases[] = {{1, "Free:2"}, {3, ""}, {10, "No prays left"}};
    HVRSacrificeDlg* dialog = HVRSacrificeDlg::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        pray.prayCount = c.count;
        dialog->refresh();
        auto* status = dynamic_cast<HVRLabel*>(dialog->getMember("m_desText"));
        EXPECT_EQ(status->isVisible(), !c.status.empty());
        if (!c.status.empty()) {
            EXPECT_EQ(status->getString(), c.status);
        }
    }
    // At the maximum every cell is grey.
    HVRSacrificeOneCell* wood = poolCell(0);
    EXPECT_TRUE(wood->getMember("m_graySpr")->isVisible());
}

// A picture is taken only over http or https and only if the host matches as a whole. Scheme case
// and port do not matter: port 4000 passes although the setting says 8080. What precedes an "@" is
// not the host, and a name that merely begins with the right one does not match.
TEST_F(WishingPoolTest, OnlyTheGamesHostsGivePictures) {
    HVRSettings::set("webHost", "http://127.0.0.1:8080");
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {{"http://127.0.0.1:4000/pool.png", true},
                 {"HTTPS://127.0.0.1/pool.png", true},
                 {"http://foreign.example/pool.png", false},
                 {"http://127.0.0.1@foreign.example/pool.png", false},
                 {"http://127.0.0.1.foreign.example/pool.png", false},
                 {"file:///etc/passwd", false},
                 {"ftp://127.0.0.1/pool.png", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(LoadWebImg::isAllowedHost(c.url), c.allowed) << c.url;
    HVRSettings::set("webImageHosts", "pics.example, 10.0.0.2");
    EXPECT_TRUE(LoadWebImg::isAllowedHost("http://PICS.example/a.png"));
    EXPECT_TRUE(LoadWebImg::isAllowedHost("http://10.0.0.2:81/a.png"));
    EXPECT_FALSE(LoadWebImg::isAllowedHost("http://127.0.0.1/a.png"));
    HVRSettings::reload();
}

}  // namespace
