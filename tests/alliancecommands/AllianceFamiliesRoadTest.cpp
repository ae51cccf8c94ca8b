// Each alliance command against the development server, a table per family: what it sends, what
// its fixture reply changes and who is called back, and what an error reply shows; an error
// always reaches the fail callback as a server error and changes no game data.

#include <string>
#include <vector>

#include "alliancecommands/AllianceRoadFixture.h"
#include "command/AllianceCooperationCommands.h"
#include "command/AllianceEconomyCommands.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRDictReader.h"

using namespace engine;
using nlohmann::json;

namespace {

// The error road answers every row with the same code, kRaw. Whether its text, the bare code or
// nothing shows is therefore the command's own doing, and the three constants name these outcomes.
constexpr const char* kText = "The alliance is full";  ///< an error shown by its text
constexpr const char* kRaw = "E100099";                ///< an error shown as the code itself
constexpr const char* kNothing = "";                   ///< an error that shows nothing

// One command with one expected exchange. make and arrange run twice per row, once for each road,
// so make has to return a new command each time and arrange may not count on what an earlier run
// left behind. sent and success are checked on the success road alone, shownOnError on the error
// road alone.
struct Row {
    const char* what;
    std::function<CommandBase*()> make;
    json sent;                        ///< the request's params besides "cmdBaseTime"
    std::function<void()> arrange;    ///< after the base state; may be empty
    json reply;                       ///< null: the fixture's reply
    const char* shownOnError;         ///< the notice an error reply opens
    std::function<void(const Outcome&)> success;
    bool successRemovesSpinner = false;  ///< a success takes the wait spinner away too
};

// Written as the last value of a row, so that the table reads in words. Rows that leave it out get
// the member's default, false: the spinner has to be still up after their success.
constexpr bool kRemovesSpinner = true;

// Drives the tables below. A test lists its rows and gives them to runFamily, which sends each
// command through the fixture's server twice; the static helpers cover the usual answers of the
// success callback, and the rows add what is special to their command.
class AllianceFamiliesRoadTest : public AllianceRoadFixture {
protected:
    // Rows run in table order, and each of the two roads starts from baseState, so a row sees
    // nothing of the changes to game data that the row before it was meant to make.
    void runFamily(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            // The success road.
            baseState();
            // After the base state and before make, so that a command which reads the player's
            // state while it is constructed finds the arranged one.
            if (row.arrange) row.arrange();
            CommandBase* command = row.make();
            const std::string name = command->getCommand();
            // A null json stands for the fixture's reply, while json::object() is a real reply
            // with nothing in it. A row that wants an empty reply must therefore say
            // json::object(); nullptr would bring the fixture's back.
            if (row.reply.is_null()) {
                useFixtureReply(name);
            } else {
                server.setReply(name, row.reply);
            }
            // Follows arrange, make and the reply set-up, so that notices these may have posted
            // are not counted as the command's.
            resetPosts();
            // The test puts the spinner up itself, right before the run. Without it the check
            // after the run would find no spinner for any command and could not tell which ones
            // take it away.
            HVRGameController::getInstance()->showWaitInterface();
            Outcome outcome = run(command);
            // Has to come before the removal below, which would hide what the command did. For a
            // row with kRemovesSpinner both sides are true; for the others the spinner is still
            // shown and both are false.
            EXPECT_EQ(!spinnerShown(), row.successRemovesSpinner);
            HVRGameController::getInstance()->removeWaitInterface();
            // The objects are compared key by key: a missing or extra parameter fails, and so does
            // another type, since the number 1 is not equal to the text "1". The order in which
            // parameters were added plays no part.
            EXPECT_EQ(outcome.sent, row.sent);
            EXPECT_TRUE(outcome.failCodes.empty());
            // Runs while the notice or hint of the success is still on the screen, because some
            // rows read it.
            row.success(outcome);
            // A success may open a notice of its own, as the rank change does. It has to be gone
            // before the error road, where shownNotice is compared with what the error opened.
            clearScreen();

            // The error road: the spinner goes, the notice of the row, a server error to the fail
            // callback, nothing else.
            baseState();
            // The state is built a second time, as the success has changed it, and the name read
            // from the first command serves to set the error reply for the second.
            if (row.arrange) row.arrange();
            command = row.make();
            server.setReply(name, {{"errorCode", kRaw}});
            // Taken after arrange and make, so that the comparison below covers just the time from
            // sending the command to the end of its error reply.
            const json before = gameData();
            resetPosts();
            HVRGameController::getInstance()->showWaitInterface();
            outcome = run(command);
            EXPECT_EQ(outcome.failCodes, std::vector<int>{NetResult::kServerError});
            // A failed ASSERT leaves runFamily at once, and the remaining rows of the table are
            // then not run. It guards the access to failData[0] in the next statement.
            ASSERT_EQ(outcome.failData.size(), 1u);
            // The callback receives the code itself even where the player is shown the text: a
            // kText row still expects "E100099" here. A value of another class gives a null cast
            // and fails the comparison instead of crashing.
            auto* code = dynamic_cast<String*>(outcome.failData[0].get());
            EXPECT_EQ(code ? code->getString() : std::string(), kRaw);
            EXPECT_TRUE(outcome.successCodes.empty());
            EXPECT_EQ(gameData(), before);
            EXPECT_EQ(shownNotice(), row.shownOnError);
            // The streamed part is evaluated only when the check fails, that is when something was
            // posted, so front() is not called on an empty list.
            EXPECT_EQ(posted.count(), 0) << posted.names.front();
            EXPECT_FALSE(spinnerShown());
            clearScreen();
            // Takes the error reply off this name again, so that it does not stay on the server
            // after the row.
            useFixtureReply(name);
        }
    }

