// The alliance war list through the real Java client, loopback TCP and the development server:
// the rally records of "alliance.team.ls", the tabs, the pruning and the bad entries.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "alliancewar/AllianceWarFixture.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each test sets the server's reply, opens the list with open() and compares the names that
// attackers() reads from it. The entries come from march(), whose times are relative to the
// current moment.
class WarListRoadTest : public AllianceWarRoadTest {
protected:
    // Opens the list as the building ring does and waits for its reply (or its failure).
    HVRAllianceWarDlg* open(int tab = 0) {
        HVRAllianceWarDlg* list = HVRAllianceWarDlg::create(tab);
        if (!list) return nullptr;
        // Counted before the dialog is added, because adding it is what sends the request.
        // Comparing with this count, and not with zero, lets one test open the list several times.
        const size_t before = framesOf("alliance.team.ls").size();
        HVRDialogController::getInstance()->addDialogInView(list, true);
        // Both conditions are needed: a new frame proves that the request went out, and idle()
        // that nothing is outstanding. On a timeout the message reports the state of the queues
        // and the caller gets null.
        if (!pumpUntil([&] { return framesOf("alliance.team.ls").size() > before && idle(); })) {
            ADD_FAILURE() << "sent " << framesOf("alliance.team.ls").size() << " idle " << idle() << " queue "
                          << net()->getSentQueue().size() << "/" << net()->getRequestQueue().size();
            return nullptr;
        }
        pumpFrames(2);
        return list;
    }
    // Keeps the order of the list, so a comparison checks the sorting too. The cast is unchecked:
    // pass only lists of team records.
    static std::vector<std::string> attackers(Array* list) {
        std::vector<std::string> names;
        for (Ref* object : *list) names.push_back(static_cast<HVRAllianceTeamInfo*>(object)->getAttackName());
        return names;
    }
    // endsIn is in seconds from now, and a negative value is a march that is already over. The
    // keys in extra replace those set here, so {"mySide", "1"} turns the default side round.
    json march(const std::string& name, int endsIn, const json& extra = json::object()) const {
        json entry = {{"attackName", name}, {"marchTime", msFromNow(endsIn)}, {"mySide", "0"}};
        entry.update(extra);
        return entry;
    }
};

