// The war list's rows and head slots, and the fight bulletin's pages through the Java client and
// the development server.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRClock.h"
#include "alliancewar/AllianceWarFixture.h"
#include "model/HVRAllianceFightInfo.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRRewardItem.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarHeadCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Builds single rows without the dialog around them: a JSON entry is parsed into a record, the
// record is given to a cell, and the tests read the cell's texts and head slots.
class WarRowsRoadTest : public AllianceWarRoadTest {
protected:
    HVRAllianceWarCell* row(const json& entry) {
        HVRAllianceTeamInfo* record = HVRAllianceTeamInfo::create();
        record->parseInfo(dict(entry));
        HVRAllianceWarCell* cell = HVRAllianceWarCell::create(record, 1);
        // The hold keeps the row alive while a test goes on using it through the plain pointer. It
        // is dropped with the test object, so a row stays valid to the end of the test body.
        if (cell) held.push_back(cell);
        return cell;
    }
    // The pictures of a head node's slots, in slot order.
    static std::vector<std::string> slots(Node* heads) {
        // Children of other types are passed over, so the size of the result is the number of
        // slots and not of child nodes.
        std::vector<std::string> pictures;
        for (Node* child : heads->getChildren())
            if (auto* slot = dynamic_cast<HVRAllianceWarHeadCell*>(child)) pictures.push_back(slot->getPicture());
        return pictures;
    }
    // Makes the uids m0, m1 and so on with the pictures g010, g011 and so on. arrivedIn is in
    // seconds from now: the default of -60 is an army that arrived a minute ago, a positive value
    // one still marching.
    static json armies(int count, int arrivedIn = -60) {
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"uid", "m" + std::to_string(i)}, {"pic", "g01" + std::to_string(i)},
                            {"arrivalTime", msFromNow(arrivedIn)}});
        return list;
    }
    std::vector<HVRSafeObject<Node>> held;
};