    // Empties the recorder without replacing it, so it goes on listening. Its four records are
    // cleared together, which keeps names and objects of different runs from being mixed.
    void resetPosts() {
        posted.names.clear();
        posted.objects.clear();
        posted.threads.clear();
        posted.json.clear();
    }

    // For commands that report success with no data. One call is expected, and its data must be
    // null rather than an empty object.
    static void calledBackEmpty(const Outcome& outcome) {
        EXPECT_EQ(outcome.successCodes, std::vector<int>{NetResult::kSuccess});
        // A failure here ends this helper only; the row that called it goes on with its other
        // checks.
        ASSERT_EQ(outcome.successData.size(), 1u);
        EXPECT_EQ(outcome.successData[0].get(), nullptr);
    }
    // The success callback once with a dictionary; the dictionary.
    static Dictionary* calledBackWithDictionary(const Outcome& outcome) {
        EXPECT_EQ(outcome.successCodes, std::vector<int>{NetResult::kSuccess});
        // Null both when nobody was called and when the data is of another class. The check that
        // follows records the failure but cannot end the row, as gtest allows ASSERT only in
        // functions returning void; so callers test the pointer before they read from it.
        auto* params = outcome.successData.empty() ? nullptr : dynamic_cast<Dictionary*>(outcome.successData[0].get());
        EXPECT_NE(params, nullptr);
        return params;
    }
    // For commands whose success is told by a notice, by the manager or not at all. That the fail
    // callback stayed silent too is checked by runFamily.
    static void nobodyCalled(const Outcome& outcome) { EXPECT_TRUE(outcome.successCodes.empty()); }

    // A std::map is walked in key order, so the expected lists in the rows are sorted by id,
    // whatever the order of the entries in the reply.
    static std::vector<std::string> keysOf(const std::map<std::string, HVRSafeObject<HVRAllianceInfo>>& table) {
        std::vector<std::string> keys;
        for (const auto& entry : table) keys.push_back(entry.first);
        return keys;
    }
    static std::vector<std::string> keysOf(const std::map<std::string, HVRSafeObject<HVRPlayerInfo>>& table) {
        std::vector<std::string> keys;
        for (const auto& entry : table) keys.push_back(entry.first);
        return keys;
    }
    // Looked up again at each call, so that no row keeps a pointer from before a base state was
    // set up.
    static HVRToolInfo* shopItem() { return HVRToolController::getInstance()->getToolInfoById(kShopItem); }
};

