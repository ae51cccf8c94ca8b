// The player, moderation and seasonal-event commands through the real Java client, TCP and the
// development server: what each sends and what its reply, scripted or an error, leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/NetResult.h"
#include "command/PlayerCityCommands.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRDialogController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRShieldInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Error codes are text ids too: E100001 reads "Try again" where a command translates it. In the
// blocking texts {1} takes the player's name.
constexpr const char* kPlayerTexts =
    "105312=Blocked\n105319={1} is blocked\n105315=Unblocked\n105320={1} is unblocked\n"
    "E100046=No energy for sale\nE100001=Try again\n";

// Most tests script a reply or an error, send one command through run() and then compare the data
// it changed, the notifications in posts, the hint cards and the notice on screen. Server replies
// without a script are the development server's own, which is where values such as "sh-1" and
// "Troll" come from.
class PlayerCommandsTest : public CityRoadFixture {
protected:
    PlayerCommandsTest() : CityRoadFixture(kPlayerTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        for (const char* name : {notice::kRefreshShieldPanel, notice::kCityResourcesUpdate, notice::kCityEnergyUpdate,
                                 notice::kChristmasDataInit})
            posts.observe(name);
        // Every test begins with an empty block list that counts as not loaded, whatever an
        // earlier one left in the shared data.
        shield().parse(nullptr);
        shield().loaded = false;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        // Both event controllers are singletons; purging them keeps one test's event data out of
        // the next.
        ChristmasActController::purgeData();
        HVRAprilFoolActController::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRChatShieldInfo& shield() { return data()->chatShield; }
    // Sends the command with a recorder in both callback slots and waits for its reply.
    std::vector<int> run(CommandBase* command) {
        // The recorder starts with the one reference of new, which run() gives back at the end. An
        // empty result therefore means that the command called neither callback.
        auto* recorder = new ResultRecorder();
        command->setCallback(recorder->callback());
        // The name is copied first, because sendAndRelease() gives up the command's reference and
        // the pointer must not be used after it.
        const std::string cmd = command->getCommand();
        const size_t before = framesOf(cmd).size();
        command->sendAndRelease();
        EXPECT_TRUE(waitFor(cmd, before + 1));
        // The codes are copied before the release, which may destroy the recorder.
        std::vector<int> codes = recorder->codes;
        recorder->release();
        return codes;
    }
    // Gives an empty string when the current dialog is no notice, so a comparison with "" also
    // says that none is shown.
    static std::string shownNotice() {
        auto* notice = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
    }
    static std::vector<std::string> blockedUuids() {
        std::vector<std::string> uuids;
        for (Ref* object : *shield().getList()) uuids.push_back(static_cast<HVRShieldInfo*>(object)->uuid);
        return uuids;
    }
    // A card without a text label adds an empty string, so the number of texts matches the number
    // of cards.
    static std::vector<std::string> hintTexts() {
        std::vector<std::string> texts;
        for (FlyHint* card : shownHintCards<FlyHint>())
            texts.push_back(card->getContentText() ? card->getContentText()->getString() : std::string());
        return texts;
    }
    // Clears what a command leaves to be observed: the recorded posts, the cards and the dialogs.
    // Player data, the block list and scripted replies stay, and each row sets those itself.
    void reset() {
        posts.names.clear();
        posts.objects.clear();
        posts.threads.clear();
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
    }

    PostLog posts;
};

TEST_F(PlayerCommandsTest, BlockingAddsEachEntryOnceAndUnblockingFindsTheEntryByItsBlockId) {
    EXPECT_TRUE(run(new ChatLockCommand("u-spam")).empty());
    EXPECT_EQ(lastSent("chat.lock"), (json{{"uid", "u-spam"}}));
    EXPECT_EQ(blockedUuids(), (std::vector<std::string>{"sh-1", "sh-2"}));
    EXPECT_EQ(hintTexts(), std::vector<std::string>{"Troll is blocked"}) << "the newest card of the two";

    // A decoy whose player uid is the text of the block id: a lookup by uid would lift it.
    shield().addToList(makeReply({{"other", "sh-1x"}, {"uuid", "sh-9"}, {"name", "Decoy"}}));
    reset();
    // The id in the reply equals the decoy's player uid and no entry's block id, so nothing may be
    // lifted and no card shown.
    server.setReply("chat.unlock", {{"uuid", "sh-1x"}});
    EXPECT_TRUE(run(new ChatUnLockCommand("sh-1x")).empty());
    EXPECT_EQ(lastSent("chat.unlock"), (json{{"uuid", "sh-1x"}}));
    EXPECT_EQ(blockedUuids(), (std::vector<std::string>{"sh-1", "sh-2", "sh-9"})) << "no entry has the block id";
    EXPECT_TRUE(hintTexts().empty());
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kRefreshShieldPanel}) << "the panel refreshes anyway";

    reset();
    // Now the id belongs to a real entry: sh-1 goes, sh-2 and the decoy's sh-9 stay, and the card
    // takes its name from the entry removed.
    server.setReply("chat.unlock", {{"uuid", "sh-1"}});
    run(new ChatUnLockCommand("sh-1"));
    EXPECT_EQ(blockedUuids(), (std::vector<std::string>{"sh-2", "sh-9"}));
    EXPECT_EQ(hintTexts(), std::vector<std::string>{"Spammer is unblocked"});
    EXPECT_EQ(posts.count(notice::kRefreshShieldPanel), 1);
}

