/*
 * Exercises the war pop-ups of the throne and the facilities: holder and countdown, bulletin and
 * record paging, and the look of single rows. open() places a city tile, shows the pop-up and
 * pumps frames until the first state has arrived, so a reply that should shape that state must be
 * set before it. Cases then call the click handlers, advance the device clock or pass chosen
 * seconds to update(), and compare the request log with the labels. Parsing and row cells are also
 * tested alone, without the server. State replies carry seconds, while the view's target time and
 * the bulletin lines use milliseconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "kingdom/KingdomFixture.h"
#include "model/FightInfo.h"
#include "model/HVRClock.h"
#include "view/dialog/kingdom/FightInfoCell.h"
#include "view/dialog/kingdom/LittleFightInfoCell.h"
#include "view/dialog/kingdom/LittleWarBuildInfoPopUpView.h"
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The throne's and the facilities' war information against the development server's states,
// bulletins and record pages.
class WarInformationTest : public KingdomRoadTest {
protected:
    // The pop-up of the throne (or a facility of that type) open over the world, its first state
    // answered.
    template <typename View = WarBuildInfoPopUpView>
    View* open(WorldCityType type = WORLD_CITY_THRONE) {
        // The throne is opened from the tile next to kThrone, with kThrone passed along; the
        // requests must carry kThrone and not the tile that was opened. A facility is opened on
        // its own point and passes -1.
        HVRWorldCityInfo& info = tile(type == WORLD_CITY_THRONE ? kThrone + 1 : kFacility, type,
                                      type == WORLD_CITY_THRONE ? static_cast<int>(kThrone) : -1);
        View* view = View::create(info);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialog(view, false, true);
        pumpUntil([view] { return view->isDataReceived(); });
        settleReplies();
        return view;
    }
    std::string text(WarBuildInfoPopUpView* view, const char* member) { return view->getLabel(member)->getString(); }
    // The count covers the whole case, including the request that open() causes, so a quiet pop-up
    // stays at 1.
    size_t asked(const char* cmd) const { return framesOf(cmd).size(); }
    // A bulletin page of n lines of the player's side.
    static json page(int n, int from = 0) {
        json lines = json::array();
        for (int i = 0; i < n; ++i)
            lines.push_back(json{{"time", 1699990000000 + (from + i) * 1000}, {"type", 0},
                                 {"att", {{"name", "Tester"}, {"abbr", ""}}}, {"def", {{"name", "Bob"}}}}
                                .dump());
        return json{{"result", lines}};
    }
};

TEST_F(WarInformationTest, TheStateShowsHolderPhaseCountdownAndGarrisonForTheHoldersSide) {
    // "al-7" is the holder's alliance in the fixture's state. Joining comes before open() because
    // the garrison is shown or withheld when the state is taken in.
    joinAlliance("al-7", "Northern Watch");
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastSent("kingdom.throne.info"), (json{{"serverId", 1}, {"pointId", kThrone}}));
    EXPECT_EQ(view->getPhase(), 3);
    EXPECT_EQ(text(view, "m_titleText"), "110070");
    EXPECT_EQ(text(view, "m_occupyTitle"), "110028");
    EXPECT_EQ(text(view, "m_occupyName"), "Aldric");
    EXPECT_EQ(text(view, "m_allianceName"), "Northern Watch");
    EXPECT_EQ(text(view, "m_timeText"), "00:01:30");
    EXPECT_EQ(text(view, "m_timeTitle"), "110071");
    EXPECT_EQ(text(view, "m_soldierText"), "1200 / 5000");

    // Another alliance sees no garrison, even with "maxSoldiers" set.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    joinAlliance("al-9", "Iron Vale");
    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view, "m_soldierText"), "");
    EXPECT_TRUE(view->getNode("m_soldierNode")->getChildren().empty());
}

TEST_F(WarInformationTest, PhaseZeroStopsTheCountdownAndAsksNothingMore) {
    server.setReply("kingdom.throne.info", {{"opt", 0}, {"st", 0}, {"et", 0}, {"name", "Aldric"}});
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPhase(), 0);
    EXPECT_EQ(view->getTargetTime(), 0);
    EXPECT_EQ(text(view, "m_timeText"), "");
    EXPECT_EQ(text(view, "m_occupyTitle"), "");
    // Ten minutes and thirty frames would run out any countdown still alive and cause another
    // request; the count staying at 1 shows that none is.
    HVRClock::advanceDeviceTime(600);
    pumpFrames(30);
    EXPECT_EQ(asked("kingdom.throne.info"), 1u);
}

TEST_F(WarInformationTest, AnExpiredCountdownAsksOncePerTargetThenBacksOff) {
    // A war not open yet whose start the server never moves on.
    server.setReply("kingdom.throne.info", {{"opt", kNow + 1000}, {"st", kNow + 50}, {"et", kNow + 90}});
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(asked("kingdom.throne.info"), 1u);
    EXPECT_EQ(view->getPhase(), 1);
    EXPECT_EQ(text(view, "m_timeText"), "00:00:50");
    EXPECT_EQ(text(view, "m_timeTitle"), "110074");
    // The start passes; the server keeps answering with the same past start.
    server.setDelay("kingdom.throne.info", 300);
    // 92 seconds put the clock 42 past the start and 2 past the end. The server still names the
    // same start, so the target cannot move on.
    HVRClock::advanceDeviceTime(92);
    pumpFrames(1);  // the frame that passes it
    EXPECT_TRUE(view->isStatePending());
    EXPECT_EQ(text(view, "m_timeText"), "");
    for (int i = 0; i < 5; ++i) view->update(0.01f);  // frames while the answer is on its way
    ASSERT_TRUE(pumpUntil([view] { return view->isDataReceived(); }));
    settleReplies();
    EXPECT_EQ(asked("kingdom.throne.info"), 2u) << "one request, not one a frame";
    EXPECT_EQ(view->getTargetTime(), (kNow + 50) * 1000.0);
    // Seconds are fed in directly, so the waits are tested without real time: 3.0 is short of 5,
    // and 3.0 + 2.5 = 5.5 passes it.
    view->update(3.0f);
    EXPECT_FALSE(view->isStatePending()) << "the same past time waits 5 s";
    view->update(2.5f);
    EXPECT_TRUE(view->isStatePending());
    ASSERT_TRUE(pumpUntil([view] { return view->isDataReceived(); }));
    settleReplies();
    EXPECT_EQ(asked("kingdom.throne.info"), 3u);
    // The same past target came back again, so the wait has grown: 6 seconds are not enough for
    // 10, and 6 + 5 = 11 are.
    view->update(6.0f);
    EXPECT_FALSE(view->isStatePending()) << "then 10 s";
    view->update(5.0f);
    EXPECT_TRUE(view->isStatePending());
    settleReplies();

    // A new end starts the count again.
    server.setDelay("kingdom.throne.info", 0);
    // Now "opt" and "st" are both past, so the count runs to "et".
    server.setReply("kingdom.throne.info", {{"opt", kNow - 1000}, {"st", kNow - 500}, {"et", kNow + 120}});
    // One jump of 20 seconds lets the current wait run out, however far it has grown, and brings
    // the request that fetches the new end.
    view->update(20.0f);
    ASSERT_TRUE(pumpUntil([view] { return view->isDataReceived() && !view->isStatePending(); }));
    EXPECT_EQ(view->getTargetTime(), (kNow + 120) * 1000.0);
    // The device clock already stands 92 seconds past kNow, so 120 - 92 = 28 remain.
    EXPECT_EQ(text(view, "m_timeText"), "00:00:28");
}

TEST_F(WarInformationTest, BulletinPagesAreAskedOneAtATimeUntilAShortPage) {
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    view->onHistoryClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getFace(), WarBuildInfoPopUpView::kBulletinFace);
    ASSERT_TRUE(waitFor("kingdom.fight.bulletin", 1));
    // "end" is inclusive: 0 to 39 asks for 40 lines. Getting all 40 means there may be more; a
    // page with fewer is the last.
    EXPECT_EQ(lastSent("kingdom.fight.bulletin"), (json{{"pointId", kThrone}, {"start", 0}, {"end", 39}}));
    EXPECT_EQ(view->getBulletin()->count(), 40u);
    EXPECT_TRUE(view->hasMoreBulletin());

    // A drag down the list asks for the next page; a second drag before the answer asks nothing.
    server.setDelay("kingdom.fight.bulletin", 300);
    server.setReply("kingdom.fight.bulletin", page(39, 40));
    TableView* list = view->getList();
    ASSERT_NE(list, nullptr);
    // The list is moved 100 points off its minimum offset, so the drags find it scrolled and not
    // resting at that end.
    list->setContentOffset(Vec2(0, list->minContainerOffset().y + 100));
    Node* inside = view->getNode("m_touchNode");
    for (int drag = 0; drag < 2; ++drag) {
        Touch touch;
        // Both ends of the drag lie inside the touch area, 60 points apart, so the pop-up takes it
        // as a drag on its list and not as a touch outside that closes it.
        touch.setTouchInfo(0, inside->convertToWorldSpace(Vec2(300, 300)), true);
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, inside->convertToWorldSpace(Vec2(300, 360)), false);
        view->onTouchEnded(&touch, nullptr);
    }
    EXPECT_TRUE(view->isBulletinPending());
    ASSERT_TRUE(pumpUntil([view] { return !view->isBulletinPending(); }, 900));
    settleReplies();
    ASSERT_EQ(asked("kingdom.fight.bulletin"), 2u);
    // The next range starts at the number of lines already held, 40, and spans 40 again. The
    // answer has 39, so 40 + 39 = 79 lines are held and the paging ends.
    EXPECT_EQ(lastSent("kingdom.fight.bulletin"), (json{{"pointId", kThrone}, {"start", 40}, {"end", 79}}));
    EXPECT_EQ(view->getBulletin()->count(), 79u) << "no line twice";
    EXPECT_FALSE(view->hasMoreBulletin());
    EXPECT_EQ(text(view, "m_noRecordText2"), "");

    // After the short page nothing more is asked.
    view->getHistoryData();
    settleReplies();
    EXPECT_EQ(asked("kingdom.fight.bulletin"), 2u);
}

TEST_F(WarInformationTest, NoBulletinAndNoRecordsSayItAndErrorsChangeNothing) {
    server.setReply("kingdom.fight.bulletin", {{"result", json::array()}});
    server.setReply("Get.FightOfKing.Record", {{"totalPage", 1}, {"list", json::array()}});
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    view->onHistoryClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("kingdom.fight.bulletin", 1));
    // The bulletin and the record face have separate labels and texts for an empty list, so one
    // must not be filled in place of the other.
    EXPECT_EQ(text(view, "m_noRecordText2"), "110115");
    view->onKingRecordClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("Get.FightOfKing.Record", 1));
    EXPECT_EQ(text(view, "m_noRecordText"), "110135");
    EXPECT_EQ(lastSent("Get.FightOfKing.Record"), (json{{"page", 1}, {"serverId", 1}}));
}

TEST_F(WarInformationTest, KingRecordsAreTakenOncePerExactTimeNewestReignFirstAndPagesAdvanceOnSuccess) {
    // "11500" contains "1500", so a search for the time inside joined text would wrongly drop a
    // record; the times must be compared whole. C has the latest time but the middle period, which
    // tells sorting by reign (5, 3, 1) from sorting by time.
    const json list = json::array({{{"kName", "A"}, {"kTime", "11500"}, {"kPeriodId", "1"}},
                                   {{"kName", "B"}, {"kTime", "1500"}, {"kPeriodId", "5"}},
                                   {{"kName", "B again"}, {"kTime", "1500"}, {"kPeriodId", "5"}},
                                   {{"kName", "C"}, {"kTime", "99000"}, {"kPeriodId", "3"}}});
    server.setReply("Get.FightOfKing.Record", {{"errorCode", "E100001"}});
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    view->onKingRecordClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("Get.FightOfKing.Record", 1));
    // The page number moves on after a successful answer; moving it on when asking would skip page
    // 1 for good after this error.
    EXPECT_EQ(view->getNextPage(), 1) << "a failed page is asked again";
    EXPECT_EQ(text(view, "m_noRecordText"), "110135");

    server.setReply("Get.FightOfKing.Record", {{"totalPage", 3}, {"list", list}});
    view->getKingRecordData();
    ASSERT_TRUE(waitFor("Get.FightOfKing.Record", 2));
    EXPECT_EQ(lastSent("Get.FightOfKing.Record"), (json{{"page", 1}, {"serverId", 1}}));
    EXPECT_EQ(view->getNextPage(), 2);
    EXPECT_EQ(view->getTotalPages(), 3);
    std::vector<std::string> names;
    for (Ref* row : *view->getKingRecords()) names.push_back(static_cast<FightInfo*>(row)->name);
    // "B again" repeats B's time and is dropped, so four entries give three rows.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(text(view, "m_noRecordText"), "");
    // A page repeating them adds nothing.
    view->getKingRecordData();
    ASSERT_TRUE(waitFor("Get.FightOfKing.Record", 3));
    EXPECT_EQ(view->getKingRecords()->count(), 3u);
}

TEST_F(WarInformationTest, BulletinLinesAreComposedBySideAndReadIn64Bits) {
    // The two viewers differ in the third value alone, so it decides whether a type 2 line about
    // strangers is shown.
    const FightInfoViewer player{"Tester", "al-7", false, "Throne"};
    const FightInfoViewer gm{"Tester", "al-7", true, "Throne"};
    struct Case {
        const char* name;
        json line;
        const FightInfoViewer* viewer;
        bool shown;
        const char* text;
        int side;
    };
    // The alliance decides the side, not just the name: Ann is not the player but shares "al-7",
    // so an attack on her counts as one on us.
    const json ours = {{"name", "Tester"}, {"abbr", "NRW"}, {"allianceId", "al-7"}};
    const json theirs = {{"name", "Bob"}, {"abbr", ""}, {"allianceId", "al-9"}};
    const json ally = {{"name", "Ann"}, {"allianceId", "al-7"}};
    // Type 0 names attacker, throne, defender; type 1 names the former holder first, then the
    // taker. The side follows the type too: our attack is 0 and one on our ally 1, but our capture
    // is 1 and a loss 0. Type 0 without a named defender is side 2 and uses 110111. A "team" of 1
    // changes 110105 to 110106.
    const Case cases[] = {
        {"we attack", {{"type", 0}, {"att", ours}, {"def", theirs}}, &player, true, "110105 (NRW)Tester Throne Bob", 0},
        {"they attack our ally", {{"type", 0}, {"att", theirs}, {"def", ally}}, &player, true, "110105 Bob Throne Ann", 1},
        {"a rally", {{"type", 0}, {"att", json{{"name", "Bob"}, {"team", 1}}}, {"def", ally}}, &player, true,
         "110106 Bob Throne Ann", 1},
        {"an empty throne", {{"type", 0}, {"att", theirs}, {"def", json::object()}}, &player, true, "110111 Bob Throne", 2},
        {"we take it", {{"type", 1}, {"att", ours}, {"def", theirs}}, &player, true, "110107 Bob (NRW)Tester Throne", 1},
        {"they take ours", {{"type", 1}, {"att", theirs}, {"def", ally}}, &player, true, "110107 Ann Bob Throne", 0},
        {"type 2 of ours", {{"type", 2}, {"att", ours}}, &player, true, "110109 (NRW)Tester Throne", 0},
        {"type 2 of theirs", {{"type", 2}, {"att", theirs}}, &player, false, "", 0},
        {"type 2 for a gm", {{"type", 2}, {"att", theirs}}, &gm, true, "110109 Bob Throne", 0},
        {"no parties", {{"type", 0}}, &player, true, "110111  Throne", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightInfo* row = FightInfo::create();
        EXPECT_EQ(row->parseBulletin(c.line.dump(), *c.viewer), c.shown);
        // A hidden line makes the parser return false, and its other fields are then not to be
        // relied on.
        if (!c.shown) continue;
        EXPECT_EQ(row->text, c.text);
        EXPECT_EQ(row->side, c.side);
        EXPECT_EQ(row->kind, FightInfo::kBulletin);
    }
    FightInfo* timed = FightInfo::create();
    // 1700000000123 milliseconds do not fit in 32 bits. Read whole and divided by 1000, they give
    // 1700000000, with the 123 dropped.
    ASSERT_TRUE(timed->parseBulletin(R"({"type":0,"time":1700000000123})", player));
    EXPECT_EQ(timed->time, 1700000000) << "not minutes off";
    // None of these is a JSON object: nothing, an array, a string, broken text, a number. The
    // parser must return false for them and not throw, since a line arrives as text from the
    // server.
    for (const char* bad : {"", "[1,2]", "\"text\"", "{broken", "17"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(FightInfo::create()->parseBulletin(bad, player));
    }
}

TEST_F(WarInformationTest, RowsTakeTheirSidesLookAndTheNewestReignItsOwnColours) {
    struct Case {
        int side;
        bool facility;
        const char* background;
        Color3B colour;
    };
    // The text colour depends on the side alone, but the background also on the kind of building:
    // a facility uses blue for sides 0 and 1 and green for side 2, where the throne uses green,
    // red and blue.
    const Case cases[] = {
        {0, false, "little_Kingdom_fight_cell_bg_green.png", Color3B(0, 255, 0)},
        {1, false, "little_Kingdom_fight_cell_bg_red.png", Color3B(255, 0, 0)},
        {2, false, "little_Kingdom_fight_cell_bg_blue.png", Color3B::WHITE},
        {0, true, "little_Kingdom_fight_cell_bg_blue.png", Color3B(0, 255, 0)},
        {1, true, "little_Kingdom_fight_cell_bg_blue.png", Color3B(255, 0, 0)},
        {2, true, "little_Kingdom_fight_cell_bg_green.png", Color3B::WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + (c.facility ? " facility" : " throne"));
        FightInfoCell* cell = c.facility ? static_cast<FightInfoCell*>(LittleFightInfoCell::create()) : FightInfoCell::create();
        ASSERT_NE(cell, nullptr);
        FightInfo* row = FightInfo::create();
        row->side = c.side;
        row->text = "line";
        // A bulletin row takes its look from its side, so the index is given as -1, which is no
        // row's position.
        cell->setData(row, -1);
        EXPECT_EQ(cell->getBackgroundName(), c.background);
        EXPECT_EQ(cell->getLabel("m_contentTxt")->getColor(), c.colour);
        // One cell class serves both lists; setData has to show the node of the row's kind and
        // hide the other, or a reused cell would show both.
        EXPECT_TRUE(cell->getNode("m_historyNode")->isVisible());
        EXPECT_FALSE(cell->getNode("m_kingNode")->isVisible());
        EXPECT_GE(cell->getMaxHeight(), FightInfoCell::kMinLineHeight + 8 + 32);
    }
    FightInfo* reign = FightInfo::create();
    reign->kind = FightInfo::kKingRecord;
    reign->period = 4;
    reign->name = "Aldric";
    reign->allianceAbbr = "NRW";
    // The records are sorted by newest reign, so index 0 is the reigning one: the same data at
    // index 1 loses the extra background and takes the darker colour.
    for (int index : {0, 1}) {
        FightInfoCell* cell = FightInfoCell::create();
        cell->setData(reign, index);
        EXPECT_EQ(cell->getLabel("m_txt1")->getString(), "110132 4");
        EXPECT_EQ(cell->getLabel("m_txt3")->getString(), "(NRW)Aldric");
        EXPECT_EQ(cell->getNode("m_renderBg2")->isVisible(), index == 0);
        EXPECT_EQ(cell->getLabel("m_txt1")->getColor(), index == 0 ? Color3B(255, 231, 181) : Color3B(218, 170, 58));
    }
    LittleFightInfoCell* lord = LittleFightInfoCell::create();
    lord->setData(reign, 0);
    // A facility's cell puts another text, 110512, before the period, while the same record gives
    // 110132 in the throne's cell.
    EXPECT_EQ(lord->getLabel("m_txt1")->getString(), "110512 4");
}

TEST_F(WarInformationTest, AFacilityShowsItsBuffsAndMovesItsPanelForManyParts) {
    struct Case {
        const char* buffStr;
        int effects;
        float extra;
    };
    // Parts are split by "|" and must have exactly three pieces. The shift depends on both counts:
    // more than three parts turn it on, and its size is 75 plus 25 for each effect shown, so 4
    // effects give 175 and 2 give 125. Three parts shift nothing, though all three are shown.
    const Case cases[] = {
        {"1;10;130001|2;15;130002|3;5;130003|4;20;130004", 4, 175},
        {"1;10;130001|2;15;130002|3;5;130003", 3, 0},
        {"1;10;130001|2;15|3;5;130003;9|4;20;130004", 2, 125},  // the 2- and 4-piece parts leave no gap
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffStr);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        server.setReply("kingdom.facilities.info",
                        {{"opt", 1699990000}, {"st", 1699999000}, {"et", kNow + 90}, {"isBuff", 1},
                         {"buffTime", kNow + 3600}, {"buffStr", c.buffStr}, {"name", "Brenna"}});
        auto* view = open<LittleWarBuildInfoPopUpView>(WORLD_CITY_KING_BUILD_4);
        ASSERT_NE(view, nullptr);
        // The tile type sets the request and the title: building 4 sends type 24 and shows
        // 77003004, while building 1 shows 77003001.
        EXPECT_EQ(lastSent("kingdom.facilities.info"), (json{{"type", 24}}));
        EXPECT_EQ(view->getEffectCount(), c.effects);
        EXPECT_EQ(text(view, "m_titleText"), "77003004");
        Node* panel = view->getNode("m_infoNode");
        // The panel rises from 540 and the scroll offset falls by the same amount; if just one
        // moved, the view would open away from the panel's top.
        EXPECT_FLOAT_EQ(panel->getPositionY(), 540 + c.extra);
        EXPECT_FLOAT_EQ(view->getInfoScroll()->getContentOffset().y, -c.extra);
        EXPECT_TRUE(view->isBuffRunning());
    }
    // Each effect: its name right-aligned and its value, 25 points below the one before.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    server.setReply("kingdom.facilities.info", {{"opt", 1699990000}, {"st", 1699999000}, {"et", kNow + 90},
                                                {"isBuff", 0}, {"buffTime", kNow + 3600}, {"buffStr", "1;10;130001|2;5;130002"}});
    auto* grey = open<LittleWarBuildInfoPopUpView>(WORLD_CITY_KING_BUILD_1);
    ASSERT_NE(grey, nullptr);
    // "isBuff" of 0 wins over a "buffTime" an hour ahead: the stored end is 0, so the label stays
    // at zero and grey instead of counting down.
    EXPECT_FALSE(grey->isBuffRunning());
    EXPECT_EQ(grey->getBuffEndTime(), 0);
    EXPECT_EQ(text(grey, "m_EffectTime"), "00:00:00") << "a buff that does not run, whatever its end";
    EXPECT_EQ(grey->getLabel("m_EffectTime")->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(text(grey, "m_titleText"), "77003001");
}

TEST_F(WarInformationTest, AFacilitysFacesEachHaveAButtonAndItsOwnRequests) {
    auto* view = open<LittleWarBuildInfoPopUpView>(WORLD_CITY_KING_BUILD_2);
    ASSERT_NE(view, nullptr);
    view->onKingRecordClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getFace(), WarBuildInfoPopUpView::kKingRecordFace);
    // The button of the face on show is disabled and the other two are enabled, so it marks where
    // the user is.
    EXPECT_FALSE(view->getButton("m_kingRecordBtn")->isEnabled());
    EXPECT_TRUE(view->getButton("m_historyBtn")->isEnabled());
    EXPECT_TRUE(view->getBuildInforButton()->isEnabled());
    ASSERT_TRUE(waitFor("Get.FightOfFacilities.Record", 1));
    EXPECT_EQ(lastSent("Get.FightOfFacilities.Record"), (json{{"page", 1}, {"type", 22}}));
    ASSERT_EQ(view->getKingRecords()->count(), 1u);
    // The handler is called although its button is disabled, to show that the face itself does not
    // switch back on a second call.
    view->onKingRecordClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getFace(), WarBuildInfoPopUpView::kKingRecordFace) << "no toggling back";
    view->onHistoryClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("kingdom.facilities.fight.bulletin", 1));
    // A facility's bulletin is asked by its point, while its records are asked by its type. The
    // page limits are the throne's, so 39 lines again count as a short page.
    EXPECT_EQ(lastSent("kingdom.facilities.fight.bulletin"), (json{{"pointId", kFacility}, {"start", 0}, {"end", 39}}));
    EXPECT_FALSE(view->hasMoreBulletin()) << "the fixture's page holds 39 lines";
    view->onClickBuileInfor(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getFace(), WarBuildInfoPopUpView::kStateFace);
    EXPECT_FALSE(view->getBuildInforButton()->isEnabled());
    EXPECT_TRUE(view->getButton("m_historyBtn")->isEnabled());
}

TEST_F(WarInformationTest, AnotherKingdomHidesTheBulletinButton) {
    // A viewed server other than the player's own 1, set before open() because the buttons are
    // laid out and the first request is sent during it.
    data()->playerInfo.viewServerId = 7;
    WarBuildInfoPopUpView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getButton("m_historyBtn")->isVisible());
    // With the bulletin button gone, the record button moves to the middle of the row, x = 0,
    // instead of leaving a gap.
    EXPECT_FLOAT_EQ(view->getButton("m_kingRecordBtn")->getPositionX(), 0);
    EXPECT_EQ(lastSent("kingdom.throne.info"), (json{{"serverId", 7}, {"pointId", kThrone}}));
}

}  // namespace
