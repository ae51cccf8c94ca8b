// The headless client: starts the library as the app would, against the development server, and
// prints the road from the loading scene to the city: by default a screenful (each phase, the
// player, the city, each scripted scene's outcome, the library's log counted by kind); with
// "--verbose" every notification, login step, node and log line.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppDelegate.h"
#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/DataParse.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRXMLParser.h"
#include "HVRNatives.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"
#include "platform/JvmHost.h"
#include "platform/Log.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRPlotView.h"
#include "WorldArea.h"

using namespace engine;

// The world map seen in the main job (WorldMapPrint.cpp).
void printWorldMap(engine::Director* director, float interval);
// The minimap and the kingdoms map over the world (MinimapRun.cpp).
void runMinimap(engine::Director* director, float interval);
void runTraining(DevServer& server, float interval);
// The hospital's healing of one soldier type and its queue (HospitalRun.cpp).
void runHospital(DevServer& server, float interval);
// The march dialog sent from the world (MarchDialogRun.cpp).
void runMarchDialog(DevServer& server, float interval);
// An own march pushed by the server in the world, followed until it is home (MarchRun.cpp).
void runMarchPush(DevServer& server, float interval, bool verbose);
// The scout of a tile: its detail, the march and the food (ScoutRun.cpp).
void runScout(DevServer& server, float interval);
// The own and an enemy city's pop-up rings in the world (TilePopUpRun.cpp).
void runTilePopUps(DevServer& server, float interval);
// The own city relocated with an item, its new point and the bookmarks (RelocationRun.cpp).
void runRelocation(DevServer& server, float interval);
// The throne at war tapped: its ring, war information and an office pushed (KingdomRun.cpp).
void runKingdom(DevServer& server, float interval, bool verbose);
// The king's management screen opened from its entry: king, offices, banner, palace, output (KingRun.cpp).
void runKing(DevServer& server, float interval, bool verbose);
// A fort placed by a push and its four records after the build (AllianceAreaRun.cpp).
void runAllianceArea(DevServer& server, float interval, bool verbose);
// The missiles and their flight time against a scripted city (MissileRun.cpp).
void runMissiles(DevServer& server, float interval);
// The alliance war list's rows against a scripted "alliance.team.ls", as one text (AllianceWarRun.cpp).
std::string runAllianceWar(DevServer& server, float interval);
// The embassy's reinforcements counter, "reinforcements stationed/capacity" (ReinforcementsRun.cpp).
std::string reinforcementsCounterText(DevServer& server, float interval);
// The alliance territory list's sections against "territory.check" (AllianceTerritoryRun.cpp).
std::string allianceTerritoryText(DevServer& server, float interval);
// The monster siege pop-up's view on a scripted siege (MonsterSiegeRun.cpp).
std::string monsterSiegeViewText(DevServer& server, float interval);
// The friend list over a scripted "hvr.friend.get" and the gold mine started (FriendRun.cpp).
void runFriends(DevServer& server, float interval, bool verbose);

