/*
 * Feeds server-shaped data straight into the activity records and the controller, then reads back
 * the lists, fields, notifications and requests that come out. Times are built around the fixed
 * kNow, sent through ms() and expected back in seconds. The controller and the player data are
 * shared objects, so within a test a later step sees what an earlier one stored, and several tests
 * rely on this. Only the invitation login at the end waits for requests to go out; the other tests
 * call the parsing or deciding method and check its result at once.
 */
#include <string>
#include <vector>

#include "events/EventsFixture.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Needs no view: the tests talk to the controller and the record classes directly.
class ActivityRecordsTest : public EventsFixture {
protected:
    static HVRActivityController* activities() { return HVRActivityController::getInstance(); }
    // A null list gives an empty result, so this helper cannot tell a missing list from an empty
    // one. The cast relies on the array holding event records only.
    static std::vector<std::string> ids(const Array* events) {
        std::vector<std::string> out;
        if (events)
            for (Ref* object : *events) out.push_back(static_cast<HVRActivityEventObj*>(object)->id);
        return out;
    }
    // An event of the database item running (0), coming (1) or ended (-1) on the world clock.
    static json event(const char* id, int when, const char* exchange = "0") {
        // Gives the windows -200 to +300 for running, +100 to +300 for coming and -200 to -100 for
        // ended, all relative to kNow.
        const int64_t start = when == 1 ? kNow + 100 : kNow - 200;
        const int64_t end = when == -1 ? kNow - 100 : kNow + 300;
        return {{"id", id}, {"startTime", ms(start)}, {"endTime", ms(end)}, {"exchange", exchange}};
    }
};

TEST_F(ActivityRecordsTest, LoginEventsSplitIntoEventsAndMonthCardsInDisplayOrder) {
    // E1 running, E2 coming, E6 ended; E3 and E4 month cards; E5 of a kind no list takes; E7 an
    // exchange event not open.
    activities()->paraseEventObj(list(json::array({event("57006", -1), event("57002", 1), event("57001", 0),
                                                   event("57003", 0), event("57004", 0), event("57005", 0),
                                                   event("57007", 0, "1")})));
    // The input runs ended, coming, running and must come out as running, coming, ended.
    EXPECT_EQ(ids(activities()->eventList.get()), (std::vector<std::string>{"57001", "57002", "57006"}));
    // The month cards arrive as 57003, 57004 and are expected the other way round, so they do not
    // simply keep the order of the reply.
    EXPECT_EQ(ids(activities()->monthCardEventList.get()), (std::vector<std::string>{"57004", "57003"}));

    // The entry sent only the id, times and exchange. Name, texts, picture and type therefore come
    // from the local item with that id.
    auto* first = static_cast<HVRActivityEventObj*>(activities()->eventList->objectAtIndex(0));
    EXPECT_EQ(first->name, "Kill event");
    EXPECT_EQ(first->descDia, "ev_desc");
    EXPECT_EQ(first->desc, "Kill zombies");
    EXPECT_EQ(first->Advertise_pic, "ad1");
    EXPECT_EQ(first->type, 1);
    EXPECT_EQ(first->startTime, kNow - 200);
    ASSERT_NE(first->getReward(), nullptr);
    EXPECT_EQ(first->getReward()->count(), 0u) << "no \"reward\": an empty list";
    EXPECT_EQ(first->toDic()->valueForKey("Advertise_pic")->getString(), "ad1");

    // An entry that is no dictionary ends the list; a missing list empties both.
    Array* broken = list(json::array({event("57001", 0)}));
    // The text sits between two good entries. Event 57004 after it would land among the month
    // cards, so an empty month card list proves that reading stopped here.
    broken->addObject(String::create("junk"));
    broken->addObject(makeReply(event("57004", 0)));
    activities()->paraseEventObj(broken);
    EXPECT_EQ(ids(activities()->eventList.get()), std::vector<std::string>{"57001"});
    EXPECT_TRUE(ids(activities()->monthCardEventList.get()).empty());
    // A null list must replace the old content with empty lists, not leave 57001 in place. The
    // list object itself has to stay, since count() is called on it.
    activities()->paraseEventObj(nullptr);
    EXPECT_EQ(activities()->eventList->count(), 0u);
    EXPECT_EQ(activities()->getActInfo(), "") << "no events: no rolling text";
}