// Searching, applying, inviting, leaving and founding. The rows rest on the base state, in which
// "al-9" is the one listed alliance and the player belongs to none; rows that need a member call
// inAlliance first.
TEST_F(AllianceFamiliesRoadTest, MembershipCommands) {
    const std::vector<Row> rows = {
        {"search with a key empties the listed alliances",
         [] { return new GetAllianceListCommand("North", 1, 1); }, {{"key", "North"}, {"page", 1}, {"type", 1}},
         nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             // The base state's "al-9" is gone, while the next row, without a key, finds it still
             // there. The command clears the table but leaves the found alliances to the caller,
             // who gets them in the dictionary.
             EXPECT_TRUE(manager()->allianceList.empty());
             Dictionary* params = calledBackWithDictionary(o);
             // The conditional gives null for a missing dictionary as well, so a wrong callback
             // fails here instead of being dereferenced.
             EXPECT_NE(params ? params->objectForKey("list") : nullptr, nullptr);
         }},
        {"search without a key keeps them; type 0 names the language",
         [] { return new GetAllianceListCommand("", 2, 0); },
         {{"key", ""}, {"page", 2}, {"type", 0}, {"language", "115601"}}, nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             EXPECT_EQ(keysOf(manager()->allianceList), std::vector<std::string>{"al-9"});
             calledBackWithDictionary(o);
         }},
        {"searchuser", [] { return new SearchUserAllianceCommand("Bran", "en", 1); },
         {{"key", "Bran"}, {"lang", "en"}, {"page", 1}}, nullptr, nullptr, kNothing,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"apply joined: the listed alliance goes, the reply's alliance is the player's",
         [] { return new ApplyAllianceCommand("al-9"); }, {{"allianceId", "al-9"}}, nullptr, nullptr, kText,
         [](const Outcome& o) {
             EXPECT_TRUE(manager()->allianceList.empty());
             // The player applied to "al-9" but ends up in "al-7": the alliance has to be taken
             // from the reply and not from the id the command was made with.
             EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-7");
             EXPECT_EQ(data()->playerInfo.allianceInfo.abbr, "NRW");
             EXPECT_EQ(data()->playerInfo.allianceInfo.rank, 1);
             calledBackEmpty(o);
         }, kRemovesSpinner},
        {"apply not joined marks the listed alliance applied", [] { return new ApplyAllianceCommand("al-9"); },
         {{"allianceId", "al-9"}}, nullptr, {{"join", "0"}}, kText,
         [](const Outcome& o) {
             // Comes first because operator[] on the next line would add a null entry for a
             // missing key and then dereference it. ASSERT ends the row before that.
             ASSERT_EQ(manager()->allianceList.count("al-9"), 1u);
             EXPECT_TRUE(manager()->allianceList["al-9"]->applied);
             EXPECT_FALSE(data()->playerInfo.isInAlliance());
             calledBackEmpty(o);
         }, kRemovesSpinner},
        {"apply to any alliance sends the registration country first", [] { return new ApplyAllianceCommand(""); },
         {{"language", "DE"}, {"allianceId", ""}}, nullptr, {{"join", "0"}}, kText,
         [](const Outcome& o) {
             // With no alliance chosen, a reply of "join" 0 has no listed alliance to mark, so
             // "al-9" keeps its flag as it was. The row above sends the same reply for "al-9" and
             // expects the flag set.
             EXPECT_FALSE(manager()->allianceList["al-9"]->applied);
             calledBackEmpty(o);
         }, kRemovesSpinner},
        {"join", [] { return new JoinAllianceCommand("al-9"); }, {{"allianceId", "al-9"}}, nullptr, nullptr, kRaw,
         calledBackEmpty},
        {"cancelapply", [] { return new CancelAllianceApplyCommand("al-9"); }, {{"allianceId", "al-9"}}, nullptr,
         nullptr, kText, calledBackEmpty},
        {"invite", [] { return new InvitesAllianceCommand("u-31"); }, {{"playerId", "u-31"}}, nullptr, nullptr, kText,
         [](const Outcome& o) {
             // The helper has already recorded a failure when it returns null; the condition just
             // keeps the row from reading through it.
             if (Dictionary* params = calledBackWithDictionary(o)) {
                 EXPECT_EQ(HVRDictReader::getString(params, "playerId"), "u-31");
             }
         }, kRemovesSpinner},
        {"cancelinvite forgets the invitation sent", [] { return new CancelInviteAllianceCommand("u-5"); },
         {{"playerId", "u-5"}}, nullptr, nullptr, kNothing,
         [this](const Outcome& o) {
             // "u-5" is the invitation held by the base state. The command drops it itself and
             // tells the rest of the game by a notice, which is why no success callback is
             // expected.
             EXPECT_TRUE(manager()->inviteUserMap.empty());
             EXPECT_EQ(posted.count(notice::kAllianceInvitesData), 1);
             nobodyCalled(o);
         }},
        {"refuseinvite", [] { return new RefuseInviteCommand("m-1"); }, {{"mailId", "m-1"}}, nullptr, nullptr,
         kNothing, nobodyCalled},
        {"acceptapply from the applicant list", [] { return new AcceptAllianceApplyCommand("u-41", ""); },
         {{"playerId", "u-41"}}, [] { inAlliance(4); }, nullptr, kText, calledBackEmpty},
        {"acceptapply from a mail shows no error", [] { return new AcceptAllianceApplyCommand("u-41", "m-3"); },
         {{"playerId", "u-41"}, {"mailId", "m-3"}}, [] { inAlliance(4); }, nullptr, kNothing, calledBackEmpty},
        {"refuseapply", [] { return new RefuseAllianceApplyCommand("u-41", ""); }, {{"playerId", "u-41"}},
         [] { inAlliance(4); }, nullptr, kText,
         [this](const Outcome& o) {
             // Refusing from the list is announced once besides the callback. The row for the mail
             // checks the callback alone, and expects its error to show nothing.
             EXPECT_EQ(posted.count(notice::kInvitesData), 1);
             calledBackEmpty(o);
         }},
        {"refuseapply from a mail", [] { return new RefuseAllianceApplyCommand("u-41", "m-3"); },
         {{"playerId", "u-41"}, {"mailId", "m-3"}}, [] { inAlliance(4); }, nullptr, kNothing, calledBackEmpty},
        {"applylist refills the applicants", [] { return new AllianceApplylistCommand(1); }, {{"page", 1}},
         [] { inAlliance(4); }, nullptr, kText,
         [](const Outcome& o) {
             // The two keys are the whole table, so what was in it before is replaced and not
             // added to.
             EXPECT_EQ(keysOf(manager()->applyUserMap), (std::vector<std::string>{"u-41", "u-42"}));
             EXPECT_EQ(manager()->applyUserMap["u-42"]->name, "Oswin");
             calledBackEmpty(o);
         }},
        {"applylist: the player's own entry brings the relinquish time and the office",
         [] { return new AllianceApplylistCommand(1); }, {{"page", 1}}, [] { inAlliance(4); },
         {{"list", json::array({{{"uid", "u77"}, {"relinquishEndTime", "1700000500000"}, {"officer", "3"}}})}},
         kText,
         [](const Outcome& o) {
             // The entry is taken for the player's own because its uid is "u77". The time arrives
             // as text and is compared as a floating-point number: 1700000500000 is far beyond a
             // 32-bit int, whose greatest value is 2147483647. The office stays text.
             EXPECT_EQ(data()->playerInfo.relinquishEndTime, 1700000500000.0);
             EXPECT_EQ(data()->playerInfo.officer, "3");
             calledBackEmpty(o);
         }},
        {"userapplylist: 25 applications make 3 pages", [] { return new UserApplyListCommand(1); }, {{"page", 1}},
         nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             // Pages hold ten entries and a started page counts: 25 fills two and begins a third.
             EXPECT_EQ(manager()->listPageCount, 3);
             EXPECT_EQ(keysOf(manager()->userApplyMap), (std::vector<std::string>{"al-11", "al-12"}));
             calledBackEmpty(o);
         }},
        {"userinvitelist: 10 invitations make 1 page", [] { return new UserInviteListCommand(2); }, {{"page", 2}},
         nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             // A total that is a multiple of ten adds no empty page, so 10 gives 1. The row asks
             // for page 2 and still expects 1, hence the count follows the total and not the page
             // asked for.
             EXPECT_EQ(manager()->listPageCount, 1);
             EXPECT_EQ(keysOf(manager()->userInviteMap), std::vector<std::string>{"al-13"});
             EXPECT_EQ(manager()->userInviteMap["al-13"]->abbr, "OAK");
             calledBackEmpty(o);
         }},
        {"kick",
         [] {
             // The constructor takes no player; the caller adds the id before the command is sent.
             // The rows for the name check, the tag check, founding and the attributes fill their
             // commands in the same way.
             auto* command = new AllianceKickMemberCommand();
             command->putParam("playerId", String::create("u-52"));
             return command;
         },
         {{"playerId", "u-52"}}, [] { inAlliance(5); }, nullptr, kText, calledBackEmpty},
        {"leave hands over to the manager", [] { return new LeaveAllianceCommand(); }, json::object(),
         [] { inAlliance(2); }, nullptr, kText,
         [](const Outcome& o) {
             // The count shows that the manager was called, and called once; the id checked after
             // it shows that its work was done. The manager takes the place of the success
             // callback here.
             EXPECT_EQ(manager()->getLeaveCount(), 1);
             EXPECT_EQ(HVRGlobalData::shared()->playerInfo.getAllianceId(), "") << "the manager's leaving ran";
             nobodyCalled(o);
         }},
        {"dismiss hands over to the manager", [] { return new DismissAllianceCommand(); }, json::object(),
         [] { inAlliance(5); }, nullptr, kRaw,
         [](const Outcome& o) {
             // Dismissing raises the same count as leaving, so both commands end in the manager's
             // leaving.
             EXPECT_EQ(manager()->getLeaveCount(), 1);
             nobodyCalled(o);
         }},
        {"name check hands the result on",
         [] {
             auto* command = new CheckAllianceNameCommand();
             command->putParam("name", String::create("Tester Guard"));
             return command;
         },
         {{"name", "Tester Guard"}}, nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             // ASSERT ends the row when nobody was called, before successData[0] is read. What is
             // handed on is the single result as a String, not the dictionary it came in.
             ASSERT_EQ(o.successCodes, std::vector<int>{NetResult::kSuccess});
             auto* result = dynamic_cast<String*>(o.successData[0].get());
             EXPECT_EQ(result ? result->getString() : std::string(), "1");
         }},
        {"tag check without a result hands on nothing",
         [] {
             // The reply is an empty object, so there is no result to hand on. The command still
             // has to report success once, with null data.
             auto* command = new CheckAllianceTagCommand();
             command->putParam("abbr", String::create("TSG"));
             return command;
         },
         {{"abbr", "TSG"}}, nullptr, json::object(), kNothing, calledBackEmpty},
        {"create stores the gold and hands the alliance on",
         [] {
             auto* command = new CreateAllianceCommand();
             // Each value carries its own key, such as "v-name" and "v-abbr", so that two
             // parameters which change places show up in the comparison of what was sent.
             for (const char* key : {"name", "abbr", "icon", "intro", "language"})
                 command->putParam(key, String::create(std::string("v-") + key));
             return command;
         },
         {{"name", "v-name"}, {"abbr", "v-abbr"}, {"icon", "v-icon"}, {"intro", "v-intro"}, {"language", "v-language"}},
         nullptr, nullptr, kText,
         [this](const Outcome& o) {
             // The gold is stored and announced by the command itself, with one notice, before the
             // caller looks at the new alliance.
             EXPECT_EQ(data()->playerInfo.gold, 800);
             EXPECT_EQ(posted.count(notice::kCityResourcesUpdate), 1);
             // The uid is read straight from what was handed on: the caller gets the alliance's
             // own dictionary, not the whole reply around it.
             if (Dictionary* alliance = calledBackWithDictionary(o)) {
                 EXPECT_EQ(HVRDictReader::getString(alliance, "uid"), "al-20");
             }
         }},
        {"attr stores the gold",
         [] {
             // An Integer goes out as the number 1, where a String would go out as "1" and fail
             // the comparison with the row's parameters.
             auto* command = new ChangeAllianceAttributesCommand();
             command->putParam("recruit", Integer::create(1));
             return command;
         },
         {{"recruit", 1}}, [] { inAlliance(5); }, nullptr, kText,
         [this](const Outcome& o) {
             // Same handling of gold as in founding, but the callback gets no data, as there is no
             // new alliance to hand on.
             EXPECT_EQ(data()->playerInfo.gold, 850);
             EXPECT_EQ(posted.count(notice::kCityResourcesUpdate), 1);
             calledBackEmpty(o);
         }},
        {"check keeps the inspected player's alliance", [] { return new ChatIsInAllanceCommand("u-31"); },
         {{"uid", "u-31"}}, nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             // The answer is left in the chat controller, and the callback merely says that it is
             // there. A caller has to read queriedAllianceId after the callback, not before.
             EXPECT_EQ(HVRChatController::getInstance()->queriedAllianceId, "al-7");
             calledBackEmpty(o);
         }},
    };
    runFamily(rows);
}