namespace {

bool g_verbose = false;

// A line of the full road only: printed with "--verbose".
void detail(const char* format, ...) __attribute__((format(printf, 1, 2)));
void detail(const char* format, ...) {
    if (!g_verbose) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

std::string format(const char* text, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* text, ...) {
    char buffer[512];
    va_list args;
    va_start(args, text);
    std::vsnprintf(buffer, sizeof buffer, text, args);
    va_end(args);
    return buffer;
}

unsigned int frame() { return Director::getInstance()->getTotalFrames(); }

// The road's stretches: each printed as it ends, with its frames and its game time.
class Phases {
public:
    void end(const char* name, const std::string& outcome) {
        const unsigned int now = frame();
        const double time = Director::getInstance()->getTotalTime();
        std::printf("%s: frames %u-%u (%.2f s)%s%s\n", name, m_frame, now, time - m_time, outcome.empty() ? "" : ", ",
                    outcome.c_str());
        m_frame = now;
        m_time = time;
    }

private:
    unsigned int m_frame = 0;
    double m_time = 0;
};

Phases g_phases;

// The library's log counted by kind: the headless build ships no pictures, most layouts' frames,
// particle files nor skeleton atlases, and every missing one is reported where it is asked for.
class LogSummary {
public:
    static constexpr const char* kTrace = "trace lines of the library";

    void add(const std::string& line) {
        struct Pattern {
            const char* kind;
            const char* before;  ///< the text before the missing file's name
            const char* after;   ///< the text after it ("" to the line's end)
        };
        static const Pattern kPatterns[] = {
            {"pictures not shipped", "texture can not be found: ", ""},
            {"pictures not shipped", "[NOT FOUND IMG: ", "]"},
            {"layout frames not shipped", "missing frame \"", "\""},
            {"particle files not shipped", "ParticleDataManager: cannot read ", ""},
            {"skeleton atlases not shipped", "skeleton atlas ", " is missing"},
            {"building layouts not shipped", "HVRBuilding: layout missing: ", ""},
        };
        ++m_messages;
        for (const Pattern& pattern : kPatterns) {
            const size_t start = line.find(pattern.before);
            if (start == std::string::npos) continue;
            const size_t from = start + std::strlen(pattern.before);
            const size_t to = *pattern.after ? line.find(pattern.after, from) : line.size();
            if (to == std::string::npos) continue;
            note(pattern.kind, line.substr(from, to - from));
            return;
        }
        note(kTrace, line);
    }

    void print() const {
        std::printf("library log: %d lines (all of them with --verbose)", m_messages);
        // The faults by kind in the order they came, the trace last; two kinds a line.
        std::vector<std::string> entries;
        for (const std::string& kind : m_order) {
            const Kind& k = m_kinds.at(kind);
            if (kind != kTrace)
                entries.push_back(format("%zu %s (%d line%s), e.g. %s", k.names.size(), kind.c_str(), k.messages,
                                         k.messages == 1 ? "" : "s", k.sample.c_str()));
        }
        auto trace = m_kinds.find(kTrace);
        if (trace != m_kinds.end())
            entries.push_back(format("%d %s, e.g. \"%s\"", trace->second.messages, kTrace, trace->second.sample.c_str()));
        // The first two on the header's line.
        for (size_t i = 0; i < entries.size(); i += 2)
            std::printf("%s%s%s%s\n", i == 0 ? ": " : "  ", entries[i].c_str(), i + 1 < entries.size() ? "; " : "",
                        i + 1 < entries.size() ? entries[i + 1].c_str() : "");
        if (entries.empty()) std::printf("\n");
    }

private:
    struct Kind {
        int messages = 0;
        std::set<std::string> names;
        std::string sample;
    };
    void note(const std::string& kind, const std::string& name) {
        auto [entry, added] = m_kinds.try_emplace(kind);
        if (added) m_order.push_back(kind);
        Kind& k = entry->second;
        ++k.messages;
        // A bounded sample set: the count of distinct names stops growing past it.
        if (k.names.size() < 100000) k.names.insert(name);
        if (k.sample.empty()) k.sample = name.substr(0, 160);
    }

    int m_messages = 0;
    std::map<std::string, Kind> m_kinds;
    std::vector<std::string> m_order;
};

const char* stateName(int state) {
    switch (state) {
        case FUN_BUILD_IDLE: return "idle";
        case FUN_BUILD_EMPTY: return "empty";
        case FUN_BUILD_CONSTRUCTING: return "constructing";
        case FUN_BUILD_UPGRADING: return "upgrading";
        case FUN_BUILD_CONSTRUCT_DONE: return "construction done";
        case FUN_BUILD_UPGRADE_DONE: return "upgrade done";
        case FUN_BUILD_CONSTRUCT_ORDERED: return "construction sent";
        case FUN_BUILD_CONSTRUCT_SYNCED: return "constructing (resynced)";
        case FUN_BUILD_UPGRADE_SYNCED: return "upgrading (resynced)";
        case FUN_BUILD_IDLE_SYNCED: return "idle (resynced)";
        default: return "unknown state";
    }
}

void printTree(const Node* node, int depth) {
    for (const Node* child : node->getChildren()) {
        std::printf("%*s- %s tag %d%s\n", depth * 2, "", child->getDescription().c_str(), child->getTag(),
                    child->isVisible() ? "" : " (hidden)");
        printTree(child, depth + 1);
    }
}

void printLevels() {
    if (!g_verbose) return;
    for (int level = 0; level <= 10; ++level) {
        Node* levelNode = HVRSceneController::getInstance()->getLevelNode(level);
        std::printf("level %d: %zu child(ren)\n", level, levelNode ? levelNode->getChildrenCount() : 0);
        if (levelNode) printTree(levelNode, 1);
    }
}

// Prints what the road goes through: notifications, the loading log's entries and the login steps.
class RoadPrinter : public Ref {
public:
    static constexpr const char* kNotifications[] = {"NConnected", "NConnectionLost", "LoginSucess", "LoginInit",
                                                     "InitFinish", "scene_changed"};

    RoadPrinter() {
        for (const char* name : kNotifications)
            HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &RoadPrinter::onPost, name);
    }
    ~RoadPrinter() override {
        for (const char* name : kNotifications) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    }

    void onPost(Ref*, const std::string& name) {
        printSteps();
        detail("frame %4u  notification \"%s\"", frame(), name.c_str());
        const int scene = HVRSceneController::getInstance()->getCurrentSceneId();
        if (name == "scene_changed") detail(": scene %d", scene);
        if (DataParse* loader = DataParse::getRunning()) detail(" (in login step %d)", loader->getStep());
        detail("\n");
        ++posts[name];
        if (name == "NConnectionLost" && !g_verbose) std::printf("frame %u  the connection was lost\n", frame());
        if (m_arrived) return;
        if (name == "NConnected") g_phases.end("connection", "server list read, game server reached");
        if (name == "LoginInit") g_phases.end("login", "accepted, data set received");
        if (name == "InitFinish") g_phases.end("login data", format("%d login steps run", m_stepsRun));
        if (name == "scene_changed" && scene > 0) {
            m_arrived = true;
            g_phases.end("city scene", format("scene %d entered", scene));
        }
    }

    // After each frame: new loading-log entries ("step:value=ms; ") and the login steps run.
    void afterFrame() {
        const std::string& log = HVRGameController::getInstance()->getLoadingLogString();
        if (log.size() < m_logPrinted) m_logPrinted = 0;
        for (size_t end; (end = log.find("; ", m_logPrinted)) != std::string::npos; m_logPrinted = end + 2)
            detail("frame %4u  loading log %s\n", frame(), log.substr(m_logPrinted, end - m_logPrinted).c_str());
        printSteps();
    }

    std::map<std::string, int> posts;

private:
    // The login steps that have run since the last call.
    void printSteps() {
        DataParse* loader = DataParse::getRunning();
        int next = loader ? loader->getStep() : (m_stepsRunning ? DataParse::kLastStep + 1 : m_nextStep);
        for (; m_nextStep < next; ++m_nextStep, ++m_stepsRun) detail("frame %4u  login step %d\n", frame(), m_nextStep);
        m_stepsRunning = loader != nullptr;
        if (!loader) m_nextStep = 0;
    }

    size_t m_logPrinted = 0;
    int m_nextStep = 0;
    int m_stepsRun = 0;
    bool m_stepsRunning = false;
    bool m_arrived = false;
};

// The port of an address such as "http://127.0.0.1:8080"; the fallback when it names none.
int portOf(const std::string& address, int fallback) {
    size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon < address.find("//")) return fallback;
    int port = std::atoi(address.c_str() + colon + 1);
    return port > 0 ? port : fallback;
}

void printPlayer() {
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRResourceInfo& r = data->resources;
    std::printf("player %s (uid %s), level %d\n", data->playerInfo.name.c_str(), data->playerInfo.uid.c_str(),
                data->playerInfo.level);
    std::printf("resources: silver %d, food %d, wood %d, stone %d, iron %d\n", r.silver, r.food, r.wood, r.stone,
                r.iron);
    std::printf("city: %zu buildings, %zu queues, %zu mails\n", data->buildings.size(), data->queues.size(),
                data->mails.size());
}

HVRBuildingScene* findCity(Node* node) {
    if (auto* city = dynamic_cast<HVRBuildingScene*>(node)) return city;
    for (Node* child : node->getChildren())
        if (HVRBuildingScene* city = findCity(child)) return city;
    return nullptr;
}