TEST_F(WarRowsRoadTest, SlotRulesOfRalliesSiegesAndDefenders) {
    // In the expected slots true is a taken one and false the empty one that invites another army.
    struct Case {
        int armies, limit;
        std::vector<bool> slots;
    };
    // An empty slot comes last while the limit leaves room, and there are at most five slots in
    // these cases. So 3 of 6 gives three and an empty one, 5 of 8 shows only four armies to keep
    // the fifth slot empty, and 5 of 5 fills all five.
    const Case rally[] = {
        {3, 6, {true, true, true, false}}, {5, 8, {true, true, true, true, false}},
        {5, 5, {true, true, true, true, true}}, {3, 3, {true, true, true}}, {0, 4, {false}},
    };
    for (const Case& c : rally) EXPECT_EQ(HVRAllianceWarCell::rallySlots(c.armies, c.limit), c.slots) << c.armies << "/" << c.limit;
    // For defenders the flag says whether there is room. It alone decides on the empty slot: three
    // defenders take four slots with it and three without it, and six with it are cut to four and
    // an empty one.
    EXPECT_EQ(HVRAllianceWarCell::defenderSlots(3, true), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(HVRAllianceWarCell::defenderSlots(3, false), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(HVRAllianceWarCell::defenderSlots(6, true), (std::vector<bool>{true, true, true, true, false}));

    // Our rally of 3 armies against a limit of 6: 4 slots, the last one empty.
    HVRAllianceWarCell* own = row({{"teamId", "t1"}, {"mySide", "1"}, {"attackUid", "m0"}, {"member", armies(3)},
                                   {"waitTime", msFromNow(120)}, {"marchTime", msFromNow(600)}});
    ASSERT_NE(own, nullptr);
    // A teamId selects the rally panel; the panel for single marches has to be hidden at the same
    // time.
    EXPECT_TRUE(own->getTeamNode()->isVisible());
    EXPECT_FALSE(own->getSignNode()->isVisible());
    const std::vector<std::string> ownSlots = slots(own->getTeamHeadNode(1));
    ASSERT_EQ(ownSlots.size(), 4u);
    EXPECT_EQ(ownSlots.back(), "decorate_add_1.png");
    EXPECT_EQ(own->getText("m_teamTxt2")->getString(), "3");
    // In these rows head node 1 and text 2 belong to our side, head node 2 and text 4 to the
    // other. Our three armies therefore stand against a single target.
    EXPECT_EQ(own->getText("m_teamTxt4")->getString(), "1");
    EXPECT_EQ(own->getText("m_teamTitleTxt")->getString(), "108582");

    // A siege of 7 monster armies: five slots, the fifth empty, and the count 7.
    HVRAllianceWarCell* siege = row({{"teamId", "t2"}, {"mySide", "0"}, {"monsterCount", "7"},
                                     {"attackUid", "monster7"}, {"marchTime", msFromNow(600)}});
    ASSERT_NE(siege, nullptr);
    // Only four of the seven armies get a picture, so the text is the one place that gives the
    // true number.
    const std::vector<std::string> monsters = slots(siege->getTeamHeadNode(2));
    ASSERT_EQ(monsters.size(), 5u);
    EXPECT_EQ(monsters[4], "decorate_add_1.png");
    EXPECT_NE(monsters[3], "decorate_add_1.png");
    EXPECT_EQ(siege->getText("m_teamTxt4")->getString(), "7");

    // A rally against us with 2 reinforcements and room: target, 2 reinforcements, one empty slot.
    HVRAllianceWarCell* hostile = row({{"teamId", "t3"}, {"mySide", "0"}, {"currSoldiers", "10"}, {"maxSoldiers", "20"},
                                       {"member", armies(2)}, {"reinforce", armies(2)}, {"marchTime", msFromNow(600)}});
    ASSERT_NE(hostile, nullptr);
    // The room comes from the soldiers, 10 of 20. The slots are 1 target, 2 reinforcements and 1
    // empty one, whereas the text counts 3 because the empty slot is no army.
    EXPECT_EQ(slots(hostile->getTeamHeadNode(1)).size(), 4u);
    EXPECT_EQ(hostile->getText("m_teamTxt2")->getString(), "3");
    EXPECT_EQ(hostile->getText("m_teamTitleTxt")->getString(), "115221");
}

// Names in UTF-8 have to be cut between characters, as a cut inside one would leave broken bytes.
// The CJK character used here takes three bytes, so a count of bytes and a count of characters
// give different results.
TEST_F(WarRowsRoadTest, NamesAreCutByCharactersNotBytes) {
    // 16 bytes of letters: 14 characters and "...". 10 CJK characters are 30 bytes but only 10
    // characters: shown whole (cut by bytes they would stay as long and gain "...").
    const std::string cjk = "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80"
                            "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80";
    HVRAllianceWarCell* cell = row({{"mySide", "1"}, {"attackName", "abcdefghijklmnop"}, {"targetName", cjk},
                                    {"marchTime", msFromNow(600)}});
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getSignNode()->isVisible());
    EXPECT_EQ(cell->getTTF("m_sTxt1")->getString(), "abcdefghijklmn...");
    EXPECT_EQ(cell->getTTF("m_sTxt2")->getString(), cjk);
    // 20 CJK characters: cut to 14 and "...".
    HVRAllianceWarCell* longer = row({{"mySide", "1"}, {"targetName", cjk + cjk}, {"marchTime", msFromNow(600)}});
    ASSERT_NE(longer, nullptr);
    // The 12 bytes of the second part are 4 characters, which with the 10 before them make the 14
    // that are kept.
    EXPECT_EQ(longer->getTTF("m_sTxt2")->getString(), cjk + cjk.substr(0, 12) + "...");
    // The rally panel shows the name whole.
    HVRAllianceWarCell* rally = row({{"teamId", "t"}, {"mySide", "1"}, {"attackName", "abcdefghijklmnop"},
                                     {"marchTime", msFromNow(600)}});
    EXPECT_EQ(rally->getTTF("m_teamTxt1")->getString(), "abcdefghijklmnop");
}

// Tells a tap from a drag by the distance between the start and the release. Both sides of the
// limit are tried on the same row: 31 points do nothing, exactly 30 still count as a tap.
TEST_F(WarRowsRoadTest, ATapThatMovedMoreThanThirtyPointsDoesNothing) {
    HVRAllianceWarCell* cell = row({{"teamId", "t1"}, {"mySide", "1"}, {"targetId", "1203"}, {"marchTime", msFromNow(600)}});
    ASSERT_NE(cell, nullptr);
    const Rect area = cell->getPosNode()->getBoundingBox();
    const Vec2 start(area.getMidX(), area.getMinY() + 2);
    for (const float travel : {31.0f, 30.0f}) {
        SCOPED_TRACE(travel);
        // Actions left from an earlier tap or from building the row would be counted below and
        // make a dead tap look like a live one.
        cell->getPosNode()->stopAllActions();
        cell->getTeamNode()->stopAllActions();
        Touch touch;
        // The flag true marks the start point and false a later position, so the travel is
        // measured from where the touch began.
        touch.setTouchInfo(0, start, true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, start + Vec2(0, travel), false);
        cell->onTouchMoved(&touch, nullptr);
        cell->onTouchEnded(&touch, nullptr);
        // The tap is recognised by the movement it starts on either panel, so the check does not
        // depend on which of the two is animated.
        const bool acted = cell->getPosNode()->getNumberOfRunningActions() + cell->getTeamNode()->getNumberOfRunningActions() > 0;
        EXPECT_EQ(acted, travel <= 30);
    }
    // The entry sends the target as text and the record turns it into a number.
    EXPECT_EQ(cell->getTargetIndex(), 1203);
}

TEST_F(WarRowsRoadTest, ATerritoryPanelCountsDownToTheBuildingsEnd) {
    const int utc = data()->getTimeStamp();
    // The march ends in 5 seconds but the building in 100. The panel must count to the building's
    // end, so the two times are kept far apart.
    const json entry = {{"territoryFight", "true"}, {"attackName", "Ann"}, {"attackAAbbr", "AAA"},
                        {"member", armies(2)}, {"marchTime", msFromNow(5)},
                        {"territory", {{"stat", "6"}, {"name", "North Fort"}, {"allianceAbbr", "DEF"},
                                       {"updateTime", std::to_string((int64_t{utc} + 100) * 1000)}}}};
    HVRAllianceWarCell* cell = row(entry);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getTerritoryNode()->isVisible());
    EXPECT_FALSE(cell->getSignNode()->isVisible());
    EXPECT_FALSE(cell->getTeamNode()->isVisible());
    // Two armies and one empty slot; the extension is added to the picture names of the entry.
    EXPECT_EQ(slots(cell->getTerritoryHeads()), (std::vector<std::string>{"g010.png", "g011.png", "decorate_add_1.png"}));
    EXPECT_EQ(cell->getText("m_tNumTxt")->getString(), "2");
    EXPECT_EQ(cell->getText("m_tNameTxt")->getString(), "(AAA)Ann");
    // The full text "(DEF)North Fort" has 15 characters, more than 13, so the first 12 and the
    // dots are shown.
    EXPECT_EQ(cell->getText("m_tTargetTxt")->getString(), "(DEF)North F...") << "cut at 13/12";
    cell->updateTime(1);
    // 100 seconds are 1 minute and 40 seconds.
    EXPECT_EQ(cell->getText("m_tTimeTxt")->getString(), "00:01:40");

    // Its end passed: one empty slot, no attacker, and the list is told once.
    HVRClock::setDeviceTime(kNow + 200);
    // 200 seconds on is past the building's end at 100, so the next tick finds the countdown over.
    data()->setWorldTime(kNow + 200, 0);
    observe(notice::kUpdateAllianceWarCellData);
    const int before = posted(notice::kUpdateAllianceWarCellData);
    cell->updateTime(1);
    EXPECT_EQ(posted(notice::kUpdateAllianceWarCellData), before + 1);
    EXPECT_FALSE(cell->isCounting()) << "the countdown stops";
    // The record still holds its two members. Drawing it again shows none of them because its end
    // has passed, not because the data changed.
    cell->setData(cell->getRecord());
    EXPECT_EQ(slots(cell->getTerritoryHeads()), (std::vector<std::string>{"decorate_add_1.png"}));
    EXPECT_EQ(cell->getText("m_tNumTxt")->getString(), "0");

    // A territory fight in state -1 draws nothing.
    json idle = entry;
    // Only the state differs from the entry above. The row must not fall back to one of the other
    // two panels, so all three are checked.
    idle["territory"]["stat"] = "-1";
    HVRAllianceWarCell* none = row(idle);
    EXPECT_FALSE(none->getTerritoryNode()->isVisible());
    EXPECT_FALSE(none->getTeamNode()->isVisible());
    EXPECT_FALSE(none->getSignNode()->isVisible());
}

