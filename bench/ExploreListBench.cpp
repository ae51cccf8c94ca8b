/*
 * Times a refresh of the explore dialog's mission list beside a reload of a plain table with the
 * same view size and row count. The missions are written to a database file in a temporary folder,
 * which is put first in the search paths, and the task list is handed to the explore controller
 * before the dialog opens. The task ids must match the ids in that file. Teardown goes from the
 * plain table and the dialogs through the singletons to the director and the folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRLocalController.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"

using namespace engine;

namespace {

// Plain rows of the mission rows' size, each a frame sprite and a label.
class PlainRows : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView*) override { return Size(600, 175); }
    // A row is built only when the table has none to reuse; after that a reload costs just the
    // text change.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t index) override {
        TableViewCell* row = table->dequeueCell();
        if (!row) {
            row = TableViewCell::create();
            row->addChild(Sprite::create());
            // Added after the sprite because the text is set on the last child; swapping the two
            // would make the cast fail and leave the rows blank.
            row->addChild(HVRLabel::create("", 22));
        }
        if (auto* text = dynamic_cast<HVRLabel*>(row->getChildren().back())) text->setString(std::to_string(index));
        return row;
    }
    // As many as there are missions, so both tables scroll over 20 entries.
    ssize_t numberOfCellsInTableView(TableView*) override { return 20; }
};

// The folder must end in a slash, since the names are appended to it directly.
void writeMissions(const std::string& folder) {
    std::filesystem::create_directories(folder + "local");
    std::ofstream xml(folder + "local/database.local.xml", std::ios::binary);
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"rescue_mission\">\n";
    // Mission 7 becomes id "m-7" with quality 3 (7 % 5 + 1) and members "3;7;7"; quality runs from
    // 1 to 5.
    for (int i = 0; i < 20; ++i)
        xml << "    <ItemSpec id=\"m-" << i << "\" quality=\"" << i % 5 + 1 << "\" member=\"3;7;" << i
            << "\" des=\"d\" time=\"3600\" food=\"500\" wood=\"20\"/>\n";
    xml << "  </Group>\n  <Group id=\"rescue_people\">\n"
        << "    <ItemSpec id=\"8000003\" people_3_icon=\"rescue_3\" people_7_icon=\"rescue_7\"/>\n"
        << "  </Group>\n</tables>\n";
}

}  // namespace

// The explore dialog's list of 20 missions (crews of three, rewards, a third of them finished)
// reloaded, as a claim or a renewal does: the rows in view are refilled. Goal: under 5 ms.
// Anchor, in the same iterations: a plain table of the same view with 20 rows of a sprite and a
// label reloaded.
static void BM_ExploreListReload20(benchmark::State& state) {
    // Drops singletons that an earlier benchmark in the same process may have left.
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-explore-bench/").string();
    std::filesystem::create_directories(writable);
    writeMissions(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    // The temporary folder comes first, so its database file is found ahead of one in the
    // resources. The local controller is purged afterwards, so that one made under the old paths
    // is not kept.
    FileUtils::getInstance()->setSearchPaths({writable, HVR_RESOURCES_DIR});
    HVRLocalController::purge();
    Array* tasks = Array::create();
    for (int i = 0; i < 20; ++i) {
        Dictionary* task = Dictionary::create();
        task->setObject(String::create("m-" + std::to_string(i)), "taskId");
        // Holds for i = 0, 3, ... 18, which is seven of the 20 tasks.
        task->setObject(String::create(i % 3 == 0 ? "1" : "0"), "state");
        task->setObject(String::create("200001,2|200002,3"), "goods");
        tasks->addObject(task);
    }
    // The tasks, saved heroes and remaining time are set before the dialog is created, so it opens
    // on a filled list.
    HVRExploreTaskController::getInstance()->setTaskItems(tasks);
    HVRExploreTaskController::getInstance()->setSavedHeros("3,7");
    HVRExploreTaskController::getInstance()->setRefreshTimeRemained(3600);
    HVRExploreQuestDlg* dialog = HVRExploreQuestDlg::create();
    if (!dialog || HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false) < 0) {
        state.SkipWithError("the explore dialog did not open");
        return;
    }
    // Steps one frame with the dialog in view before its table is used and timing begins.
    Director::getInstance()->mainLoop(1.0f / 60);
    // The table keeps a pointer to this data source, so it has to outlive the table; the release
    // below comes before the end of its scope.
    PlainRows rows;
    TableView* plain = TableView::create(&rows, dialog->getTable()->getViewSize());
    // The table has no parent to hold it, and without this the first pool clear would destroy it.
    plain->retain();
    plain->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    paired::run(
        state,
        [&] {
            dialog->onRefresh();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            plain->reloadData();
            AutoreleasePool::getInstance()->clear();
        },
        "plain_table_ms");
    // Has to be read before the dialogs are removed.
    state.counters["rows_shown"] = static_cast<double>(dialog->getTable()->getShownCellCount());
    plain->release();
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ExploreListReload20)->UseManualTime()->Unit(benchmark::kMillisecond);
// The goal is an absolute time, so the plain table serves for comparison and does not decide the
// result.
HVR_BENCH_ROW("BM_ExploreListReload20",
              "the explore list of 20 missions reloaded",
              "a plain table of 20 sprite-and-label rows",
              "plain_table_ms",
              "time_ms < 5");