// Each of the city's positions with what stands on it, once the building nodes are made.
void printCity(float interval) {
    Director* director = Director::getInstance();
    HVRBuildingScene* city = findCity(director->getRunningScene());
    if (city) stepWithin(interval, 5.0f, [city] { return city->isBuildingsReady(); });
    if (!city || !city->isBuildingsReady()) {
        std::printf("\nno city scene with its building nodes\n");
        return;
    }
    if (!g_verbose) {
        // The buildings by type and state, with their levels.
        std::map<std::pair<int, int>, std::vector<int>> kinds;
        int free = 0, noNode = 0;
        for (int position = 0; position < HVRBuildingScene::kPositions; ++position) {
            HVRBuilding* node = city->getBuildingNodeAt(position);
            const HVRFunBuildInfo* record = node ? node->getInfo() : nullptr;
            if (!node) ++noNode;
            else if (!record) ++free;
            else kinds[{node->getBuildKey() / 1000, record->state}].push_back(record->level);
        }
        std::printf("city scene %d: %d positions, %d free, %d without a node; its buildings:\n", city->getSceneId(),
                    HVRBuildingScene::kPositions, free, noNode);
        // Four types a line.
        std::string row;
        int inRow = 0;
        for (const auto& [kind, levels] : kinds) {
            std::string list;
            for (int level : levels) list += (list.empty() ? "" : ", ") + std::to_string(level);
            row += format("%stype %d, %s: %zu (level %s)", inRow ? "; " : "  ", kind.first, stateName(kind.second),
                          levels.size(), list.c_str());
            if (++inRow == 4) {
                std::printf("%s\n", row.c_str());
                row.clear();
                inRow = 0;
            }
        }
        if (inRow) std::printf("%s\n", row.c_str());
        return;
    }
    std::printf("\ncity scene %d, its %d positions:\n", city->getSceneId(), HVRBuildingScene::kPositions);
    for (int position = 0; position < HVRBuildingScene::kPositions; ++position) {
        HVRBuilding* node = city->getBuildingNodeAt(position);
        const HVRFunBuildInfo* record = node ? node->getInfo() : nullptr;
        if (!node) std::printf("position %2d: no node\n", position);
        else if (!record) std::printf("position %2d: free\n", position);
        else
            std::printf("position %2d: building %d, level %d, state %d\n", position, node->getBuildKey(), record->level,
                        record->state);
    }
}

// What the main screen shows: its frame (which parts stand), its counters and its queue rows.
void printMainScreen(const char* where) {
    if (!HVRGlobalData::shared()->hudCreated) {
        std::printf("\nno main screen %s\n", where);
        return;
    }
    HVRGameUI* ui = HVRGameUI::getInstance();
    auto on = [](Node* node) { return node && node->isVisible() ? "shown" : "hidden"; };
    auto text = [](Label* label) { return label ? label->getString() : std::string("-"); };
    if (!g_verbose) {
        std::string shown;
        const std::pair<const char*, Node*> parts[] = {
            {"button bar", ui->m_mainControlNode.get()}, {"avatar", ui->m_UserNode.get()},
            {"title bar", ui->m_uiTitle.get()},          {"resources", ui->m_otherPartNode.get()},
            {"world box", ui->m_worldUINode.get()},      {"home button", ui->m_homeBack.get()},
            {"world button", ui->m_world.get()},         {"quest bar", ui->m_UIQuestNode.get()}};
        for (const auto& [name, node] : parts)
            if (node && node->isVisible()) shown += (shown.empty() ? "" : ", ") + std::string(name);
        int queues = 0;
        for (const HVRBuildingQueueNode* cell : {ui->getBuildQueueCell1(), ui->getBuildQueueCell2(),
                                                 ui->getBuildQueueCell3(), ui->getBuildQueueCell4()})
            if (cell) ++queues;
        const Node* marches = ui->m_queueCell.get();
        std::printf("main screen %s: shows %s; level %s, wood %s, food %s, stone %s, iron %s; %d build queue rows, "
                    "%zu march rows\n",
                    where, shown.c_str(), text(ui->m_level.get()).c_str(), text(ui->m_wood.get()).c_str(),
                    text(ui->m_food.get()).c_str(), text(ui->m_labelStone.get()).c_str(),
                    text(ui->m_labelIron.get()).c_str(), queues, marches ? marches->getChildrenCount() : 0);
        return;
    }
    std::printf("\nmain screen %s (scene %d):\n", where, HVRSceneController::getInstance()->getCurrentSceneId());
    std::printf("  frame: button bar %s, avatar %s, title bar %s, resources %s, world box %s, home button %s, "
                "world button %s, quest bar %s\n",
                on(ui->m_mainControlNode.get()), on(ui->m_UserNode.get()), on(ui->m_uiTitle.get()),
                on(ui->m_otherPartNode.get()), on(ui->m_worldUINode.get()), on(ui->m_homeBack.get()),
                on(ui->m_world.get()), on(ui->m_UIQuestNode.get()));
    const HVRGameUIGold* gold = ui->getGoldCounter();
    std::printf("  counters: level %s, power %s, gold %ld (counting to %ld), wood %s, food %s, stone %s, iron %s\n",
                text(ui->m_level.get()).c_str(), text(ui->m_labelPower.get()).c_str(), gold ? gold->getShownValue() : 0L,
                gold ? gold->getTargetValue() : 0L,
                text(ui->m_wood.get()).c_str(), text(ui->m_food.get()).c_str(), text(ui->m_labelStone.get()).c_str(),
                text(ui->m_labelIron.get()).c_str());
    const HVRBuildingQueueNode* cells[] = {ui->getBuildQueueCell1(), ui->getBuildQueueCell2(), ui->getBuildQueueCell3(),
                                           ui->getBuildQueueCell4()};
    for (const HVRBuildingQueueNode* cell : cells)
        if (cell)
            std::printf("  build queue %d: state %d at (%.0f, %.0f)%s\n", cell->getQid(), cell->getCurrState(),
                        cell->getPositionX(), cell->getPositionY(), cell->isVisible() ? "" : ", hidden");
    const Node* marches = ui->m_queueCell.get();
    std::printf("  march list: %zu row(s)%s\n", marches ? marches->getChildrenCount() : 0,
                ui->m_queueNode ? (" at y " + std::to_string(static_cast<int>(ui->m_queueNode->getPositionY()))).c_str()
                                : "");
}

}  // namespace

// Opens the building's upgrade dialog, prints its rows and prices (each row with verbose) and
// presses its start, answering the purchase confirmation; false, and why, when no job was sent.
bool startUpgradeThroughDialog(int key, float interval, bool verbose, std::string& why);

// The state and the queue of the city's main building.
static void printMainBuilding(const char* when) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto building = data->buildings.find(HVRBuildingController::kMainBuildingKey);
    if (building == data->buildings.end()) {
        detail("%s: no main building\n", when);
        return;
    }
    const HVRFunBuildInfo& record = building->second;
    detail("%s: main building level %d, state %d, finish %.0f (world time %d)\n", when, record.level,
                record.state, record.updateTime, data->getWorldTime());
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = queues->getQueueQidByKey(std::to_string(record.key));
    if (HVRQueueInfo* queue = queues->getQueue(qid)) {
        detail("  queue %d (%s): key %s, finish %.0f\n", qid, queue->uuid.c_str(), queue->key.c_str(),
                    queue->updateTime);
    } else {
        detail("  no queue holds it; a free build queue: %d\n", queues->canMakeItemByType(0, 1));
    }
}