TEST_F(WarRowsRoadTest, TheEndOfTheGatheringSwitchesTheStatusAndRecountsOnce) {
    // Two armies arrived half a minute ago and the third needs another minute, so it is still
    // missing when the clock is moved by 10 seconds below.
    json members = armies(3, -30);
    members[2]["arrivalTime"] = msFromNow(60);  // still on its way
    // waitTime closes the gathering after 5 seconds and marchTime ends the march after 300; the
    // row counts to the first and then to the second.
    HVRAllianceWarCell* cell = row({{"teamId", "t1"}, {"mySide", "1"}, {"attackUid", "m0"}, {"member", members},
                                    {"waitTime", msFromNow(5)}, {"marchTime", msFromNow(300)}});
    ASSERT_NE(cell, nullptr);
    cell->updateTime(1);
    EXPECT_EQ(cell->getText("m_teamStatusTxt")->getString(), "115130");
    EXPECT_EQ(cell->getText("m_teamTxt2")->getString(), "3") << "every army counts while gathering";
    // The flag stays set while a recount is still to come.
    EXPECT_TRUE(cell->getRecount());

    HVRClock::setDeviceTime(kNow + 10);
    data()->setWorldTime(kNow + 10, 0);
    cell->updateTime(1);
    EXPECT_EQ(cell->getText("m_teamStatusTxt")->getString(), "115131");
    // 300 seconds less the 10 that have passed are 290, or 4 minutes and 50 seconds.
    EXPECT_EQ(cell->getText("m_teamTimeTxt")->getString(), "00:04:50");
    EXPECT_EQ(cell->getText("m_teamTxt2")->getString(), "2") << "the arrived armies";
    // Cleared by the tick that recounted, so later ticks do not count the armies again.
    EXPECT_FALSE(cell->getRecount());
}