// One event is parsed per case, replacing the one before, so the text can only speak of that
// event.
TEST_F(ActivityRecordsTest, RollingTextCountsDownToTheStartOrTheEnd) {
    struct Case {
        int when;
        const char* text;
    };
    const Case cases[] = {{1, "Kill event starts in "}, {0, "Kill event ends in "}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        activities()->paraseEventObj(list(json::array({event("57001", c.when)})));
        const std::string text = activities()->getActInfo();
        // Only the beginning is compared, as a countdown follows it. An empty expected text
        // matches any beginning, which is why the next line compares emptiness separately.
        EXPECT_EQ(text.substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(text.empty(), std::string(c.text).empty());
    }
}

// Parsing is a merge: a field absent from the data keeps its earlier value. The second parse below
// carries no id, and "s1" is still there afterwards.
TEST_F(ActivityRecordsTest, ScoreEventReadsOnlyWhatItCarriesAndCountsPhasesFromOne) {
    HVRActivityEventInfo& score = activities()->currentEvent;
    score.parse(dict({{"id", "s1"}, {"curPhase", "0"}, {"maxPhase", "2"}, {"events", "1|2"}, {"beginTime", ms(kNow)},
                      {"rankReward", json::array({{{"rank", "1"}}})}}));
    // The server counts phases from 0, so "0" becomes 1 and a maxPhase of "2" becomes 3.
    EXPECT_EQ(score.curPhase, 1);
    EXPECT_EQ(score.maxPhase, 3);
    EXPECT_EQ(score.events, "1|2");
    EXPECT_EQ(score.beginTime, kNow);
    EXPECT_EQ(score.getRankReward()->count(), 1u);
    score.name = "Score";
    score.parse(dict({{"curPhase", "x"}, {"endTime", "-5"}}));
    EXPECT_EQ(score.curPhase, 1) << "a phase that is no number changes nothing";
    EXPECT_EQ(score.endTime, 0) << "times of 0 or less read 0";
    EXPECT_EQ(score.id, "s1");
    // Resetting clears the id, phase and reward list but leaves the list object usable, so count()
    // still works on it.
    score.reset();
    EXPECT_EQ(score.id, "");
    EXPECT_EQ(score.curPhase, 0);
    EXPECT_EQ(score.getRankReward()->count(), 0u);
    EXPECT_EQ(score.name, "Score") << "the views' name stays";
}

// The player's level picks a band through the "lv" thresholds, and the band picks both a part of
// "scoreRange" and a prize list. Level 15 with "10;20" is past 10 but not past 20, which is band
// 1: scores 300 and 400 and the prizes under "lv1".
TEST_F(ActivityRecordsTest, ActivityTakesTheScoresAndPrizesOfThePlayersBand) {
    // Each inner array holds the items for one score step. "lv0" has one step and "lv1" has two,
    // so the number of prizes also shows which band was taken.
    const json prize = {{"lv0", json::array({json::array({{{"type", "4"}, {"value", "1"}}})})},
                        {"lv1", json::array({json::array({{{"type", "5"}, {"value", "10"}}}),
                                             json::array({{{"type", "0"}, {"value", "500"}}})})}};
    struct Case {
        const char* lv;
        int level;
        std::vector<int> scores;
        std::vector<std::vector<std::string>> prizes;  ///< type, value, need
    };
    const Case cases[] = {
        {"10;20", 15, {300, 400}, {{"5", "10", "300"}, {"0", "500", "400"}}},
        {"10;20", 5, {100, 200}, {{"4", "1", "100"}}},
        {"10;20", 25, {300, 400}, {{"5", "10", "300"}, {"0", "500", "400"}}},  // past the last: the last band
        {"", 15, {100, 200}, {{"4", "1", "100"}}},                             // no thresholds: band 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lv) + " at " + std::to_string(c.level));
        HVRActivityInfo* info = HVRActivityInfo::create();
        info->parse(dict({{"lv", c.lv}, {"level", std::to_string(c.level)}, {"scoreRange", "100;200|300;400"},
                          {"prize", prize}, {"action", "1;5|2;7|3"}, {"t", "2"}, {"et", ms(kNow + 60)}}));
        EXPECT_EQ(info->scoreRange, c.scores);
        std::vector<std::vector<std::string>> prizes;
        // The need is not part of the sent prize; it is the score at the same position. In band 1
        // the first prize needs 300 and the second 400. Band 0 has a single prize, so its second
        // score of 200 goes unused.
        for (Ref* object : *info->prize) {
            auto* entry = static_cast<Dictionary*>(object);
            prizes.push_back({entry->valueForKey("type")->getString(), entry->valueForKey("value")->getString(),
                              entry->valueForKey("need")->getString()});
        }
        EXPECT_EQ(prizes, c.prizes);
        // Of each part between the bars only the first number counts: "1;5|2;7|3" gives 1, 2 and
        // 3.
        EXPECT_EQ(info->action, (std::set<int>{1, 2, 3}));
        EXPECT_EQ(info->et, kNow + 60);
    }
}

// The map is keyed by the type "t", so there is at most one activity of a type, and the newest one
// wins.
TEST_F(ActivityRecordsTest, PushedActivitiesReplaceTheirTypeAndExpire) {
    // Observing has to start before the first call, or the check that a dropped activity posts
    // nothing would mean nothing.
    posts.observe("activityNumChange");
    activities()->addActivity(dict({{"t", "3"}, {"id", "old"}, {"et", ms(kNow - 1)}}));
    EXPECT_TRUE(activities()->activityMap.empty()) << "already over: dropped";
    EXPECT_EQ(posts.count("activityNumChange"), 0);

    activities()->addActivity(dict({{"t", "3"}, {"id", "a"}, {"et", ms(kNow + 2)}}));
    activities()->addActivity(dict({{"t", "3"}, {"id", "b"}, {"et", ms(kNow + 2)}}));
    ASSERT_EQ(activities()->activityMap.size(), 1u);
    // The second activity took the place of "a" although its id differs. A replacement also posts,
    // which makes two notifications by now.
    EXPECT_EQ(activities()->activityMap[3]->id, "b");
    EXPECT_TRUE(activities()->hasActivity(3));
    EXPECT_EQ(posts.count("activityNumChange"), 2);

    // The expiry check runs when the end comes.
    data()->setWorldTime(kNow + 3, 0);
    // Both clocks move to the same second, one past the end at kNow + 2, before the steps let the
    // check run.
    HVRClock::setDeviceTime(kNow + 3);
    step(1.0f, 4);
    EXPECT_TRUE(activities()->activityMap.empty());
    // Two additions and one expiry make three posts; the activity that was already over added
    // none.
    EXPECT_EQ(posts.count("activityNumChange"), 3);
}

// Three things decide: whether a card is known at all, the switches, and whether the player
// already owns a card.
TEST_F(ActivityRecordsTest, MonthCardEntriesFollowTheirSwitches) {
    EXPECT_FALSE(activities()->showMonthCard(MONTH_CARD_PORT)) << "no month card known";
    data()->monthCardSwitches = {true, true, true};
    struct Case {
        bool owned;
        int entry;
        bool shown;
    };
    // Owning a card hides entries 1 and 3 but not 2. The numbers 0 and 9 stay visible even for an
    // owner.
    const Case cases[] = {{false, 1, true}, {false, 2, true}, {false, 3, true}, {true, 1, false},
                          {true, 2, true},  {true, 3, false}, {true, 0, true},  {true, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + (c.owned ? " owned" : ""));
        // The same key is overwritten each time, so there is always exactly one card and only its
        // "available" value changes.
        data()->monthCards["9100"] = HVRMonthCardInfo::create(dict({{"available", c.owned ? "1" : "0"}, {"count", "30"}}));
        EXPECT_EQ(activities()->showMonthCard(c.entry), c.shown);
        // The answer is also stored on the controller, and the two must agree after every call.
        EXPECT_EQ(activities()->monthCardShown, c.shown);
    }
    // Only the second switch changes here; the owned card of the last case is still stored.
    data()->monthCardSwitches = {true, false, true};
    EXPECT_FALSE(activities()->showMonthCard(MONTH_CARD_PORT));
}

// The counter is a position in the list of offers. A call looks from there on, returns the first
// kind that is due and moves the counter along; 0 means that nothing was due.
TEST_F(ActivityRecordsTest, LoginOfferLooksFromTheCounterOn) {
    struct Case {
        int counter;
        bool signedIn;
        int kind;
        int counterAfter;
    };
    // With counter 0 and the sign-in open, kind 1 is returned and the counter moves to 1, so the
    // next call starts after it. Once signed in, the same start passes over all kinds and ends at
    // 3.
    const Case cases[] = {
        {1, false, 0, 3},  // kinds 4 and 2: neither qualifies
        {0, false, 1, 1},  // the sign-in is due
        {0, true, 0, 3},
        {3, false, 0, 3},  // past the list: nothing, unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        data()->setGiftShowNum(c.counter);
        PortActController::getInstance()->isValid = c.signedIn ? 1 : 0;
        EXPECT_EQ(activities()->getLoginShowDlg(), c.kind);
        EXPECT_EQ(data()->getGiftShowNum(), c.counterAfter);
    }
}

// The parameter name must match as a whole, so "myrequest_ids" does not count as "request_ids". A
// "_feed" at the end of a feed key is cut off, turning "ab_feed" into "ab", while "a-b_c" stays
// whole.
TEST_F(ActivityRecordsTest, InvitationKeysComeFromTheQueryParameter) {
    struct Case {
        const char* link;
        bool found;
        const char* key;
        int type;
    };
    const Case cases[] = {
        {"https://apps.example.com/game/?request_ids=123&ref=n", true, "123", 1},
        {"https://apps.example.com/game/?request_ids=123", true, "123", 1},
        {"https://apps.example.com/game/?feed_key=ab_feed", true, "ab", 0},
        {"https://apps.example.com/game/?x=1&feed_key=a-b_c", true, "a-b_c", 0},
        {"https://apps.example.com/game/?request_ids=&ref=n", false, "", 0},
        {"https://apps.example.com/game/?request_ids=12%3B3&ref=n", false, "", 0},
        {"https://apps.example.com/game/?myrequest_ids=5", false, "", 0},
        {"https://apps.example.com/game/", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        std::string key;
        // Starts at a value that neither kind of link uses, so a type that was never written would
        // show.
        int type = -1;
        EXPECT_EQ(HVRActivityController::invitationKey(c.link, key, type), c.found);
        // For a link without a usable key only the return value matters; the key and type in those
        // table rows are fillers.
        if (!c.found) continue;
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(type, c.type);
    }
}

// Two links are stored under different names, yet one claim is expected: the request link wins,
// and both entries are emptied so that the next login does not claim again.
TEST_F(ActivityRecordsTest, StoredInvitationLinkIsClaimedOnceAtLogin) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("iso_fbAPPLink", "https://a.example.com/?feed_key=zz_feed");
    store->setStringForKey("fbAPPLink", "https://a.example.com/?request_ids=123&ref=n");
    // A filled rank reward list is what tells the login that a score event is already present, so
    // no "score.login" goes out.
    activities()->currentEvent.setRankReward(list(json::array({{{"rank", "1"}}})));
    activities()->loginEventData();
    ASSERT_TRUE(waitFor("feedReward", 1));
    EXPECT_EQ(sentParams("feedReward"), (std::vector<json>{{{"key", "123"}, {"type", 1}}}));
    EXPECT_TRUE(framesOf("score.login").empty()) << "the login data carried a score event";
    EXPECT_EQ(store->getStringForKey("fbAPPLink"), "");
    EXPECT_EQ(store->getStringForKey("iso_fbAPPLink"), "");
    EXPECT_EQ(callsOf(takeHostCalls(), "appEventFBEntrance"), std::vector<std::string>{"appEventFBEntrance|request"});

    // A link whose key is unreadable claims nothing; without a score event one is asked for.
    store->setStringForKey("fbAPPLink", "https://a.example.com/?request_ids=1;2&ref=n");
    // Resetting empties the rank reward list, so this time the login has to ask for the score
    // event.
    activities()->currentEvent.reset();
    activities()->loginEventData();
    ASSERT_TRUE(waitFor("score.login", 1));
    // Checked once "score.login" has been seen, so this login has run. The one request counted is
    // still the one from the first login.
    EXPECT_EQ(framesOf("feedReward").size(), 1u);
}

}  // namespace