// The build-queue cells while the upgrade runs (QueueCellsRun.cpp).
void printQueueCellsDuringJob(float interval);
// The prison on the login set's captives (PrisonRun.cpp).
void printPrisonCaptives(float interval);
// The city defence view's value (CityDefenceRun.cpp).
void printCityDefence(float interval);
// The research tree and each cell's state (ResearchTreeRun.cpp).
void printResearchTree(DevServer& server, float interval);
// The helicopter's explore list with its missions (ExploreListRun.cpp).
void printExploreList(DevServer& server, float interval);
// The main building's information and level table (BuildingInfoRun.cpp).
void printMainBuildingInfo(float interval, bool verbose);
void printMainCityIncome(float interval);
// The infantry's troops marching out of the city (CityMarchRun.cpp).
void runCityMarch(float interval);
// A mail's battle report from the server, read and replayed in the battle scene (BattleReportRun.cpp).
void printBattleReport(DevServer& server, float interval, bool verbose);
// The watchtower's incoming marches (WatchtowerRun.cpp).
void printWatchtower(float interval);
// The troops overview's sections (TroopsRun.cpp).
void printTroopsOverview(DevServer& server, float interval);
// The titan game of scene 14 entered, tapped and left (TitanRun.cpp).
void runTitan(DevServer& server, float interval);
// The cargo battle over the city and the tutorial world of scene 13 (TutorialBattleRun.cpp).
void runTutorialBattles(DevServer& server, float interval, bool verbose);
// The cloud curtain's phases on the way to the world (CloudRun.cpp).
void printCloudPhases(engine::Director* director, float interval);
// The item table's counts and one item used (ItemsRun.cpp).
void runItems(DevServer& server, float interval);
// An item bought through the buy confirmation and used through the count selector (ItemDialogsRun.cpp).
void runItemDialogs(DevServer& server, float interval);
// The store window on the mall's hot page and its rows (StoreRun.cpp).
void runStore(float interval);
// The merchant's offers and one refresh, and a workshop product started (MerchantRun.cpp).
void runMerchant(DevServer& server, float interval);
// The alliance joined and left by pushes (AllianceRun.cpp).
void runAlliance(DevServer& server, float interval);
// The guide battle played on the city's map from the fixture timeline (GuideBattleRun.cpp).
void runGuideBattle(float interval, bool verbose);
// The gold store opened and a pack bought through the host's store (PurchaseRun.cpp).
void runPurchase(DevServer& server, float interval);
// The first sale's contents list and its entries (GiftContentsRun.cpp).
void runGiftContents(float interval);
// The gold store's gift-pack carousel with two sales (OfferCarouselRun.cpp).
void runOfferCarousel(DevServer& server, float interval);
// One pray at the wishing pool and the resource item dialog on food (PoolAndResourcesRun.cpp).
void runPoolAndResources(DevServer& server, float interval);
// A history page, one message sent and a roll (ChatRun.cpp).
void runChat(DevServer& server, float interval, bool verbose);
// The hero pieces, skill and talent points, and a piece put on (HeroRun.cpp).
void runHeroes(DevServer& server, float interval, bool verbose);
void runMail(DevServer& server, float interval, bool verbose);
// Facebook bound from the account panel, the settings' server list and a gift code (AccountRun.cpp).
void runAccount(DevServer& server, float interval);
// The settings menu's entries and push kind 2 switched off against "parse.push.set" (SettingRun.cpp).
void runSettings(DevServer& server, float interval);
// The workshop's pieces, sites and totals, its views, a piece made and one put on (WorkshopRun.cpp).
void runWorkshop(DevServer& server, float interval, bool verbose);
// The quest dialog, a claim and the day's activity (QuestRun.cpp).
void runQuests(DevServer& server, float interval, bool verbose);
// The own profile with its statistics rows, then a player blocked and the block list (ProfileRun.cpp).
void runProfile(DevServer& server, float interval, bool verbose);
// The events: the login's lists and pay-back tier, a score push and the sign-in (EventsRun.cpp).
void runEvents(DevServer& server, float interval, bool verbose);
// The activity centre on the login's events, its score event named and its banners (ActivityRun.cpp).
void runActivityCentre(DevServer& server, float interval, bool verbose);
// The hero screen, a forge, a break-all and a combine (ForgeRun.cpp).
void runForge(DevServer& server, float interval, bool verbose);
// A system mail and two announcements opened, filled and collected against the development
// server's fixture replies (MailReadersRun.cpp).
void runMailReaders(DevServer& server, float interval, bool verbose);
// A battle report opened from a scripted "mail.read", saved and shared (ReportRun.cpp).
void runReport(DevServer& server, float interval, bool verbose);
// A scout report filled by a scripted "mail.read", shared and shared again (ScoutReportRun.cpp).
void runScoutReport(DevServer& server, float interval, bool verbose);
// Scripted pushes into the mail box and a battle report read by a scripted "mail.read" (MailRun.cpp).
void runMailPushes(DevServer& server, float interval);
// The conversation with u9 in the game's own view: rows, a pull and a message sent (MailConversationRun.cpp).
void runMailConversation(DevServer& server, float interval, bool verbose);
// The mail box window with its rows, two readers and a page, by scripted replies (MailBoxRun.cpp).
void runMailBox(DevServer& server, float interval, bool verbose);
// The own name changed through the rename dialog against scripted checks (RenameRun.cpp).
void runRename(DevServer& server, float interval);
// The rankings menu, the power, alliance and equipment rankings against scripted replies and the
// honour ranks (RankRun.cpp).
void runRankings(DevServer& server, float interval, bool verbose);
void runLord(DevServer& server, float interval, bool verbose);
// The wheel spun to a chest, one card of the board turned and its next price, the login lottery (LotteryRun.cpp).
void runLottery(DevServer& server, float interval, bool verbose);
// A world boss report filled by a scripted "mail.read" and its reward collected (FindingsRun.cpp).
void runFindings(DevServer& server, float interval, bool verbose);
// The monster folder opened from the mail box, paged and left, and a battle report shared in the
// alliance chat opened (ReportFolderRun.cpp).
void runReportFolder(DevServer& server, float interval, bool verbose);
// The score event dialog against a scripted "score.info": title, score and bar (ScoreEventRun.cpp).
void runScoreEvent(DevServer& server, float interval, bool verbose);
// The port's sign-in calendar against scripted replies, before and after today's claim, then the
// cargo pop-up's claim (SignInRun.cpp).
void runSignIn(DevServer& server, float interval, bool verbose);
// The april-fool exchange against scripted replies: its rows and tokens before and after one level (AprilFoolRun.cpp).
void runAprilFool(DevServer& server, float interval, bool verbose);
// The events hub opened by the main screen's icon: its tabs, the month card and first-purchase
// buttons, the first-purchase reward claimed and its ticked rows (EventsHubRun.cpp).
void runEventsHub(DevServer& server, float interval, bool verbose);
// The Christmas tree in phase 3: the hub with its socks and log-in pages, one level exchanged (ChristmasRun.cpp).
void runChristmas(DevServer& server, float interval, bool verbose);
// The language picker opened as the settings open it: its selectable codes (LanguageRun.cpp).
void runLanguagePicker(DevServer& server, float interval);
// The social-network treasure mine: the strip of three friends, a dig and its reward (MineRun.cpp).
void runMine(DevServer& server, float interval, bool verbose);