TEST_F(WarRowsRoadTest, BulletinLinesShowRewardSidesAndAge) {
    // Replaces the alliance id so that the attacker's aid "a1" below is our own side.
    data()->playerInfo.allianceInfo.uid = "a1";
    HVRAllianceFightInfo* line = HVRAllianceFightInfo::create();
    // parseInfo() takes the line as JSON text, hence the dump(). The same form is used for the
    // lines inside a bulletin page.
    ASSERT_TRUE(line->parseInfo(json({{"time", (int64_t{kNow} - 59) * 1000}, {"win", 0}, {"type", 2},
                                      {"att", {{"name", "Ann"}, {"asn", "AAA"}, {"aid", "a1"},
                                               {"res", json::array({{{"t", 0}, {"v", 1500}}, {{"t", 1}, {"v", 0}}})}}},
                                      {"def", {{"name", "Bob"}}}})
                                        .dump()));
    // The resource with the amount 0 is left out, and 1500 gets a thousands separator.
    EXPECT_EQ(line->getReward(), HVRRewardItem::resourceName(0) + ":1,500");
    HVRAllianceWarResultCell* cell = HVRAllianceWarResultCell::create(line, 0);
    ASSERT_NE(cell, nullptr);
    held.push_back(cell);
    // A number runs straight into its text key: 1 and 105590, then 105593. An age of 59 seconds is
    // less than a full minute but is shown as 1, not 0.
    EXPECT_EQ(cell->getText("m_timeTxt")->getString(), "1105590 105593");
    EXPECT_EQ(cell->getText("m_attTxt")->getString(), "(AAA)Ann");
    // Without an abbreviation the name stands alone, with no empty brackets before it.
    EXPECT_EQ(cell->getText("m_defTxt")->getString(), "Bob");
    EXPECT_TRUE(cell->getWinNode()->isVisible()) << "our attack won";
    EXPECT_EQ(cell->getText("m_resultTxt1")->getString(), "115236");

    // Who won, seen from our side; the monster's name for a monster fight.
    struct Outcome {
        const char* aid;
        int win;
        bool won;
        const char* first;
    };
    // win 0 means that the attacker won and 1 that the defender did. The value 2 is a loss for our
    // side in either role. The first text belongs to the attacker: 115236 if that side won, 115237
    // if not, so with "a2" attacking and win 2 it reads 115236.
    for (const Outcome& o : {Outcome{"a2", 1, true, "115237"}, Outcome{"a2", 0, false, "115236"},
                             Outcome{"a1", 0, true, "115236"}, Outcome{"a1", 1, false, "115237"},
                             Outcome{"a2", 2, false, "115236"}, Outcome{"a1", 2, false, "115237"}}) {
        SCOPED_TRACE(std::string(o.aid) + " " + std::to_string(o.win));
        HVRAllianceFightInfo* fight = HVRAllianceFightInfo::create();
        ASSERT_TRUE(fight->parseInfo(json({{"win", o.win}, {"type", 8}, {"att", {{"aid", o.aid}, {"name", "Ann"}, {"monsterId", "m9"}}}}).dump()));
        // The same cell is filled again for every outcome, so setData() has to switch off the node
        // that the one before left visible.
        cell->setData(fight, 1);
        EXPECT_EQ(cell->getWinNode()->isVisible(), o.won);
        EXPECT_EQ(cell->getLostNode()->isVisible(), !o.won);
        EXPECT_EQ(cell->getText("m_resultTxt1")->getString(), o.first);
        EXPECT_EQ(cell->getText("m_attTxt")->getString(), HVRCommonUtils::getNameById("m9")) << "the monster, not the name";
    }

    struct Age {
        int secondsAgo;
        const char* shown;
    };
    // The key changes with the unit: 3600 seconds are 1 with 105591 and 86400 are 1 with 105592.
    // 150 seconds are 2 full minutes, as the remainder is cut off.
    for (const Age& age : {Age{3600, "1105591 105593"}, Age{86400, "1105592 105593"}, Age{150, "2105590 105593"}})
        EXPECT_EQ(HVRAllianceWarResultCell::ageText((int64_t{kNow} - age.secondsAgo) * 1000.0), age.shown) << age.secondsAgo;
}