// Ranks, offices, the change of leader, events and comments. Several of these commands announce a
// change by notice as well as by callback, and the rows compare the announced objects in full,
// since the listeners have nothing else to go by.
TEST_F(AllianceFamiliesRoadTest, RankOfficialLeaderCommentAndEventCommands) {
    const std::vector<Row> rows = {
        {"members",
         [] {
             auto* command = new GetAllianceMembersCommand();
             command->putParam("allianceId", String::create("al-7"));
             return command;
         },
         {{"allianceId", "al-7"}}, [] { inAlliance(3); }, nullptr, kText,
         [](const Outcome& o) {
             // This command leaves rankUserMap alone and gives the members to its caller, while
             // the rank table command in the next row fills that map and hands on nothing.
             // Swapping one for the other would leave a screen without its list.
             EXPECT_TRUE(manager()->rankUserMap.empty()) << "the list is the screen's";
             calledBackWithDictionary(o);
         }},
        {"rank table", [] { return new GetAllianceRankCommand("al-7"); }, {{"allianceId", "al-7"}},
         [] { inAlliance(3); }, nullptr, kNothing,
         [](const Outcome& o) {
             EXPECT_EQ(keysOf(manager()->rankUserMap), (std::vector<std::string>{"u-51", "u-52"}));
             calledBackEmpty(o);
         }},
        {"rank list hands the list on", [] { return new ChangeAllianceRankCommand(); }, json::object(), nullptr,
         nullptr, kNothing,
         [](const Outcome& o) {
             // The callback gets the list itself and not the dictionary around it. With another
             // class the cast is null, the count is taken as 0 and the check fails without a
             // crash.
             ASSERT_EQ(o.successCodes, std::vector<int>{NetResult::kSuccess});
             auto* list = dynamic_cast<Array*>(o.successData[0].get());
             EXPECT_EQ(list ? list->count() : 0u, 2u);
         }},
        {"setrank of no sender", [] { return new ChangeRankCommand(); }, json::object(), nullptr, nullptr, kNothing,
         nobodyCalled},
        {"setrank announces the command's own values", [] { return new SetAllianceRankCommand("u5", 3, 0); },
         {{"playerId", "u5"}, {"rank", 3}, {"offical", 0}}, [] { inAlliance(5); }, nullptr, kRaw,
         [this](const Outcome& o) {
             // Comparing the whole list pins both the content and the number of posts, here one.
             // The values are announced as text, "3" and "0", although the same rank and office go
             // to the server as numbers.
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceDataChange),
                       (std::vector<json>{{{"rank", "3"}, {"playerId", "u5"}, {"offical", "0"}}}));
             calledBackEmpty(o);
             // A notice opened by a success, which runFamily does not look at; a row whose command
             // shows one has to check it itself.
             EXPECT_EQ(shownNotice(), "The member's rank changed");
         }},
        {"rank names", [] { return new AllianceSetRankNameCommand("R1", "R2", "R3", "R4", "R5"); },
         {{"rankOne", "R1"}, {"rankTwo", "R2"}, {"rankThree", "R3"}, {"rankFour", "R4"}, {"rankFive", "R5"}},
         [] { inAlliance(5); }, nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"leader transfer", [] { return new AllianceLeaderTransCommand("u-51"); }, {{"playerId", "u-51"}},
         [] { inAlliance(5); }, nullptr, kRaw,
         [this](const Outcome& o) {
             // The player starts as leader and steps down to 4. The new rank has to be in the
             // record when the notice is handled, as both carry it.
             EXPECT_EQ(data()->playerInfo.allianceInfo.rank, 4);
             // The notice names the old leader, "u77", with the new rank, and not "u-51", to whom
             // the lead was passed.
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceLeaderChange),
                       (std::vector<json>{{{"rank", "4"}, {"playerId", "u77"}}}));
             calledBackEmpty(o);
         }},
        {"leader replace", [] { return new AllianceLeaderReplaceCommand(); }, json::object(), [] { inAlliance(4); },
         nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"office application", [] { return new ApplyAllianceOffical("al-7", 2); },
         {{"allianceId", "al-7"}, {"officalType", 2}}, [] { inAlliance(2); }, nullptr, kRaw,
         [](const Outcome& o) {
             // The applicant is told twice over: the callback goes to the screen that sent the
             // command, the notice to the player.
             calledBackEmpty(o);
             EXPECT_EQ(shownNotice(), "Your application for the office was sent");
         }},
        {"office removal announces the reply's values",
         [] { return new AllianceProcessOfficalCommand("al-7", 4, 2, "u-51", ""); },
         {{"allianceId", "al-7"}, {"operateType", 4}, {"officalType", 2}, {"playerId", "u-51"}},
         [] { inAlliance(5); }, nullptr, kText,
         [this](const Outcome& o) {
             // The announced rank, "3", was not among the parameters sent, so it can only come
             // from the reply. This differs from setting a rank, where the command announces what
             // it was made with.
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceDataChange),
                       (std::vector<json>{{{"playerId", "u-51"}, {"offical", "2"}, {"operateType", "4"}, {"rank", "3"}}}));
             calledBackEmpty(o);
         }},
        {"office grant from a mail announces nothing",
         [] { return new AllianceProcessOfficalCommand("al-7", 3, 2, "u-51", "m-8"); },
         {{"allianceId", "al-7"}, {"operateType", 3}, {"officalType", 2}, {"playerId", "u-51"}, {"uid", "m-8"}},
         [] { inAlliance(5); }, {{"operateType", "3"}}, kText,
         [this](const Outcome& o) {
             // The mail's id goes out as "uid", next to the player's as "playerId". The callback
             // is the one answer here, so a screen that waits for kAllianceDataChange is not told
             // of a grant made from a mail.
             EXPECT_EQ(posted.count(notice::kAllianceDataChange), 0);
             calledBackEmpty(o);
         }},
        {"top info", [] { return new GeAlliancetRankInfoCommand(); }, json::object(), nullptr, nullptr, kNothing,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"user top info", [] { return new GetUserRankInfoCommand(); }, json::object(), nullptr, nullptr, kNothing,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"events", [] { return new AllianceEventCommand("0"); }, {{"lastEventTime", "0"}}, [] { inAlliance(1); },
         nullptr, kRaw, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"comments hand the list on", [] { return new GetAllianceCommentsCommand("al-9", 1, "en"); },
         {{"allianceId", "al-9"}, {"page", 1}, {"lang", "en"}}, nullptr, nullptr, kNothing,
         [](const Outcome& o) {
             ASSERT_EQ(o.successCodes, std::vector<int>{NetResult::kSuccess});
             auto* list = dynamic_cast<Array*>(o.successData[0].get());
             EXPECT_EQ(list ? list->count() : 0u, 1u);
         }},
        {"comment", [] { return new AllianceSendCommentCommand("al-9", "Well met", "en"); },
         {{"allianceId", "al-9"}, {"comment", "Well met"}, {"lang", "en"}}, nullptr, nullptr, kText,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"comment check", [] { return new AllianceCommentCheck("al-9"); }, {{"allianceId", "al-9"}}, nullptr,
         nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"block a player", [] { return new AllianceCommentShieldAdd("u-31", ""); }, {{"playerUid", "u-31"}},
         nullptr, nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"block an alliance", [] { return new AllianceCommentShieldAdd("", "al-9"); }, {{"allianceId", "al-9"}},
         nullptr, nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"block list", [] { return new AllianceCommentShieldList(); }, json::object(), nullptr, nullptr, kNothing,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"unblock", [] { return new AllianceCommentShieldRemove("b-1"); }, {{"uuid", "b-1"}}, nullptr, nullptr,
         kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
    };
    runFamily(rows);
}

