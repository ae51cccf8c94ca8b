// Alliance replies against the development server that the family tables do not cover: a name
// several classes answer to, errors with their own road, the territory check's claim flag, the
// teleport invitation, late and missing replies.

#include <string>
#include <vector>

#include "alliancecommands/AllianceRoadFixture.h"
#include "command/AllianceCooperationCommands.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/KingdomCommands.h"
#include "controller/HVRSceneController.h"
#include "view/HVRGameUI.h"

using namespace engine;
using nlohmann::json;

namespace {

class AllianceRepliesRoadTest : public AllianceRoadFixture {
protected:
    void SetUp() override {
        AllianceRoadFixture::SetUp();
        baseState();
    }

    // Sends the command with both callbacks on the recorder; it stays in flight until answered.
    CommandBase* sendRecorded(CommandBase* command, ResultRecorder* recorder) {
        command->setCallback(recorder->callback());
        command->retain();
        const std::string name = command->getCommand();
        const int before = static_cast<int>(framesOf(name).size());
        command->sendAndRelease();
        EXPECT_TRUE(pumpUntil([&] { return static_cast<int>(framesOf(name).size()) > before; })) << name;
        return command;
    }
    static bool inFlight(CommandBase* command) {
        for (const auto& sent : net()->getSentQueue())
            if (sent.get() == command) return true;
        return false;
    }
    template <typename T>
    std::vector<HVRSafeObject<T>> recorders(int count) {
        std::vector<HVRSafeObject<T>> made;
        for (int i = 0; i < count; ++i) {
            T* recorder = new T();
            made.emplace_back(recorder);
            recorder->release();
        }
        return made;
    }
};

// A reply of a name several classes answer to goes to the oldest command of that name in flight.
TEST_F(AllianceRepliesRoadTest, AnAllianceRankOrSetRankReplyGoesToTheOldestInFlight) {
    inAlliance(5);
    struct Case {
        const char* name;
        std::function<CommandBase*()> older;
        std::function<CommandBase*()> newer;
        json reply;
    } cases[] = {
        {"al.rank",
         [] {
             auto* command = new GetAllianceMembersCommand();
             command->putParam("allianceId", String::create("al-7"));
             return command;
         },
         [] { return new GetAllianceRankCommand("al-7"); }, {{"list", json::array({{{"uid", "u-51"}}})}}},
        {"al.setrank", [] { return new SetAllianceRankCommand("u5", 3, 0); }, [] { return new ChangeRankCommand(); },
         json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setSilent(c.name, true);
        const size_t membersBefore = manager()->rankUserMap.size();
        auto made = recorders<ResultRecorder>(2);
        CommandBase* older = sendRecorded(c.older(), made[0].get());
        CommandBase* newer = sendRecorded(c.newer(), made[1].get());
        ASSERT_TRUE(inFlight(older) && inFlight(newer));

        server.setSilent(c.name, false);
        server.push({{"cmd", c.name}, {"params", c.reply}});
        ASSERT_TRUE(pumpUntil([&] { return !inFlight(older); }));
        pumpFrames(3);
        EXPECT_EQ(made[0]->codes, std::vector<int>{NetResult::kSuccess});
        EXPECT_TRUE(made[1]->codes.empty());
        EXPECT_TRUE(inFlight(newer));
        EXPECT_EQ(manager()->rankUserMap.size(), membersBefore) << "the newer table request has had no reply";

        // The next reply of the name is the newer command's.
        server.push({{"cmd", c.name}, {"params", c.reply}});
        ASSERT_TRUE(pumpUntil([&] { return !inFlight(newer); }));
        older->release();
        newer->release();
        clearScreen();
    }
    EXPECT_EQ(manager()->rankUserMap.count("u-51"), 1u);
}

// Errors with a road of their own: the search's "no match", the apply's and join's silent code,
// the not-enough-gold notice of a new alliance. Each still reaches the fail callback but "115299".
TEST_F(AllianceRepliesRoadTest, ErrorsWithARoadOfTheirOwn) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    struct Case {
        const char* what;
        std::function<CommandBase*()> make;
        json error;
        std::vector<int> successCodes;
        std::vector<int> failCodes;
        int notices;  // one-button or gold notices open afterwards
    } cases[] = {
        {"a search without match keeps the list", [] { return new GetAllianceListCommand("Nobody", 1, 1); },
         nullptr, {NetResult::kSuccess}, {}, 0},
        {"another search error", [] { return new GetAllianceListCommand("Nobody", 1, 1); },
         {{"errorCode", "115300"}}, {}, {NetResult::kServerError}, 0},
        {"apply answered EE000000", [] { return new ApplyAllianceCommand("al-9"); }, {{"errorCode", "EE000000"}},
         {}, {NetResult::kServerError}, 0},
        {"apply answered from the error fixture", [] { return new ApplyAllianceCommand("al-9"); }, nullptr, {},
         {NetResult::kServerError}, 1},
        {"join answered EE000000", [] { return new JoinAllianceCommand("al-9"); }, {{"errorCode", "EE000000"}}, {},
         {NetResult::kServerError}, 0},
        {"create without gold opens the gold notice", [] { return new CreateAllianceCommand(); }, nullptr, {},
         {NetResult::kServerError}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        baseState();
        CommandBase* command = c.make();
        const std::string name = command->getCommand();
        if (c.error.is_null()) {
            ASSERT_TRUE(server.useScriptedError(name, true));
        } else {
            server.setReply(name, c.error);
        }
        const json before = gameData();
        Outcome outcome = run(command);
        EXPECT_EQ(outcome.successCodes, c.successCodes);
        EXPECT_EQ(outcome.failCodes, c.failCodes);
        EXPECT_EQ(gameData(), before);
        EXPECT_EQ(dialogs->getCurrDlgCount(), c.notices);
        server.useScriptedError(name, false);
        useFixtureReply(name);
        clearScreen();
    }
}

// The territory check claims nothing until its sender sets the flag: its reply passes on.
TEST_F(AllianceRepliesRoadTest, TheTerritoryCheckClaimsOnlyOnceItsFlagIsSet) {
    inAlliance(3);
    auto made = recorders<ResultRecorder>(1);
    auto* command = new AllianceTerritoryShowCommand();
    CommandBase* check = sendRecorded(command, made[0].get());
    pumpFrames(20);
    EXPECT_TRUE(inFlight(check)) << "the reply went by";
    EXPECT_TRUE(made[0]->codes.empty());

    command->setClaimFlag(true);
    server.push({{"cmd", "territory.check"}, {"params", {{"territory", json::array()}}}});
    ASSERT_TRUE(pumpUntil([&] { return !inFlight(check); }));
    EXPECT_EQ(made[0]->codes, std::vector<int>{NetResult::kSuccess});
    check->release();
}

// "al.invite.move" claims replies of its name only; its success tells the player, its error shows
// the text and hands the params over as a server error (code 4).
TEST_F(AllianceRepliesRoadTest, TheTeleportInvitationClaimsItsOwnRepliesOnly) {
    inAlliance(4);
    server.setSilent("al.invite.move", true);
    auto made = recorders<ResultRecorder>(1);
    CommandBase* invite = sendRecorded(new InviteTeleportCommand("u2", "al-7", -1), made[0].get());
    json sent = framesOf("al.invite.move").back()["params"];
    sent.erase("cmdBaseTime");
    EXPECT_EQ(sent, (json{{"targetUid", "u2"}, {"allianceId", "al-7"}}));

    server.push({{"params", {{"errorCode", "E100099"}}}});
    pumpFrames(20);
    EXPECT_TRUE(inFlight(invite)) << "a reply without a name is not the invitation's";
    EXPECT_TRUE(made[0]->codes.empty());

    server.push({{"cmd", "al.invite.move"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([&] { return !inFlight(invite); }));
    pumpFrames(2);
    EXPECT_EQ(made[0]->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(shownHintText(), "The invitation to move was sent");
    EXPECT_EQ(posted.count(notice::kInviteTeleportSendSuccess), 1);
    invite->release();
    clearScreen();

    server.setSilent("al.invite.move", false);
    server.setReply("al.invite.move", {{"errorCode", "E100099"}});
    Outcome outcome = run(new InviteTeleportCommand("u2", "al-7", 240601));
    EXPECT_EQ(outcome.sent, (json{{"targetUid", "u2"}, {"allianceId", "al-7"}, {"targetPoint", 240601}}));
    EXPECT_EQ(outcome.failCodes, std::vector<int>{NetResult::kServerError});
    ASSERT_EQ(outcome.failData.size(), 1u);
    EXPECT_NE(dynamic_cast<Dictionary*>(outcome.failData[0].get()), nullptr);
    EXPECT_TRUE(outcome.successCodes.empty());
    EXPECT_EQ(shownNotice(), "The alliance is full");
    EXPECT_EQ(posted.count(notice::kInviteTeleportSendSuccess), 1);
}

// A late reply is applied when it comes and does not hold a later request's reply back; an
// unanswered request leaves the game data as it was.
TEST_F(AllianceRepliesRoadTest, LateAndMissingRepliesOfTheLists) {
    inAlliance(4);
    server.setDelay("al.applylist", 400);
    server.setSilent("al.userinvitelist", true);
    auto made = recorders<ResultRecorder>(3);
    CommandBase* applicants = sendRecorded(new AllianceApplylistCommand(1), made[0].get());
    CommandBase* invitations = sendRecorded(new UserInviteListCommand(1), made[1].get());
    CommandBase* pages = sendRecorded(new UserApplyListCommand(1), made[2].get());
    ASSERT_TRUE(pumpUntil([&] { return !inFlight(pages); }));
    EXPECT_TRUE(inFlight(applicants)) << "the delayed reply came first";
    EXPECT_EQ(manager()->listPageCount, 3);
    EXPECT_TRUE(manager()->applyUserMap.empty());
    ASSERT_TRUE(pumpUntil([&] { return !inFlight(applicants); }));
    EXPECT_EQ(manager()->applyUserMap.size(), 2u);
    EXPECT_EQ(made[0]->codes, std::vector<int>{NetResult::kSuccess});

    pumpFrames(30);
    EXPECT_TRUE(inFlight(invitations));
    EXPECT_TRUE(made[1]->codes.empty());
    EXPECT_TRUE(manager()->userInviteMap.empty());
    applicants->release();
    invitations->release();
    pages->release();
    server.setDelay("al.applylist", 0);
    server.setSilent("al.userinvitelist", false);
}

// An application the server accepts at once makes the alliance the player's and moves the main
// screen's join guide to its second stage.
TEST_F(AllianceRepliesRoadTest, AnAcceptedApplicationMovesTheJoinGuideOn) {
    HVRGameUI::_enableSanBuQu = true;
    HVRSceneController::getInstance()->addGUI();
    step();
    ASSERT_NE(HVRGameUI::getInstance(), nullptr);
    Outcome outcome = run(new ApplyAllianceCommand("al-9"));
    EXPECT_EQ(outcome.successCodes, std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-7");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("u77alliance_sanbuqu", 0), 2);
    HVRGameUI::_enableSanBuQu = false;
}

}  // namespace