TEST_F(WarListRoadTest, RecordsDeriveBattleTypeTimesAndTerritory) {
    struct Case {
        const char* name;
        json entry;
        int battleType;
        int monsters;
    };
    // Without monsters the type is 0 or 1 for a single march and 2 or 3 for a rally, the odd one
    // being against us. A monster count overrides both fields: one army gives 1 although a teamId
    // is set, two give 3 although mySide is "1".
    const Case cases[] = {
        {"one monster army in a rally", {{"teamId", "t1"}, {"mySide", "1"}, {"monsterCount", "1"}}, 1, 1},
        {"several monster armies", {{"teamId", "t1"}, {"mySide", "1"}, {"monsterCount", "2"}}, 3, 2},
        {"a single march of our side", {{"mySide", "1"}}, 0, 0},
        {"a single march against us", {{"mySide", "2"}}, 1, 0},
        {"our rally", {{"teamId", "t2"}, {"mySide", "1"}}, 2, 0},
        {"a rally against us", {{"teamId", "t2"}, {"mySide", "0"}}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new record, since a record that is parsed again can keep values from
        // the time before, as the territory checks below show.
        HVRAllianceTeamInfo* record = HVRAllianceTeamInfo::create();
        record->parseInfo(dict(c.entry));
        EXPECT_EQ(record->getBattleType(), c.battleType);
        EXPECT_EQ(record->getMonsterCount(), c.monsters);
    }

    HVRAllianceTeamInfo* record = HVRAllianceTeamInfo::create();
    // Milliseconds are cut to whole seconds before the conversion, not rounded: 1500 becomes 1 and
    // 2999 becomes 2.
    record->parseInfo(dict({{"waitTime", "0"}, {"marchTime", "1500"}, {"createTime", "2999"}}));
    EXPECT_EQ(record->getWaitTime(), 0) << "0 is not converted";
    EXPECT_EQ(record->getMarchTime(), static_cast<double>(data()->changeTime(1)));
    EXPECT_EQ(record->getCreateTime(), static_cast<double>(data()->changeTime(2)));

    record->parseInfo(dict({{"territoryFight", "true"}, {"territory", {{"count", "3"}, {"stat", "6"}}}}));
    EXPECT_EQ(record->getTerritoryName(), "115312 3");
    EXPECT_EQ(record->getTerritoryStat(), 6);
    // A fight without its building keeps it.
    record->parseInfo(dict({{"territoryFight", "true"}}));
    EXPECT_EQ(record->getTerritoryName(), "115312 3");
    EXPECT_EQ(record->getTerritoryStat(), 6);
    // Without the territoryFight flag the kept building is dropped: the name is emptied and the
    // state goes back to -1.
    record->parseInfo(dict({{"mySide", "1"}}));
    EXPECT_EQ(record->getTerritoryName(), "");
    EXPECT_EQ(record->getTerritoryStat(), -1);

    // The leader flag and the room left; elements that are no dictionaries are skipped.
    record->parseInfo(dict({{"attackUid", "lead"}, {"currSoldiers", "300"}, {"maxSoldiers", "1000"},
                            {"member", json::array({{{"uid", "lead"}}, "junk", {{"uid", "m2"}}})},
                            {"reinforce", "not a list"}}));
    // Two of the three elements are left once "junk" is skipped. The first is the leader because
    // its uid equals attackUid, and the room of 700 is 1000 soldiers at most less the 300 present.
    ASSERT_EQ(record->getMember()->count(), 2u);
    auto* leader = static_cast<HVRYuanJunInfo*>(record->getMember()->objectAtIndex(0));
    auto* second = static_cast<HVRYuanJunInfo*>(record->getMember()->objectAtIndex(1));
    EXPECT_TRUE(leader->getIsLeader());
    EXPECT_FALSE(second->getIsLeader());
    EXPECT_EQ(second->getTeamSoldier(), 700);
    // A value that is no list leaves an empty array, not null, so it can be counted without a
    // check.
    EXPECT_EQ(record->getReinforce()->count(), 0u);
}

TEST_F(WarListRoadTest, AllSiegesOpenTheSecondTabAndNoSiegeHidesTheTabs) {
    server.setReply("alliance.team.ls",
                    {{"list", json::array({march("m1", 600, {{"monsterCount", "3"}, {"attackUid", "monster1"}}),
                                           march("m2", 600, {{"monsterCount", "1"}})})}});
    // Tab 0 is asked for, but both records have monsters, so the list moves to tab 1 by itself.
    HVRAllianceWarDlg* sieges = open(0);
    ASSERT_NE(sieges, nullptr);
    EXPECT_FALSE(sieges->isLoading());
    EXPECT_EQ(sieges->getTab(), 1);
    EXPECT_TRUE(sieges->getTabNode()->isVisible());
    EXPECT_EQ(sieges->getShowList()->count(), 2u);
    EXPECT_FALSE(sieges->getTabButton(2)->isEnabled()) << "the chosen tab";
    // The extension is cut to whole points before 660 or 720 is added, so a fraction in it does
    // not count towards the expected height.
    const float extend = static_cast<float>(static_cast<int>(HVRBaseDialog::getExtendHeight()));
    EXPECT_FLOAT_EQ(sieges->getInfoList()->getContentSize().height, extend + 660);
    EXPECT_EQ(data()->playerInfo.allianceInfo.militaryNum, 2);
    // The other tab holds no siege: its empty text.
    sieges->onClickTab1();
    // The siege records stay in the full list; only the shown list is filtered by tab, and it has
    // nothing left to show here.
    EXPECT_EQ(sieges->getShowList()->count(), 0u);
    EXPECT_EQ(sieges->getInfoTxt()->getString(), "115129");
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    server.setReply("alliance.team.ls", {{"list", json::array({march("p1", 600), march("p2", 600)})}});
    // Asks for the siege tab, yet with no siege in the reply the tabs are hidden and the plain
    // marches are shown all the same.
    HVRAllianceWarDlg* plain = open(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->getTabNode()->isVisible());
    EXPECT_FLOAT_EQ(plain->getInfoList()->getContentSize().height, extend + 720) << "60 points taller";
    EXPECT_EQ(attackers(plain->getShowList()), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(plain->getTableView()->cellAtIndex(0)->getLocalZOrder(), 2) << "upper rows above";
    EXPECT_EQ(plain->getInfoTxt()->getString(), "");
}

// The list is pruned twice: once when the reply is read and again when the cell notification
// arrives. What ends an entry depends on its kind, which is why the reply mixes marches with
// territories in different states.
TEST_F(WarListRoadTest, ARefreshDropsFinishedMarchesAndKeepsRunningTerritories) {
    // Base for the buildings' end times below. They are widened to 64 bits before the
    // multiplication, as seconds times 1000 leaves the range of a 32-bit int from 2147484 seconds
    // on.
    const int utc = data()->getTimeStamp();
    server.setReply(
            "alliance.team.ls",
            {{"list", json::array({march("running", 600), march("soon", 5),
                                   march("explore gone", -5, {{"targetType", "6"}}),
                                   march("fading", 5, {{"territoryFight", "true"},
                                                       {"territory", {{"stat", "6"},
                                                                      {"updateTime", std::to_string((int64_t{utc} + 3) * 1000)}}}}),
                                   march("standing", 5, {{"territoryFight", "true"}, {"territory", {{"stat", "6"},
                                       {"updateTime", std::to_string((int64_t{utc} + 900) * 1000)}}}}),
                                   march("idle", 5, {{"territoryFight", "true"}, {"territory", {{"level", "2"}}}}),
                                   march("besieged", 5, {{"territoryFight", "true"}, {"territory", {{"stat", "2"}}}})})}});
    HVRAllianceWarDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Six of the seven are kept: the marches of 5 seconds are still running at this moment.
    EXPECT_EQ(attackers(list->getAllList()),
              (std::vector<std::string>{"running", "soon", "fading", "standing", "idle", "besieged"}))
            << "a finished exploration march is left out of the reply";

    // Ten seconds on: the marches of 5 s are over, the territory in state 6 ending at +3 s too.
    HVRClock::setDeviceTime(kNow + 10);
    data()->setWorldTime(kNow + 10, 0);
    observe(notice::kAllianceMilitaryNumChange);
    const int before = posted(notice::kAllianceMilitaryNumChange);
    // Nothing is pumped between this call and the checks, so the pruning has to be finished when
    // the post returns.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateAllianceWarCellData);
    // "running" has 590 seconds left and "standing" is in state 6 with its end at +900. "idle"
    // gives no state and stays although its march time is over, while "besieged" in state 2 goes
    // by its march time and is dropped.
    EXPECT_EQ(attackers(list->getAllList()), (std::vector<std::string>{"running", "standing", "idle"}));
    EXPECT_EQ(data()->playerInfo.allianceInfo.militaryNum, 3);
    // Three entries leave in this one refresh, but the new number is announced a single time.
    EXPECT_EQ(posted(notice::kAllianceMilitaryNumChange), before + 1);
}

TEST_F(WarListRoadTest, BadEntriesAndErrorsChangeNothingElse) {
    // An element that is no dictionary is a record of defaults.
    server.setReply("alliance.team.ls", {{"list", json::array({"junk", march("real", 600)})}});
    HVRAllianceWarDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Its march time (0) is past: its row's first tick asks for the refresh that drops it.
    EXPECT_EQ(attackers(list->getAllList()), (std::vector<std::string>{"real"}));
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    // An error: the list stays empty and, still loading, shows no empty text.
    server.setReply("alliance.team.ls", {{"errorCode", "E100"}});
    HVRAllianceWarDlg* failed = open();
    ASSERT_NE(failed, nullptr);
    // The loading flag stays set after an error, while the loading picture is taken off all the
    // same, as the check on its parent shows.
    EXPECT_TRUE(failed->isLoading());
    EXPECT_EQ(failed->getAllList()->count(), 0u);
    EXPECT_EQ(failed->getInfoTxt()->getString(), "");
    EXPECT_EQ(failed->getLoadingSprite()->getParent(), nullptr);
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    // No "list": empty, and the empty text for a member.
    server.setReply("alliance.team.ls", json::object());
    HVRAllianceWarDlg* empty = open();
    ASSERT_NE(empty, nullptr);
    // Unlike the error above, a reply without the list counts as an answer: loading ends and the
    // text for an empty list appears.
    EXPECT_EQ(empty->getInfoTxt()->getString(), "115129");

    // Outside an alliance: the notice and no request.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    data()->playerInfo.setAllianceId("");
    const size_t sent = framesOf("alliance.team.ls").size();
    // The dialog is added by hand because open() waits for a request, and here none may be sent:
    // it would run into its timeout and report a failure.
    HVRAllianceWarDlg* outside = HVRAllianceWarDlg::create(0);
    ASSERT_NE(outside, nullptr);
    HVRDialogController::getInstance()->addDialogInView(outside, true);
    pumpFrames(5);
    EXPECT_EQ(framesOf("alliance.team.ls").size(), sent);
    EXPECT_TRUE(outside->getNoAllianceNode()->isVisible());
    EXPECT_EQ(outside->getNoAllianceTip()->getString(), "115067");
    EXPECT_FALSE(outside->getResultButton()->isVisible());
}

}  // namespace
