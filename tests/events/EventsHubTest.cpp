/*
 * Exercises the events hub: the strip of tabs that lists what runs, the view that shows the page
 * of the chosen tab, and the icon that stands for it. Tests that need running activities seed them
 * before they create the strip or open the hub, because the tabs are checked right after that. A
 * choice reaches both sides, either posted with choose or made by a tap on a tab: the strip moves
 * its selected picture and the hub swaps its visible holder. Closing and reopening is followed by
 * a few pumped frames so that the dialogs settle before they are looked at.
 */
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "events/HubFixture.h"
#include "view/dialog/activity/CompTimeForPlay.h"
#include "view/dialog/activity/ExcitingEventsChoice.h"
#include "view/dialog/activity/ExcitingMonthCard.h"
#include "view/dialog/activity/HVRExcitingEventsIcon.h"
#include "view/dialog/activity/HVRRepayDlg.h"
#include "view/HVRGameUI.h"

using namespace engine;
using json = nlohmann::json;
using Strip = HVRExcitingEventsAdView;

namespace {

class EventsHubTest : public HubFixture {};

// The month card is listed even when nothing runs. A play-time activity needs a definition, so
// 7999 is dropped, but its bool does not matter here: 7102 is listed with false. The next-day tab
// needs both the switch and a time still to come; 1 counts as taken and -5 as none.
TEST_F(EventsHubTest, TheStripListsWhatRunsInItsOrder) {
    struct Case {
        const char* what;
        bool firstPay, repay, nextDaySwitch;
        int ndr;
        std::vector<std::pair<std::string, bool>> playTime;
        std::vector<std::string> names;
    } cases[] = {
        {"nothing runs", false, false, false, 5000, {}, {"Month card"}},
        {"everything runs", true, true, true, 5000, {{"7101", false}, {"7102", false}},
         {"Month card", "First purchase", "Play time", "Limited tasks", "Next day", "Pay back"}},
        {"a play-time activity without a definition", false, false, false, 0, {{"7999", true}, {"7102", false}},
         {"Month card", "Limited tasks"}},
        {"next day switched off", false, false, false, 5000, {}, {"Month card"}},
        {"next day already taken", false, false, true, 1, {}, {"Month card"}},
        {"next day of a time below zero", false, false, true, -5, {}, {"Month card"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        purge();
        // Cleared besides the purge, because the "everything runs" case fills it and the cases
        // after it expect no first-purchase tab.
        data()->firstPay.rewards = nullptr;
        if (c.firstPay) firstPayRewards(json::array({{{"type", "0"}, {"num", "5000"}}}));
        if (c.repay) repayRunning();
        nextDay(c.nextDaySwitch, c.ndr);
        playTime(c.playTime);
        Strip* strip = Strip::create(nullptr);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getNames(), c.names);
        EXPECT_EQ(strip->numberOfCellsInTableView(strip->getTable()), static_cast<ssize_t>(c.names.size()));
    }
}

// The pictures follow the order of the tabs and are also the key of a selection. A play-time
// picture leads back to its activity, "8_exciting_comtime_2.png" to "7102", and a picture that
// belongs to none gives an empty id.
TEST_F(EventsHubTest, ATabPicturesItsActivityAndAChoiceScrollsTheStrip) {
    firstPayRewards(json::array({{{"type", "0"}, {"num", "5000"}}}));
    repayRunning();
    nextDay(true, 5000);
    playTime({{"7101", false}, {"7102", true}});
    Strip* strip = Strip::create(nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getPictures(), (std::vector<std::string>{Strip::kMonthCardPicture, Strip::kFirstPayPicture,
                                                              "8_exciting_comtime_0.png", "8_exciting_comtime_2.png",
                                                              Strip::kNextDayPicture, Strip::kRepayPicture}));
    EXPECT_EQ(Strip::playTimeActivityOf("8_exciting_comtime_2.png"), "7102");
    EXPECT_EQ(Strip::playTimeActivityOf("8_exciting_none.png"), "");
    scene()->addChild(strip);
    const struct {
        int index;
        float x;
    } scrolls[] = {{0, 0}, {1, 0}, {2, -210}, {4, -630}};
    for (const auto& s : scrolls) {
        strip->showCellWithNum(s.index);
        EXPECT_FLOAT_EQ(strip->getTable()->getContentOffset().x, s.x) << s.index;
    }
    // The hub's choice of the next-day page (the fifth tab) moves the frame and the strip.
    choose(EventsHubChoice::make(kHubNextDay, true));
    EXPECT_EQ(strip->getSelectedPicture(), Strip::kNextDayPicture);
    EXPECT_FLOAT_EQ(strip->getTable()->getContentOffset().x, -630);
    choose(EventsHubChoice::makePlayTime("7102"));
    EXPECT_EQ(strip->getSelectedPicture(), "8_exciting_comtime_2.png");
    // An activity without a definition leaves the selection.
    choose(EventsHubChoice::makePlayTime("7999"));
    EXPECT_EQ(strip->getSelectedPicture(), "8_exciting_comtime_2.png");
    strip->removeFromParent();
}

// Pins the border between a tap and a scroll of the strip: a finger that moved 20 points chooses
// nothing, one that moved 19 still chooses.
TEST_F(EventsHubTest, ATabIsChosenByATapOfLessThanTwentyPoints) {
    firstPayRewards(json::array({{{"type", "0"}, {"num", "5000"}}}));
    HVRExcitingEventsView* hub = openHub();
    ASSERT_NE(hub, nullptr);
    HVRExcitingEventsAdCell* firstPay = tab(hub->getAdView(), Strip::kFirstPayPicture);
    ASSERT_NE(firstPay, nullptr);
    posts.observe("exciting_events_choose_index");
    const Vec2 start = middleOf(firstPay->getTouchNode());
    drag(start, 20);
    EXPECT_EQ(posts.count("exciting_events_choose_index"), 0) << "a drag of 20 points";
    EXPECT_EQ(hub->getCurrentPage(), kHubMonthCard);
    // The first drag may have moved the strip. Scrolling back puts the tab under the stored start
    // point again, without which the second drag could miss it.
    hub->getAdView()->showCellWithNum(0);
    drag(start, 19);
    EXPECT_EQ(posts.count("exciting_events_choose_index"), 1);
    EXPECT_EQ(hub->getCurrentPage(), kHubFirstPay);
    EXPECT_TRUE(hub->getFirstValueNode()->isVisible());
    EXPECT_EQ(hub->getAdView()->getSelectedPicture(), Strip::kFirstPayPicture);
}

// Choosing the pay-back tab stores the current day as its mark, and the dot is hidden while that
// mark is today's. The main screen's dot follows the same state.
TEST_F(EventsHubTest, OpeningThePayBackTabMarksTodayAndItsDotComesBackTheNextDay) {
    repayRunning();
    posts.observe("exciting_events_gameui_refresh");
    HVRExcitingEventsView* hub = openHub();
    ASSERT_NE(hub, nullptr);
    HVRExcitingEventsAdCell* repay = tab(hub->getAdView(), Strip::kRepayPicture);
    ASSERT_NE(repay, nullptr);
    EXPECT_TRUE(repay->getRedPoint()->isVisible()) << "never opened";
    const std::string today = HVRCommonUtils::timeStampToYMD(data()->getTimeStamp());
    // Opening the hub may already have posted this notice, so only the growth after the choice is
    // checked, not a total.
    const int before = posts.count("exciting_events_gameui_refresh");
    repay->choose();
    EXPECT_EQ(clickMark(Strip::kRepayPicture), today);
    // The tab is looked up again by its picture instead of using the earlier pointer, which may no
    // longer be the cell on show.
    repay = tab(hub->getAdView(), Strip::kRepayPicture);
    ASSERT_NE(repay, nullptr);
    EXPECT_FALSE(repay->getRedPoint()->isVisible());
    EXPECT_GT(posts.count("exciting_events_gameui_refresh"), before) << "the main screen looks at its dot again";
    EXPECT_FALSE(HVRGameUI::isExcitingEventsRedPoint());

    // The same day the mark stays; the next day the strip empties it and the dot is back.
    hub->closeSelf();
    pumpFrames(3);
    hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(clickMark(Strip::kRepayPicture), today);
    hub->closeSelf();
    pumpFrames(3);
    // A full 86400 seconds changes the date whatever time of day the test runs at. The clock moves
    // while the hub is closed, so it is the reopening that finds the old mark and empties it.
    HVRClock::advanceDeviceTime(86400);
    hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(clickMark(Strip::kRepayPicture), "");
    repay = tab(hub->getAdView(), Strip::kRepayPicture);
    ASSERT_NE(repay, nullptr);
    EXPECT_TRUE(repay->getRedPoint()->isVisible());
    EXPECT_TRUE(HVRGameUI::isExcitingEventsRedPoint());
}

// A page is built at its first choice and kept, so later choices only switch which holder is
// visible. The pointers and child counts show this: a second build would give another pointer or a
// second child.
TEST_F(EventsHubTest, APageIsMadeOnceAndOnlyShownAgain) {
    HVRExcitingEventsView* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getCurrentPage(), kHubMonthCard);
    EXPECT_TRUE(hub->getMonthCNode()->isVisible());
    ASSERT_NE(hub->getMonthCardPage(), nullptr);

    // The second argument tells whether the page is to be shown; further down, false hides all
    // five holders, the month card's included.
    choose(EventsHubChoice::make(kHubRepay, true));
    HVRRepayDlg* repay = hub->getRepayPage();
    ASSERT_NE(repay, nullptr);
    EXPECT_TRUE(hub->getRepayNode()->isVisible());
    EXPECT_FALSE(hub->getMonthCNode()->isVisible());
    choose(EventsHubChoice::make(kHubFirstPay, true));
    EXPECT_FALSE(hub->getRepayNode()->isVisible());
    EXPECT_TRUE(hub->getFirstValueNode()->isVisible());
    choose(EventsHubChoice::make(kHubRepay, true));
    EXPECT_EQ(hub->getRepayPage(), repay);
    EXPECT_EQ(hub->getRepayNode()->getChildrenCount(), 1u);
    EXPECT_TRUE(hub->getRepayNode()->isVisible());

    // One play-time page serves every activity.
    posts.observe("comp.time.for.paly.refresh");
    // "A" and "B" have no definition, and the hub still passes them on to its page. That one page
    // takes over the new id, and each of the two choices posts one refresh, hence the count of 2.
    choose(EventsHubChoice::makePlayTime("A"));
    CompTimeForPlay* playTime = hub->getPlayTimePage();
    ASSERT_NE(playTime, nullptr);
    choose(EventsHubChoice::makePlayTime("B"));
    EXPECT_EQ(hub->getPlayTimePage(), playTime);
    EXPECT_EQ(hub->getCompTimeForPlayList()->getChildrenCount(), 1u);
    EXPECT_EQ(playTime->getActivityId(), "B");
    EXPECT_EQ(hub->getActivityId(), "B");
    // "B" lists no task here, so its page hands the hub back to the month card: which holder shows
    // last is the page's, not the hub's.
    EXPECT_EQ(posts.count("comp.time.for.paly.refresh"), 2);
    // Without an activity no page shows.
    choose(EventsHubChoice::makePlayTime(""));
    EXPECT_FALSE(hub->getCompTimeForPlayNode()->isVisible());
    EXPECT_EQ(hub->getActivityId(), "");

    choose(EventsHubChoice::make(kHubMonthCard, false));
    for (Node* holder : {hub->getMonthCNode(), hub->getCompTimeForPlayNode(), hub->getRepayNode(),
                         hub->getFirstValueNode(), hub->getNextDayNode()})
        EXPECT_FALSE(holder->isVisible());

    // Shown again, the hub starts on the month card page.
    choose(EventsHubChoice::make(kHubRepay, true));
    // The test holds its own reference because closing takes the hub off the dialogs and it is
    // added again afterwards. The release at the end balances it; without the pair the pointer
    // could dangle after closeSelf or the hub would leak.
    hub->retain();
    hub->closeSelf();
    pumpFrames(3);
    dialogs()->addDialogInView(hub, true, false, false);
    pumpFrames(2);
    EXPECT_EQ(hub->getCurrentPage(), kHubMonthCard);
    EXPECT_TRUE(hub->getMonthCNode()->isVisible());
    EXPECT_FALSE(hub->getRepayNode()->isVisible());
    EXPECT_EQ(hub->getAdView()->getSelectedPicture(), Strip::kMonthCardPicture);
    hub->release();
}

// A choice is an array of two: a number for the page, then a number for the show flag, or a text
// when the page is play time. Anything else must leave page, holder and selected picture as they
// were.
TEST_F(EventsHubTest, AChoiceOfAnotherShapeChangesNothing) {
    HVRExcitingEventsView* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Starts from the first-purchase page, as the hub opens on the month card and a fall back to
    // that default would otherwise pass unnoticed.
    choose(EventsHubChoice::make(kHubFirstPay, true));
    ASSERT_TRUE(hub->getFirstValueNode()->isVisible());
    auto array = [](std::vector<Ref*> items) {
        Array* made = Array::create();
        for (Ref* item : items) made->addObject(item);
        return made;
    };
    // In turn: nothing, a text instead of an array, an empty array, a text as index, a missing
    // second item, a text as show flag, a number as activity id, and a dictionary as index.
    Ref* const bad[] = {
        nullptr,
        String::create("3"),
        array({}),
        array({String::create("2"), Integer::create(1)}),
        array({Integer::create(2)}),
        array({Integer::create(2), String::create("1")}),
        array({Integer::create(1), Integer::create(7101)}),
        array({Dictionary::create(), Integer::create(1)}),
    };
    for (size_t i = 0; i < sizeof(bad) / sizeof(bad[0]); ++i) {
        SCOPED_TRACE(i);
        choose(bad[i]);
        EXPECT_EQ(hub->getCurrentPage(), kHubFirstPay);
        EXPECT_TRUE(hub->getFirstValueNode()->isVisible());
        EXPECT_EQ(hub->getRepayPage(), nullptr);
        EXPECT_EQ(hub->getAdView()->getSelectedPicture(), Strip::kFirstPayPicture);
    }
    // An index beyond the pages hides them all and makes none.
    choose(EventsHubChoice::make(9, true));
    EXPECT_FALSE(hub->getFirstValueNode()->isVisible());
    EXPECT_EQ(hub->getNextDayPage(), nullptr);
}

// A fresh icon already has its particles. Switching them on again must not add a second set on
// top, and switching them off empties the node completely.
TEST_F(EventsHubTest, TheIconCarriesItsCaptionAndParticlesOnce) {
    HVRExcitingEventsIcon* icon = HVRExcitingEventsIcon::create();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getNameLabel()->getString(), "Events");
    EXPECT_TRUE(icon->particlesShown());
    // Counted after creation, so the test does not depend on how many particle nodes make up one
    // set.
    const size_t particles = icon->getAniNode()->getChildrenCount();
    icon->showPartical(true);
    EXPECT_EQ(icon->getAniNode()->getChildrenCount(), particles) << "switched on twice, made once";
    icon->showPartical(false);
    EXPECT_EQ(icon->getAniNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(icon->particlesShown());
}

}  // namespace
