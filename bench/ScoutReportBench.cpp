/*
 * Measures how long the scout mail reader takes to rebuild a report that has every section, beside
 * creating the same cells without arranging them. The report is generated as JSON, read into a
 * dictionary and attached to a mail, on which the reader is opened. The same dictionary is also
 * read once into a plain report structure that feeds the anchor. Reader, holder and mail stay
 * retained during the run and are released before the singletons are purged and the director is
 * ended.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRMailInfo.h"
#include "model/HVRScoutReport.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/mail/AllianceHelpCell.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/DetectPlayerInfoCell.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/DetectSiceneInfoCell.h"
#include "view/dialog/mail/HVRDetectMailDlg.h"
#include "view/dialog/mail/MailItemCell.h"
#include "view/dialog/mail/OccupyLossPreviewCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// These sizes are repeated in words in the row text at the end, so a change here has to be carried
// over there.
constexpr int kTroops = 40;
constexpr int kHelpers = 10;
constexpr int kHelperTroops = 5;
constexpr int kResearch = 20;
constexpr int kTalents = 10;
constexpr int kAbilities = 8;

// Only twelve ids exist, 107001 to 107012, and the index wraps around them: 13 gives "107002". Any
// index from 0 up is therefore allowed.
std::string troopId(int i) { return std::to_string(107001 + i % 12); }

// A report with every section: 40 troop types, 10 reinforcing players of 5 troop types, 20
// research, 10 talents and 8 abilities, beside resources, city defence, traps and towers.
json content() {
    json arms = json::array(), helpers = json::array(), helperTroops = json::array(), science = json::array(),
         talents = json::array(), abilities = json::array();
    // The 40 rows share twelve ids, but their numbers run from 100 to 139, so rows with the same
    // id still differ: rows 1 and 13 are both "107002", with "101" and "113".
    for (int i = 0; i < kTroops; ++i) arms.push_back({{"id", troopId(i)}, {"num", std::to_string(100 + i)}});
    // Players and their troops go into two separate arrays matched by position, so each pass must
    // add exactly one entry to both.
    for (int h = 0; h < kHelpers; ++h) {
        helpers.push_back({{"name", "p" + std::to_string(h)}, {"abbr", "AB"}, {"pic", "g003"}, {"shili", "1"}});
        json troops = json::array();
        // Starting at h shifts the troop types from player to player. The last player, h = 9, has
        // 107010, 107011 and 107012 and then wraps to 107001 and 107002.
        for (int t = 0; t < kHelperTroops; ++t) troops.push_back({{"armyId", troopId(h + t)}, {"count", "10"}});
        helperTroops.push_back(troops);
    }
    for (int i = 0; i < kResearch; ++i) science.push_back({{"id", std::to_string(220001 + i)}});
    for (int i = 0; i < kTalents; ++i) talents.push_back({{"id", std::to_string(610001 + i)}, {"level", "3"}});
    for (int i = 0; i < kAbilities; ++i) abilities.push_back({{"id", std::to_string(50010 + i)}});
    return {{"user", {{"name", "Eve"}, {"abbr", "IRN"}, {"lv", "9"}, {"pointId", "1205"}, {"shili", "2"}}},
            {"resource", {{"wood", "12345"}, {"stone", "500"}, {"iron", "300"}, {"food", "800"}, {"silver", "20"}}},
            {"cityDefValue", {{"cityDefValue", "1500"}, {"cityDefMax", "20000"}}},
            {"defence", {{"arms", arms}, {"total", "5000"}, {"about", "1"}}},
            {"rein_detail", helpers},
            {"rein_about_detail", helperTroops},
            {"fort", {{"forts", {{{"id", "107101"}, {"num", "12"}}, {{"id", "107102"}, {"num", "3"}}}}, {"total", "15"}}},
            {"tower", {{{"level", "3"}}, {{"level", "4"}}}},
            {"science", science},
            {"talent", talents},
            {"ability", abilities}};
}

// The anchor: the same frames, rows and tiles created and added to one node, without the
// stacking.
void createAlone(Node* holder, const HVRScoutReport& report) {
    holder->addChild(DetectPlayerInfoCell::create(report.target, 1));
    // The number of frames is fixed here and does not follow the report. If the reader's sections
    // change, it has to be adjusted by hand or the two halves no longer create the same cells.
    for (int frame = 0; frame < 9; ++frame) holder->addChild(DetectBgCell::create("frame"));
    // Five rows, as many as content() lists resources.
    for (int i = 0; i < 5; ++i) holder->addChild(DetectRewardPreviewCell::create(i, 10, 0, i > 0));
    for (const HVRScoutReport::Row& troop : report.troops)
        holder->addChild(DetectArmyCell::create(troop.id, 0, troop.num, true, ""));
    // One index serves both lists, so they must be equally long. The cell is given the address of
    // a troop list inside the report, which therefore has to outlive the cells; in the benchmark
    // it does, as the holder is emptied in every pass.
    for (size_t h = 0; h < report.reinforcers.size(); ++h)
        holder->addChild(AllianceHelpCell::create(report.reinforcers[h], &report.reinTroops[h]));
    for (const HVRScoutReport::Row& trap : report.traps)
        holder->addChild(OccupyLossPreviewCell::create(trap.id, trap.num, false));
    // Towers, research and abilities all use the same kind of tile, so one loop makes them
    // together: 2 + 20 + 8 = 30 for the report above.
    for (size_t i = 0; i < report.towers.size() + report.science.size() + report.abilities.size(); ++i)
        holder->addChild(MailItemCell::create("tile", "tile.png", ""));
    for (const HVRScoutReport::Talent& talent : report.talents) holder->addChild(DetectSiceneInfoCell::create(talent));
}

}  // namespace

// A scout report with every section built by the reader (its sections stacked and the scroll
// sized). Anchor, in the same iterations: the same frames, rows and tiles created alone.
static void BM_ScoutReportBuild(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-scout-report-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    const std::string text = content().dump();
    Dictionary* detail = readJsonObject(text.data(), text.size(), 8);
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->retain();
    mail->uid = "bench-scout";
    mail->type = 8;
    // The flag and the dictionary are both set before the reader is created, so it opens on a mail
    // that already has its detail.
    mail->isDetailLoaded = true;
    mail->scoutDetail = detail;
    // The mail keeps the dictionary from here on, and later code reaches it through
    // mail->scoutDetail.
    if (detail) detail->release();
    HVRDetectMailDlg* reader = HVRDetectMailDlg::create(mail);
    if (!reader) {
        state.SkipWithError("the scout report did not open");
        mail->release();
        return;
    }
    reader->retain();
    // Read once outside the timing, so the anchor's time holds only the making and dropping of
    // cells.
    const HVRScoutReport report = HVRScoutReport::read(mail->scoutDetail.get());
    Node* holder = Node::create();
    holder->retain();
    paired::run(
        state,
        [&] {
            // The same reader is refreshed in each pass, which keeps the opening of the dialog
            // itself out of the time.
            reader->refreshView();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            createAlone(holder, report);
            // Without this the holder would keep the cells of all earlier passes and the anchor's
            // work would change as the run goes on.
            holder->removeAllChildren();
            AutoreleasePool::getInstance()->clear();
        },
        "cells_alone_ms");
    // Shown beside the times, so a report that lost a section can be told from one that became
    // faster.
    state.counters["sections"] = static_cast<double>(reader->getSections().size());
    holder->release();
    reader->release();
    mail->release();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ScoutReportBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
// A ratio of 1.5 lets the stacking and the sizing of the scroll add at most half of what creating
// the cells costs.
HVR_BENCH_ROW("BM_ScoutReportBuild",
              "a scout report with every section (40 troops, 10 reinforcing players of 5, 20 research, 10 talents, "
              "8 abilities) built by the reader",
              "the same frames, rows and tiles created alone",
              "cells_alone_ms",
              "ratio <= 1.5");