// Helping, gifts, rallies, reinforcements and territories. The gift rows share one gift in the
// base state, "g-1" with valid at 1, and show the difference between opening, which keeps the
// entry, and clearing, which takes it out.
TEST_F(AllianceFamiliesRoadTest, HelpGiftWarReinforcementAndTerritoryCommands) {
    const std::vector<Row> rows = {
        {"call help", [] { return new AllianceCallHelpCommand("q-77", 0, "423000"); },
         {{"queueId", "q-77"}, {"qType", 0}, {"itemId", "423000"}}, [] { inAlliance(1); }, nullptr, kRaw,
         calledBackEmpty},
        {"help all", [] { return new AllianceHelpAllCommand(); }, json::object(), [] { inAlliance(1); }, nullptr,
         kText, calledBackEmpty},
        {"help one", [] { return new AllianceRenderHelpCommand("h-1"); }, {{"helpId", "h-1"}}, [] { inAlliance(1); },
         nullptr, kText, calledBackEmpty},
        {"help list hands the requests on", [] { return new AllianceShowHelpCommand(); }, json::object(),
         [] { inAlliance(1); }, nullptr, kRaw,
         [](const Outcome& o) {
             // The callback gets the array of requests. When the reply has none, as in the next
             // row, it gets null and not an empty array, so a caller must allow for both.
             ASSERT_EQ(o.successCodes, std::vector<int>{NetResult::kSuccess});
             auto* helps = dynamic_cast<Array*>(o.successData[0].get());
             EXPECT_EQ(helps ? helps->count() : 0u, 1u);
         }},
        {"help list without requests hands on nothing", [] { return new AllianceShowHelpCommand(); },
         json::object(), [] { inAlliance(1); }, json::object(), kRaw, calledBackEmpty},
        {"gifts refill the gift table", [] { return new AllianceShowGiftCommand(); }, json::object(),
         [] { inAlliance(1); }, nullptr, kNothing,
         [](const Outcome& o) {
             // A const reference has no operator[], so at() is used below; it throws for a missing
             // key, which gtest reports as a failure, where operator[] would quietly add an entry.
             const auto& gifts = manager()->allianceGiftMap;
             ASSERT_EQ(gifts.size(), 2u);
             EXPECT_EQ(gifts.at("g-2")->name, "Crate");
             calledBackEmpty(o);
         }},
        {"open a gift", [] { return new OpenAllianceGiftCommand("g-1"); }, {{"giftId", "g-1"}}, nullptr, nullptr,
         kNothing,
         [](const Outcome& o) {
             // An opened gift stays in the table and is only marked by valid going from 1 to 0.
             // Code that goes through the table therefore has to look at valid and cannot take
             // presence for unopened.
             EXPECT_EQ(manager()->allianceGiftMap.at("g-1")->valid, 0);
             calledBackEmpty(o);
         }},
        {"open a gift not held", [] { return new OpenAllianceGiftCommand("g-9"); }, {{"giftId", "g-9"}}, nullptr,
         nullptr, kNothing,
         [](const Outcome& o) {
             // Opening "g-9" neither adds an entry for it nor touches "g-1", yet the caller is
             // told of a success, because the server accepted the command.
             EXPECT_EQ(manager()->allianceGiftMap.size(), 1u);
             EXPECT_EQ(manager()->allianceGiftMap.at("g-1")->valid, 1);
             calledBackEmpty(o);
         }},
        {"clear a gift", [] { return new ClearAllianceGiftCommand("g-1"); }, {{"giftId", "g-1"}}, nullptr, nullptr,
         kNothing,
         [this](const Outcome& o) {
             // The entry is removed at once and the change is told by notice; no callback follows,
             // so a screen has to listen for the notice to redraw.
             EXPECT_TRUE(manager()->allianceGiftMap.empty());
             EXPECT_EQ(posted.count(notice::kUpdateAllianceGiftData), 1);
             nobodyCalled(o);
         }},
        {"war bulletin", [] { return new AllianceFightBulletinCommand(0, 20); }, {{"start", 0}, {"end", 20}},
         nullptr, nullptr, kRaw, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"rallies", [] { return new GetAllianceWarListCommand(); }, json::object(), nullptr, nullptr, kRaw,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"join a rally", [] { return new JoinAllianceTeamCommand(); }, json::object(), nullptr, nullptr, kRaw,
         calledBackEmpty},
        {"cancel a rally", [] { return new CancelAllianceTeamCommand("t-1"); }, {{"teamUid", "t-1"}}, nullptr,
         nullptr, kRaw, calledBackEmpty},
        {"reinforcements", [] { return new AllianceRallyListCommand(); }, json::object(), nullptr, nullptr, kRaw,
         [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"reinforcement count",
         [] {
             auto* command = new AllianceReinforceSoldier();
             command->putParam("point", Integer::create(240601));
             return command;
         },
         {{"point", 240601}}, nullptr, nullptr, kRaw, [](const Outcome& o) { calledBackWithDictionary(o); }},
        {"send a reinforcement home",
         [] {
             // The id given to the constructor goes out as "uuid"; the team is not known to the
             // constructor and is added by the caller. Both have to be in the request.
             auto* command = new YuanYunReturnCommand("r-1");
             command->putParam("teamId", String::create("t-1"));
             return command;
         },
         {{"uuid", "r-1"}, {"teamId", "t-1"}}, nullptr, nullptr, kRaw, calledBackEmpty},
        {"place a territory", [] { return new AllianceTerritoryPlaceCommand("3"); }, json::object(), nullptr,
         nullptr, kText,
         [this](const Outcome& o) {
             // The "3" given to the constructor is not sent, as the expected parameters are empty;
             // the command keeps it and announces it as the number 3. The braces make a list
             // holding the single value 3, not three empty values.
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceTerritoryPlace), std::vector<json>{3});
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"withdraw a territory", [] { return new AllianceTerritoryWithdrawCommand("4"); }, json::object(), nullptr,
         nullptr, kText,
         [this](const Outcome& o) {
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceTerritoryWithdraw), std::vector<json>{4});
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"territories",
         [] {
             // The flag stays with the command: the row expects no parameter for it in the
             // request.
             auto* command = new AllianceTerritoryShowCommand();
             command->setClaimFlag(true);
             return command;
         },
         json::object(), [] { inAlliance(3); }, nullptr, kRaw, [](const Outcome& o) { calledBackWithDictionary(o); }, kRemovesSpinner},
        {"territory detail", [] { return new AllianceTerritoryDetailCommand(240601); }, {{"point", 240601}}, nullptr,
         nullptr, kRaw,
         [](const Outcome& o) {
             if (Dictionary* params = calledBackWithDictionary(o)) {
                 EXPECT_EQ(HVRDictReader::getInt(params, "point"), 240601);
             }
         }, kRemovesSpinner},
        {"territory names",
         [] {
             // Both arrays end with this lambda, before the command is run, so the constructor has
             // to take copies of the texts. The position decides the parameter: "N1" and "t1"
             // become "nameOne" and "uidOne", "N5" and "t5" become "nameFive" and "uidFive".
             const std::string names[5] = {"N1", "N2", "N3", "N4", "N5"};
             const std::string uids[5] = {"t1", "t2", "t3", "t4", "t5"};
             return new AllianceSetTerritoryNameCommand(names, uids);
         },
         {{"nameOne", "N1"}, {"nameTwo", "N2"}, {"nameThree", "N3"}, {"nameFour", "N4"}, {"nameFive", "N5"},
          {"uidOne", "t1"}, {"uidTwo", "t2"}, {"uidThree", "t3"}, {"uidFour", "t4"}, {"uidFive", "t5"}},
         [] { inAlliance(5); }, nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }},
    };
    runFamily(rows);
}