static void upgradeMainBuilding(float interval) {
    beginServerWaits();
    detail("\n");
    printMainBuilding("before the upgrade");
    std::string why;
    if (!startUpgradeThroughDialog(HVRBuildingController::kMainBuildingKey, interval, g_verbose, why)) {
        detail("the upgrade was refused: %s\n", why.c_str());
        g_phases.end("upgrade of the main building", "refused: " + why);
        return;
    }
    printMainBuilding("sent \"build.upgrade\"");
    const bool replied = stepUntil(interval, netIdle);
    printMainBuilding("after the reply");
    HVRGlobalData* data = HVRGlobalData::shared();
    auto next = data->buildingsUnderWay.find(HVRBuildingController::kMainBuildingKey);
    if (next != data->buildingsUnderWay.end()) detail("  the level it reaches: %d\n", next->second.level);
    auto building = data->buildings.find(HVRBuildingController::kMainBuildingKey);
    std::string outcome = replied ? "\"build.upgrade\" sent and answered" : "sent, " + unansweredText();
    if (building != data->buildings.end()) {
        const HVRFunBuildInfo& record = building->second;
        outcome += format(": level %d, %s, finish in %.0f s", record.level, stateName(record.state),
                          record.updateTime > 0 ? record.updateTime - data->getWorldTime() : 0.0);
        if (next != data->buildingsUnderWay.end()) outcome += format(", reaching level %d", next->second.level);
    }
    g_phases.end("upgrade of the main building", outcome);
}

// The tutorial of the game database from a fresh account: dialogues closed by taps on the window,
// timed steps by game time, and the steps whose screens this run does not open (an explanation, a
// framed building, its ring button, the ship cartoon, the HUD's world button) passed by the action
// those screens post. Prints each step as it comes and the step records the server received.
static void runTutorial(DevServer& server, float interval) {
    Director* director = Director::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->playerInfo.level = 1;
    data->playerInfo.exp = 0;
    data->resources.wood = 8000;
    data->resources.food = 8000;
    UserDefault::getInstance()->setStringForKey("Guide_Fake", "");
    HVRGuideController::purgeData();  // the city's start saw the old account
    detail("\nthe tutorial on a fresh account (level 1, exp 0, wood and food 8000, region %s):\n",
           data->publishRegion.c_str());
    HVRGuideController* guide = HVRGuideController::share();
    if (!guide->start()) {
        detail("the tutorial did not start\n");
        g_phases.end("tutorial", "did not start");
        return;
    }
    beginServerWaits();
    const unsigned int startFrame = frame();
    auto loop = [interval](int frames) { stepFrames(interval, frames); };
    auto post = [](const char* action) {
        detail("  user action \"%s\"\n", action);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification("guide_index_change",
                                                                             String::create(action));
    };
    const Size window = director->getOpenGLView()->getFrameSize();
    auto tapDialogue = [&]() {
        HVRGuideOverlay* layer = guide->getGView();
        HVRPlotView* plot = layer ? layer->getCurrentPlot() : nullptr;
        if (!plot) return;
        for (int i = 0; i < 300 && !plot->isClickable(); ++i) loop(1);
        detail("  tap on the dialogue\n");
        director->getOpenGLView()->tap(Vec2(window.width / 2, window.height / 2));
    };
    std::string shown;
    int steps = 0;
    for (int i = 0; i < static_cast<int>(60.0f / interval) && !guide->getCurrentId().empty(); ++i) {
        const std::string id = guide->getCurrentId();
        if (id != shown) {
            shown = id;
            ++steps;
            detail("frame %4u  step %s\n", frame() - startFrame, id.c_str());
            if (id == "4070100" || id == "4078300") tapDialogue();
            else if (id == "4070200") post("guide_tip_build");
            else if (id == "4070300") post("MC_400000");
            else if (id == "4070400") post("BU_400000_upgrade");
            else if (id == "4070600") post("showShip");
            else if (id == "4070900") post("UI_world_go");
            else if (id == "4078400") post("guide_tip_end");
            continue;
        }
        loop(1);
    }
    const bool ended = guide->getCurrentId().empty();
    detail("frame %4u  %s\n", frame() - startFrame, ended ? "the tutorial ended" : "the tutorial did not end within 60 s");
    stepUntil(interval, netIdle);
    detail("step records the server received:");
    int records = 0;
    for (const nlohmann::json& received : server.received())
        if (received.value("cmd", std::string()) == "stat.tt") {
            ++records;
            detail(" %s", received["params"].value("id", std::string()).c_str());
        }
    detail("\n");
    const std::string unanswered = unansweredText();
    g_phases.end("tutorial", format("a fresh account, %d steps, %s; the server received %d step records%s%s", steps,
                                    ended ? "ended" : "did not end within 60 s", records, unanswered.empty() ? "" : "; ",
                                    unanswered.c_str()));
}

// What every demonstration is handed.
struct DemoContext {
    DevServer& server;
    float interval;
    Director* director;
};

// One feature's demonstration: its name and its run, which prints its lines (the feature's Run.cpp).
struct Demonstration {
    const char* name;
    std::function<void(DemoContext&)> run;
};

// The demonstrations of one area of the game, run in their order.
struct Area {
    const char* name;
    std::vector<Demonstration> demonstrations;
};

// The world model: the own tile, the marches, the stamina, the incoming enemies and the bookmarks of
// "world.favo.get".
void printWorldState(DemoContext& context) {
    HVRWorldController* world = HVRWorldController::getInstance();
    world->initFavoriteInfo();
    // Frames until the reply is in (its time on the wire is real time: a few seconds at most).
    stepUntil(context.interval, [&] { return !world->favoriteTable.empty(); });
    const double now = world->getTime();
    std::printf("world: own tile (%.0f, %.0f), stamina %d of %d (a step every %d s), %zu marches\n",
                world->getOwnCityPoint().x, world->getOwnCityPoint().y, world->staminaValue,
                HVRGlobalData::shared()->worldConfig.monsterCount, world->getStatmineIntervalTime(), world->marchs.size());
    std::string marches;
    for (const auto& entry : world->marchs)
        if (const HVRMarchInfo* m = entry.second.get()) {
            const Vec2 from = world->getPointByIndex(m->startPointIndex);
            const Vec2 to = world->getPointByIndex(m->endPointIndex);
            const char* const kStates[] = {"outbound", "at the target", "returning"};
            const std::string state = m->state >= 0 && m->state < 3 ? kStates[m->state] : format("state %d", m->state);
            marches += format("%smarch %s from (%.0f, %.0f) to (%.0f, %.0f): %s, %.0f s left, line %d of %zu",
                              marches.empty() ? "  " : "; ", m->uuid.c_str(), from.x, from.y, to.x, to.y, state.c_str(),
                              m->endTime > now ? (m->endTime - now) / 1000 : 0.0, m->getCurrentLineIndex(now) + 1,
                              std::max<size_t>(m->segments.size(), 1));
        }
    HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
    enemies->onEnterFrame(0);
    std::printf("%s%sincoming enemies: %zu, announced kind %d\n", marches.c_str(), marches.empty() ? "  " : "; ",
                enemies->getList().size(), enemies->currentType);
    std::string bookmarks;
    for (const auto& entry : world->favoriteTable)
        bookmarks += format("%sbookmark \"%s\" at (%.0f, %.0f), server %d", bookmarks.empty() ? "  " : "; ",
                            entry.second.name.c_str(), entry.second.point.x, entry.second.point.y, entry.second.server);
    if (!bookmarks.empty()) std::printf("%s\n", bookmarks.c_str());
}