TEST_F(PlayerCommandsTest, BadBlockListsKeepWhatCameBeforeTheirFirstGap) {
    struct Case {
        const char* name;
        const char* command;
        json reply;
        std::vector<std::string> uuids;
        bool loaded;
    } cases[] = {
        {"lock: an entry without uuid is skipped, a non-entry ends the array", "chat.lock",
         {{"chatShield", json::array({{{"other", "u1"}, {"name", "NoId"}}, {{"other", "u2"}, {"uuid", "s2"}}, "junk",
                                      {{"other", "u3"}, {"uuid", "s3"}}})}},
         {"s2"}, false},
        {"lock: not an array", "chat.lock", {{"chatShield", "u1"}}, {}, false},
        {"list: replaced up to the first non-entry", "chat.shield.list",
         {{"chatShield", json::array({{{"other", "u4"}, {"uuid", "s4"}}, {{"other", "u5"}}, 7,
                                      {{"other", "u6"}, {"uuid", "s6"}}})}},
         {"s4"}, true},
        {"list: not an array keeps the list", "chat.shield.list", {{"chatShield", json::object()}}, {"s0"}, true},
    };
    // In the first row u1 has no uuid and is skipped, s2 is added, and "junk" ends the reading
    // before s3. In the third, s4 replaces the old list, u5 is skipped and the 7 ends it before
    // s6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shield().parse(nullptr);
        shield().loaded = false;
        // The list rows start with s0 in place, which tells a replaced list from a kept one: it is
        // gone in the third row and still there in the fourth.
        if (std::string(c.command) == "chat.shield.list") shield().addToList(makeReply({{"other", "u0"}, {"uuid", "s0"}}));
        reset();
        server.setReply(c.command, c.reply);
        if (std::string(c.command) == "chat.lock") {
            run(new ChatLockCommand("u1"));
        } else {
            run(new ChatLockInfoCommand());
            EXPECT_EQ(posts.count(notice::kRefreshShieldPanel), 1);
        }
        EXPECT_EQ(blockedUuids(), c.uuids);
        // Only the full list marks the data as loaded, even when its "chatShield" is no array; a
        // reply to a single lock never does.
        EXPECT_EQ(shield().loaded, c.loaded);
    }

    // An error leaves the list unloaded but the panel still refreshes.
    shield().loaded = false;
    reset();
    // From here the server answers this command with an error; its code is shown translated, as
    // "Try again".
    ASSERT_TRUE(server.useScriptedError("chat.shield.list", true));
    run(new ChatLockInfoCommand());
    EXPECT_FALSE(shield().loaded);
    EXPECT_EQ(posts.count(notice::kRefreshShieldPanel), 1);
    EXPECT_EQ(shownNotice(), "Try again");
}

