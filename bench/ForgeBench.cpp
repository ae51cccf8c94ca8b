/*
 * Measures two parts of the hero equipment screens: sorting 300 materials into storage rows, and
 * redrawing a hero's six posts. Both start with startWithForge, which brings up the client on a
 * database made in memory and purges the tool and equipment controllers so that they start afresh
 * on it. Each benchmark then feeds in its own owned materials or worn pieces, runs beside an
 * anchor, and checks the outcome after timing, so that a fast run over missing data is reported as
 * an error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kFamilies = 50;
constexpr int kQualities = 6;
// The same text is the hero's table key, its heroId and the "heroid" of each piece; the pieces
// belong to this hero only while the three agree.
constexpr char kHero[] = "310001";

// 50 material families in six qualities (300 materials) and six hero pieces, one per post.
std::string forgeDatabase() {
    // Family 12 in quality 3 becomes id 5000123 with color 3 and order_num 123. The step of ten
    // keeps the families' ids apart, as a quality takes just the last digit. BM_StorageRows
    // repeats this formula and must change with it.
    std::string xml = "<Database><Group name=\"goods\">";
    for (int f = 0; f < kFamilies; ++f)
        for (int q = 0; q < kQualities; ++q)
            xml += "<ItemSpec id=\"" + std::to_string(5000000 + f * 10 + q) + "\" name=\"m\" icon=\"mat\" type=\"7\" color=\"" +
                   std::to_string(q) + "\" order_num=\"" + std::to_string(f * 10 + q) + "\"/>";
    xml += "</Group><Group name=\"hero_equipment\">";
    for (int post = 1; post <= 6; ++post)
        xml += "<ItemSpec id=\"" + std::to_string(1200000 + post) + "\" icon=\"eq\" position=\"" + std::to_string(post) +
               "\" color=\"2\" heroLevelLimit=\"1\"/>";
    return xml + "</Group></Database>";
}

// Returns the folder, which the caller passes to leaveBenchFolder at the end.
std::string startWithForge() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-forge-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    // The parser is used without a null check, so the client must be up by now.
    HVRLocalController::shared()->DBXMLManager()->initWithText(forgeDatabase());
    // Purged after the database is filled, so that the next getInstance does not return a
    // controller made before these items existed.
    HVRToolController::purgeData();
    HVREQUMController::purgeData();
    return writable;
}

}  // namespace

// The storage's rows of 300 owned materials (by quality, then item id, four to a row), beside a
// std::stable_sort of the same ids by quality plus the same row strings, in the same run (counter
// "ratio": rows / anchor; goal within 2).
static void BM_StorageRows(benchmark::State& state) {
    const std::string writable = startWithForge();
    HVRToolController* tools = HVRToolController::getInstance();
    std::vector<std::string> ids;
    std::vector<std::pair<int, int>> plain;
    // Families go in from the highest down, so the input starts 5000490, 5000491, ... and is not
    // yet grouped by quality.
    for (int f = kFamilies - 1; f >= 0; --f)
        for (int q = 0; q < kQualities; ++q) {
            const int id = 5000000 + f * 10 + q;
            // Gives each known material a count from 1 to 6, so it is owned. An unknown one is
            // passed over here but still goes into the ids; the check after timing is there to
            // notice that.
            if (tools->hasToolInfo(id)) tools->getToolInfoById(id)->setCNT(1 + q);
            ids.push_back(std::to_string(id));
            plain.emplace_back(q, id);
        }
    // Adding up the row counts of both halves and using the sum at the end keeps the calls from
    // being optimised away.
    size_t sink = 0;
    paired::run(
        state,
        [&] { sink += HVREquipForgeStoragePanel::rowsOf(ids).size(); },
        [&] {
            // Copied in each pass; otherwise later passes would sort a vector that is already in
            // order.
            std::vector<std::pair<int, int>> sorted = plain;
            // Compares the quality alone, highest first, and being stable keeps the input order
            // within it. The first row is therefore 5000495:5000485:5000475:5000465.
            std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            std::vector<std::string> rows;
            std::string row;
            for (size_t i = 0; i < sorted.size(); ++i) {
                row += std::to_string(sorted[i].second);
                // The entries at i = 3, 7, 11 and so on close a row; the others add a separator.
                // 300 divides by four, so nothing is left in the string after the loop.
                if (i % 4 == 3) {
                    rows.push_back(row);
                    row.clear();
                } else {
                    row += ':';
                }
            }
            sink += rows.size();
        },
        "stable_sort_ms");
    benchmark::DoNotOptimize(sink);
    // 300 materials at four to a row make 75 rows; another number means that some were not taken
    // as owned.
    if (HVREquipForgeStoragePanel::rowsOf(ids).size() != 75) state.SkipWithError("the materials were not read");
    HVRToolController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_StorageRows)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_StorageRows", "the hero-equipment storage's rows of 300 owned forge materials",
              "`std::stable_sort` of the same ids plus the row strings", "stable_sort_ms", "ratio <= 2");

// The hero screen's posts and properties redrawn with six worn pieces (refreshEqumInfo), beside
// drawing the six pieces' icons alone into six nodes, in the same run (counter "ratio"; goal
// within 3).
static void BM_HeroScreenPosts(benchmark::State& state) {
    const std::string writable = startWithForge();
    HVRGlobalData* data = HVRGlobalData::shared();
    // Leaves the hero added next as the only one in the table.
    data->heroes.clear();
    HVRHeroInfo& hero = data->heroes[kHero];
    hero.heroId = kHero;
    hero.setHeroStatus(2);
    Array* pieces = Array::create();
    // Post 3 gets uuid "eq-3" and item 1200003, whose database entry has position 3. The icons in
    // the anchor are asked for by the same uuids.
    for (int post = 1; post <= 6; ++post) {
        Dictionary* piece = Dictionary::create();
        piece->setObject(String::create("eq-" + std::to_string(post)), "uuid");
        piece->setObject(String::create(std::to_string(1200000 + post)), "itemId");
        piece->setObject(String::create(kHero), "heroid");
        piece->setObject(String::create("1"), "sta");
        piece->setObject(String::create("10"), "power");
        piece->setObject(String::create("101,5|102,3|103,2|104,1|105,1"), "attr");
        pieces->addObject(piece);
    }
    Dictionary* login = Dictionary::create();
    // The pieces enter through retInitData under "heroEquips", so the controller builds its own
    // records from them.
    login->setObject(pieces, "heroEquips");
    HVREQUMController::getInstance()->retInitData(login);
    // Holds the screen across the run and may be empty if creation failed, hence the test that
    // follows.
    HVRSafeObject<HeroView> view(HeroView::create(0));
    if (!view) {
        state.SkipWithError("no hero screen");
        return;
    }
    view->selectPosition(0);
    // These nodes hang in no scene; the safe objects alone keep them alive. Post 1 uses index 0.
    std::vector<HVRSafeObject<Node>> holders;
    for (int post = 1; post <= 6; ++post) holders.emplace_back(Node::create());
    paired::run(
        state, [&] { view->refreshEqumInfo(); },
        [&] {
            for (int post = 1; post <= 6; ++post) {
                Node* holder = holders[static_cast<size_t>(post - 1)].get();
                // Without this the icons would pile up in the holder from pass to pass and the
                // anchor would grow slower.
                holder->removeAllChildren();
                HVRCommonUtils::createEQUMIcon("eq-" + std::to_string(post), holder, 80, false, false);
            }
        },
        "icons_ms");
    // A head node without children means the refresh drew nothing, and the time would be
    // worthless.
    if (view->getMember("m_headNode")->getChildrenCount() == 0) state.SkipWithError("the posts were not drawn");
    // The screen is let go first, so that it does not outlive the hero and the equipment records
    // it was drawn from.
    view = nullptr;
    data->heroes.clear();
    HVREQUMController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_HeroScreenPosts)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_HeroScreenPosts", "the hero screen's posts and property bars redrawn with six worn pieces",
              "drawing the six pieces' icons alone", "icons_ms", "ratio <= 3");