// The alliance's lists seen from the world: the war list, the reinforcements, the territory list and
// the monster siege.
void printAllianceInTheWorld(DemoContext& c) {
    const std::string war = runAllianceWar(c.server, c.interval) + "; " + reinforcementsCounterText(c.server, c.interval) +
                            "; " + allianceTerritoryText(c.server, c.interval) + "; " +
                            monsterSiegeViewText(c.server, c.interval);
    std::printf("alliance in the world: %s\n", war.c_str());
}

// The demonstrations in the city, by area: the one list a new feature's run joins (its Run.cpp
// beside the others, one line here).
std::vector<Area> cityAreas() {
    return {
        {"city",
         {{"build queues", [](DemoContext& c) { printQueueCellsDuringJob(c.interval); }},
          {"training", [](DemoContext& c) { runTraining(c.server, c.interval); }},
          {"hospital", [](DemoContext& c) { runHospital(c.server, c.interval); }},
          {"prison", [](DemoContext& c) { printPrisonCaptives(c.interval); }},
          {"research tree", [](DemoContext& c) { printResearchTree(c.server, c.interval); }},
          {"explore list", [](DemoContext& c) { printExploreList(c.server, c.interval); }},
          {"building information", [](DemoContext& c) { printMainBuildingInfo(c.interval, g_verbose); }},
          {"main city dialog", [](DemoContext& c) { printMainCityIncome(c.interval); }},
          {"city march", [](DemoContext& c) { runCityMarch(c.interval); }},
          {"battle report", [](DemoContext& c) { printBattleReport(c.server, c.interval, g_verbose); }},
          {"city defence", [](DemoContext& c) { printCityDefence(c.interval); }},
          {"watchtower", [](DemoContext& c) { printWatchtower(c.interval); }},
          {"troops", [](DemoContext& c) { printTroopsOverview(c.server, c.interval); }},
          {"titan", [](DemoContext& c) { runTitan(c.server, c.interval); }}}},
        {"items and stores",
         {{"items", [](DemoContext& c) { runItems(c.server, c.interval); }},
          {"item dialogs", [](DemoContext& c) { runItemDialogs(c.server, c.interval); }},
          {"store", [](DemoContext& c) { runStore(c.interval); }},
          {"merchant", [](DemoContext& c) { runMerchant(c.server, c.interval); }}}},
        {"alliance", {{"alliance joined and left", [](DemoContext& c) { runAlliance(c.server, c.interval); }}}},
        {"battles",
         {{"guide battle", [](DemoContext& c) { runGuideBattle(c.interval, g_verbose); }},
          {"tutorial battles", [](DemoContext& c) { runTutorialBattles(c.server, c.interval, g_verbose); }}}},
        {"gold store",
         {{"purchase", [](DemoContext& c) { runPurchase(c.server, c.interval); }},
          {"offer carousel", [](DemoContext& c) { runOfferCarousel(c.server, c.interval); }},
          {"gift contents", [](DemoContext& c) { runGiftContents(c.interval); }},
          {"wishing pool and resource items", [](DemoContext& c) { runPoolAndResources(c.server, c.interval); }}}},
        {"chat", {{"window, history, send, push and roll", [](DemoContext& c) { runChat(c.server, c.interval, g_verbose); }}}},
        {"heroes",
         {{"hero pieces, points and a piece put on",
           [](DemoContext& c) { runHeroes(c.server, c.interval, g_verbose); }},
          {"hero screen, forge, break-all and combine", [](DemoContext& c) { runForge(c.server, c.interval, g_verbose); }}}},
        {"mail",
         {{"mail box, delete and send", [](DemoContext& c) { runMail(c.server, c.interval, g_verbose); }},
          {"pushes and a battle report", [](DemoContext& c) { runMailPushes(c.server, c.interval); }},
          {"conversation view", [](DemoContext& c) { runMailConversation(c.server, c.interval, g_verbose); }},
          {"mail box window, readers and a page", [](DemoContext& c) { runMailBox(c.server, c.interval, g_verbose); }},
          {"world boss report and its reward", [](DemoContext& c) { runFindings(c.server, c.interval, g_verbose); }},
          {"readers and announcements", [](DemoContext& c) { runMailReaders(c.server, c.interval, g_verbose); }},
          {"battle report reader, saved and shared", [](DemoContext& c) { runReport(c.server, c.interval, g_verbose); }},
          {"scout report reader, shared twice", [](DemoContext& c) { runScoutReport(c.server, c.interval, g_verbose); }},
          {"report folder and a shared report", [](DemoContext& c) { runReportFolder(c.server, c.interval, g_verbose); }}}},
        {"account",
         {{"Facebook bound, server list and gift code", [](DemoContext& c) { runAccount(c.server, c.interval); }}}},
        {"workshop",
         {{"pieces, views, a piece made and one put on",
           [](DemoContext& c) { runWorkshop(c.server, c.interval, g_verbose); }}}},
        {"quests", {{"quest dialog, a claim and the day's activity", [](DemoContext& c) { runQuests(c.server, c.interval, g_verbose); }}}},
        {"profile", {{"own profile and a player blocked", [](DemoContext& c) { runProfile(c.server, c.interval, g_verbose); }}}},
        {"events",
         {{"lists, pay-back tier, score push and sign-in", [](DemoContext& c) { runEvents(c.server, c.interval, g_verbose); }}}},
        {"rename", {{"name checked and changed", [](DemoContext& c) { runRename(c.server, c.interval); }}}},
        {"rankings",
         {{"menu, power, alliance and equipment rankings, honour ranks",
           [](DemoContext& c) { runRankings(c.server, c.interval, g_verbose); }}}},
        {"score event", {{"score event dialog", [](DemoContext& c) { runScoreEvent(c.server, c.interval, g_verbose); }}}},
        {"activity centre",
         {{"rows, score event and banners", [](DemoContext& c) { runActivityCentre(c.server, c.interval, g_verbose); }}}},
        {"lottery", {{"wheel's chest, a card turned and the login lottery", [](DemoContext& c) { runLottery(c.server, c.interval, g_verbose); }}}},
        {"sign-in", {{"daily calendar and cargo claimed", [](DemoContext& c) { runSignIn(c.server, c.interval, g_verbose); }}}},
        {"april fool", {{"exchange rows and one level", [](DemoContext& c) { runAprilFool(c.server, c.interval, g_verbose); }}}},
        {"lord", {{"profile, VIP screen, a skill learnt and used, a level-up reward", [](DemoContext& c) { runLord(c.server, c.interval, g_verbose); }}}},
        {"events hub", {{"tabs, month card and a first purchase claimed", [](DemoContext& c) { runEventsHub(c.server, c.interval, g_verbose); }}}},
        {"christmas",
         {{"tree in phase 3, hub, one socks level exchanged",
           [](DemoContext& c) { runChristmas(c.server, c.interval, g_verbose); }}}},
        {"settings", {{"menu entries and push kind 2 switched off", [](DemoContext& c) { runSettings(c.server, c.interval); }}}},
        {"language", {{"picker's selectable codes", [](DemoContext& c) { runLanguagePicker(c.server, c.interval); }}}},
        {"treasure mine",
         {{"friends' strip, a dig of five times and its lock", [](DemoContext& c) { runMine(c.server, c.interval, g_verbose); }}}},
        {"friends", {{"friend list and the gold mine started", [](DemoContext& c) { runFriends(c.server, c.interval, g_verbose); }}}},
    };
}

