/*
 * Sends push messages through PushBase::handleResponse and compares everything observable that
 * each leaves behind with an expected list of strings. TraceRecorder collects log lines and
 * watched notifications while a handler runs; the fixture's handle() then adds the paused engine,
 * the open notice and a running loader, in that fixed order, and resets the engine and dialogs.
 * The clock, the switches and the login state live in shared objects, so SetUp puts them in a
 * known state and tests that change them do so before dispatching. The gates in front of the
 * handlers are tested by flipping one condition at a time: background, login data, alliance,
 * territory switches. The last test builds a PushRouteTable of its own and does without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/DataParse.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRIniParser.h"
#include "command/PlayerPushes.h"
#include "command/PushBase.h"
#include "command/PushInitError.h"
#include "command/PushRouteTable.h"
#include "command/PushUserGmOff.h"
#include "command/ServerStop.h"
#include "command/SystemUpdatePush.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "scene/HVRSceneContainer.h"
#include "support/SessionFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// The server clock of every test: this many server seconds at the sync, in zone UTC+8.
constexpr int64_t kServerNow = 1700000000;
// Leaves no mark on the countdown to a real stop time, but shows up in the expected count when the
// stop reads as stamp 0.
constexpr int kZoneHours = 8;

// Records what the push handlers leave behind, in order: their log lines ("Class::function ...",
// not the layout reader's) and the notifications they post.
class TraceRecorder : public Ref {
public:
    // A notification outside this list leaves no entry, so an empty expected trace proves no more
    // than that none of these was posted and no handler line was logged. A handler that posts a
    // new name needs that name here before a test can see it.
    static constexpr const char* kWatched[] = {notice::kLoginInit,          notice::kLoginInitError,
                                               notice::kRefreshFriendsState, notice::kCityResourcesUpdate,
                                               notice::kUserBindOK,          notice::kGoldExchangeChange,
                                               notice::kReceiveMyApplyAcceptedPush, notice::kReceiveApplyPush,
                                               notice::kHasNewFriendApply};

    // Must be paired with stop(): both the sink's lambda and the observer entries point at this
    // object.
    void start() {
        // The test on the two positions keeps lines whose first word contains "::". In
        // "MineHelpPush::handleResponse mine.help.push" the "::" stands at 12 and the first space
        // at 30, so the line is kept. Without any "::" the left side is npos, which is less than
        // nothing, so the line is dropped.
        setLogSink([this](const std::string& line) {
            if (line.find("::") < line.find(' ')) events.push_back("log " + line);
        });
        // One callback serves all the names, since it is handed the name that was posted; logs and
        // posts thus end up in one list in the order they happened.
        for (const char* name : kWatched)
            HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &TraceRecorder::onPost, name);
    }
    // Runs before the recorder goes away; afterwards neither a log line nor a post can reach it.
    void stop() {
        setLogSink(nullptr);
        for (const char* name : kWatched) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    }
    // Keeps the name alone. What the notification carries is ignored here, which is why
    // TextCatcher exists further down.
    void onPost(Ref*, const std::string& name) { events.push_back("posted " + name); }

    // Cleared by handle() before each action; tests that call PushBase directly clear it
    // themselves.
    Trace events;
};

// The whole trace of a handler that logs its name and the command and does nothing else that is
// recorded. pending("MineHelpPush", "mine.help.push") gives the single entry "log
// MineHelpPush::handleResponse mine.help.push".
Trace pending(const std::string& handler, const std::string& cmd) {
    return {"log " + handler + "::handleResponse " + cmd};
}
// The whole trace of a handler whose one recorded effect is a watched notification.
Trace posted(const std::string& name) { return {"posted " + name}; }

// Takes both numbers as text so that a test can pass the push's "time" through unchanged,
// including odd milliseconds. The wording comes from the 105324 text that SetUp loads, with the
// minutes in place of {1}; changing that text means changing this line too.
std::string maintenanceLine(const std::string& minutes, const std::string& stopMilliseconds) {
    return "log HVRLuaController::addSystemUpdate Maintenance in " + minutes + " minutes (type 0, at " +
           stopMilliseconds + ", login 0, icon \"\")";
}
// The countdown of a stop `minutes` ahead of the fixture's clock.
Trace maintenance(int minutes) {
    // For 30 minutes the stop is 1700000000 + 1800 = 1700001800 s, logged as 1700001800000. The
    // sum is 64 bits wide because kServerNow is, so the factor 1000 does not overflow.
    return {maintenanceLine(std::to_string(minutes), std::to_string((kServerNow + minutes * 60) * 1000))};
}

// "paused" stands before the notice because handle() appends them in that order, whatever the
// handler did first.
const Trace kUserOff = {"paused", "notice Logged in elsewhere"};
const Trace kGmOff = {"paused", "notice Removed by a game master"};
// Unlike the two above, a server stop leaves the engine running, so there is no "paused" entry.
const Trace kServerDown = {"notice Server down"};

// Gives every test a session that is logged in, in the foreground and with the optional routes
// open, so that a push which leaves no trace was stopped by what the test itself changed. Tests go
// through dispatch() when the trace is enough and call PushBase directly when they need the dialog
// or loader still standing afterwards.
class PushDispatchTest : public SessionFixture {
protected:
    // The base fixture comes first because the lines after it adjust the session it prepares.
    void SetUp() override {
        SessionFixture::SetUp();
        HVRSceneController::purge();
        HVRGuideController::getInstance()->setCurrentStepId("");
        // Each notice gets a text of its own, so the text in a trace tells which handler opened
        // it. The two button texts differ as well, which lets the forced-end test tell "OK" from
        // "Leave".
        HVRLocalController::shared()->TextINIManager()->parseText(
            "E100083=Logged in elsewhere\nE100048=Removed by a game master\nE100069=Server down\n"
            "confirm=OK\n105248=Leave\n105324=Maintenance in {1} minutes\n114134=A reward for watching\n");
        // Notices need a scene container to open in, and the frame that follows lets the
        // replacement take effect before the first push.
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        // The device time is fixed before the server time is set against it. The countdown tests
        // depend on no time passing in between: a single second lost would turn 30 minutes into
        // 29.
        HVRClock::setDeviceTime(5000);
        data()->setWorldTime(kServerNow, kZoneHours);
        // While this is false the dispatcher drops ordinary pushes, and nearly every expected
        // trace would come out empty.
        data()->initFinished = true;
        // These are the values at which the two groups of territory rows are taken, 1 for the
        // areas and 2 for the resources; TerritoryRoutesFollowTheirSwitches tries others.
        data()->territorySwitch = 1;
        data()->territoryResourceSwitch = 2;
        // With the switch off a friend application leaves no trace.
        HVRGoldMineController::getInstance()->friendSwitch = true;
        // Started last, so that nothing the preparation logs or posts is recorded.
        recorder = make<TraceRecorder>();
        recorder->start();
    }
    // The recorder is stopped first, so that the clean-up below does not reach it. A loader, a
    // paused engine or an open dialog may be left by a test that called PushBase directly or ended
    // early at a failed assertion, and would carry over into the next test.
    void TearDown() override {
        recorder->stop();
        DataParse::cancelRunning();
        Director::getInstance()->resume();
        HVRDialogController::getInstance()->removeAllDialog();
        HVRGuideController::getInstance()->setCurrentStepId("");
        SessionFixture::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // A push message; the parameters serve the handlers that read any: a server stop now, a
    // maintenance stop 30 minutes ahead and a friend.
    static Dictionary* message(const std::string& cmd) {
        // One set of parameters is enough for many handlers because each reads its own key. The
        // stop time works out as (1700000000 + 1800) * 1000, which is what maintenance(30) expects
        // in the log.
        Dictionary* params = Dictionary::create();
        params->setObject(String::create("1"), "t");
        params->setObject(String::create(std::to_string((kServerNow + 1800) * 1000)), "time");
        params->setObject(String::create("friend-7"), "uid");
        return message(cmd, params);
    }
    // A purchase push carrying the gold it leaves.
    static Dictionary* payMessage() {
        // The amount matters to the test that replays the push: it looks for 250 in the player's
        // gold to see that the handler ran.
        Dictionary* params = Dictionary::create();
        params->setObject(String::create("250"), "gold");
        return message("push.pay", params);
    }
    // With null parameters the "params" key is left out altogether, which is a different message
    // from one with an empty dictionary. Tests use both forms.
    static Dictionary* message(const std::string& cmd, Dictionary* params) {
        Dictionary* push = Dictionary::create();
        push->setObject(String::create(cmd), "cmd");
        if (params) push->setObject(params, "params");
        return push;
    }

    // What handling the message left behind: the log lines and posts, then a paused engine, the
    // open notice and a running login loader. The engine and dialogs are reset afterwards.
    Trace dispatch(Dictionary* push) { return handle([push] { PushBase::handleResponse(push); }); }
    // A string literal can only pick this overload, while a plain nullptr picks the pointer one,
    // because a pointer conversion is preferred to building a string. So dispatch(nullptr) really
    // hands a null message to the dispatcher.
    Trace dispatch(const std::string& cmd) { return dispatch(message(cmd)); }

    // Works for any action, so that frames, foreground events and handlers called directly are
    // judged by the same trace as dispatched messages.
    template <typename Action>
    Trace handle(Action action) {
        // Drops what was recorded since the last call, so the trace holds the effects of this
        // action alone.
        recorder->events.clear();
        action();
        // Copied before the reset at the end, so nothing that resuming or closing dialogs might
        // log or post gets into the result.
        Trace trace = recorder->events;
        if (Director::getInstance()->isPaused()) trace.push_back("paused");
        // The cast gives null when no dialog is open or when it is of another type, and then no
        // entry is added. An empty message still shows as "notice ", which the alliance leaving
        // rows rely on.
        if (auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog()))
            trace.push_back("notice " + dialog->getMessageLabel()->getString());
        // Reported but not cancelled: a loader started by the action runs on until the test or
        // TearDown cancels it.
        if (DataParse::getRunning()) trace.push_back("loader");
        Director::getInstance()->resume();
        HVRDialogController::getInstance()->removeAllDialog();
        return trace;
    }

    // Set in SetUp and valid until the end of TearDown, which still calls stop() on it.
    TraceRecorder* recorder = nullptr;
};

// The trace is the complete expectation, compared entry for entry; an extra log line or post fails
// the case just as a missing one does.
struct RouteCase {
    const char* cmd;
    Trace reached;
};

// Since the whole trace is compared, a name that reached a second recorded handler, or the wrong
// one, would fail. Rows with an empty trace say less: the name leaves nothing that is recorded
// here.
TEST_F(PushDispatchTest, EveryRoutedNameReachesItsOwnHandlerOnly) {
    // The order matters a little, as the rows run one after another in the same session and some
    // of them change the player. A new route belongs here with its full trace.
    const RouteCase cases[] = {
        {"init.error", posted(notice::kLoginInitError)},
        {"init", posted(notice::kLoginInit)},
        {"push.city.refresh", posted(notice::kCityResourcesUpdate)},
        {"push.pcounter", {}},  // the troop pushes: TroopPushesTest
        {"push.chat", {}},  // the chat and mail pushes: MailPushesTest
        {"push.user.update", posted(notice::kCityResourcesUpdate)},
        {"push.mail", {}},
        {"push.adreward", Trace{"notice A reward for watching"}},
        {"task.push", {}},  // the event pushes: tests/events
        {"lord.recover.energy", {}},
        {"achieve.push", {}},
        {"push.enemy.report", {}},  // the troop pushes: TroopPushesTest
        {"push.world.march", pending("WorldMarchPush", "push.world.march")},
        {"push.world.march.win", pending("WorldMarchWinPush", "push.world.march.win")},
        {"push.world.march.fail", pending("WorldMarchLosePush", "push.world.march.fail")},
        // The monster-siege rows cross over: a won defence goes to the lost-march handler.
        {"push.monster.siege.def.win", pending("WorldMarchLosePush", "push.monster.siege.def.win")},
        {"push.monster.siege.def.fail", pending("WorldMarchWinPush", "push.monster.siege.def.fail")},
        {"push.world.march.spd", pending("WorldMarchSpeedUpPush", "push.world.march.spd")},
        {"push.world.march.retreat", pending("WorldMarchCancelPush", "push.world.march.retreat")},
        {"army.food", {}},  // the troop pushes: TroopPushesTest
        {"push.world.mv", pending("WorldTeleportPush", "push.world.mv")},
        {"push.territory.create", pending("WorldAllianceAreaPush", "push.territory.create")},
        {"push.territory.cancel", pending("WorldAllianceAreaCancelPush", "push.territory.cancel")},
        {"push.territory.update", pending("TerritoryInformationPush", "push.territory.update")},
        {"push.territory.resource.create", pending("WolrdSuperMinePush", "push.territory.resource.create")},
        {"push.territory.resource.cancel", pending("WolrdSuperMineCancelPush", "push.territory.resource.cancel")},
        {"push.territory.resource.update", pending("TerritoryResourcePush", "push.territory.resource.update")},
        {"push.world.march.compete", pending("WorldMarchCompetePush", "push.world.march.compete")},
        {"push.world.user.crash", pending("WorldCrashPush", "push.world.user.crash")},
        {"push.world.injured", {}},  // the troop pushes: TroopPushesTest
        {"affairs.push", {}},
        {"alliance.affair", {}},
        {"push.task.complete", {}},
        {"push.task.new", {}},
        {"tavern.push", {}},  // the troop pushes: TroopPushesTest
        {"world.refresh", pending("WorldRefreshPush", "world.refresh")},
        {"player.info", {}},
        {"push.world.relic.reset.time", pending("WorldRelicUpdatePush", "push.world.relic.reset.time")},
        {"push.world.relic.finish", pending("WorldRelicFinishPush", "push.world.relic.finish")},
        {"push.world.tower", pending("WorldTowerPush", "push.world.tower")},
        {"act.score.gcm", {}},
        {"push.score.update", {}},
        {"push.stamina.rollback", {}},
        {"push.bs", posted(notice::kUserBindOK)},
        {"push.al.sign", pending("AlliacnePushSignRewardCount", "push.al.sign")},
        {"push.al.active", pending("AlliacnePushDailyActRewardCount", "push.al.active")},
        {"push.al.active.mission", pending("AlliacnePushDailyActGroupRewardCount", "push.al.active.mission")},
        {"push.al.contribution.num", pending("AlliacnePushDailycontrPresonCount", "push.al.contribution.num")},
        {"push.al.contribution.cur", pending("AlliacnePushDailycontrbutionPerson", "push.al.contribution.cur")},
        {"push.al.join", pending("AllianceJoinPush", "push.al.join")},
        {"push.al.update", pending("PushAllianceUpdate", "push.al.update")},
        // Leaving and a dissolved alliance read nothing of the push and end in their notice.
        {"push.al.leave", {"log AllianceLeavelPush::handleResponse push.al.leave", "notice "}},
        {"defence.push", {}},  // the troop pushes: TroopPushesTest
        {"hospital.receive", {}},  // the troop pushes: TroopPushesTest
        {"genInfo.push", {}},  // the troop pushes: TroopPushesTest
        {"push.item.add", {}},
        {"push.item.del", {}},
        {"army.open", {}},  // the troop pushes: TroopPushesTest
        {"fort.open", {}},  // the troop pushes: TroopPushesTest
        {"push.pay", {}},
        {"push.world.explore", pending("ExplorePush", "push.world.explore")},
        {"army.up", {}},  // the troop pushes: TroopPushesTest
        {"army.info", {}},  // the troop pushes: TroopPushesTest
        {"push.server.stop", kServerDown},
        {"push.al.help.update", pending("AlliacnePushHelpUpdate", "push.al.help.update")},
        {"push.al.help.new", pending("AlliacnePushHelpNew", "push.al.help.new")},
        {"push.al.dismiss", {"log AllianceDismissPush::handleResponse push.al.dismiss", "notice "}},
        {"push.al.leader.trans", pending("PushAllianceLeaderTrans", "push.al.leader.trans")},
        {"player.rank", pending("PushPlayerAllianceRank", "player.rank")},
        {"push.al.science", pending("PushAllianceScience", "push.al.science")},
        {"push.user.off", kUserOff},
        {"user.same", kUserOff},
        {"push.user.gm.off", kGmOff},
        {"push.al.fight.bulletin", pending("PushAllianceFightBulletin", "push.al.fight.bulletin")},
        {"push.alliance.march.spd", pending("PushAllianceMarchSpd", "push.alliance.march.spd")},
        {"push.alliance.num", pending("PushAllianceNum", "push.alliance.num")},
        {"push.world.al.flush", pending("WorldAllianceRefreshPush", "push.world.al.flush")},
        {"al.shop.update", pending("AllianceShopPush", "al.shop.update")},
        {"al.point.push", pending("AlliancePointPush", "al.point.push")},
        {"exchange.new", posted(notice::kGoldExchangeChange)},
        {"push.server.tostop", maintenance(30)},
        {"resource.time.refresh", {}},
        {"push.world.res.spd", pending("ResourceSpeedPush", "push.world.res.spd")},
        {"push.al.event", pending("AllianceEventPush", "push.al.event")},
        {"push.chat.ban", {}},
        {"push.world.get", pending("WorldProtectUpdatePush", "push.world.get")},
        {"push.world.resource.prt", pending("WorldResourceProtectUpdatePush", "push.world.resource.prt")},
        {"mine.help.push", pending("MineHelpPush", "mine.help.push")},
        {"mine.call.push", pending("MineCallHelpPush", "mine.call.push")},
        {"push.act.time", {}},
        {"push.sock.new", {}},
        {"push.kingdom.name", {}},  // the kingdom pushes (their texts are not in this table): tests/kingdom
        {"push.world.march.del", pending("WorldMarchDeletePush", "push.world.march.del")},
        {"push.kingdom.trebuchet.att", pending("WorldTrebuchetAttPush", "push.kingdom.trebuchet.att")},
        {"push.world.march.add", pending("WorldMarchAddPush", "push.world.march.add")},
        {"push.kingdom.officer.cls", {}},
        {"push.kingdom.officer.add", {}},
        {"push.kingdom.king", {}},
        {"push.facilities.buff.info", {}},
        {"push.kingdom.throne.owner", {}},
        {"push.kingdom.facilities.owner", {}},
        {"push.kingdom.throne.owner.countdown", {}},
        {"push.kingdom.owner.facilities.countdown", {}},
        {"push.kingdom.winner", {}},
        {"push.kingdom.facilities.winner", {}},
        {"push.businessman.refresh", {}},
        {"push.kingdom.throne.pic", {}},
        {"push.kingdom.banner", {}},
        {"push.kingdom.res", {}},
        {"push.achieve.complete", {}},
        {"push.monster.attack", {}},  // the troop pushes: TroopPushesTest
        {"push.picVer.update", {}},
        {"push.daily.quest", {}},
        {"push.chat.room.msg", {}},
        {"push.popup.5star", {}},
        {"push.hvr.friend.accepted", posted(notice::kReceiveMyApplyAcceptedPush)},
        {"push.hvr.friend.apply",
         Trace{"posted " + std::string(notice::kReceiveApplyPush), "posted " + std::string(notice::kHasNewFriendApply)}},
        // Without "friendUid" nobody is removed.
        {"push.hvr.friend.delete", Trace{}},
        {"push.hvr.friend.refuse", Trace{}},
        {"push.hvr.friend.online", posted(notice::kRefreshFriendsState)},
        {"push.vip.queue.open", {}},  // without "params"."vq" nothing opens
        {"build.ccd", {}},            // without a known queue nothing changes
        {"push.nextday.reward", {}},
        {"push.task7day.complete", {}},
    };
    // Both player fields are written again for every row because earlier rows may have changed
    // them. Set once before the loop, the alliance id would be gone after "push.al.leave" and the
    // alliance rows behind it would come out empty.
    for (const RouteCase& route : cases) {
        data()->playerInfo.setAllianceId("a1");  // the alliance's pushes pass; leaving rows drop it
        data()->playerInfo.uid = "p-1";  // the friend pushes name another player; updating rows take "friend-7"
        EXPECT_EQ(dispatch(route.cmd), route.reached) << route.cmd;
    }
    // The player data is shared, so the alliance is not left set for whatever runs next.
    data()->playerInfo.setAllianceId("");
}

// The condition is checked on these four names; the expected traces are the same as in the full
// table.
TEST_F(PushDispatchTest, TheAlliancesPushesPassOnlyWhileThePlayerIsInOne) {
    const RouteCase cases[] = {
        {"push.al.update", pending("PushAllianceUpdate", "push.al.update")},
        {"push.al.leader.trans", pending("PushAllianceLeaderTrans", "push.al.leader.trans")},
        {"push.alliance.num", pending("PushAllianceNum", "push.alliance.num")},
        {"push.al.event", pending("AllianceEventPush", "push.al.event")},
    };
    // The same message is sent twice and only the alliance id differs, so the id alone explains
    // why the first trace is empty and the second is not.
    for (const RouteCase& route : cases) {
        data()->playerInfo.setAllianceId("");
        EXPECT_EQ(dispatch(route.cmd), Trace{}) << route.cmd << " out of an alliance";
        data()->playerInfo.setAllianceId("a1");
        EXPECT_EQ(dispatch(route.cmd), route.reached) << route.cmd;
    }
    data()->playerInfo.setAllianceId("");
}

// Names are matched exactly: another case, a trailing space, a bare prefix and a longer name that
// begins with a routed one all miss. A miss leaves no log line either.
TEST_F(PushDispatchTest, NamesWithoutARouteAreDroppedWithoutATrace) {
    for (const char* cmd : {"", "push.no.such", "PUSH.CHAT", "push.chat ", "push", "init.error.x"})
        EXPECT_EQ(dispatch(cmd), Trace{}) << '"' << cmd << '"';
    // Here the "cmd" key itself is missing, which is not the same as the empty name tried above.
    Dictionary* nameless = Dictionary::create();
    EXPECT_EQ(dispatch(nameless), Trace{});
    EXPECT_EQ(dispatch(nullptr), Trace{});
}

// Follows one slot, pendingPayPush, through its life: filled, replaced, replayed after a delay and
// emptied. Reference counts are checked next to the pointers, because the slot has to keep the
// message alive until the replay and let it go afterwards.
TEST_F(PushDispatchTest, InTheBackgroundOnlyTheNewestPayPushIsHeldAndReplayedOnce) {
    data()->inBackground = true;
    // Kept by the test too: the frames below drain the autorelease pool.
    const HVRSafeObject<Dictionary> firstPay = payMessage();
    // Two separate messages with the same content, so the checks below have to compare pointers to
    // tell which one is held.
    const HVRSafeObject<Dictionary> secondPay = payMessage();
    // The count before the slot takes the message. Later checks are relative to it, so they hold
    // however many references the creation itself left.
    const unsigned int unheld = firstPay->getReferenceCount();
    // Other pushes are dropped for good in the background, even the one that would end the
    // session; neither of these two is replayed later.
    EXPECT_EQ(dispatch("push.mail"), Trace{});
    EXPECT_EQ(dispatch("push.user.off"), Trace{});
    EXPECT_EQ(dispatch(firstPay.get()), Trace{});
    EXPECT_EQ(data()->pendingPayPush.get(), firstPay);
    EXPECT_EQ(firstPay->getReferenceCount(), unheld + 1);
    // The second purchase takes the slot over from the first, so at most one message waits at any
    // time.
    EXPECT_EQ(dispatch(secondPay.get()), Trace{});
    EXPECT_EQ(data()->pendingPayPush.get(), secondPay);
    EXPECT_EQ(firstPay->getReferenceCount(), unheld);  // the replaced push is let go

    // Back in the foreground (a player of a kingdom, a few seconds away) the held push is replayed
    // about 5 s later, once.
    data()->inBackground = false;
    // Together with the next line this describes a short absence: the background time equals the
    // present server time, so no time counts as spent away.
    data()->playerInfo.shili = 1;
    data()->backgroundTime = data()->getWorldTime();
    // Nine frames of half a second make 4.5 s, just short of the delay, so the held push must not
    // have been handled yet.
    EXPECT_EQ(handle([this] {
                  HVRGameController::getInstance()->doAppForegroundEvent(nullptr);
                  step(0.5f, 9);
              }),
              Trace{});
    // Two more frames bring the total to 5.5 s, past the delay, and the post of the purchase
    // handler appears.
    EXPECT_EQ(handle([this] { step(0.5f, 2); }), posted(notice::kCityResourcesUpdate));
    EXPECT_EQ(data()->playerInfo.gold, 250);
    EXPECT_EQ(data()->pendingPayPush, nullptr);
    // An absolute count is possible here because the frames have drained the autorelease pool and
    // the slot is empty.
    EXPECT_EQ(secondPay->getReferenceCount(), 1u);  // only the test holds it now
    // Another 12 s is more than twice the delay, so a replay that repeated itself would show up.
    EXPECT_EQ(handle([this] { step(1.0f, 12); }), Trace{});
    // Calling the replay directly with an empty slot must do nothing.
    EXPECT_EQ(handle([] { HVRGameController::getInstance()->redoPushData(0); }), Trace{});
    // Reset first; otherwise the 250 left by the replay would satisfy the last check without the
    // push being handled.
    data()->playerInfo.gold = 0;
    EXPECT_EQ(dispatch(payMessage()), posted(notice::kCityResourcesUpdate));  // in the foreground it is routed
    EXPECT_EQ(data()->playerInfo.gold, 250);
}

// Turns off the login state that SetUp switched on. Of the names tried, only "init.error" and
// "init" get through.
TEST_F(PushDispatchTest, BeforeTheLoginDataOnlyTheDataSetAndItsErrorPass) {
    data()->initFinished = false;
    // The list includes pushes that would otherwise pause the engine or open a notice, so an empty
    // trace shows that they never reached their handlers.
    for (const char* cmd : {"push.chat", "push.pay", "push.user.off", "push.server.stop", "push.server.tostop"})
        EXPECT_EQ(dispatch(cmd), Trace{}) << cmd;
    EXPECT_EQ(dispatch("init.error"), posted(notice::kLoginInitError));

    // The data set starts the loader; a second one while it runs only announces itself.
    recorder->events.clear();
    // Sent past dispatch() because handle() clears the recorded events on every call, while the
    // check below wants the posts of both messages in one list.
    PushBase::handleResponse(message("init", Dictionary::create()));
    DataParse* loader = DataParse::getRunning();
    // An assertion rather than an expectation: comparing loaders further down would prove nothing
    // if both were null.
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(data()->initPending);
    PushBase::handleResponse(message("init", Dictionary::create()));
    // The same pointer means the running loader was neither restarted nor replaced by the second
    // data set.
    EXPECT_EQ(DataParse::getRunning(), loader);
    EXPECT_EQ(recorder->events, Trace({"posted LoginInit", "posted LoginInit"}));
    DataParse::cancelRunning();
}

// SetUp has already marked the login data as finished. A loader would add "loader" to the trace,
// so the single post shows that none was started, with empty parameters or with none.
TEST_F(PushDispatchTest, InitAfterTheDataSetOnlyAnnouncesIt) {
    EXPECT_EQ(dispatch(message("init", Dictionary::create())), posted(notice::kLoginInit));
    EXPECT_EQ(dispatch(message("init", nullptr)), posted(notice::kLoginInit));
}

// Each group of rows depends on its own switch and on one exact value, not on the switch being
// merely nonzero.
TEST_F(PushDispatchTest, TerritoryRoutesFollowTheirSwitches) {
    struct Case {
        int territory;
        int resource;
        bool areas;      ///< the alliance-territory rows are taken
        bool resources;  ///< the resource-territory rows are taken
    };
    // Areas need territory 1 and resources need resource 2. The pair {2, 1} has the two values
    // swapped and opens neither, {1, 0} and {0, 2} open one group each, and {3, 3} shows that a
    // larger value does not count as on.
    const Case cases[] = {
        {0, 0, false, false}, {1, 0, true, false}, {2, 1, false, false},
        {1, 2, true, true},   {0, 2, false, true}, {3, 3, false, false},
    };
    const RouteCase areaRows[] = {
        {"push.territory.create", pending("WorldAllianceAreaPush", "push.territory.create")},
        {"push.territory.cancel", pending("WorldAllianceAreaCancelPush", "push.territory.cancel")},
        {"push.territory.update", pending("TerritoryInformationPush", "push.territory.update")},
    };
    const RouteCase resourceRows[] = {
        {"push.territory.resource.create", pending("WolrdSuperMinePush", "push.territory.resource.create")},
        {"push.territory.resource.cancel", pending("WolrdSuperMineCancelPush", "push.territory.resource.cancel")},
        {"push.territory.resource.update", pending("TerritoryResourcePush", "push.territory.resource.update")},
    };
    // The switches are read anew for each message, so changing them between dispatches is enough
    // and no table has to be rebuilt.
    for (const Case& c : cases) {
        data()->territorySwitch = c.territory;
        data()->territoryResourceSwitch = c.resource;
        for (const RouteCase& row : areaRows)
            EXPECT_EQ(dispatch(row.cmd), c.areas ? row.reached : Trace{}) << row.cmd << " at " << c.territory;
        for (const RouteCase& row : resourceRows)
            EXPECT_EQ(dispatch(row.cmd), c.resources ? row.reached : Trace{}) << row.cmd << " at " << c.resource;
        // The switches gate only their own rows.
        EXPECT_EQ(dispatch("push.world.al.flush"), pending("WorldAllianceRefreshPush", "push.world.al.flush"));
    }
}

// Only "t" is varied. The missing key and the missing parameters are separate cases, as the
// handler has to get past both without a notice.
TEST_F(PushDispatchTest, ServerStopShowsItsNoticeOnlyForTOne) {
    struct Case {
        const char* t;  ///< null: no "t"
        Trace reached;
    };
    // "yes" stands for text that is no number and "2" for a number that is not 1; both have to
    // behave like "0".
    const Case cases[] = {{"1", kServerDown}, {"0", {}}, {"2", {}}, {"-1", {}}, {"yes", {}}, {nullptr, {}}};
    for (const Case& c : cases) {
        Dictionary* params = Dictionary::create();
        if (c.t) params->setObject(String::create(c.t), "t");
        EXPECT_EQ(dispatch(message("push.server.stop", params)), c.reached) << (c.t ? c.t : "none");
    }
    EXPECT_EQ(dispatch(message("push.server.stop", nullptr)), Trace{});
}

// Checks the dialog itself, not just its text: one visible button, and one quit request when it is
// pressed.
TEST_F(PushDispatchTest, ForcedEndNoticesOnlyQuit) {
    struct Case {
        const char* cmd;
        const char* t;
        bool paused;
        const char* text;
        const char* button;
    };
    // The two "off" pushes carry "t" as 0, a value at which a server stop shows nothing, so their
    // notices do not wait for a 1. The engine is paused for them but not for the server stop.
    const Case cases[] = {
        {"push.user.off", "0", true, "Logged in elsewhere", "OK"},
        {"push.user.gm.off", "0", true, "Removed by a game master", "Leave"},
        {"push.server.stop", "1", false, "Server down", "OK"},
    };
    for (const Case& c : cases) {
        Dictionary* params = Dictionary::create();
        params->setObject(String::create(c.t), "t");
        // Called directly because dispatch() would close the dialog before its buttons could be
        // examined and pressed.
        PushBase::handleResponse(message(c.cmd, params));
        EXPECT_EQ(Director::getInstance()->isPaused(), c.paused) << c.cmd;
        auto* notice = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        // The lines below go through this pointer, so the test has to end here if no notice
        // opened.
        ASSERT_NE(notice, nullptr) << c.cmd;
        EXPECT_EQ(notice->getMessageLabel()->getString(), c.text);
        EXPECT_EQ(notice->getBtnOK()->getTitleForState(Control::State::NORMAL), c.button) << c.cmd;
        EXPECT_FALSE(notice->getBtnCancel()->isVisible()) << c.cmd;
        EXPECT_NE(notice->getCloseCallback(), nullptr) << c.cmd;  // closing quits as well
        // Compared as a difference, since the counter keeps what earlier cases and tests added.
        const int quits = HVRGameController::getInstance()->quitRequests();
        notice->keyPressedBtnOk();
        EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1) << c.cmd;
        // Undone in every round: a pause left by the first two cases would break the check of the
        // third, and a notice left open could be taken for the next one.
        Director::getInstance()->resume();
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

// The count is the difference in whole seconds divided by 60, rounded toward zero.
TEST_F(PushDispatchTest, MaintenanceCountdownShowsTheWholeMinutesLeft) {
    struct Case {
        std::string time;  ///< "time" of the push: server milliseconds
        std::string minutes;
    };
    const std::string now = std::to_string(kServerNow * 1000);
    // A stop 1799 s ahead is 29.98 minutes and shows 29; 59 s ahead shows 0. For a stop already
    // past, -59 s also shows 0, where rounding down would give -1, and -600 s shows -10, so the
    // count is not held at zero.
    const Case cases[] = {
        {std::to_string((kServerNow + 1800) * 1000), "30"},
        {std::to_string((kServerNow + 1800) * 1000 + 999), "30"},  // milliseconds are cut off
        {std::to_string((kServerNow + 1799) * 1000), "29"},
        {std::to_string((kServerNow + 59) * 1000), "0"},
        {now, "0"},
        {std::to_string((kServerNow - 59) * 1000), "0"},  // cut toward zero
        {std::to_string((kServerNow - 600) * 1000), "-10"},
    };
    for (const Case& c : cases) {
        Dictionary* params = Dictionary::create();
        params->setObject(String::create(c.time), "time");
        // The logged stop is the text of the push as it came, so the case with 999 extra
        // milliseconds still shows them although the minutes ignore them.
        EXPECT_EQ(dispatch(message("push.server.tostop", params)), Trace({maintenanceLine(c.minutes, c.time)}))
            << c.time;
    }
}

// Keeps the text a notification carried.
class TextCatcher : public Ref {
public:
    // An object that is not a String, or no object at all, fails the cast and is skipped, so the
    // texts hold only what was really carried as text.
    void onPost(Ref* object) {
        if (auto* text = dynamic_cast<String*>(object)) texts.push_back(text->getCString());
    }
    std::vector<std::string> texts;
};

// The other tests use the short texts parsed in SetUp; this one checks that the real text takes
// the minutes as well, on both ways a stop time can arrive.
TEST_F(PushDispatchTest, MaintenanceNoticesFillTheShippedTextsMinutes) {
    // Chosen before the purge, so that the controller created afterwards can go by it; the
    // sentences expected below are the English ones.
    UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    HVRLocalController::purge();  // the shipped tables again
    // 300 s ahead, hence the 5 minutes in both expected texts.
    const std::string stop = std::to_string((kServerNow + 300) * 1000);
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(stop), "time");
    EXPECT_EQ(dispatch(message("push.server.tostop", params)),
              Trace({"log HVRLuaController::addSystemUpdate Server maintenance in 5 minutes. (type 0, at " + stop +
                     ", login 0, icon \"\")"}));

    // The login data's stop time.
    auto* catcher = make<TextCatcher>();
    // A separate observer is needed because the recorder neither watches this name nor keeps what
    // a notification carries.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(catcher, &TextCatcher::onPost,
                                                                   notice::kServerStopNotice);
    Dictionary* login = Dictionary::create();
    // The login data has its own key for the stop, unlike the push, which uses "time"; the value
    // is in the same milliseconds.
    login->setObject(String::create(stop), "serverStoptime");
    HVRCommonUtils::initServerStopTime(login);
    // Removed before the check so that no later post reaches the catcher.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(catcher, notice::kServerStopNotice);
    EXPECT_EQ(catcher->texts, std::vector<std::string>({"Server maintenance in 5 minutes."}));
}

// The values cover an empty text, a word, numbers beyond the range of a double in both directions,
// a NaN, and finite numbers close to the limits of 64 bits, which overflow easily in further
// arithmetic.
TEST_F(PushDispatchTest, MaintenanceCountdownSurvivesTimesThatAreNoDate) {
    // A missing, unreadable or absurd stop reads as stamp 0: the count is far in the past.
    const std::string farPast = std::to_string(-(kServerNow + kZoneHours * 3600) / 60);
    // Each text goes into the push unchanged and all seven must give the same count: -(1700000000
    // + 28800) / 60 = -28333813. The zone's 8 hours are part of it because stamp 0 is measured
    // against the zoned server time.
    for (const char* time : {"", "soon", "1e400", "-1e400", "nan", "9e18", "-9e18"}) {
        Dictionary* params = Dictionary::create();
        params->setObject(String::create(time), "time");
        Trace trace = dispatch(message("push.server.tostop", params));
        // Guards the index below: with no log line at all, trace[0] would be out of bounds.
        ASSERT_EQ(trace.size(), 1u) << time;
        // Only the minutes are compared, so the check does not depend on how such a stop time is
        // printed.
        EXPECT_NE(trace[0].find("Maintenance in " + farPast + " minutes"), std::string::npos) << trace[0];
    }
}

// Starts from the friend switch being off, then covers the queue push, whose effect is seen in the
// session data and not in the trace.
TEST_F(PushDispatchTest, FriendAndQueueEntryPointsTakeTheirPushes) {
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    friends->friendSwitch = false;
    EXPECT_EQ(dispatch("push.hvr.friend.apply"), Trace{});
    EXPECT_EQ(dispatch("push.hvr.friend.online"), Trace{}) << "no friend's uid";
    EXPECT_FALSE(friends->isFriendOnline("friend-7"));
    // The switch is still off here. Once "friend-7" is known as a friend, the same message that
    // was ignored above marks that player online, so this push depends on the friend and not on
    // the switch.
    friends->setFriend("friend-7", true);
    EXPECT_EQ(dispatch("push.hvr.friend.online"), posted(notice::kRefreshFriendsState));
    EXPECT_TRUE(friends->isFriendOnline("friend-7"));
    // Only the player named in the push is marked.
    EXPECT_FALSE(friends->isFriendOnline("friend-8"));
    EXPECT_EQ(dispatch(message("push.hvr.friend.online", nullptr)), Trace{});  // no uid: nobody is marked

    Dictionary* queue = Dictionary::create();
    // The numbers arrive as text. With "qid" 3 and "type" 0 the queue is stored under the key
    // 1103.
    queue->setObject(String::create("3"), "qid");
    queue->setObject(String::create("0"), "type");
    queue->setObject(String::create("q-3"), "uuid");
    Dictionary* params = Dictionary::create();
    params->setObject(queue, "vq");
    // The trace is not checked; what counts is the entry that the handler adds to the queues.
    dispatch(message("push.vip.queue.open", params));
    // Has to hold before the next line, as at() throws when the key is missing.
    ASSERT_EQ(data()->queues.count(1103), 1u);  // build queue 3
    EXPECT_EQ(data()->queues.at(1103).uuid, "q-3");
}

// The handlers are called directly because the dispatcher already drops a null message and would
// hide what they do with one.
TEST_F(PushDispatchTest, SessionHandlersIgnoreANullMessage) {
    using Handler = void (*)(Dictionary*);
    // All five share one signature, so plain function pointers can be listed and tried in a loop.
    for (Handler handler : {&PushInitError::handleResponse, &PushUserGmOff::handleResponse,
                            &ServerStop::handleResponse, &SystemUpdatePush::handleResponse, &PayPush::handleResponse})
        EXPECT_EQ(handle([handler] { handler(nullptr); }), Trace{});
}

// Each route of the table is taken by one name only.
TEST(PushRouteTableTest, ANameRoutedTwiceIsRefusedAndTheFirstRowKeepsIt) {
    // Looks at the real table: a name entered there twice would appear in this list even if no
    // test ever sent it.
    EXPECT_EQ(PushBase::routes().refused(), std::vector<std::string>{}) << "the dispatcher's table";

    const PushRoute::Handler handler = [](Dictionary*) {};
    // "push.a" comes three times and "push.b" twice. The second "push.b" carries a condition,
    // which does not make it a separate route: the name alone decides.
    const PushRoute rows[] = {
        {"push.a", handler}, {"push.b", handler}, {"push.a", handler}, {"push.b", handler, [] { return true; }},
        {"push.a", handler},
    };
    std::vector<std::string> lines;
    // In place before the table is built, because the refusals are logged during construction. It
    // is taken off again right after, as the lambda refers to a local vector.
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    // The table refers to these rows and does not copy them, as the pointer comparison below
    // shows, so the array has to outlive it.
    const PushRouteTable table(rows, std::size(rows));
    setLogSink(nullptr);

    // One entry per refused row in table order, so a name refused twice is listed twice.
    EXPECT_EQ(table.refused(), (std::vector<std::string>{"push.a", "push.b", "push.a"}));
    ASSERT_EQ(lines.size(), 3u);
    // Rows are counted from 1 in the message: the first repeat of "push.a" is rows[2], reported as
    // row 3.
    EXPECT_NE(lines[0].find("\"push.a\" is routed again by row 3"), std::string::npos) << lines[0];
    for (const char* cmd : {"push.a", "push.b"}) {
        const PushRoute* route = table.find(cmd);
        ASSERT_NE(route, nullptr) << cmd;
        // Compares addresses to see which of the equal names was kept. Wrapping one side in a
        // std::string makes the test on cmd compare characters instead of pointers.
        EXPECT_EQ(route, cmd == std::string("push.a") ? &rows[0] : &rows[1]);
    }
    // An unknown name and an empty one both give null, which callers have to check before using
    // the route.
    EXPECT_EQ(table.find("push.c"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
}

}  // namespace