// Runs the bulletin against numbered pages. The names follow the line numbers, so a test can see
// from a name whether lines were lost, doubled or put out of order.
class BulletinRoadTest : public AllianceWarRoadTest {
protected:
    // Covers the lines from "from" up to but not including from + count: page(20, 20) holds A20 to
    // A39. Each line is a JSON text inside the list, not an object.
    static json page(int from, int count) {
        json lines = json::array();
        for (int i = from; i < from + count; ++i)
            lines.push_back(json({{"time", int64_t{kNow} * 1000}, {"att", {{"name", "A" + std::to_string(i)}}}}).dump());
        return {{"result", lines}};
    }
    HVRAllianceWarResultDlg* open() {
        HVRAllianceWarResultDlg* bulletin = HVRAllianceWarResultDlg::create();
        if (!bulletin) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(bulletin, true);
        // Waits for the dialog's own flag as well as for the connection. A timeout gives null
        // without a message, so callers have to assert the result.
        if (!pumpUntil([bulletin] { return !bulletin->isPagePending() && idle(); })) return nullptr;
        return bulletin;
    }
    // A drag past the list's end.
    static void dragPastEnd(HVRAllianceWarResultDlg* bulletin) {
        const Rect area = bulletin->getInfoList()->getBoundingBox();
        Touch touch;
        touch.setTouchInfo(0, Vec2(area.getMidX(), area.getMidY()), true);
        bulletin->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, Vec2(area.getMidX(), area.getMidY() + 60), false);
        bulletin->onTouchMoved(&touch, nullptr);
        // The offset is set by hand just before the release, so that the release finds the list
        // beyond its end whatever the drag itself moved.
        bulletin->getTableView()->setContentOffset(Vec2(0, 40));
        bulletin->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(BulletinRoadTest, TheNextPageFollowsTheLinesHeldAndOneIsInFlight) {
    server.setReply("al.fight.bulletin", page(0, 20));
    HVRAllianceWarResultDlg* bulletin = open();
    ASSERT_NE(bulletin, nullptr);
    ASSERT_EQ(bulletin->getLines()->count(), 20u);
    // The default of -1 makes a missing parameter fail, which a default of 0 would hide here.
    EXPECT_EQ(framesOf("al.fight.bulletin").back()["params"].value("start", -1), 0);
    EXPECT_EQ(framesOf("al.fight.bulletin").back()["params"].value("end", -1), 20);

    // A slow second page: two drags while it is on its way ask once.
    server.setReply("al.fight.bulletin", page(20, 20));
    // The delay keeps the reply away until both drags are done; otherwise the second could rightly
    // ask for a further page.
    server.setDelay("al.fight.bulletin", 300);
    dragPastEnd(bulletin);
    dragPastEnd(bulletin);
    ASSERT_TRUE(pumpUntil([bulletin] { return !bulletin->isPagePending() && idle(); }));
    const auto frames = framesOf("al.fight.bulletin");
    ASSERT_EQ(frames.size(), 2u);
    // A request starts at the number of lines held and ends 20 later: 20 lines give the range 20
    // to 40.
    EXPECT_EQ(frames[1]["params"].value("start", -1), 20);
    EXPECT_EQ(frames[1]["params"].value("end", -1), 40);
    EXPECT_EQ(bulletin->getLines()->count(), 40u) << "the page is appended once";
    EXPECT_EQ(static_cast<HVRAllianceFightInfo*>(bulletin->getLines()->objectAtIndex(39))->getAttackName(), "A39");

    // A failed page: the lines stay and a later drag asks for the same range again.
    server.setDelay("al.fight.bulletin", 0);
    server.setReply("al.fight.bulletin", {{"errorCode", "E1"}});
    dragPastEnd(bulletin);
    // The pending flag has to be cleared by an error too, or no later drag could ask again.
    ASSERT_TRUE(pumpUntil([bulletin] { return !bulletin->isPagePending() && idle(); }));
    server.setReply("al.fight.bulletin", page(40, 1));
    dragPastEnd(bulletin);
    ASSERT_TRUE(pumpUntil([bulletin] { return !bulletin->isPagePending() && idle(); }));
    const auto later = framesOf("al.fight.bulletin");
    ASSERT_EQ(later.size(), 4u);
    // Both requests start at 40, since the failed one added nothing. The retry brings a single
    // line, which makes 41.
    EXPECT_EQ(later[2]["params"].value("start", -1), 40);
    EXPECT_EQ(later[3]["params"].value("start", -1), 40);
    EXPECT_EQ(bulletin->getLines()->count(), 41u);
}

// The griffin's sheet is held by the rows that show it: closing the bulletin gives back those holds
// and never another screen's.
TEST_F(BulletinRoadTest, TheGriffinsSheetIsHeldByItsRowsAndAnotherScreensHoldStays) {
    // Puts a small sheet of its own into the writable folder, so that loading the index 206 finds
    // a file and the holds can be counted.
    FileUtils::getInstance()->createDirectory(writableDir + "Common");
    FileUtils::getInstance()->writeStringToFile(
        R"({"texture": "Common_206.png", "size": [4, 4], "frames": {"Griffin.png": {"rect": [0, 0, 4, 4]}}})",
        writableDir + "Common/Common_206.plist");
    // Taken before the bulletin opens: this is the hold that must outlive it.
    HVRLoadSprite::doResourceByCommonIndex(206, true);  // another screen's
    // Two ordinary lines and one monster line; the expected number of two holders is this one row
    // and the hold taken above.
    json reply = page(0, 2);
    reply["result"].push_back(
        json({{"time", int64_t{kNow} * 1000}, {"type", 6}, {"att", {{"name", "G"}, {"monsterId", "m9"}}}}).dump());
    server.setReply("al.fight.bulletin", reply);
    HVRAllianceWarResultDlg* bulletin = open();
    ASSERT_NE(bulletin, nullptr);
    EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 206), 2) << "the griffin's row holds it too";
    HVRDialogController::getInstance()->removeAllDialog();
    // Frames run before the count is read, so that the rows of the closed dialog have time to go
    // and give back their hold.
    pumpFrames(3);
    EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 206), 1);
    // Gives back the last hold, and with no holder left the sheet leaves the frame cache.
    HVRLoadSprite::doResourceByCommonIndex(206, false);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Common/Common_206.plist"));
}