// The demonstrations in the world scene, by area.
std::vector<Area> worldAreas() {
    return {
        {"world",
         {{"world state", printWorldState},
          {"world map", [](DemoContext& c) { printWorldMap(c.director, c.interval); }},
          {"minimap", [](DemoContext& c) { runMinimap(c.director, c.interval); }},
          {"march dialog", [](DemoContext& c) { runMarchDialog(c.server, c.interval); }},
          {"march push", [](DemoContext& c) { runMarchPush(c.server, c.interval, g_verbose); }},
          {"scout", [](DemoContext& c) { runScout(c.server, c.interval); }},
          {"tile rings", [](DemoContext& c) { runTilePopUps(c.server, c.interval); }},
          {"kingdom", [](DemoContext& c) { runKingdom(c.server, c.interval, g_verbose); }},
          {"king", [](DemoContext& c) { runKing(c.server, c.interval, g_verbose); }},
          {"relocation", [](DemoContext& c) { runRelocation(c.server, c.interval); }}}},
        {"alliance in the world",
         {{"war list, reinforcements, territory and siege", printAllianceInTheWorld},
          {"fort", [](DemoContext& c) { runAllianceArea(c.server, c.interval, g_verbose); }}}},
        {"weapons", {{"missiles", [](DemoContext& c) { runMissiles(c.server, c.interval); }}}},
    };
}

// After the tutorial: the world area requested, drawn, tapped and left.
std::vector<Area> worldAreaAreas() {
    return {{"world area", {{"world area", [](DemoContext& c) { runWorldArea(c.server, c.interval); }}}}};
}

// The lines a run prints to the standard output, caught in a file instead.
std::string caught(const std::function<void()>& run) {
    std::fflush(stdout);
    FILE* file = std::tmpfile();
    const int saved = file ? dup(STDOUT_FILENO) : -1;
    if (saved < 0 || dup2(fileno(file), STDOUT_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (file) std::fclose(file);
        run();
        return std::string();
    }
    run();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, read);
    std::fclose(file);
    return text;
}

// A demonstration's first line that tells of a fault; empty when none does.
std::string faultOf(const std::string& text) {
    static const char* const kFaults[] = {"not opened", "not answered", "did not", "failed", "refused", "no reply"};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        for (const char* fault : kFaults)
            if (line.find(fault) != std::string::npos) return line.substr(0, 100);
        start = end + 1;
    }
    return std::string();
}

// Each area's demonstrations in their order. With "--verbose" each prints its lines under the
// area's heading; by default the area takes one line: its demonstrations by name, and the line of
// any that tells of a fault.
void runAreas(const std::vector<Area>& areas, DemoContext& context) {
    for (const Area& area : areas) {
        if (g_verbose) {
            std::printf("\n== %s ==\n", area.name);
            for (const Demonstration& demonstration : area.demonstrations) {
                beginServerWaits();
                demonstration.run(context);
                const std::string unanswered = unansweredText();
                if (!unanswered.empty()) std::printf("%s: %s\n", demonstration.name, unanswered.c_str());
            }
            continue;
        }
        std::string names;
        std::string faults;
        for (const Demonstration& demonstration : area.demonstrations) {
            beginServerWaits();
            const std::string text = caught([&] { demonstration.run(context); });
            const std::string unanswered = unansweredText();
            const std::string fault = unanswered.empty() ? faultOf(text) : unanswered;
            names += (names.empty() ? "" : ", ") + std::string(demonstration.name);
            if (!fault.empty()) faults += format("; %s: %s", demonstration.name, fault.c_str());
        }
        std::printf("%s: %s (%zu, their lines with --verbose)%s\n", area.name, names.c_str(),
                    area.demonstrations.size(), faults.c_str());
    }
}

