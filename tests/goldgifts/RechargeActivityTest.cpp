// The recharge activity's offer choice, its gift icon on the main screen and its pop-up.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRActivityController.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "support/DialogFixture.h"
#include "view/dialog/exchange/ActivityBox.h"
#include "view/dialog/exchange/GoldOfferEntries.h"
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"
#include "view/dialog/exchange/GoldExchangeSaleView.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"

using namespace engine;

namespace {

// Ends are given to the helpers as offsets from the world time read at set-up, so the offers of a
// test are measured from one instant.
class RechargeActivityTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        now = HVRGlobalData::shared()->getWorldTime();
    }
    // Registers an offer under its id, replacing an earlier one with the same id, and returns it
    // so that a case can change a field, such as bought, before the choice is made.
    HVRGoldExchangeItem* addActOffer(const std::string& id, const std::string& type, int popup, int endIn,
                                     const std::string& image = "1") {
        Dictionary* fields = Dictionary::create();
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"id", id}, {"type", type},
                                         {"popup_image", image}, {"popup", std::to_string(popup)}})
            fields->setObject(String::create(value), key);
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(fields);
        // An offset of 0 stores an end of 0, which stands for no end and not for this moment. An
        // offset of -5 gives a sale that ended five seconds ago; a case that needs an end at
        // exactly now sets the field itself.
        offer->end = endIn == 0 ? 0 : now + endIn;
        HVRGlobalData::shared()->goldExchange[id] = offer;
        return offer;
    }
    // The record is stored under the id of the offer it belongs to, 9300 in these tests; the two
    // are matched by that key.
    static void addCard(const std::string& id, bool bought) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(String::create("30"), "count");
        HVRMonthCardInfo* card = HVRMonthCardInfo::create(dict);
        if (bought) card->buyCard();
        HVRGlobalData::shared()->monthCards[id] = card;
    }
    // Lets a case state its expectation as a plain id, with an empty string for no offer, so the
    // comparison needs no null check.
    static std::string chosen(int kind) {
        HVRGoldExchangeItem* offer = goldoffer::chooseOffer(kind);
        return offer ? offer->id : "";
    }
    int now = 0;
};