// Donations, the alliance shop, signing in and contribution. Donation and shop rows expect their
// results in the shared game data and a notice instead of a success callback, so the data has to
// be stored by the time the notice goes out.
TEST_F(AllianceFamiliesRoadTest, DonationRankingShopSignInAndContributionCommands) {
    // Checks one of the three donation lists together with its notice. The rows below hold it by
    // reference, which works because runFamily calls them before this test returns.
    auto ranking = [this](const std::vector<HVRSafeObject<HVRAllianceDonateInfo>>& rows, const char* name,
                          std::vector<std::string> uids, bool timed) {
        std::vector<std::string> got;
        for (const auto& row : rows) {
            got.push_back(row->uid);
            // With timed false a row must have no time above 0. The flag holds for the whole list,
            // so one row that differs from the others fails.
            EXPECT_EQ(row->time > 0, timed) << row->uid;
        }
        // The lists are vectors and keep their order, so unlike the tables checked by keysOf this
        // comparison also pins who comes first.
        EXPECT_EQ(got, uids);
        EXPECT_EQ(posted.count(name), 1);
    };
    const std::vector<Row> rows = {
        {"all-time donations", [] { return new AllianceDonateAllCommand(); }, json::object(), [] { inAlliance(1); },
         nullptr, kRaw,
         [&](const Outcome& o) {
             ranking(data()->donateAll, notice::kAllianceDonateRankAll, {"u-51", "u-52"}, true);
             EXPECT_EQ(data()->donateAll[0]->donation, 900);
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"today's donations", [] { return new AllianceDonateTodayCommand(); }, json::object(), [] { inAlliance(1); },
         nullptr, kRaw,
         [&](const Outcome& o) {
             ranking(data()->donateToday, notice::kAllianceDonateRankToday, {"u-52"}, true);
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"this week's donations without a refresh time", [] { return new AllianceDonateWeekCommand(); },
         json::object(), [] { inAlliance(1); }, nullptr, kRaw,
         [&](const Outcome& o) {
             // The reply names no refresh time, so the row's time must not be above 0, but the
             // list is still filled and announced.
             ranking(data()->donateWeek, notice::kAllianceDonateRankWeek, {"u-51"}, false);
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"shop stock", [] { return new AllianceShopShowCommand(); }, json::object(), [] { inAlliance(1); }, nullptr,
         kRaw,
         [this](const Outcome& o) {
             // The stock goes into counter1 of the item the tool controller already holds, and the
             // alliance's points into the player's record. One notice then covers both.
             EXPECT_EQ(shopItem()->counter1, 4);
             EXPECT_EQ(data()->playerInfo.allianceInfo.alliancepoint, 5000);
             EXPECT_EQ(posted.count(notice::kAllianceShopShow), 1);
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"the leader restocks", [] { return new AllianceShopLeaderBuyCommand("200001", 5); },
         {{"goodsId", "200001"}}, [] { inAlliance(5); }, nullptr, kText,
         [this](const Outcome& o) {
             // The 5 given to the constructor is not in the request, which names just the goods. A
             // leader's purchase is paid from the alliance's points, alliancepoint, where a
             // member's changes accPoint.
             EXPECT_EQ(shopItem()->counter1, 9);
             EXPECT_EQ(data()->playerInfo.allianceInfo.alliancepoint, 4000);
             // The goods are named to the server by the text "200001" but announced as a number,
             // the form in which the tool controller is asked for an item.
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceShopBuyAlliance), std::vector<json>{kShopItem});
             EXPECT_EQ(shownHintText(), "You stocked Wood crate for the alliance");
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"a member buys one whatever num says", [] { return new AllianceShopUserBuyCommand("200001", 1); },
         {{"goodsId", "200001"}}, [] { inAlliance(1); }, nullptr, kText,
         [this](const Outcome& o) {
             // A purchase moves two numbers of the same item: counter1 is what the alliance has in
             // stock and cnt what the player holds. The stock goes down by one for each purchase
             // by a member, and the player's own number goes up.
             EXPECT_EQ(shopItem()->counter1, 4);
             EXPECT_EQ(shopItem()->cnt, 2);
             EXPECT_EQ(data()->playerInfo.allianceInfo.accPoint, 120);
             EXPECT_EQ(posted.objectsAsJson(notice::kAllianceShopBuyUser), std::vector<json>{kShopItem});
             EXPECT_EQ(shownHintText(), "You bought Wood crate");
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"sign in",
         [] {
             // Puts the spinner up before the command exists; runFamily does so again after make.
             // The command is thus constructed, and not just run, with a spinner on the screen.
             HVRGameController::getInstance()->showWaitInterface();
             return new AllianceSignCommand();
         },
         json::object(), [] { inAlliance(1); }, nullptr, kNothing,
         [](const Outcome& o) {
             EXPECT_FALSE(spinnerShown());
             nobodyCalled(o);
         }, kRemovesSpinner},
        {"sign-in gift", [] { return new AllianceSignGetGiftCommand(); }, json::object(), [] { inAlliance(1); },
         nullptr, kNothing, nobodyCalled, kRemovesSpinner},
        {"sign-in reward", [] { return new AllianceSignReceiveRewardCommand("3"); }, {{"condition", "3"}},
         [] { inAlliance(1); }, nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }, kRemovesSpinner},
        {"contribution reward", [] { return new AllianceContriReceiveRewardCommand(1); }, {{"greenState", 1}},
         [] { inAlliance(1); }, nullptr, kNothing, [](const Outcome& o) { calledBackWithDictionary(o); }, kRemovesSpinner},
    };
    runFamily(rows);
}

}  // namespace