int main(int argc, char** argv) {
    double limit = 60.0;  // game seconds for the road
    bool limitGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verbose") == 0) {
            g_verbose = true;
        } else if (!limitGiven) {
            limit = std::atof(argv[i]);
            limitGiven = true;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // in step with the library's log on stderr
    // By default the library's log is counted, not printed; with "--verbose" it goes to stderr.
    LogSummary logSummary;
    if (!g_verbose) setLogSink([&logSummary](const std::string& line) { logSummary.add(line); });

    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({HVR_RESOURCES_DIR});
    // A fresh device unless a writable folder is given: the road starts with the server list.
    std::string writablePath;
    std::string freshFolder;  // made here, removed at the end
    const char* writable = std::getenv("HVR_WRITABLE_PATH");
    if (writable && *writable) {
        writablePath = writable;
    } else {
        char folder[] = "/tmp/hvr-client-XXXXXX";
        if (!mkdtemp(folder)) return 1;
        freshFolder = folder;
        writablePath = freshFolder + "/";
    }
    files->createDirectory(writablePath);
    files->setWritablePath(writablePath);

    // The host creates the window before the library starts, as the Java activity does.
    GLView* view = GLView::create("Halvaren");
    view->setFrameSize(720, 1280);
    Director::getInstance()->setOpenGLView(view);

    // The app's Java part runs first, as on a phone: the VM with the host jar, the natives registered.
    JvmHost::Options jvm;
    const char* jar = std::getenv("HVR_HOST_JAR");
    jvm.classPath = jar ? jar : HVR_HOST_JAR;
    if (const char* settings = std::getenv("HVR_HOST_PROPERTIES")) {
        jvm.options.push_back(std::string("-Dhvr.host.properties=") + settings);
    }
    if (!JvmHost::start(jvm, &hvrRegisterNatives)) {
        std::fprintf(stderr, "the Java host did not start (class path %s)\n", jvm.classPath.c_str());
        return 1;
    }
    std::printf("java host: channel %s, language %s\n", HVRDevice::getPublishRegion().c_str(),
                HVRDevice::getLanguage().c_str());

    // The development server runs in this process unless servers listen on its ports already.
    DevServer server;
    if (!server.loadFixtures(DevServer::defaultFixturesDir()) || !server.loadLoginData(DevServer::defaultAccountFile()))
        std::printf("the development server's fixtures could not be read\n");
    const int gamePort = HVRNetController::shared()->getPort();
    const int webPort = portOf(HVRSettings::get("webHost"), 8080);
    // Both halves or neither: a server list from a web half without its game half would name no
    // port at all.
    if (!server.start(gamePort)) {
        std::printf("a game server listens on port %d already: using it and the web server on port %d\n", gamePort,
                    webPort);
    } else if (server.startWeb(webPort)) {
        std::printf("development servers on 127.0.0.1:%d (game) and :%d (web)\n", server.port(), server.webPort());
    } else {
        std::printf("development game server on 127.0.0.1:%d; a web server listens on port %d already: using it\n",
                    server.port(), webPort);
    }

    RoadPrinter road;
    AppDelegate app;
    app.applicationDidFinishLaunching();
    HVRLocalController* local = HVRLocalController::shared();
    std::printf("language %s: %zu text keys, %zu database items\n", local->getLanguageFileName().c_str(),
                local->TextINIManager() ? local->TextINIManager()->size() : 0,
                local->DBXMLManager() ? local->DBXMLManager()->itemCount() : 0);

    // Frames until the scene controller has left the loading scene, or the limit.
    Director* director = Director::getInstance();
    const float interval = static_cast<float>(director->getAnimationInterval());
    road.afterFrame();
    for (int i = 0; i < static_cast<int>(limit / interval); ++i) {
        director->mainLoop(interval);
        road.afterFrame();
        if (HVRSceneController::getInstance()->getCurrentSceneId() > 0 && road.posts.count("scene_changed")) break;
        awaitHandOver();  // the socket and web threads run meanwhile
    }

    HVRGlobalData* data = HVRGlobalData::shared();
    const int scene = HVRSceneController::getInstance()->getCurrentSceneId();
    if (!g_verbose && !(scene > 0 && road.posts.count("scene_changed"))) g_phases.end("loading", "no game scene reached");
    std::printf("\n%u frames (%.2f s of game time), scene %d in %s\n", director->getTotalFrames(), director->getTotalTime(),
                scene, director->getRunningScene()->getDescription().c_str());
    std::printf("server: %s:%d zone %s (server id %d), server version %s, database version %s\n",
                HVRNetController::shared()->getRealIp().c_str(), HVRNetController::shared()->getRealPort(),
                HVRNetController::shared()->getZone().c_str(), HVRNetController::shared()->getServerId(),
                data->serverVersion.c_str(), data->xmlVersion.c_str());
    std::printf("clock: server time %d (UTC seconds at the sync), zone %+d h, world time %d\n", data->serverTimeAtSync,
                data->getTimeZone(), data->getWorldTime());
    printPlayer();
    // A game scene without the player's record is an empty account, not an arrival.
    const bool arrived = scene > 0 && data->initFinished && !data->playerInfo.uid.empty();
    if (!arrived) std::printf("the road did not reach a game scene with the player's record\n");
    printLevels();
    if (arrived) printCity(interval);
    if (arrived) printMainScreen("in the city");

    // The main building upgraded through its upgrade dialog against the development server's
    // scripted reply.
    if (arrived) upgradeMainBuilding(interval);
    DemoContext context{server, interval, director};
    if (arrived) runAreas(cityAreas(), context);

    // A confirmation dialog opened, answered and gone, as a player would see it.
    HVRYesNoDlg* confirmation = HVRYesNoDlg::showYesDialog(
        HVRLocalController::shared()->TextINIManager()->getObjectByKey("dialog_message_exit_confirm"), false,
        [] { detail("confirmation answered with OK\n"); });
    if (!confirmation) g_phases.end("confirmation dialog", "not opened");
    if (confirmation) {
        for (int i = 0; i < 15; ++i) director->mainLoop(interval);
        // Level 4 keeps one layer for the pop-ups; the dialogs are its children.
        const Node* level4 = HVRSceneController::getInstance()->getLevelNode(4);
        auto dialogsShown = [level4] {
            size_t count = 0;
            for (const Node* layer : level4->getChildren()) count += layer->getChildrenCount();
            return count;
        };
        detail("\nwith the confirmation dialog open (view id %d): %d open, level 4 shows %zu\n",
               confirmation->getViewID(), HVRDialogController::getInstance()->getCurrDlgCount(), dialogsShown());
        const int openAtFirst = HVRDialogController::getInstance()->getCurrDlgCount();
        const size_t shownAtFirst = dialogsShown();
        confirmation->keyPressedBtnOk();
        // The dialog shrinks away before it leaves its layer.
        int frames = 0;
        while (dialogsShown() > 0 && frames < static_cast<int>(1.0f / interval)) {
            director->mainLoop(interval);
            ++frames;
        }
        detail("after OK: %d open, level 4 shows %zu after %d frames\n",
               HVRDialogController::getInstance()->getCurrDlgCount(), dialogsShown(), frames);
        g_phases.end("confirmation dialog",
                     format("%d open and %zu shown, answered with OK: %d open and %zu shown after %d frames", openAtFirst,
                            shownAtFirst, HVRDialogController::getInstance()->getCurrDlgCount(), dialogsShown(),
                            frames));
    }

    // The main screen again in the world, entered through the clouds.
    if (arrived) {
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        printCloudPhases(director, interval);
        for (int i = 0; i < static_cast<int>(1.5f / interval); ++i) director->mainLoop(interval);
        g_phases.end("world scene", format("scene %d entered through the clouds",
                                           HVRSceneController::getInstance()->getCurrentSceneId()));
        printMainScreen("in the world");
        runAreas(worldAreas(), context);
    }

    if (arrived) runTutorial(server, interval);
    if (arrived) runAreas(worldAreaAreas(), context);

    HVRNetController::shared()->disconnect();
    server.stop();
    director->end();
    if (!g_verbose) {
        setLogSink(nullptr);
        logSummary.print();
    }
    std::error_code ignored;
    if (!freshFolder.empty()) std::filesystem::remove_all(freshFolder, ignored);
    return arrived ? 0 : 1;
}