TEST_F(BulletinRoadTest, ShortPagesAndBadLines) {
    // Ten lines never load more; lines that are no texts are skipped, a text that is no JSON is a
    // line of empty fields.
    json reply = page(0, 9);
    reply["result"].push_back(json::object({{"not", "a text"}}));
    reply["result"].push_back("not json");
    server.setReply("al.fight.bulletin", reply);
    HVRAllianceWarResultDlg* bulletin = open();
    ASSERT_NE(bulletin, nullptr);
    ASSERT_EQ(bulletin->getLines()->count(), 10u);
    // The unreadable text keeps its place as the last line, and its reward reads "0" rather than
    // being empty.
    auto* bad = static_cast<HVRAllianceFightInfo*>(bulletin->getLines()->objectAtIndex(9));
    EXPECT_EQ(bad->getAttackName(), "");
    EXPECT_EQ(bad->getReward(), "0");
    dragPastEnd(bulletin);
    pumpFrames(3);
    // Still the one request made on opening: the drag past the end sent nothing.
    EXPECT_EQ(framesOf("al.fight.bulletin").size(), 1u);
    EXPECT_EQ(bulletin->getTip()->getString(), "");
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    server.setReply("al.fight.bulletin", json::object());
    HVRAllianceWarResultDlg* empty = open();
    ASSERT_NE(empty, nullptr);
    // A reply without "result" leaves no lines, and only then does the tip appear; with the ten
    // lines above it was empty.
    EXPECT_EQ(empty->getTip()->getString(), "115230");
}

}  // namespace
