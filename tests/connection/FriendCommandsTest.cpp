/*
 * Checks the friend, mine and invitation commands from both ends: the parameters they put in a
 * request, and what the controllers, the player record and the posted notices hold after a reply.
 * No network is involved; reply() hands JSON, turned into engine objects by makeReply, to a new
 * command, whose handling updates the shared controllers. Friend tables, workers and first-mine
 * state live in HVRGoldMineController, so the fixture purges it around each test and records
 * notices in posts. Within a test the order counts, because later replies work on the tables that
 * friendList() loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/FriendCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRSocialController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "support/HintCards.h"
#include "support/QueuedCommands.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// A request's parameters as JSON: texts, integers, arrays and dictionaries.
json paramsOf(Ref* value) {
    // Each cast probes one type, and containers are walked recursively. Null or an unknown type
    // falls through to an empty object, so it shows up as {} in the comparison.
    if (auto* text = dynamic_cast<String*>(value)) return text->getString();
    if (auto* number = dynamic_cast<Integer*>(value)) return number->getValue();
    if (auto* array = dynamic_cast<Array*>(value)) {
        json list = json::array();
        for (Ref* item : *array) list.push_back(paramsOf(item));
        return list;
    }
    json object = json::object();
    if (auto* dict = dynamic_cast<Dictionary*>(value))
        for (const auto& entry : *dict) object[entry.first] = paramsOf(entry.second);
    return object;
}

Array* texts(std::initializer_list<const char*> items) {
    Array* array = Array::create();
    for (const char* item : items) array->addObject(String::create(item));
    return array;
}

// make is a plain function pointer, so a command is built only when its row runs. The lambdas
// capture nothing and name CommandBase* as their return type, which lets them convert to it.
struct ParamsRow {
    CommandBase* (*make)();
    const char* name;
    json params;
};

TEST(FriendCommandParams, EachCommandSendsItsNameAndParameters) {
    // Rows without parameters say json::object(), since empty braces would give a JSON null that
    // never equals an empty object. The second argument of HVRFriendDeleteCmd is not sent, and
    // DataRecordCommand leaves out "param" and "data" when their arrays are empty.
    const ParamsRow rows[] = {
        {[]() -> CommandBase* { return new HVRFriendApplyCmd("u1;u2"); }, "hvr.friend.apply", {{"friendUid", "u1;u2"}}},
        {[]() -> CommandBase* { return new HVRFriendAcceptCmd("u1"); }, "hvr.friend.accept", {{"friendUid", "u1"}}},
        {[]() -> CommandBase* { return new HVRFriendDeleteCmd("u1", 1); }, "hvr.friend.delete", {{"friendUid", "u1"}}},
        {[]() -> CommandBase* { return new HVRFriendGetCmd(); }, "hvr.friend.get", json::object()},
        {[]() -> CommandBase* { return new HVRFriendWorkCmd("a|b"); }, "hvr.friend.work", {{"uids", "a|b"}}},
        {[]() -> CommandBase* { return new HVRFriendHelpCmd("a"); }, "hvr.friend.help", {{"uids", "a"}}},
        {[]() -> CommandBase* { return new HVRFriendCallBackCmd(); }, "hvr.friend.call.back", json::object()},
        {[]() -> CommandBase* { return new HVRGoldMineGetRewardCmd(); }, "hvr.friend.goldmine.reward", json::object()},
        {[]() -> CommandBase* { return new HVRFriendSearchCmd("Ann", "en", 2); }, "hvr.friend.search",
         {{"key", "Ann"}, {"lang", "en"}, {"page", 2}}},
        {[]() -> CommandBase* { return new FBGetGlodMineCommand(); }, "mine.bind", json::object()},
        {[]() -> CommandBase* { return new FBMineDigCommand(); }, "mine.dig", json::object()},
        {[]() -> CommandBase* { return new FBSendWorkerCommand(); }, "mine.self", json::object()},
        {[]() -> CommandBase* { return new FBMineFriendsCommand("11,12"); }, "mine.friend", {{"ids", "11,12"}}},
        {[]() -> CommandBase* { return new FBMineCallHelpCommand("11", "7", "Ann"); }, "mine.callHelp",
         {{"uids", "11"}, {"servers", "7"}, {"fbName", "Ann"}}},
        {[]() -> CommandBase* { return new FBMineHelpCommand(7, "g1", "Ann"); }, "mine.help",
         {{"server", 7}, {"gUid", "g1"}, {"fbName", "Ann"}}},
        {[]() -> CommandBase* { return new FBCheckRequestCommand("11,12"); }, "fbId.confirm", {{"ids", "11,12"}}},
        {[]() -> CommandBase* { return new FeedRecordCommand("req-9"); }, "feed.record", {{"key", "req-9"}}},
        {[]() -> CommandBase* { return new FeedRewardCommand("123", 1); }, "feedReward", {{"key", "123"}, {"type", 1}}},
        {[]() -> CommandBase* { return new InviteAcceptCommand("C0DE"); }, "invite.accept", {{"code", "C0DE"}}},
        {[]() -> CommandBase* { return new InviteFBIdAcceptCommand("11"); }, "invite.fbId.accept", {{"fbId", "11"}}},
        {[]() -> CommandBase* { return new InviteInfoCommand(); }, "invite.info", json::object()},
        {[]() -> CommandBase* { return new InviteRewardCommand(5); }, "invite.reward", {{"count", 5}}},
        {[]() -> CommandBase* { return new DataRecordCommand(17, Array::create(), Array::create()); }, "stat.log",
         {{"type", 17}}},
        {[]() -> CommandBase* { return new DataRecordCommand(17, texts({"a"}), texts({"b", "c"})); }, "stat.log",
         {{"type", 17}, {"param", {"a"}}, {"data", {"b", "c"}}}},
    };
    for (const ParamsRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The holder keeps its own reference, so the one from new can be released at once and the
        // command lives until the end of the row. Releasing before the holder exists would destroy
        // it.
        HVRSafeObject<CommandBase> command(row.make());
        command->release();
        EXPECT_EQ(command->getCommand(), row.name);
        EXPECT_EQ(command->getCheckType(), CommandBase::kNoCheck);
        json params = paramsOf(command->getData());
        // The time differs from run to run, so it is only checked for presence and then removed.
        // What remains must match exactly, which also catches a parameter too many.
        EXPECT_EQ(params.erase("cmdBaseTime"), 1u) << "every request carries its base time";
        EXPECT_EQ(params, row.params);
    }
}

// The friend commands and their controller, driven by replies.
class FriendRepliesTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // Purged before the switches are set, since they belong to the instance that the purge
        // throws away.
        HVRGoldMineController::purgeData();
        // This uid heads the worker list and is part of the key under which seen applications are
        // stored.
        HVRRecordHelpers::ownPlayer().uid = "me";
        mine()->friendSwitch = true;
        mine()->goldMineSwitch = true;
        // Only notices named here can be counted by the tests. The log is created with new and
        // given up through release() in TearDown.
        posts = new PostLog({notice::kHasNewFriendApply, notice::kGetFriendSuc, notice::kRefreshToolData,
                             notice::kRejectApplySuc, notice::kRefreshUserInfoState});
    }
    void TearDown() override {
        posts->release();
        HVRGoldMineController::purgeData();
        // The dig replies write the mine's data into this controller, so it is purged as well, or
        // a later test would start with the old miner.
        HVRSocialController::purgeData();
        removeHintCards();
        CommandsTest::TearDown();
    }
    static HVRGoldMineController* mine() { return HVRGoldMineController::getInstance(); }
    static std::string text(const char* key) { return HVRRecordHelpers::text(key); }
    static int hintsOf(const std::string& shown) {
        int count = 0;
        // Each comparison adds 0 or 1; a card without a content label counts as 0.
        for (FlyHint* card : shownHintCards<FlyHint>())
            count += card->getContentText() && card->getContentText()->getString() == shown;
        return count;
    }

    // Hands the reply params to a new command, as the network controller does.
    static void reply(CommandBase* command, const json& params) {
        // The holder takes its reference before the one from new is released, so the command
        // survives its own reply handling.
        HVRSafeObject<CommandBase> kept(command);
        command->release();
        // The reply carries the command's own name. True is expected for error replies too, since
        // those are handled and not passed over.
        EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", command->getCommand()}, {"params", params}})));
    }
    static void friendList(const json& contacts, const json& extra = json::object()) {
        // The extra keys end up beside contactList, as with "nu" for the first mine.
        json params = extra;
        params["contactList"] = contacts;
        reply(new HVRFriendGetCmd(), params);
    }

    PostLog* posts = nullptr;
};

TEST_F(FriendRepliesTest, ApplyRepliesStoreApplicationsOrMakeFriends) {
    // The stat value tells how two accounts stand: "1" for friends, "2" when the player applied to
    // the other, "3" when the other applied to the player.
    friendList(json::array({{{"uid", "a1"}, {"stat", "3"}, {"name", "Ann"}}}));

    // The applicant accepted by the player's own application: a friend, no application kept.
    HVRGameController::getInstance()->showWaitInterface();
    reply(new HVRFriendApplyCmd("a1"), {{"uid", "a1"}, {"stat", "1"}});
    EXPECT_TRUE(mine()->isMyFriend("a1"));
    // The reply brought only uid and stat, so the name shows that the listed record was updated
    // and not replaced.
    EXPECT_EQ(mine()->getFriend("a1")->name, "Ann");
    EXPECT_EQ(mine()->getApplications()->count(), 0u);
    EXPECT_EQ(hintsOf(text("132114")), 1);
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);

    // Three applications at once: stored silently, one hint, the spinner gone.
    HVRGameController::getInstance()->showWaitInterface();
    // The third entry names its account as friendUid instead of uid, and both forms must be
    // stored.
    reply(new HVRFriendApplyCmd("b1;b2;b3"),
          {{"multi", json::array({{{"uid", "b1"}, {"stat", "2"}}, {{"uid", "b2"}, {"stat", "2"}},
                                  {{"friendUid", "b3"}, {"stat", "2"}}})}});
    EXPECT_EQ(mine()->getApplications()->count(), 3u);
    for (const char* uid : {"b1", "b2", "b3"}) EXPECT_TRUE(mine()->isBeingAppliedByMe(uid)) << uid;
    EXPECT_EQ(hintsOf(text("115022")), 1);
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);

    // A second application to a stored one is not sent.
    const int queued = queuedCommands("hvr.friend.apply");
    EXPECT_FALSE(mine()->startApplyFriend("b2"));
    EXPECT_EQ(queuedCommands("hvr.friend.apply"), queued);
    EXPECT_EQ(hintsOf(text("105389")), 1);

    // An error changes nothing.
    reply(new HVRFriendApplyCmd("c1"), {{"errorCode", "E100001"}, {"uid", "c1"}, {"stat", "2"}});
    EXPECT_FALSE(mine()->isBeingAppliedByMe("c1"));
}

TEST_F(FriendRepliesTest, DeleteAcceptAndRejectRepliesFallBackToTheKeptUid) {
    friendList(json::array({{{"uid", "f1"}, {"stat", "1"}}, {{"uid", "a1"}, {"stat", "3"}},
                            {{"uid", "a2"}, {"stat", "3"}}, {{"uid", "p1"}, {"stat", "2"}}}));
    // Marked as seen so that the refusal below can show that the mark goes together with the
    // application.
    mine()->addInfoToApplySeenLocal("a1");

    // The reply is empty, so the uid comes from the command's constructor. With 1 as second
    // argument the notice for a refused application is posted and carries that uid.
    reply(new HVRFriendDeleteCmd("a1", 1), json::object());
    EXPECT_EQ(mine()->getFriend("a1"), nullptr);
    EXPECT_FALSE(mine()->hasInfoInApplySeenLocal("a1"));
    EXPECT_EQ(posts->objectsOf(notice::kRejectApplySuc), std::vector<std::string>{"a1"});

    // Only the stat arrives; the kept uid decides which record becomes a friend.
    reply(new HVRFriendAcceptCmd("a2"), {{"stat", "1"}});
    EXPECT_TRUE(mine()->isMyFriend("a2"));
    EXPECT_EQ(mine()->getFriend("a2")->uid, "a2");

    // The server's uid wins over the kept one.
    reply(new HVRFriendDeleteCmd("f1", 0), {{"friendUid", "p1"}});
    EXPECT_TRUE(mine()->isMyFriend("f1"));
    EXPECT_TRUE(mine()->isStranger("p1"));
    reply(new HVRFriendDeleteCmd("f1", 0), json::object());
    EXPECT_TRUE(mine()->isStranger("f1"));

    // Errors change nothing.
    reply(new HVRFriendDeleteCmd("a2", 0), {{"errorCode", "E1"}});
    EXPECT_TRUE(mine()->isMyFriend("a2"));
}

TEST_F(FriendRepliesTest, FriendListSkipsBadEntriesAndAnnouncesOneUnseenApplicant) {
    mine()->addInfoToApplySeenLocal("312");
    // Three of the eight entries have no usable uid and are skipped. Of the other five, the
    // applicants 312, 12 and 13 and the friend w1 fill the friends table with 4 records, and p1,
    // to whom the player applied, is the 1 application.
    friendList(json::array({"text", {{"name", "no uid"}}, {{"uid", ""}, {"stat", "1"}},
                            {{"uid", "312"}, {"stat", "3"}}, {{"uid", "12"}, {"stat", "3"}},
                            {{"uid", "13"}, {"stat", "3"}}, {{"uid", "w1"}, {"stat", "1"}, {"state", "1"}},
                            {{"uid", "p1"}, {"stat", "2"}}}));
    EXPECT_EQ(mine()->getFriends()->count(), 4u);
    EXPECT_EQ(mine()->getApplications()->count(), 1u);
    // "12" is not seen although "312;" holds "12;".
    EXPECT_EQ(posts->objectsOf(notice::kHasNewFriendApply), std::vector<std::string>{"12"});
    EXPECT_EQ(posts->count(notice::kGetFriendSuc), 1);
    // The player's own uid comes first, followed by the friend whose state is "1".
    EXPECT_EQ(mine()->getWorkers(), (std::vector<std::string>{"me", "w1"}));
    EXPECT_TRUE(mine()->hasApplyForMe());
    EXPECT_TRUE(mine()->friendsLoaded);

    // A list that is no array, or none at all, changes nothing; a new list replaces the tables.
    friendList("none");
    reply(new HVRFriendGetCmd(), {{"callbackts", "5"}});
    EXPECT_EQ(mine()->getFriends()->count(), 4u);
    EXPECT_EQ(posts->count(notice::kGetFriendSuc), 1);
    friendList(json::array({{{"uid", "x"}, {"stat", "1"}}}));
    EXPECT_TRUE(mine()->isMyFriend("x"));
    // The account 12 was in the old table only, so it is a stranger once the new list has replaced
    // it.
    EXPECT_TRUE(mine()->isStranger("12"));
    EXPECT_EQ(posts->count(notice::kGetFriendSuc), 2);
}

TEST_F(FriendRepliesTest, SeenApplicationsAreAnExactSetPerAccount) {
    mine()->addInfoToApplySeenLocal("312");
    EXPECT_TRUE(mine()->hasInfoInApplySeenLocal("312"));
    EXPECT_FALSE(mine()->hasInfoInApplySeenLocal("12"));
    EXPECT_FALSE(mine()->hasInfoInApplySeenLocal("31"));
    // An empty uid counts as seen, so a record without one is never taken for something new.
    EXPECT_TRUE(mine()->hasInfoInApplySeenLocal(""));
    // Cutting "12;" out as plain text would leave "3" of "312;"; the removal has to match whole
    // entries.
    mine()->delInfoFromApplySeenLocal("12");
    EXPECT_TRUE(mine()->hasInfoInApplySeenLocal("312"));
    // The set is stored as one text with a semicolon after each uid, under a key made from the
    // account's uid.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRGoldMineController::seenKey("me")), "312;");

    // Another account of the device has seen nothing.
    HVRRecordHelpers::ownPlayer().uid = "other";
    EXPECT_FALSE(mine()->hasInfoInApplySeenLocal("312"));
    // The first account returns so that the push below is stored and checked under its own key.
    HVRRecordHelpers::ownPlayer().uid = "me";

    // An application pushed while the list is open counts as seen at once.
    mine()->friendListOpen = true;
    Dictionary* push = makeReply({{"cmd", "push.hvr.friend.apply"}, {"params", {{"uid", "a9"}, {"stat", "3"}}}});
    // The push goes straight to the controller, without a command, and must still enter the
    // applicant in the friends table.
    mine()->handleResponse(push);
    EXPECT_TRUE(mine()->isApplyingMe("a9"));
    EXPECT_TRUE(mine()->hasInfoInApplySeenLocal("a9"));
    EXPECT_EQ(posts->count(notice::kHasNewFriendApply), 0);
}

TEST_F(FriendRepliesTest, WorkersKeepTheLastFiveAndTheFirstMineIsScripted) {
    // The sixth uid pushes out the oldest, w1. The repeated w3 is neither added twice nor moved to
    // the end, so the order stays w2 to w6.
    for (const char* uid : {"w1", "w2", "w3", "w4", "w5", "w6", "w3"}) mine()->addKuGongInfo(uid);
    EXPECT_EQ(mine()->getWorkers(), (std::vector<std::string>{"w2", "w3", "w4", "w5", "w6"}));

    // With "nu" set to 1 the worker list is the fixed "1" to "5", whatever the friend list holds.
    friendList(json::array({{{"uid", "f1"}, {"stat", "1"}, {"state", "2"}}}), {{"nu", "1"}});
    EXPECT_EQ(mine()->getWorkers(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(mine()->isFirstMine());

    // Collecting the reward ends the first mine: the scripted workers give way to the player
    // alone, and friends named in uids_apply can no longer be selected.
    reply(new HVRGoldMineGetRewardCmd(), {{"uids_apply", {"f1"}}});
    EXPECT_FALSE(mine()->isFirstMine());
    EXPECT_EQ(mine()->getWorkers(), std::vector<std::string>{"me"});
    EXPECT_EQ(mine()->getFriendState("f1"), HVRFriendInfo::kNotSelectable);

    // "stranger" is in no table and is ignored, while f1 changes state and joins the workers
    // behind the player.
    reply(new HVRFriendWorkCmd("f1"), {{"uids", {"f1", "stranger"}}});
    EXPECT_EQ(mine()->getFriendState("f1"), HVRFriendInfo::kWorking);
    EXPECT_EQ(mine()->getWorkers(), (std::vector<std::string>{"me", "f1"}));
}

TEST_F(FriendRepliesTest, DigTakesTheGoldFromEitherShapeAndNeverFromAMissingKey) {
    struct Case {
        const char* name;
        json params;
        int gold;
    };
    // The amount replaces the player's gold and is not added: 40 becomes 120, not 160. Where no
    // number can be read, the 40 must stay and not drop to 0.
    const Case cases[] = {
        {"the dig's dictionary", {{"gold", {{"gold", "120"}}}, {"miner", "2"}}, 120},
        {"a number", {{"gold", "75"}}, 75},
        {"no gold", {{"other", "1"}}, 40},
        {"a dictionary without gold", {{"gold", {{"x", "1"}}}}, 40},
        {"not a number", {{"gold", "lots"}}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, or the 75 of the second row would hide whether the later ones
        // leave gold alone.
        HVRRecordHelpers::ownPlayer().gold = 40;
        auto* log = new ResultLog();
        auto* command = new FBMineDigCommand();
        command->setCallback(log->callback());
        reply(command, c.params);
        EXPECT_EQ(HVRRecordHelpers::ownPlayer().gold, c.gold);
        // The callback runs exactly once and reports success even when the reply holds no gold.
        EXPECT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});
        log->release();
    }
    EXPECT_EQ(HVRSocialController::getInstance()->miner, 2) << "each reply patches the mine; absent keys keep it";
}

TEST_F(FriendRepliesTest, InvitationRepliesCallBackThenRefreshTheTools) {
    struct Case {
        const char* name;
        CommandBase* (*make)();
        json params;
        int code;
        int refreshes;
    };
    // For the reward and info commands the mere presence of errorCode means refusal, even when it
    // is empty. The reward refreshes the tools in both outcomes, and accept reports success in
    // spite of its error.
    const Case cases[] = {
        {"reward", []() -> CommandBase* { return new InviteRewardCommand(5); }, {{"ok", "1"}}, NetResult::kSuccess, 1},
        {"reward refused", []() -> CommandBase* { return new InviteRewardCommand(5); }, {{"errorCode", ""}},
         NetResult::kServerError, 1},
        {"info refused by an empty code", []() -> CommandBase* { return new InviteInfoCommand(); },
         {{"errorCode", ""}}, NetResult::kServerError, 0},
        {"accept with an error", []() -> CommandBase* { return new InviteAcceptCommand("C"); },
         {{"errorCode", "E1"}}, NetResult::kSuccess, 0},
        {"mine help refused", []() -> CommandBase* { return new FBMineHelpCommand(1, "g", "n"); },
         {{"errorCode", "E1"}}, NetResult::kServerError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that the refresh counts start from zero.
        posts->names.clear();
        auto* log = new ResultLog();
        // Starts at -1 so that the later comparison with 0 proves two things: the callback ran,
        // and it ran before the tools were refreshed.
        int refreshesBefore = -1;
        log->whenCalled = [&] { refreshesBefore = posts->count(notice::kRefreshToolData); };
        CommandBase* command = c.make();
        command->setCallback(log->callback());
        reply(command, c.params);
        EXPECT_EQ(log->codes, std::vector<int>{c.code});
        EXPECT_EQ(refreshesBefore, 0);
        EXPECT_EQ(posts->count(notice::kRefreshToolData), c.refreshes);
        log->release();
    }
}

TEST_F(FriendRepliesTest, FriendRecordsKeepMissingKeysAndPreferTheFriendUid) {
    HVRRecordHelpers::ownPlayer().shili = 2;
    // friendUid wins over uid when both are present, and the text "5000" has to become a number.
    HVRFriendInfo* info = HVRFriendInfo::create(makeReply({{"uid", "u1"}, {"friendUid", "u2"}, {"name", "Ann"},
                                                           {"offLineTime", "5000"}, {"stat", "3"}}));
    EXPECT_EQ(info->uid, "u2");
    EXPECT_EQ(info->shili, 2) << "no faction: the player's own";
    // This update brings only stat and shili, so the name and the offline time must survive from
    // the first record while stat goes from 3 to 1.
    info->updateInfo(makeReply({{"stat", "1"}, {"shili", "1"}}));
    EXPECT_EQ(info->name, "Ann");
    EXPECT_EQ(info->offLineTime, 5000);
    EXPECT_EQ(info->stat, HVRFriendInfo::kFriend);
    EXPECT_EQ(info->shili, 1);
}

}  // namespace
