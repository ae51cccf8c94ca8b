/*
 * Prepares a known game state for each test, sends alliance commands and gathers what came back. A
 * derived test runs SetUp, then baseState, and inAlliance when it needs membership, since
 * baseState clears the alliance again. The run method sends one command, pumps frames until its
 * reply is handled and returns an Outcome; gameData taken before and after shows whether the reply
 * touched anything. The player data and the managers are shared singletons, so they are reset
 * around each test, while notifications collect in the fixture's own log.
 */
#pragma once

// The alliance commands through the real Java client, loopback TCP and the development server:
// a logged-in session, the player "u77" outside any alliance, one listed alliance, one invitation
// sent, one gift and an item of the alliance shop.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRGameDataNotifications.h"
#include "command/CommandBase.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRToolInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"

// One "key=text" pair per line. Keys such as E100099 arrive as error codes, and 104001 is the name
// baseState gives the shop item, which makes it read "Wood crate".
inline const char* const kAllianceTexts =
    "E100099=The alliance is full\n"
    "77000040=The member's rank changed\n"
    "115022=Your application for the office was sent\n"
    "115288=The invitation to move was sent\n"
    "115829=You stocked {1} for the alliance\n"
    "104918=You bought {1}\n"
    "104001=Wood crate\n";

constexpr int kShopItem = 200001;  ///< an item of the shipped database

// What the callbacks of one command received.
struct Outcome {
    // Whole lists are kept, so a test can compare the exact sequence of calls; an empty list means
    // that this callback slot recorded nothing.
    std::vector<int> successCodes;
    std::vector<int> failCodes;
    // The safe pointers hold their own references, so the payloads outlive the recorders that run
    // releases before it returns.
    std::vector<HVRSafeObject<engine::Ref>> successData;
    std::vector<HVRSafeObject<engine::Ref>> failData;
    nlohmann::json sent;  ///< the frame's params without "cmdBaseTime"; null when nothing went out
};

// Records the posts of its names with their objects as JSON (a dictionary's texts, an integer's
// decimal text).
class ObjectPostLog : public PostLog {
public:
    // Walks two parallel lists: json[i] is the object posted under names[i]. This holds only while
    // every post adds exactly one entry to both.
    std::vector<nlohmann::json> objectsAsJson(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) found.push_back(json[i]);
        return found;
    }
    std::vector<nlohmann::json> json;

protected:
    // Adds one entry even for a post without an object, a JSON null, because a skipped entry would
    // shift all later objects against their names.
    void onPost(engine::Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        if (auto* number = dynamic_cast<engine::Integer*>(object)) json.push_back(number->getValue());
        else json.push_back(object ? engineValueToJson(object) : nlohmann::json());
    }
};

class AllianceRoadFixture : public CityRoadFixture {
protected:
    AllianceRoadFixture() : CityRoadFixture(kAllianceTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRAllianceManager::purgeData();
        HVRToolController::purgeData();
        // Parsing without exceptions turns a missing or malformed file into a discarded value. It
        // contains no keys, so useFixtureReply would then set an empty object for each command.
        std::ifstream file(DevServer::defaultFixturesDir() + "/replies.json");
        fixtureReplies = nlohmann::json::parse(file, nullptr, false);
        // Observation starts after the base set-up, so posts made during that are not counted. A
        // test that checks another notification has to observe it first.
        for (const char* name :
             {notice::kAllianceInvitesData, notice::kInvitesData, notice::kAllianceDataChange,
              notice::kAllianceLeaderChange, notice::kUpdateAllianceGiftData, notice::kCityResourcesUpdate,
              notice::kAllianceDonateRankAll, notice::kAllianceDonateRankToday, notice::kAllianceDonateRankWeek,
              notice::kAllianceShopShow, notice::kAllianceShopBuyAlliance, notice::kAllianceShopBuyUser,
              notice::kAllianceTerritoryPlace, notice::kAllianceTerritoryWithdraw,
              notice::kInviteTeleportSendSuccess})
            posted.observe(name);
    }
    // Undoes SetUp in reverse: dialogs and cards go first, then the managers' data, and the base
    // fixture last.
    void TearDown() override {
        clearScreen();
        HVRAllianceManager::purgeData();
        HVRToolController::purgeData();
        CityRoadFixture::TearDown();
    }