TEST_F(PlayerCommandsTest, BoughtEnergyTakesOnlyTheAmountsTheReplyCarries) {
    // The numbers are the values expected afterwards, from a start of 1000 gold, 20 energy and 1
    // purchase. A field that the reply lacks keeps its start value, as gold and times do in the
    // second row.
    struct Case {
        const char* name;
        json reply;
        int gold, energy, times;
        bool posted;
        std::string notice;
    } cases[] = {
        {"everything", {{"gold", "880"}, {"energy", "50"}, {"buyEnergyTimesDaily", "2"}}, 880, 50, 2, true, ""},
        {"only the energy", {{"energy", "45"}}, 1000, 45, 1, true, ""},
        {"an empty error code is an error", {{"errorCode", ""}, {"energy", "99"}}, 1000, 20, 1, false,
         "No energy for sale"},
        {"any error shows the one text", {{"errorCode", "E100001"}}, 1000, 20, 1, false, "No energy for sale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, since a purchase that worked leaves its amounts behind.
        data()->playerInfo.gold = 1000;
        data()->energy = 20;
        data()->buyEnergyTimesDaily = 1;
        reset();
        server.setReply("lord.buy.energy", c.reply);
        EXPECT_TRUE(run(new BuyEnergyCommand()).empty());
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
        // In the third row the key "errorCode" alone makes it an error, though its text is empty:
        // the 99 is not taken over and the energy stays at 20.
        EXPECT_EQ(data()->energy, c.energy);
        EXPECT_EQ(data()->buyEnergyTimesDaily, c.times);
        const std::vector<std::string> posted = {notice::kCityResourcesUpdate, notice::kCityEnergyUpdate};
        // The names are compared in order: resources first, then energy. Both are posted even when
        // the reply carries only the energy.
        EXPECT_EQ(posts.names, c.posted ? posted : std::vector<std::string>{});
        // An error shows the text of E100046 whatever its code; E100001 would otherwise read "Try
        // again".
        EXPECT_EQ(shownNotice(), c.notice);
    }
}

TEST_F(PlayerCommandsTest, SmallLordRequestsAnswerTheirSendersAsTheyShould) {
    // The name check hands its params on; an error shows the raw code and calls nobody.
    EXPECT_EQ(run(new CheckNickNameCommand("Rider")), std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(lastSent("user.check.nickName"), (json{{"nickName", "Rider"}}));
    ASSERT_TRUE(server.useScriptedError("user.check.nickName", true));
    EXPECT_TRUE(run(new CheckNickNameCommand("Rider")).empty());
    // Here the code itself is shown, not its text, unlike the notice for the block list.
    EXPECT_EQ(shownNotice(), "E100001");

    EXPECT_EQ(run(new BuyPicCommand()), std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(run(new ChangeSignSetCommand()), std::vector<int>{NetResult::kSuccess});

    // A cancelled training gives its resources back.
    data()->resources.food = 10;
    data()->resources.wood = 20;
    run(new ArmyCancelCommand());
    EXPECT_EQ(data()->resources.food, 12000);
    EXPECT_EQ(data()->resources.wood, 9000);

    // A failed test battle gives its energy back.
    data()->energy = 10;
    ASSERT_TRUE(server.useScriptedError("fight.test", true));
    EXPECT_TRUE(run(new BattleReportCommand(7, 5)).empty());
    // Only the id 7 is sent. The second argument, 5, stays with the command as the energy to give
    // back on a failure: 10 + 5 = 15.
    EXPECT_EQ(lastSent("fight.test"), (json{{"id", 7}}));
    EXPECT_EQ(data()->energy, 15);
}

TEST_F(PlayerCommandsTest, WinterEventRepliesReachTheControllerAndThePagesThatWait) {
    ChristmasActController* christmas = ChristmasActController::getInstance();
    // The mode decides who hears of the reply: with 1 the controller is filled silently, with 0
    // the notification goes out as well and carries "3".
    run(new ChristmasExchangeInitCommand(1));
    EXPECT_EQ(christmas->sockLevel, 1);
    EXPECT_EQ(christmas->socksMap.size(), 1u);
    EXPECT_EQ(christmas->sockHistory, "h1");
    EXPECT_EQ(posts.count(notice::kChristmasDataInit), 0) << "mode 1 waits for no page";
    run(new ChristmasExchangeInitCommand(0));
    EXPECT_EQ(posts.objectsOf(notice::kChristmasDataInit), std::vector<std::string>{"3"});

    reset();
    run(new ChristmasLogin14Command());
    EXPECT_EQ(christmas->loginCurrentDay, 2);
    EXPECT_EQ(christmas->loginRewardMap.size(), 2u);
    // The login data uses the same notification as the exchange; the object tells them apart, "1"
    // here against "3" above.
    EXPECT_EQ(posts.objectsOf(notice::kChristmasDataInit), std::vector<std::string>{"1"});
    reset();
    server.setReply("login14.info", {{"currentDay", "3"}, {"loginReward", json::array()}});
    // The two rewards loaded before must go, or the empty map below would prove nothing. The purge
    // ends the old instance, so the pointer is fetched again.
    ChristmasActController::purgeData();
    christmas = ChristmasActController::getInstance();
    run(new ChristmasLogin14Command());
    EXPECT_EQ(christmas->loginCurrentDay, 3);
    EXPECT_TRUE(christmas->loginRewardMap.empty());
    // With no rewards in the reply the day is still taken over, but no page is told.
    EXPECT_EQ(posts.count(notice::kChristmasDataInit), 0);

    // Errors show a hint card and reach no controller.
    reset();
    ASSERT_TRUE(server.useScriptedError("christmas.exchange", true));
    ASSERT_TRUE(server.useScriptedError("activity.exchange.reward", true));
    run(new ChristmasExchangeCommand(2));
    EXPECT_EQ(hintTexts(), std::vector<std::string>{"Try again"});
    reset();
    run(new AprilFoolRewardCommand(2));
    EXPECT_EQ(lastSent("activity.exchange.reward"), (json{{"type", 5}, {"level", 2}}));
    // The controller was purged above and has had only login data since, so 0 is its untouched
    // starting level.
    EXPECT_EQ(christmas->sockLevel, 0) << "the error reached no controller";
    // Until activity data arrives the level is -1, which keeps "nothing loaded" apart from a real
    // level 0.
    EXPECT_EQ(HVRAprilFoolActController::getInstance()->getLevel(), -1) << "the error reached no controller";
    EXPECT_EQ(hintTexts(), std::vector<std::string>{"Try again"});
    // The level comes as the string "3" inside "activity" and must end up as the number 3, which
    // also shows that the controller takes data once a reply is no error.
    server.setReply("activity.exchange.info", {{"activity", {{"level", "3"}, {"rewards", json::array()}}}});
    run(new AprilFoolActCommand());
    EXPECT_EQ(HVRAprilFoolActController::getInstance()->getLevel(), 3);
}

}  // namespace
