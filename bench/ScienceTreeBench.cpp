/*
 * Times a research tree of 30 sciences being built and dropped, against 30 plain nodes of two
 * sprites. The set-up describes the sciences twice under the same ids: as entries in the shared
 * global data, with position, level and relation, and as rows of an XML table that also lists them
 * under their type. Both descriptions are in place before the first view is created. Each half
 * drops what it made and empties the autorelease pool, so letting go is timed as well.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/building/HVRScienceView.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kType = 229993;
constexpr int kSciences = 30;
// The ids go up in steps of 100, from 700100 to 703000 for the thirtieth science.
constexpr int kFirstScience = 700100;

// The client with a science type of 30 sciences on ten rows of three, each below the first row
// related to the science above it (27 lines), all received from the server.
void startResearch(const std::string& writable) {
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    std::string ids;
    std::string items;
    HVRGlobalData* data = HVRGlobalData::shared();
    for (int i = 0; i < kSciences; ++i) {
        const int id = kFirstScience + i * 100;
        const int row = i / 3 + 1;
        const int column = i % 3 + 1;
        // The separator goes in front of each id but the first, which gives "700100;700200" and so
        // on with none at the end.
        ids += (i ? ";" : "") + std::to_string(id);
        items += "<ItemSpec id=\"" + std::to_string(id) + "\" name=\"s\" icon=\"sc\"/>";
        HVRScienceItemInfo& science = data->science.scienceMap[id];
        science.id = id;
        // X holds the row and Y the column, the same order in which the relation below is written.
        science.positionX = row;
        science.positionY = column;
        // Levels run from 0 to 3, so no science reaches its maximum of 5.
        science.level = i % 4;
        science.maxLevel = 5;
        // Names the place straight above as "row;column". For i = 4 the science is 700500 in row
        // 2, column 2, and its relation is "1;2", the place of 700200. Row 1 has none, which
        // leaves nine rows of three lines.
        if (row > 1) science.relation = std::to_string(row - 1) + ";" + std::to_string(column);
    }
    const std::string database = "<tables><Group id=\"scienceType\"><ItemSpec id=\"" + std::to_string(kType) +
                                 "\" name=\"t\" science=\"" + ids + "\"/></Group><Group id=\"science\">" + items +
                                 "</Group></tables>";
    HVRLocalController::shared()->DBXMLManager()->initWithText(database);
    // Set by hand once the map is filled, in place of a server reply.
    data->science.initialised = true;
    data->science.changed = true;
}

}  // namespace

// A research tree of 30 sciences with their 27 lines made and dropped, beside 30 plain nodes of
// two sprites each made and dropped in the same run (counter "ratio": tree / nodes; goal under 10).
static void BM_ScienceTreeThirtyCells(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-science-bench/").string();
    std::filesystem::create_directories(writable);
    startResearch(writable);
    bool failed = false;
    paired::run(
        state,
        [&] {
            {
                // The inner block ends the holder's life before the pool is cleared, so the tree
                // is let go within its own timed half.
                HVRSafeObject<HVRScienceView> tree(HVRScienceView::create(403000001, kType));
                // A return here would leave only the lambda, so a wrong tree is noted in a flag
                // and reported after the run.
                if (!tree || tree->getCells().size() != kSciences || tree->getLineBatch()->getChildrenCount() != 27)
                    failed = true;
            }
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            HVRSafeObject<Node> holder(Node::create());
            for (int i = 0; i < kSciences; ++i) {
                Node* node = Node::create();
                node->addChild(Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("science_def_a_1.png")));
                node->addChild(Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("sc.png")));
                // The division of integers gives the row: node 7 stands in column 1 of row 2, at x
                // 80 and y 450.
                node->setPosition((i % 3) * 80.f, (i / 3) * 200.f + 50);
                holder->addChild(node);
            }
            holder = nullptr;
            AutoreleasePool::getInstance()->clear();
        },
        "nodes_ms");
    if (failed) state.SkipWithError("the tree did not hold its 30 cells and 27 lines");
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ScienceTreeThirtyCells)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ScienceTreeThirtyCells",
              "a research tree of 30 sciences with their 27 lines",
              "30 plain two-sprite nodes",
              "nodes_ms",
              "ratio <= 10");