    // The state every case starts from.
    static void baseState() {
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.allianceInfo.reset();
        player.setAllianceId("");
        player.regCountry = "DE";
        player.officer = "";
        player.relinquishEndTime = 0;
        player.setGold(1000);
        // The tables are purged before the manager is fetched, so the entries below go into the
        // instance the test will use. Tests also call this between cases, so it must reset
        // whatever a case may have changed.
        HVRAllianceManager::purgeData();
        HVRAllianceManager* manager = HVRAllianceManager::getInstance();
        auto* listed = new HVRAllianceInfo();
        listed->uid = "al-9";
        listed->name = "Iron Ford";
        manager->allianceList["al-9"] = listed;
        // The table holds its own reference by now; this drops the one from new, leaving the table
        // as owner.
        listed->release();
        auto* invited = new HVRPlayerInfo();
        invited->uid = "u-5";
        manager->inviteUserMap["u-5"] = invited;
        invited->release();
        // An object from create() carries no reference for the caller to drop, so no release
        // follows, unlike for the two objects made with new.
        HVRAllianceGiftInfo* gift = HVRAllianceGiftInfo::create();
        gift->giftId = "g-1";
        gift->valid = 1;
        manager->allianceGiftMap["g-1"] = gift;
        // The item is changed in place and used without a null check, so kShopItem must exist in
        // the loaded database.
        HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(kShopItem);
        item->name = "104001";
        item->counter1 = 5;
        item->cnt = 1;
        data()->donateAll.clear();
        data()->donateToday.clear();
        data()->donateWeek.clear();
        HVRChatController::getInstance()->inspectedAllianceId = "";
    }
    // The player in alliance "al-7" at the rank.
    static void inAlliance(int rank) {
        HVRPlayerInfo& player = data()->playerInfo;
        // The id is stored twice, in allianceInfo and through setAllianceId; both must name the
        // same alliance.
        player.allianceInfo.uid = "al-7";
        player.allianceInfo.abbr = "NRW";
        player.allianceInfo.rank = rank;
        player.setAllianceId("al-7");
    }

    // What an error or a success could have changed, as JSON, to compare before and after.
    static nlohmann::json gameData() {
        const HVRPlayerInfo& player = data()->playerInfo;
        HVRAllianceManager* manager = HVRAllianceManager::getInstance();
        nlohmann::json state;
        state["allianceId"] = player.getAllianceId();
        state["alliance"] = {player.allianceInfo.uid, player.allianceInfo.abbr, player.allianceInfo.rank,
                             player.allianceInfo.alliancepoint, player.allianceInfo.accPoint};
        state["player"] = {player.gold, player.officer, player.relinquishEndTime};
        // Only keys are compared, so an entry replaced under the same key goes unnoticed, except
        // for the applied and valid values added separately.
        auto keys = [](const auto& table) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& entry : table) list.push_back(entry.first);
            return list;
        };
        state["listed"] = keys(manager->allianceList);
        // The first push_back turns the absent value into an array; with an empty table the loop
        // adds nothing and "applied" stays out of the snapshot.
        for (const auto& entry : manager->allianceList) state["applied"].push_back(entry.second->applied);
        state["userApply"] = keys(manager->userApplyMap);
        state["userInvite"] = keys(manager->userInviteMap);
        state["applicants"] = keys(manager->applyUserMap);
        state["members"] = keys(manager->rankUserMap);
        state["invited"] = keys(manager->inviteUserMap);
        state["gifts"] = keys(manager->allianceGiftMap);
        for (const auto& entry : manager->allianceGiftMap) state["giftValid"].push_back(entry.second->valid);
        state["pages"] = manager->listPageCount;
        state["leaves"] = manager->getLeaveCount();
        state["inspected"] = HVRChatController::getInstance()->inspectedAllianceId;
        state["donations"] = {data()->donateAll.size(), data()->donateToday.size(), data()->donateWeek.size()};
        HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(kShopItem);
        state["item"] = {item->counter1, item->cnt};
        state["tools"] = HVRToolController::getInstance()->toolMap.size();
        return state;
    }

    // Sends the command with a recorder in each callback slot and pumps until its reply was handled.
    Outcome run(CommandBase* command) {
        auto* success = new ResultRecorder();
        auto* fail = new ResultRecorder();
        command->setSuccessCallback(success->callback());
        command->setFailCallback(fail->callback());
        // Read before sending, because sendAndRelease gives up the caller's reference and the
        // command may be gone afterwards.
        const std::string name = command->getCommand();
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        Outcome outcome;
        // Waits for a new frame as well as for idle, so an earlier frame of the same name does not
        // count: with one sent before, a second must appear. EXPECT is used since ASSERT cannot
        // return from a function with a result; after a timeout the outcome holds whatever was
        // recorded.
        EXPECT_TRUE(pumpUntil([&] { return framesOf(name).size() > before && idle(); })) << name;
        pumpFrames(2);
        const std::vector<nlohmann::json> frames = framesOf(name);
        // Without a new frame, back() would give an older command's params or read an empty list.
        if (frames.size() > before) {
            outcome.sent = frames.back()["params"];
            outcome.sent.erase("cmdBaseTime");
        }
        outcome.successCodes = success->codes;
        outcome.failCodes = fail->codes;
        outcome.successData = success->data;
        outcome.failData = fail->data;
        success->release();
        fail->release();
        return outcome;
    }

    // The server answers the command with its fixture reply again, or with none when it has none.
    void useFixtureReply(const std::string& cmd) {
        server.setReply(cmd, fixtureReplies.contains(cmd) ? fixtureReplies[cmd] : nlohmann::json::object());
    }

    // The message of the open one-button notice; empty when none is open.
    static std::string shownNotice() {
        // The cast gives null both when no dialog is open and when the current one is of another
        // type, so either case yields an empty string.
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static void clearScreen() {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
    }
    // Fetched anew on each call, so a test holds no pointer across a purge.
    static HVRAllianceManager* manager() { return HVRAllianceManager::getInstance(); }
    static bool spinnerShown() { return HVRGameController::getInstance()->getWaitView() != nullptr; }

    nlohmann::json fixtureReplies;
    // Counts run through the whole test, as baseState does not reset them: after one successful
    // and one failed invitation the count is still 1.
    ObjectPostLog posted;
};
