// The headless client's whole run, as its own process against a development server of the test:
// its exit status tells whether the road reached a game scene with the player's record.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "support/EngineTest.h"

extern char** environ;

namespace {

using nlohmann::json;

struct ClientExit {
    int status = -1;  ///< the exit status; -1 when the client was killed
    std::string output;
};

// Runs the client with the environment's additions and its arguments after the game seconds, its
// output in the folder; killed after the time.
ClientExit runClient(const std::string& dir, const std::vector<std::string>& additions, const std::string& gameSeconds,
              std::chrono::seconds limit, std::vector<std::string> arguments = {}) {
    std::vector<std::string> env(additions);
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = HVR_CLIENT_BINARY;
    std::string seconds = gameSeconds;
    std::vector<char*> argv = {program.data(), seconds.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::string outputFile = dir + "client.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ClientExit run;
    if (spawned != 0) {
        run.output = "the client could not be started";
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    std::ifstream file(outputFile);
    std::stringstream text;
    text << file.rdbuf();
    run.output = text.str();
    return run;
}

json defaultLoginData() {
    std::ifstream file(DevServer::defaultLoginDataFile());
    return json::parse(file, nullptr, false);
}

// The account the client's own development server serves when it runs alone.
json defaultAccount() {
    std::ifstream file(DevServer::defaultAccountFile());
    return json::parse(file, nullptr, false);
}

// A development server of the test on free ports, with the client's settings file naming it and a
// writable folder beside it.
class RunPlace {
public:
    bool open() {
        dir = makeTempDir("hvr-client-run-");
        if (dir.empty() || !server.loadFixtures(DevServer::defaultFixturesDir()) ||
            !server.loadSettings(DevServer::defaultSettingsFile()) || !server.start() || !server.startWeb())
            return false;
        // The client's addresses are this server's: its own development server finds the ports taken.
        const std::string web = "http://127.0.0.1:" + std::to_string(server.webPort());
        std::ofstream(dir + "settings.json") << json{{"gameServerPort", std::to_string(server.port())},
                                                     {"webHost", web},
                                                     {"agentWebHost", web},
                                                     {"speedTestUrl", web + "/probe.php"}}
                                                    .dump();
        return freshDevice();
    }
    // An empty writable folder: the client starts as on a fresh device.
    bool freshDevice() {
        std::error_code ec;
        std::filesystem::remove_all(dir + "writable", ec);
        return std::filesystem::create_directory(dir + "writable", ec);
    }
    ~RunPlace() {
        server.stop();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // The limit only ends a run that hangs: against this test's server the demonstrations' scripted
    // replies never come, so their waits run out their few seconds of game time.
    ClientExit run(std::vector<std::string> arguments = {}) {
        return runClient(dir, {"HVR_SETTINGS=" + dir + "settings.json", "HVR_WRITABLE_PATH=" + dir + "writable/"}, "8",
                         std::chrono::seconds(300), std::move(arguments));
    }

    std::string dir;
    DevServer server;
};

// One run of the client on a fresh device, made once a process for every test that reads it.
struct SharedRun {
    bool made = false;
    ClientExit exit;
    std::vector<json> received;  ///< every frame the run's server received
};

SharedRun makeRun(const json& loginData, std::vector<std::string> arguments) {
    SharedRun run;
    RunPlace place;
    if (!place.open()) return run;
    place.server.setLoginData(loginData);
    run.exit = place.run(std::move(arguments));
    run.received = place.server.received();
    run.made = true;
    return run;
}

// The tests' full login set, its road printed whole.
const SharedRun& fullRoadVerbose() {
    static const SharedRun run = makeRun(defaultLoginData(), {"--verbose"});
    return run;
}

// The client's default account, its road printed whole.
const SharedRun& defaultAccountVerbose() {
    static const SharedRun run = makeRun(defaultAccount(), {"--verbose"});
    return run;
}

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(place.open()); }
    ClientExit runOnce(std::vector<std::string> arguments = {}) { return place.run(std::move(arguments)); }

    RunPlace place;
    DevServer& server = place.server;
};

TEST_F(ClientRunTest, ExitsWithZeroOnlyInAGameSceneWithThePlayersRecord) {
    struct Case {
        const char* what;
        json loginData;  ///< the "init" push's params
        int status;
        const char* shows;
    };
    const json full = defaultLoginData();
    ASSERT_TRUE(full.is_object() && full.contains("user"));
    json withoutUser = full;
    withoutUser.erase("user");
    json userNotARecord = full;
    userNotARecord["user"] = "x";
    const Case cases[] = {
        {"the whole data set", full, 0, "player Tester"},
        // The city shows, but with an empty account.
        {"no player record", withoutUser, 1, "the road did not reach a game scene with the player's record"},
        {"a player record that is a text", userNotARecord, 1,
         "the road did not reach a game scene with the player's record"},
        // Never applied: the client stays in the loading scene, retrying.
        {"a data set that is a text", json("x"), 1, ", scene 0 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The city's every position is printed on the full road; the whole data set's is the run
        // the verbose road's tests read.
        ClientExit result;
        if (&c == &cases[0]) {
            ASSERT_TRUE(fullRoadVerbose().made);
            result = fullRoadVerbose().exit;
        } else {
            server.setLoginData(c.loginData);
            ASSERT_TRUE(place.freshDevice());
            result = runOnce({"--verbose"});
        }
        EXPECT_EQ(result.status, c.status) << result.output;
        EXPECT_NE(result.output.find(c.shows), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("using it"), std::string::npos) << "the client used this test's server";
        // The city's positions are printed once it is reached: the main building stands on 0.
        EXPECT_EQ(result.output.find("position  0: building 400000000, level ") != std::string::npos, c.status == 0)
            << result.output;
        EXPECT_EQ(result.output.find("position 41: ") != std::string::npos, c.status == 0) << result.output;
    }
}

size_t lineCount(const std::string& text) {
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// By default the road fits a tall screen (80 lines): each phase with its frames, the player, the
// city by type and state, each area's demonstrations on a line of its own (their lines only with
// "--verbose"), and the library's log counted by kind instead of line by line.
TEST_F(ClientRunTest, DefaultOutputIsAScreenfulNamingEachPhase) {
    server.setLoginData(defaultLoginData());
    const ClientExit result = runOnce();
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_LE(lineCount(result.output), 80u) << result.output;
    for (const char* phase : {"connection", "login", "login data", "city scene", "upgrade of the main building",
                              "confirmation dialog", "world scene", "tutorial"})
        EXPECT_TRUE(contains(result.output, std::string("\n") + phase + ": frames ")) << phase << "\n" << result.output;
    for (const char* shown : {"player Tester (uid 10001), level 12", "type 400000, idle: 1 (level 12)",
                              "\"build.upgrade\" sent and answered: level 12, upgrading", "answered with OK",
                              "10 steps, ended", "pictures not shipped (", "library log: ",
                              "\ncity: build queues, training, hospital, prison, ",
                              "\nalliance: alliance joined and left (1, their lines with --verbose)\n",
                              "\nworld: world state, world map, "})
        EXPECT_TRUE(contains(result.output, shown)) << shown << "\n" << result.output;
    // No line of the node dump, no log line of its own, no demonstration's own line.
    for (const char* hidden : {" tag -1", "texture can not be found", "login step 0", "position  0:",
                               "prison 461000001: "})
        EXPECT_FALSE(contains(result.output, hidden)) << hidden << "\n" << result.output;
}

// The last frame a phase line names ("...: frames 4099-4941 (17.54 s)..."): the run's frames.
unsigned lastPhaseFrame(const std::string& text) {
    unsigned last = 0;
    for (size_t at = text.find(": frames "); at != std::string::npos; at = text.find(": frames ", at + 1)) {
        const size_t dash = text.find('-', at);
        if (dash != std::string::npos) last = std::max(last, static_cast<unsigned>(std::strtoul(text.c_str() + dash + 1, nullptr, 10)));
    }
    return last;
}

// Against a server that answers the login and nothing else the road still reaches the city, and
// each demonstration gives up within its few seconds of game time, its line naming the commands
// that went unanswered: the run ends instead of waiting out every command's time-out (once 200,000
// frames).
TEST_F(ClientRunTest, AgainstAServerAnsweringOnlyTheLoginEachDemonstrationNamesItsUnansweredCommands) {
    server.setLoginData(defaultAccount());
    server.setLoginOnly(true);
    const ClientExit result = runOnce();
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_LE(lineCount(result.output), 100u) << result.output;
    // Each demonstration's line names its first unanswered command (the later ones after it).
    EXPECT_TRUE(contains(result.output, "), sent, \"build.upgrade\" not answered within 3 s of game time: "))
        << result.output;
    for (const char* named :
         {"; training: \"army.add\"", "; merchant: \"hot.item.v2.get\"", "alliance joined and left: \"al.apply\"",
          "mail box, delete and send: \"mail.delete\"", "quest dialog, a claim and the day's activity: \"task.reward.get\"",
          "; world state: \"world.favo.get\"", "missiles: \"world.missile.detail\" not answered within 3 s of game time\n",
          "the server received 0 step records; \"stat.tt\" not answered within 3 s of game time\n"})
        EXPECT_TRUE(contains(result.output, named)) << named << "\n" << result.output;
    // A name once on its demonstration's line, however many of its commands went unanswered.
    EXPECT_FALSE(contains(result.output, "\"stat.tt\", \"stat.tt\"")) << result.output;
    // Each of the demonstrations, the upgrade and the tutorial waits some 3 s of game time for its
    // first unanswered command and a few more for what only the server would have brought (a
    // push): well within 6 s each beside the run's own steps (some 6,000 frames when every command
    // is answered).
    size_t demonstrations = 2;
    for (size_t at = result.output.find(", their lines with --verbose)"); at != std::string::npos;
         at = result.output.find(", their lines with --verbose)", at + 1))
        demonstrations += std::strtoul(result.output.c_str() + result.output.rfind('(', at) + 1, nullptr, 10);
    EXPECT_GT(demonstrations, 50u);
    EXPECT_LT(lastPhaseFrame(result.output), 10000 + demonstrations * 2 * 3 * 60) << result.output;
}

// With "--verbose" the whole road as it goes; the shipped database knows the account's buildings.
TEST_F(ClientRunTest, VerboseOutputPrintsTheFullRoad) {
    ASSERT_TRUE(fullRoadVerbose().made);
    const ClientExit& result = fullRoadVerbose().exit;
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* shown :
         {"loading log HVRLoadingScene:init=", "notification \"LoginInit\"", "login step 0\n", "login step 46\n",
          "notification \"InitFinish\"", "level 0: ", " tag -1", "position  0: building 400000000, level 12, state 0",
          "position 41: ", "  counters: level 12", "sent \"build.upgrade\": main building level 12, state 4",
          "  the level it reaches: 13", "after OK: 0 open", "main screen in the world (scene 11):",
          "frame    0  step 4070100", "the tutorial ended", "texture can not be found: ", "\n== city ==\n",
          "prison 461000001: 1 captive", "1/1 Captive (20002): 0 lashes, Term left: ",
          "\nmail pushes: conversation m-77 with u9, unread 2: ", "monster folder f-918 totalNum 1, unread 1",
          "chat line \"Herald: The gates open at dawn\"", "battle report \"Battle at the ford\", kills_losses 360_25",
          "quests: recommended 2200101 (state 1, 1/1), badge 1, rows 2200102 (state 0, 2/5)",
          "\"task.reward.get\" answered for 2200101: wood ", " before, 3,000 stored, next quest 2200201 (state 0, 0/1), badge 0",
          "daily activity: \"daily.quest.ls\" answered, 45 points of 60, boxes 20 claimable, 40 out of reach, 60 out of reach",
          "throne ring in phase ", "throne war information: holder Aldric of Northern Watch, phase ",
          "40 bulletin lines (more to come), first: (NRW)Aldric took the empty Throne",
          "mail readers: system mail mr-1 filled by \"mail.read\": 1 link(s) https://halvaren.example/news",
          "events hub: opened by the icon; tabs Month card, First purchase, Play time, Pay back; month card \"Claim\", "
          "18 days left; first purchase \"Claim\", claimed: \"Claimed\" disabled, 2 of 2 rows ticked",
          "friends: row 1 Cid#8 Lv.9 On line (applies)\nfriends: row 2 (NRW)Ann#7 Lv.20 On line\n"
          "friends: row 3 Bob#7 Lv.15 2h ago\n",
          "mine idle; \"hvr.friend.work\" with {\"uids\":\"f-bob|f-ann\"}: mine working, workers ",
          ", f-ann, f-bob, progress "})
        EXPECT_TRUE(contains(result.output, shown)) << shown << "\n" << result.output;
    EXPECT_GT(lineCount(result.output), 500u);
    for (const char* missing : {"unknown building type", "no record for building"})
        EXPECT_FALSE(contains(result.output, missing)) << missing << "\n" << result.output;
}

// The client's default account is a city of several building types with a job under way, and the
// shipped database and layouts know every one of them: the road names each type with its state and
// levels, and nothing speaks of a building it could not make.
TEST_F(ClientRunTest, TheDefaultAccountIsACityTheShippedDataKnowsWhole) {
    const json account = defaultAccount();
    ASSERT_TRUE(account.is_object() && account.contains("building") && account.contains("queue"));
    // The rows the city prints: by type and state, the levels in the order of the positions.
    std::set<std::pair<std::string, std::string>> underWay;  // (type, position) held by a build queue
    for (const json& queue : account["queue"])
        if (queue.value("type", "") == "0" && queue.contains("itemObj"))
            underWay.emplace(queue["itemObj"].value("itemId", ""), queue["itemObj"].value("pos", ""));
    std::map<int, json> byPosition;
    for (const json& building : account["building"]) byPosition[std::stoi(building.value("pos", "-1"))] = building;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> rows;  // (type, state) -> levels
    std::set<std::string> types;
    for (const auto& [position, building] : byPosition) {
        const std::string type = building.value("itemId", "");
        types.insert(type);
        const char* state = underWay.count({type, std::to_string(position)}) ? "upgrading" : "idle";
        rows[{type, state}].push_back(building.value("level", ""));
    }
    ASSERT_GT(types.size(), 5u) << "a city of several building types";
    ASSERT_FALSE(underWay.empty()) << "a building job under way";

    server.setLoginData(account);
    const ClientExit brief = runOnce();
    ASSERT_EQ(brief.status, 0) << brief.output;
    EXPECT_TRUE(contains(brief.output, "city: " + std::to_string(account["building"].size()) + " buildings"))
        << brief.output;
    for (const auto& [row, levels] : rows) {
        std::string list;
        for (const std::string& level : levels) list += (list.empty() ? "" : ", ") + level;
        // Four types a line, "; " between them.
        const std::string entry = "type " + row.first + ", " + row.second + ": " + std::to_string(levels.size()) +
                                  " (level " + list + ")";
        EXPECT_TRUE(contains(brief.output, entry + "\n") || contains(brief.output, entry + "; ")) << entry << brief.output;
    }
    EXPECT_TRUE(contains(brief.output, "\"build.upgrade\" sent and answered: level 12, upgrading")) << brief.output;
    EXPECT_FALSE(contains(brief.output, "building layouts not shipped")) << brief.output;

    ASSERT_TRUE(defaultAccountVerbose().made);
    const ClientExit& full = defaultAccountVerbose().exit;
    ASSERT_EQ(full.status, 0) << full.output;
    for (const char* fault : {"unknown building type", "no record for building", "layout missing", "layout name refused"})
        EXPECT_FALSE(contains(full.output, fault)) << fault << "\n" << full.output;
    // The account's figures are the player's: the prison's lash and its captive's term, the producers'
    // output (the city has no farm) and the army's upkeep, the wall's defence, the alliance's power, the
    // march's route.
    for (const char* figure : {"a lash every 180 s; 1/1 Captive (20002): 0 lashes, Term left: 23:4",
                               "\"Castle Level 12\": wood 2500/h, food 0/h, iron 900/h, stone 2300/h; food upkeep ",
                               "\ncity defence: 900 of 1200", "\"Power: 1,250,000\"",
                               "march march-1 from (600, 600) to (605, 602): outbound, ",
                               // Facebook bound through the host, the settings' server list and a gift code.
                               "account: Facebook bound through the host and \"user.bind\": facebookUserID \"fb-7001\", "
                               "FaceBook_Name \"Main Tester\", bindFlag true",
                               "server list: 2 rows: Kingdom 1 \"Lv.12\" at 127.0.0.1:",
                               "gift code \"WELCOME-2026\": result 0, hint \"The code was redeemed"})
        EXPECT_TRUE(contains(full.output, figure)) << figure << "\n" << full.output;
}

// Against a server of the fixtures alone (no demonstration's script reaches it) the default
// account's figures are what its fixtures hold, in the form their readers take: the world
// configuration's stamina maximum ("monster_count"), the lord's experience, the hero screen's rows
// (the worn piece's speed and gathering effects against the rows' "scale" thresholds), the login
// data's events and pay-back event, the cargo claim's "reward", the equipment ranking the login's
// switch "k2" lets open, the "kingdom.banner" answer's "banner".
TEST_F(ClientRunTest, TheDefaultAccountsFiguresComeFromItsFixtures) {
    ASSERT_TRUE(defaultAccountVerbose().made);
    const ClientExit& result = defaultAccountVerbose().exit;
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* figure :
         {"lord:   profile stamina 40/100, ", "\nworld: own tile (600, 600), stamina 40 of 100 (a step every 600 s), ",
          "lord: profile exp 1200/3000, ",
          "hero screen: 300001 status 1, posts [1 eq-2], power 180, bars 0/0/6/12 (filled 1.00/0.00/0.33/0.50)",
          "events: login events 57000 (type 1), 57101 (type 1), 57210 (type 1), 57102 (type 3); month cards 57104 "
          "(type 2), 57001 (type 2), 57103 (type 2)\n",
          "events: pay-back running, 150 points in tier 2 of 4\n", "events: score event 57000 in phase ",
          "activity centre: rows 57000 running, 57101 running, 57210 upcoming, 57102 upcoming and 3 alliance rows",
          "cargo: item 200001 x3 claimed, held 4 -> 5, next cargo in ", "; equipment ranking: own place ",
          "king: banner chooser of 85 flags, \"kingdom.banner\" answered: current \"KR\", marked \"KR\"\n"})
        EXPECT_TRUE(contains(result.output, figure)) << figure << "\n" << result.output;
}

// The watchtower opened on the default account's incoming march: one line with each row's kind
// text (its key when the shipped table lacks it) and countdown.
TEST_F(ClientRunTest, TheWatchtowerLineNamesEachIncomingMarch) {
    ASSERT_TRUE(defaultAccountVerbose().made);
    const ClientExit& result = defaultAccountVerbose().exit;
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(contains(result.output, "\nwatchtower 417000001: 1 incoming march: [108607] ")) << result.output;
}

}  // namespace

namespace {

// The workshop's lines with "--verbose": the login set's two pieces on their sites with their
// totals, the suit view and the recipe list opened, the forge job of method 1, the armour put on
// by method 7 completing suit 500 (effect 103 of the suit).
TEST_F(ClientRunTest, TheWorkshopMakesAPieceAndPutsTheOtherOn) {
    ASSERT_TRUE(fullRoadVerbose().made);
    const ClientExit& result = fullRoadVerbose().exit;
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* shown : {"workshop: 2 pieces, sites 1 we-helm, totals 101 5\n",
                              "suit view opened, recipe list of suit 500 opened\n",
                              "\"user.equip\" method 1 answered: 1 forge queue (type 11) busy\n",
                              "\"user.equip\" method 7 answered for we-armour: sites 1 we-helm, 2 we-armour, totals 101 5, "
                              "102 3, 103 7, 1 suits complete\n"})
        EXPECT_TRUE(contains(result.output, shown)) << shown << "\n" << result.output;
}

// As in the client's own run, where the hero forge has left a job in the forge queue, the forge is
// busy before the workshop makes its piece: method 1 is answered only when its own job (a second
// one) is in, and method 7 goes out after that reply instead of being dropped while method 1 waits.
TEST_F(ClientRunTest, TheWorkshopWaitsForEachReplyWhileTheForgeIsBusy) {
    json account = defaultAccount();
    ASSERT_TRUE(account.is_object() && account["queue"].is_array());
    account["queue"].push_back({{"qid", "1101"}, {"uuid", "q-forge-1"}, {"type", "11"}, {"startTime", "1700000000000"},
                                {"updateTime", "1900000000000"}, {"itemObj", {{"itemId", "1000103"}}}});
    server.setLoginData(account);
    std::ifstream file(DevServer::defaultFixturesDir() + "/replies.json");
    json made = json::parse(file, nullptr, false)["user.equip"];
    ASSERT_TRUE(made.contains("queue"));
    made["queue"]["qid"] = "1102";
    made["queue"]["uuid"] = "q-forge-2";
    made["queue"]["updateTime"] = "1900000000000";
    server.setReply("user.equip", made);

    const ClientExit result = runOnce({"--verbose"});
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* shown : {"\"user.equip\" method 1 answered: 2 forge queue (type 11) busy\n",
                              "\"user.equip\" method 7 answered for we-armour: sites 1 we-helm, 2 we-armour, totals 101 5, "
                              "102 3, 103 7, 1 suits complete\n"})
        EXPECT_TRUE(contains(result.output, shown)) << shown << "\n" << result.output;
    std::vector<json> methods;
    for (const json& frame : server.received())
        if (frame.value("cmd", "") == "user.equip") methods.push_back(frame["params"].value("method", json()));
    EXPECT_EQ(methods, (std::vector<json>{1, 7}));
}

// The lord's line: the profile's experience and honour as shown, the VIP screen's level, page and
// bar, the level-up popup claiming level 5 ("levelUp.reward" {"level": 5}), the reply counting it
// and level 6's popup following; then a skill learnt ("skill.save") and used ("skill.use").
TEST_F(ClientRunTest, TheLordRunClaimsALevelAndTheNextPopupFollows) {
    ASSERT_TRUE(fullRoadVerbose().made);
    const ClientExit& result = fullRoadVerbose().exit;
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(contains(result.output, "lord: profile exp 0/0, honour 0/100; VIP level 1 page 1 bar 0/400; "
                                        "level 5 reward claimed, rewarded 5, next popup level 6; skill 60101 learnt to 1, "
                                        "used (\"skill.use\" answered, cool-down "))
        << result.output;
    EXPECT_TRUE(contains(result.output, "lord:   level-up popup level 5: +900 power, +0 talent, 2 rewards\n"));
    std::vector<json> claims;
    for (const json& frame : fullRoadVerbose().received)
        if (frame.value("cmd", "") == "levelUp.reward") claims.push_back(frame["params"].value("level", json()));
    EXPECT_EQ(claims, (std::vector<json>{5}));
}

}  // namespace
