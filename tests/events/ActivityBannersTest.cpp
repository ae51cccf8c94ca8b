/*
 * Drives the strip of event banners as a player would, by drags, taps and elapsed time, and checks
 * its pages, dots, countdowns and the dialogs it opens. Events are loaded first, then the strip is
 * created from them and put on the scene; a changed list needs a new strip. A page is 640 wide, so
 * page n rests at offset -640 * n. Dialogs are told apart by the name topDialog() gives, with an
 * empty name for none.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controller/HVRPayController.h"
#include "events/CentreFixture.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/activity/ActivityListAdCell.h"
#include "view/dialog/activity/ActivityListAdNewCell.h"
#include "view/dialog/activity/ActivityListAdView.h"
#include "view/dialog/activity/ActivityListView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ActivityBannersTest : public CentreFixture {
protected:
    // The strip leaves the scene before the base fixture takes its own parts down.
    void TearDown() override {
        if (m_strip) m_strip->removeFromParent();
        CentreFixture::TearDown();
    }
    // The strip on screen over the events of the login list.
    ActivityListAdView* showStrip(const json& events) {
        loginEvents(events);
        m_strip = ActivityListAdView::create();
        // EXPECT, because ASSERT needs a function that returns void. Callers assert on the
        // returned pointer instead.
        EXPECT_NE(m_strip, nullptr);
        if (m_strip) scene()->addChild(m_strip);
        pumpFrames(1);
        return m_strip;
    }
    // `count` upcoming events.
    static json upcoming(int count) {
        json all = json::array();
        // Starts lie 100 seconds and more ahead and the end at 900, so for the small counts used
        // here no event is running yet.
        for (int i = 0; i < count; ++i) all.push_back(event(i % 2 ? "57012" : "57013", 100 + i, 900));
        return all;
    }
    static std::vector<std::string> bannerIds(ActivityListAdView* strip) {
        std::vector<std::string> ids;
        for (Ref* object : *strip->getBanners()) ids.push_back(static_cast<HVRActivityEventObj*>(object)->id);
        return ids;
    }
    // The dots' x, left to right, and the x of the page's mark.
    static std::vector<float> dots(ActivityListAdView* strip, float* mark) {
        // The mark is a sprite at the same x as one dot, so the second sprite found at an x gives
        // the mark. If there is none, *mark keeps the caller's value, which is why the caller
        // starts it at 1000, where no dot lies.
        std::vector<float> xs;
        for (Node* child : strip->getPageNode()->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (!sprite) continue;
            if (std::find(xs.begin(), xs.end(), sprite->getPositionX()) != xs.end())
                *mark = sprite->getPositionX();
            else
                xs.push_back(sprite->getPositionX());
        }
        return xs;
    }
    float offset() const { return m_strip->getTable()->getContentOffset().x; }
    void dragStrip(float dx) {
        // The 30 frames after the drag let the page come to rest before the offset is read.
        drag(middleOf(m_strip->getListNode()), dx);
        pumpFrames(30);
    }
    ActivityListAdCell* banner(ssize_t index) const {
        // Null when the table has no cell for the index, so the tests scroll to a page before they
        // ask for it.
        auto* cell = dynamic_cast<ActivityListAdNewCell*>(m_strip->getTable()->cellAtIndex(index));
        return cell ? dynamic_cast<ActivityListAdCell*>(cell->getBanner()) : nullptr;
    }
    // Game seconds in frames of 1/60 s, the world clock standing.
    void runFor(float seconds) { step(1.0f / 60, static_cast<int>(seconds * 60 + 0.5f)); }

    // Not retained here, so once removed from the scene it must be replaced or set to null before
    // TearDown() uses it.
    ActivityListAdView* m_strip = nullptr;
};

TEST_F(ActivityBannersTest, TheDotsCentreOnTheStripAndTheCurrentOneIsMarked) {
    struct Case {
        int banners;
        std::vector<float> xs;
    } cases[] = {{0, {0}}, {1, {0}}, {3, {-45, 0, 45}}, {4, {-68, -23, 22, 67}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banners);
        if (m_strip) m_strip->removeFromParent();
        ActivityListAdView* strip = showStrip(upcoming(c.banners));
        ASSERT_NE(strip, nullptr);
        float mark = 1000;
        EXPECT_EQ(dots(strip, &mark), c.xs);
        EXPECT_EQ(mark, c.xs.front());
        EXPECT_EQ(strip->getTitleLabel()->getString(), c.banners > 0 ? "Build event" : "");
        if (c.banners < 3) continue;
        // -1280 is the third page, hence the skip for fewer than three banners.
        strip->initPageNode(-1280);
        dots(strip, &mark);
        EXPECT_EQ(mark, c.xs[2]);
    }
}

TEST_F(ActivityBannersTest, ADragOfMoreThanTwentyPointsTurnsOnePageAndNeverLeavesTheStrip) {
    ASSERT_NE(showStrip(upcoming(3)), nullptr);
    struct Step {
        float dx;
        float offset;
    } steps[] = {{-20, 0}, {-21, -640}, {20, -640}, {21, 0}, {300, 0}, {-100, -640}, {-100, -1280}, {-300, -1280}};
    // The steps build on each other. Both sides of the limit are tried in both directions, 20
    // staying and 21 turning; a long drag turns no more than one page, and at either end the strip
    // stays put.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dx);
        dragStrip(s.dx);
        EXPECT_FLOAT_EQ(offset(), s.offset);
    }
}

TEST_F(ActivityBannersTest, TwoBannersTurnEveryTenSecondsAndWrapOneNeverTurns) {
    ASSERT_NE(showStrip(upcoming(2)), nullptr);
    EXPECT_TRUE(m_strip->isTurning());
    runFor(9.5f);
    EXPECT_FLOAT_EQ(offset(), 0);
    // 10.7 seconds have now passed, one turn; the next ten bring the second turn at 20.
    runFor(1.2f);
    EXPECT_FLOAT_EQ(offset(), -640);
    runFor(10);
    EXPECT_FLOAT_EQ(offset(), 0) << "the last page wraps to the first";
    // A touch stops the turning until it is lifted.
    dragStrip(-30);
    EXPECT_FLOAT_EQ(offset(), -640);
    EXPECT_TRUE(m_strip->isTurning());

    m_strip->removeFromParent();
    ASSERT_NE(showStrip(upcoming(1)), nullptr);
    EXPECT_FALSE(m_strip->isTurning());
    dragStrip(-30);
    EXPECT_FALSE(m_strip->isTurning()) << "a drag does not start it";
    // Long enough for two turns, had there been any.
    runFor(21);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ActivityBannersTest, TheFirstPurchaseBannerIsLastAndOnceAndOnlyWithItsData) {
    // An event listed under the banner's id is taken out for the one made here.
    const json events = json::array({event("57012", 100, 900), {{"id", "10001"}}, event("57013", 100, 900)});
    ASSERT_NE(showStrip(events), nullptr);
    const std::vector<std::string> without = bannerIds(m_strip);
    EXPECT_EQ(without, (std::vector<std::string>{"57012", "57013"})) << "no first-purchase data: no banner of it";
    m_strip->removeFromParent();

    // An empty array is enough: the banner depends on the rewards being set, not on what they
    // hold.
    data()->firstPay.rewards = Array::create();
    activities()->eventList->addObject(record({{"id", "10001"}}));
    // Built by hand, since showStrip() would load the login events again over the record just
    // added.
    m_strip = ActivityListAdView::create();
    ASSERT_NE(m_strip, nullptr);
    scene()->addChild(m_strip);
    EXPECT_EQ(bannerIds(m_strip), (std::vector<std::string>{"57012", "57013", "10001"}));
    auto* last = static_cast<HVRActivityEventObj*>(m_strip->getBanners()->objectAtIndex(m_strip->getBanners()->count() - 1));
    EXPECT_EQ(last->name, "First purchase");
    EXPECT_EQ(last->sort, 101);
    // Its page: the four rewards and the purchase button, no countdown.
    m_strip->getTable()->setContentOffset(Vec2(-1280, 0), false);
    ActivityListAdCell* page = banner(2);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getItemNode()->isVisible());
    EXPECT_TRUE(page->getCostNode()->isVisible());
    EXPECT_FALSE(page->getTimeLabel()->getParent()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page->getRewardNode(i)->getChildrenCount(), 1u) << i;
    page->onClickCostBtn();
    EXPECT_EQ(topDialog(), "GoldExchangeView");
}

TEST_F(ActivityBannersTest, ARunningScoreEventOpensItsDialogAndEndedBannersCountNothing) {
    struct Case {
        // The two numbers are start and end in seconds from now: -60 and 300 is running with five
        // minutes left, 60 and 300 starts in one minute. Of these cases only the running one opens
        // a dialog.
        json event;
        const char* countdown;
        const char* opened;
    } cases[] = {{event("57000", -60, 300), "Ends in 00:05:00", "HVRActivityBeginDlg"},
                 {event("57000", 60, 300), "Starts in 00:01:00", ""},
                 {event("57011", -600, -60), "Not running", ""},
                 {event("57016", -600, -60), "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.dump());
        // A dialog left from the case before would otherwise be read as this one's.
        dialogs()->removeAllDialog();
        if (m_strip) m_strip->removeFromParent();
        ASSERT_NE(showStrip(json::array({c.event})), nullptr);
        ActivityListAdCell* cell = banner(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTimeLabel()->getString(), c.countdown);
        tap(cell->getTimeLabel()->getParent()->getParent());
        pumpFrames(5);
        EXPECT_EQ(topDialog(), c.opened);
    }
}

TEST_F(ActivityBannersTest, TheSiegeAndChristmasBannersOpenTheirDialogsOnlyOverTheCentre) {
    struct Case {
        json event;
        const char* opened;
    } cases[] = {{event("57016", -900, -300), "HVRAllianceAcDlg"}, {event("57015", -60, 300), "HVRActivityChristmasDlg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.dump());
        // Over another view nothing opens.
        dialogs()->removeAllDialog();
        if (m_strip) m_strip->removeFromParent();
        ASSERT_NE(showStrip(json::array({c.event})), nullptr);
        ASSERT_NE(banner(0), nullptr);
        tap(banner(0)->getTimeLabel()->getParent()->getParent());
        EXPECT_EQ(topDialog(), "");
        // The centre's own strip over the centre.
        m_strip->removeFromParent();
        // The centre brings its own strip, and TearDown() must not touch the one just removed.
        m_strip = nullptr;
        activities()->openActivityView();
        pumpFrames(30);
        // The cast below is unchecked, so the dialog has to be the expected one.
        ASSERT_EQ(topDialog(), "ActivityListView");
        auto* centre = static_cast<ActivityListView*>(dialogs()->getCurrentDialog());
        // banner() reads m_strip, so the centre's strip is searched by hand.
        auto* page = dynamic_cast<ActivityListAdNewCell*>(centre->getBanners()->getTable()->cellAtIndex(0));
        ASSERT_NE(page, nullptr);
        auto* shown = dynamic_cast<ActivityListAdCell*>(page->getBanner());
        ASSERT_NE(shown, nullptr);
        tap(shown->getTimeLabel()->getParent()->getParent());
        EXPECT_EQ(topDialog(), c.opened);
    }
}

TEST_F(ActivityBannersTest, TheMonthCardBannerShowsItsOffersPriceAndTheCardsRewards) {
    data()->monthCardSwitches[0] = true;
    // The id 9100 ties the offer to the card: both maps use it as key and the card names it as
    // itemId.
    Dictionary* offer = makeReply({{"id", "9100"}, {"type", "5"}, {"dollar", "4.99"}, {"product_id", "gold_card"}});
    data()->goldExchange["9100"] = HVRGoldExchangeItem::create(offer);
    data()->monthCards["9100"] = HVRMonthCardInfo::create(makeReply(
            {{"itemId", "9100"}, {"count", "30"},
             {"reward", json::array({{{"type", "5"}, {"value", "100"}},
                                     {{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}}})}}));
    ASSERT_NE(showStrip(json::array({event("57012", 100, 900), event("57001", -60, 86400)})), nullptr);
    ASSERT_EQ(bannerIds(m_strip), (std::vector<std::string>{"57012", "57001"}));
    m_strip->getTable()->setContentOffset(Vec2(-640, 0), false);
    ActivityListAdCell* card = banner(1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getMonthNode()->isVisible());
    EXPECT_EQ(card->getCostLabel()->getString(), HVRPayController::getInstance()->getDollarText("4.99", "gold_card"));
    // Without this the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(card->getCostLabel()->getString().empty());
    // A reward's value is either the amount itself, "100", or an object whose num is the amount,
    // 3.
    EXPECT_EQ(card->getMonthRewardLabel(0)->getString(), "x 100");
    EXPECT_EQ(card->getMonthRewardLabel(1)->getString(), "x 3");
    EXPECT_EQ(card->getOffer(), data()->goldExchange["9100"].get());

    // Its button opens the month card's view; an owned card takes the banner away.
    card->onClickCostBtn();
    EXPECT_EQ(topDialog(), "HVRMonthCardDlg");
    // Owning the card matters when a strip is built, so the same events are shown again in a new
    // one.
    data()->monthCards["9100"]->buyCard();
    m_strip->removeFromParent();
    ASSERT_NE(showStrip(json::array({event("57012", 100, 900), event("57001", -60, 86400)})), nullptr);
    EXPECT_EQ(bannerIds(m_strip), std::vector<std::string>{"57012"});
}

}  // namespace