// For kind 13 a running sale wins, by the highest popup and then by the smaller key; the month
// card follows if it has a record, is not bought and its switch is on. Kind 4 goes to the card
// even while a sale runs.
TEST_F(RechargeActivityTest, TheChoiceTakesTheBestRunningSaleOverTheMonthCard) {
    struct Case {
        const char* name;
        // Called in the loop after the shared tables are cleared, so the offers of one case are
        // not there for the next.
        std::function<void()> arrange;
        int kind;
        const char* expected;
    } cases[] = {
        {"highest popup", [this] { addActOffer("9301", "3", 5, 100); addActOffer("9302", "3", 9, 100); }, 13, "9302"},
        {"equal popups: the smaller key", [this] { addActOffer("9302", "3", 5, 100); addActOffer("9301", "3", 5, 100); },
         13, "9301"},
        {"sale over the card",
         [this] {
             addActOffer("9301", "3", 1, 100);
             addActOffer("9300", "5", 0, 0);
             addCard("9300", false);
         },
         13, "9301"},
        {"kind 4 takes the card",
         [this] {
             // No card record is added, and kind 4 still finds the offer. The last case has the
             // same gap with kind 13 and finds nothing.
             addActOffer("9301", "3", 1, 100);
             addActOffer("9300", "5", 0, 0);
         },
         4, "9300"},
        {"ended, bought, closed or endless sales do not run",
         [this] {
             // Each of the four sales is unfit for one reason: ended, bought, the picture "close",
             // or no end. A single one let through would give its id in place of the empty result.
             addActOffer("9301", "3", 1, -5);
             addActOffer("9302", "3", 1, 100)->bought = true;
             addActOffer("9303", "3", 1, 100, "close");
             addActOffer("9304", "3", 1, 0);
         },
         13, ""},
        {"a sale ending now has ended", [this] { addActOffer("9301", "3", 1, 0)->end = now; }, 13, ""},
        {"an unbought card while its entry shows",
         [this] {
             // The card offer has an end of 0, which rules out a sale of type 3 but not the card.
             addActOffer("9300", "5", 0, 0);
             addCard("9300", false);
         },
         13, "9300"},
        {"a bought card with days left",
         [this] {
             addActOffer("9300", "5", 0, 0);
             addCard("9300", true);
         },
         13, ""},
        {"a card offer without its record", [this] { addActOffer("9300", "5", 0, 0); }, 13, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGlobalData::shared()->goldExchange.clear();
        HVRGlobalData::shared()->monthCards.clear();
        HVRGlobalData::shared()->monthCardSwitches[2] = true;
        c.arrange();
        EXPECT_EQ(chosen(c.kind), c.expected);
        HVRGoldExchangeItem* offer = goldoffer::chooseOffer(c.kind);
        // The helper stored the picture "1" for this offer, so "month" has to be set by the code
        // under test.
        if (offer && offer->type == "5") {
            EXPECT_EQ(offer->popupImage, "month");
        }
    }
    HVRGlobalData::shared()->goldExchange.clear();
    addActOffer("9300", "5", 0, 0);
    addCard("9300", false);
    // The offer and the card are those of the unbought-card case, which chose 9300; the switch is
    // the one difference.
    HVRGlobalData::shared()->monthCardSwitches[2] = false;
    EXPECT_EQ(chosen(13), "") << "the card waits for its entry";
}

TEST_F(RechargeActivityTest, TheBoxCountsTheCycleDownAndHidesItsHostPastTheEnd) {
    HVRGoldExchangeItem* sale = addActOffer("9301", "3", 1, 30 * 3600);
    // The cycle is counted in hours. Of the 108000 s left, one full cycle of 86400 s is taken off,
    // and the remaining 21600 s read 06:00:00.
    sale->time = 24;
    // The box shows and hides its parent, so it gets a host of its own whose visibility can be
    // read apart from the scene's.
    Node* host = Node::create();
    scene()->addChild(host);
    ActivityBox* box = ActivityBox::create(13);
    ASSERT_NE(box, nullptr);
    host->addChild(box);
    step();
    EXPECT_EQ(box->getLayout(), "ActivitiesCoin");
    EXPECT_EQ(box->getTimeLabel()->getString(), "06:00:00");
    EXPECT_TRUE(host->isVisible());

    sale->end = now;
    step();
    EXPECT_FALSE(host->isVisible()) << "a sale ending now has ended";
    // The host is hidden at this point and must come back, so the box has to keep updating while
    // its host is invisible.
    sale->end = now + 100;
    sale->time = -3;
    step();
    EXPECT_TRUE(host->isVisible());
    // 100 s left reads 00:01:40; the seconds are cut off so that a tick in between does not
    // matter.
    EXPECT_EQ(box->getTimeLabel()->getString().substr(0, 5), "00:01") << "a negative cycle counts to the end";
    sale->bought = true;
    step();
    EXPECT_FALSE(host->isVisible());
}

// A picture is checked twice, through the static mapping and through a box made for a sale that
// has it. A name without a layout of its own, such as festival_x, falls back to ActivitiesCoin.
TEST_F(RechargeActivityTest, TheBoxLayoutFollowsThePopupImage) {
    const struct {
        const char* image;
        const char* layout;
    } cases[] = {{"newyear", "ActivitiesNewYear"}, {"silent", "ActivitiesChristmasEve"}, {"new_recharge", "ActivitiesCoin"},
                 {"30", "ActivityEXPBook"},     {"thanksgiving", "ActivityBarbecue"},   {"throne", "ActivitiesThrone"},
                 {"lover", "ActivitiesLover"},  {"festival_x", "ActivitiesCoin"},       {"", "ActivitiesCoin"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        EXPECT_EQ(ActivityBox::layoutFor(c.image), c.layout);
        HVRGlobalData::shared()->goldExchange.clear();
        addActOffer("9301", "3", 1, 100, c.image);
        ActivityBox* box = ActivityBox::create(13);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getLayout(), c.layout);
        EXPECT_NE(box->getTimeLabel(), nullptr);
    }
}

// A bought card is treated differently by the two kinds: 13 has nothing to offer, while 4 still
// shows the card and its ActivitiesMonth box.
TEST_F(RechargeActivityTest, WithoutAnOfferNoBoxIsMadeAndTheCellIsEmpty) {
    addActOffer("9300", "5", 0, 0);
    addCard("9300", true);
    HVRGlobalData::shared()->monthCardSwitches[2] = true;
    Node* host = Node::create();
    scene()->addChild(host);
    EXPECT_EQ(ActivityBox::create(13), nullptr);

    HVRRechargeActCell* cell = HVRRechargeActCell::create(13);
    // Without an offer the box's create gives null, but the cell's gives a window-sized cell that
    // holds none. A cell that is not null is therefore no sign of an offer; getOffer tells.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getOffer(), nullptr);
    EXPECT_EQ(cell->getModelLayerOpacity(), HVRRechargeActCell::kModalOpacity);
    EXPECT_EQ(cell->getContentSize(), Director::getInstance()->getWinSize());

    HVRRechargeActCell* card = HVRRechargeActCell::create(4);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getOffer(), nullptr);
    EXPECT_EQ(card->getOffer()->id, "9300");
    ActivityBox* month = ActivityBox::create(4);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->getLayout(), "ActivitiesMonth");
}

// The pop-up shows the chosen offer's view at the window's centre, by its picture.
TEST_F(RechargeActivityTest, TheCellShowsTheOffersViewByItsPicture) {
    struct Case {
        const char* image;
        int kind;
        // Both pictures belong to a sale of type 3 with the same popup and end, so the picture
        // alone selects the class of the view.
        bool (*isView)(Node*);
    } cases[] = {
        {"new_recharge", 13, [](Node* n) { return dynamic_cast<GoldExchangeFirstPayCell*>(n) != nullptr; }},
        {"1", 13, [](Node* n) { return dynamic_cast<GoldExchangeSaleView*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        HVRGlobalData::shared()->goldExchange.clear();
        addActOffer("9301", "3", 5, 100, c.image);
        HVRRechargeActCell* cell = HVRRechargeActCell::create(c.kind);
        ASSERT_NE(cell, nullptr);
        Node* view = cell->getShownView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(c.isView(view));
        EXPECT_EQ(view->getParent(), cell);
        // The view is a child of the cell, so its position is in the cell's coordinates and the
        // centre is half the cell's size.
        EXPECT_EQ(view->getPosition(), Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
    }
    HVRGlobalData::shared()->goldExchange.clear();
    addActOffer("9300", "5", 0, 0);
    // The card is bought, which would rule it out for kind 13; kind 4 shows its view all the same.
    addCard("9300", true);
    HVRRechargeActCell* card = HVRRechargeActCell::create(4);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(dynamic_cast<MonthCardAdvertisingCell*>(card->getShownView()), nullptr) << "the month card";
}

}  // namespace
