/*
 * Exercises the alliance home page without a server: its button grid and badges, the rewards tab,
 * the header, the member list it opens and its event log. The tests write to process-wide
 * singletons, open the page, then read its nodes, the open dialogs or the net controller's request
 * queue. Events enter through HVRAllianceManager::putEvent and reach the page's list by opening
 * it, by getEvents followed by sortData, or by a posted notification. Replies are passed straight
 * to getCallData. Because the singletons outlive a test, SetUp clears the log and the queue, and
 * TearDown puts the touched state back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/CommandBase.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRNetController.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The player "u1" in alliance "a1" (rank 3) with the texts of the page and its events.
class AllianceHomeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables("115015=Leader: {0}\n115016=Members: {0}/{1}\n115017=Power: {0}\n115087=No announcement\n"
                        "115228={1} joined\n115229={1} left\n115600=Any language\n",
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables/>\n");
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        // The player's alliance id and the uid of allianceInfo carry the same value, so a page
        // given own() shows the player's own alliance; the tests that pass "a2" get the other
        // case.
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 3;
        player.allianceInfo.abbr = "NRW";
        player.allianceInfo.name = "Northern Watch";
        // Several tests compare the whole log or the whole request queue, so an event or request
        // left over from an earlier test would add an entry and fail them.
        HVRAllianceManager::getInstance()->clearEvents();
        HVRNetController::purgeShared();
    }
    // own().reset() covers allianceInfo alone. The territory switch, the alliance id and the help
    // count lie outside it and are restored one by one, before the base fixture goes down.
    void TearDown() override {
        HVRAllianceManager::purgeData();
        HVRNetController::purgeShared();
        data()->territorySwitch = 0;
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceHelpCount = 0;
        own().reset();
        DialogTest::TearDown();
    }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    // Returned by reference, so a write such as own().rank = 4 changes the global player data
    // itself.
    static HVRAllianceInfo& own() { return data()->playerInfo.allianceInfo; }
    // The page opened as a full view, its grid rebuilt on a grid area of that height.
    HVRAllianceInfoDlg* open(HVRAllianceInfo* alliance, float gridHeight = 0) {
        // A failed create is passed on as nullptr, which is why the callers assert on the result
        // before they use the page.
        HVRAllianceInfoDlg* page = HVRAllianceInfoDlg::create(alliance);
        if (!page) return nullptr;
        dialogs()->addDialogInView(page, true, false, false);
        step();
        // The default of 0 keeps the grid as opening built it. With a height, the size has to be
        // set before initFun, which lays the cells out against that area.
        if (gridHeight > 0) {
            page->getFunList()->setContentSize(Size(640, gridHeight));
            page->initFun();
        }
        return page;
    }
    // The JSON must be an object, since the cast to Dictionary is unchecked. The event goes to the
    // manager; a page that is already open takes it up after getEvents or the kAddAllianceEvent
    // notification.
    static void putEvent(const json& event) {
        HVRAllianceManager::getInstance()->putEvent(static_cast<Dictionary*>(jsonToValue(event)));
    }
    // Collects lastEventTime from the queued "al.event" requests in queue order, so a test can
    // check both how many there are and from which time they ask. A value that is absent or not a
    // String becomes "<missing>", which shows up in the comparison instead of dereferencing null.
    static std::vector<std::string> sentEventTimes() {
        std::vector<std::string> times;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            if (command->getCommand() == "al.event") {
                auto* value = dynamic_cast<String*>(command->getData()->objectForKey("lastEventTime"));
                times.push_back(value ? value->getString() : "<missing>");
            }
        return times;
    }
};

TEST_F(AllianceHomeTest, TheGridHasSevenCellsWithTerritoryAndSixWithout) {
    struct Case {
        int territory;
        std::vector<std::string> keys;
        float height;
    };
    // The order of the keys also fixes the kinds: a cell's kind is its index + 1 among the cells
    // present, so "115159" has kind 3 with territory and kind 2 without.
    const Case cases[] = {
        {1, {"115190", "115301", "115159", "115206", "115077", "5000105", "115929"}, 940},
        {0, {"115190", "115159", "115206", "115077", "5000105", "115929"}, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.territory);
        data()->territorySwitch = c.territory;
        HVRAllianceInfoDlg* page = open(&own(), 800);
        ASSERT_NE(page, nullptr);
        const auto& cells = page->getFunCells();
        // Both lists are indexed together below, so a different length has to stop the test here.
        ASSERT_EQ(cells.size(), c.keys.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->getTextKey(), c.keys[i]);
            EXPECT_EQ(cells[i]->getFunKind(), static_cast<int>(i) + 1);
            // Cells are 110 apart, counted down from the content height: at 940 the first cell
            // sits at 830 and the seventh at 170.
            EXPECT_EQ(cells[i]->getPositionY(), c.height - 110 * (i + 1));
        }
        EXPECT_EQ(page->getFunScrollView()->getContentSize().height, c.height);
        // The view is 800 high, so content of 940 starts at offset -140, with its top edge in
        // view, and content of 800 starts at 0.
        EXPECT_EQ(page->getFunScrollView()->getContentOffset().y, 800 - c.height);
        // The page is closed before the next case changes the switch and opens its own.
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(AllianceHomeTest, BadgesCountOnlyOnThePlayersOwnAlliance) {
    data()->territorySwitch = 1;
    data()->playerInfo.allianceHelpCount = 2;
    own().militaryNum = 4;
    own().allianceWageNum = 1;
    own().allianceActiveRewardNum = 2;
    own().allianceContributionRewardNum = 0;
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    std::vector<int> badges;
    for (const auto& cell : page->getFunCells()) {
        badges.push_back(cell->getBadge());
        EXPECT_EQ(cell->getBadgeNode()->isVisible(), cell->getBadge() > 0);
    }
    // Index 0 is militaryNum, index 4 the player's help count, and index 5 the sum of the three
    // reward counts, 1 + 2 + 0 = 3.
    EXPECT_EQ(badges, (std::vector<int>{4, 0, 0, 0, 2, 3, 0}));
    EXPECT_EQ(page->getFunCells()[0]->getBadgeText()->getString(), "4");

    dialogs()->removeAllDialog();
    // The player's counts are still set while this alliance has 9 and 5 of its own, so the zeros
    // below show that neither set of numbers reaches the badges of another alliance's page.
    HVRAllianceInfo other;
    other.uid = "a2";
    other.militaryNum = 9;
    other.allianceWageNum = 5;
    HVRAllianceInfoDlg* theirs = open(&other);
    ASSERT_NE(theirs, nullptr);
    for (const auto& cell : theirs->getFunCells()) {
        EXPECT_EQ(cell->getBadge(), 0);
        EXPECT_FALSE(cell->getBadgeNode()->isVisible());
    }
}

TEST_F(AllianceHomeTest, TheRewardsTabFollowsTheFirstCountWithTerritoryOff) {
    struct Case {
        int territory, wage, active, contribution, tab;
    };
    // With territory off, the tab is the index of the first non-zero count in the order wage,
    // active, contribution: 0, 2, 0 gives tab 1 and 0, 0, 3 gives tab 2. Without a count it is 0,
    // and so it is in the last case, where territory is on although active is 2.
    const Case cases[] = {{0, 0, 2, 0, 1}, {0, 1, 2, 3, 0}, {0, 0, 0, 3, 2}, {0, 0, 0, 0, 0}, {1, 0, 2, 0, 0}};
    for (const Case& c : cases) {
        data()->territorySwitch = c.territory;
        own().allianceWageNum = c.wage;
        own().allianceActiveRewardNum = c.active;
        own().allianceContributionRewardNum = c.contribution;
        // The page is created but not added to the dialogs: the tab can be asked for without
        // showing it.
        HVRAllianceInfoDlg* page = HVRAllianceInfoDlg::create(&own());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->rewardsTab(), c.tab) << c.territory << c.wage << c.active << c.contribution;
    }
}

TEST_F(AllianceHomeTest, TheMembersButtonOpensTheShownAlliancesList) {
    HVRAllianceInfo other;
    other.uid = "a2";
    HVRAllianceInfoDlg* page = open(&other);
    ASSERT_NE(page, nullptr);
    page->onMemberClick();
    step();
    // The cast doubles as a type check: if some other dialog is in front, the result is null and
    // the assert below stops the test.
    auto* members = dynamic_cast<HVRAllianceInfoMemberDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->getAllianceId(), "a2");
}

TEST_F(AllianceHomeTest, AnotherAlliancesMemberListIsNotThePlayersOwn) {
    own().rank = 4;  // an officer's own list asks for the applicants
    HVRAllianceInfo other;
    other.uid = "a2";
    // The player keeps rank 4 in both cases, so the rank alone must not cause the applicants'
    // request when "a2" is shown.
    struct Case {
        const char* name;
        HVRAllianceInfo* shown;
        bool otherAlliance;
        int applyLists;
    } cases[] = {{"another alliance", &other, true, 0}, {"the player's own", &own(), false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        step();
        // The count below covers the whole queue, so a request left from the previous case would
        // be added to it.
        HVRNetController::purgeShared();
        HVRAllianceInfoDlg* page = open(c.shown);
        ASSERT_NE(page, nullptr);
        page->onMemberClick();
        step();
        auto* members = dynamic_cast<HVRAllianceInfoMemberDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(members, nullptr);
        EXPECT_EQ(members->getAllianceId(), c.shown->uid);
        EXPECT_EQ(members->isOtherAlliance(), c.otherAlliance);
        int applyLists = 0;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            applyLists += command->getCommand() == "al.applylist" ? 1 : 0;
        EXPECT_EQ(applyLists, c.applyLists);
    }
}

TEST_F(AllianceHomeTest, HeaderTextsShowTheAlliance) {
    own().leaderName = "Aldric";
    own().curMember = 13;
    own().maxMember = 50;
    own().power = 1234567;
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getHeaderText("m_nameTxt")->getString(), "(NRW) Northern Watch");
    EXPECT_EQ(page->getHeaderText("m_leaderTxt")->getString(), "Leader: Aldric");
    EXPECT_EQ(page->getHeaderText("m_powerTxt")->getString(), "Power: 1,234,567");
    // rfind with position 0 is a prefix test; the part after the slash is left open.
    EXPECT_EQ(page->getHeaderText("m_membersTxt")->getString().rfind("Members: 13/", 0), 0u);
    // The test sets no language on the alliance, and the page then reads text 115600.
    EXPECT_EQ(page->getHeaderText("m_language")->getString(), "Any language");
}

// --- the event log ---

TEST_F(AllianceHomeTest, OnlyTheAnnouncementAsksFromTimeZero) {
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    // With no stored event to ask from, the request carries "0". The single row shown below is the
    // announcement.
    EXPECT_EQ(sentEventTimes(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(page->getShownEvents().size(), 1u);
}

TEST_F(AllianceHomeTest, RowsAreNewestFirstWithHeadersMoreThan599SecondsApart) {
    // The inner braces of "p" hold two plain strings, which nlohmann::json reads as an array and
    // not as an object. The name is therefore entry 1, which is why the texts use {1} and not {0}.
    putEvent({{"ct", "8801000"}, {"t", "3"}, {"p", {"u", "Cara"}}});
    putEvent({{"ct", "10000000"}, {"t", "3"}, {"p", {"u", "Ann"}}});
    putEvent({{"ct", "9400000"}, {"t", "4"}, {"p", {"u", "Bert"}}});
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    // Opening asks from the oldest stored event, leaving the announcement aside. Times have to
    // compare as numbers: as text, "10000000" would come before "8801000".
    EXPECT_EQ(sentEventTimes(), (std::vector<std::string>{"8801000"}));
    // getEvents fills the page's list from the manager and sortData then orders it, so the two are
    // called in this order.
    page->getEvents();
    page->sortData();
    // The announcement is stamped with the alliance's first update (0 here): it goes last.
    std::vector<std::string> keys;
    for (const auto& event : page->getShownEvents()) keys.push_back(event->timeText);
    // The range of three taken below is valid only if the list is at least that long.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3),
              (std::vector<std::string>{"10000000", "9400000", "8801000"}));
    std::vector<float> heights;
    for (ssize_t i = 0; i < 3; ++i) heights.push_back(page->tableCellSizeForIndex(page->getEventTable(), i).height);
    // Times are in milliseconds. From 10000000 to 9400000 is 600 s, so the second row carries a
    // time header; from 9400000 to 8801000 is exactly 599 s, so the third has none. A row with a
    // header is 94 high, one without is 64, and the first row is 10 higher still.
    EXPECT_EQ(heights, (std::vector<float>{104, 94, 64}));
    // Index 9 lies past the four rows and yields an empty size instead of reading outside the
    // list.
    EXPECT_EQ(page->tableCellSizeForIndex(page->getEventTable(), 9), Size::ZERO);
    page->showEventView();
    std::vector<bool> headers;
    for (ssize_t i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<AllianceEventCell*>(page->getEventTable()->cellAtIndex(i));
        ASSERT_NE(row, nullptr) << i;
        headers.push_back(row->getTimeHeader()->isVisible());
    }
    EXPECT_EQ(headers, (std::vector<bool>{true, true, false}));
}

TEST_F(AllianceHomeTest, PreviewCutsLongTextsAndAnEmptyAnnouncementReadsItsDefault) {
    const std::string sixty(60, 'x');
    // 53 letters and the 7 characters of " joined" make 60, which is over the preview's limit. The
    // first 50 are all x, so the expected text is 50 x followed by three dots.
    putEvent({{"ct", "10000000"}, {"t", "3"}, {"p", {"u", sixty.substr(0, 60 - 7)}}});  // "{1} joined"
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    page->getEvents();
    page->sortData();
    // initFun comes after the sorting so that the preview is made from the filled, ordered list.
    page->initFun();
    ASSERT_NE(page->getPreview(), nullptr);
    EXPECT_EQ(page->getPreview()->getContentText()->getString(), sixty.substr(0, 50) + "...");
    EXPECT_TRUE(page->getPreview()->getTimeHeader()->isVisible());

    // The announcement lives in the same log as the events, under a fixed key instead of a time.
    // No announcement is set here, so its text is the default, 115087.
    HVRAllianceEventInfo* announcement =
        HVRAllianceManager::getInstance()->getEvents().at(HVRAllianceManager::kAnnounceEventKey).get();
    EXPECT_EQ(AllianceEventCell::textOf(announcement), "No announcement");
}

TEST_F(AllianceHomeTest, APushedEventGoesInPlaceAndAKnownOneUpdates) {
    putEvent({{"ct", "10000000"}, {"t", "3"}, {"p", {"u", "Ann"}}});
    putEvent({{"ct", "8000000"}, {"t", "3"}, {"p", {"u", "Cara"}}});
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    page->getEvents();
    page->sortData();
    // This event is stored after the page has filled its list, so the page learns of it through
    // the notification, which carries no event itself. 9000000 falls between the two rows already
    // there.
    putEvent({{"ct", "9000000"}, {"t", "4"}, {"p", {"u", "Bert"}}});
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAddAllianceEvent);
    std::vector<std::string> keys;
    for (const auto& event : page->getShownEvents()) keys.push_back(event->timeText);
    EXPECT_EQ(keys, (std::vector<std::string>{"10000000", "9000000", "8000000", HVRAllianceManager::kAnnounceEventKey}));
    // A pushed event also switches the page from the grid to the event view.
    EXPECT_TRUE(page->isEventView());

    // The same "ct" means the same key, so this replaces the content of a known event: the kind
    // goes from 4 to 3, row 1 changes from "Bert left" to "Bert joined", and the count stays at 4.
    putEvent({{"ct", "9000000"}, {"t", "3"}, {"p", {"u", "Bert"}}});
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAddAllianceEvent);
    ASSERT_EQ(page->getShownEvents().size(), 4u);
    EXPECT_EQ(AllianceEventCell::textOf(page->getShownEvents()[1].get()), "Bert joined");
}

TEST_F(AllianceHomeTest, AMemberLeftEventTakesNoTap) {
    putEvent({{"ct", "9000000"}, {"t", "4"}, {"p", {"u", "Bert"}}});
    putEvent({{"ct", "9100000"}, {"t", "3"}, {"p", {"u", "Ann"}}});
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    const auto& events = HVRAllianceManager::getInstance()->getEvents();
    // The kind decides: "4", a member leaving, takes no tap, while "3", a member joining, does.
    EXPECT_FALSE(page->tapsEvent(events.at("9000000").get()));
    EXPECT_TRUE(page->tapsEvent(events.at("9100000").get()));
    const int before = dialogs()->getCurrDlgCount();
    // Called directly, without asking tapsEvent first, so clickEventCell has to turn the event
    // away by itself.
    page->clickEventCell(events.at("9000000").get());
    step();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), before);
}

TEST_F(AllianceHomeTest, ABattleEventTakesTheTapToTheWorldAtItsTile) {
    putEvent({{"ct", "9200000"}, {"t", "0"}, {"p", {"u", "Bert"}}});
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    HVRAllianceEventInfo* event = HVRAllianceManager::getInstance()->getEvents().at("9200000").get();
    // The JSON above names no tile, so the coordinates are written straight into the event held by
    // the manager, the same object the click receives.
    event->x = 605;
    event->y = 607;
    EXPECT_TRUE(page->tapsEvent(event));
    page->clickEventCell(event);
    step();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "every dialog closed on the way to the tile";
}

TEST_F(AllianceHomeTest, BadRepliesLeaveTheLogAsItWas) {
    putEvent({{"ct", "9000000"}, {"t", "3"}, {"p", {"u", "Ann"}}});
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    // Neither a null result nor one with an errorCode counts as a first load, so the flag stays
    // set and a later good reply is still treated as the first.
    page->getCallData(nullptr);
    page->getCallData(NetResult::createWithSuccess(jsonToValue({{"errorCode", "E1"}})));
    EXPECT_TRUE(page->isFirstLoad());
    // Entries that are no dictionaries, a missing "ct" and a kind outside the table.
    page->getCallData(NetResult::createWithSuccess(jsonToValue(
        {{"eventNum", "3"}, {"event", json::array({7, "x", {{"t", "3"}}, {{"ct", "9500000"}, {"t", "99"}}})}})));
    // The reply itself succeeded, so the first load ends although three of its four entries are
    // dropped. The event number is the reply's own figure, 3, and not the count of entries taken
    // in, which is one.
    EXPECT_FALSE(page->isFirstLoad());
    EXPECT_EQ(page->getEventNum(), 3);
    std::vector<std::string> keys;
    for (const auto& event : page->getShownEvents()) keys.push_back(event->timeText);
    EXPECT_EQ(keys, (std::vector<std::string>{"9500000", "9000000", HVRAllianceManager::kAnnounceEventKey}));
    // An event of an unknown kind keeps its place by time in the list, but it has no picture and
    // takes no tap.
    EXPECT_EQ(AllianceEventCell::pictureOf(99), "");
    EXPECT_FALSE(page->tapsEvent(page->getShownEvents()[0].get()));
}

}  // namespace

namespace {

// A press and release through the page's handlers, `dy` points apart vertically.
void pressPage(HVRAllianceInfoDlg* page, const Vec2& at, float dy) {
    Touch touch;
    touch.setTouchInfo(0, at, true);
    page->onTouchBegan(&touch, nullptr);
    // The touch id stays 0, so press, move and release belong to one finger. The move is sent even
    // when dy is 0.
    touch.setTouchInfo(0, Vec2(at.x, at.y + dy), false);
    page->onTouchMoved(&touch, nullptr);
    page->onTouchEnded(&touch, nullptr);
}

Vec2 centreOf(Node* node) {
    // The half size is a point in the node's own space; pressPage needs it in world space.
    return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

TEST_F(AllianceHomeTest, APreviewTapOpensTheEventViewAndOnlyTakenKindsFlash) {
    putEvent({{"ct", "9000000"}, {"t", "4"}, {"p", {"u", "Bert"}}});
    putEvent({{"ct", "9100000"}, {"t", "3"}, {"p", {"u", "Ann"}}});
    HVRAllianceInfoDlg* page = open(&own());
    ASSERT_NE(page, nullptr);
    page->getEvents();
    page->sortData();
    page->initFun();
    ASSERT_NE(page->getPreview(), nullptr);
    const Vec2 preview = centreOf(page->getPreview()->getParent());
    pressPage(page, preview, 40);  // a drag opens nothing
    EXPECT_FALSE(page->isEventView());
    // A release 5 points away still counts as a tap while 40 was a drag, so the limit lies between
    // the two.
    pressPage(page, preview, 5);
    ASSERT_TRUE(page->isEventView());

    std::vector<size_t> actions;
    for (ssize_t i = 0; i < 2; ++i) {
        auto* row = dynamic_cast<AllianceEventCell*>(page->getEventTable()->cellAtIndex(i));
        ASSERT_NE(row, nullptr);
        // No step runs between the two presses, so the first row's flash has not ended and the
        // page is still there to take the second press.
        pressPage(page, centreOf(row->getClickBg()), 0);
        actions.push_back(row->getClickBg()->getNumberOfRunningActions());
    }
    // Newest first: the joining flashes, the leaving does not.
    EXPECT_EQ(actions, (std::vector<size_t>{1, 0}));
    // The joining's flash ends in the member list.
    step(0.1f, 6);
    HVRBaseDialog* shown = dialogs()->getCurrentDialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getDescription(), "HVRAllianceInfoMemberDlg");
}

}  // namespace
