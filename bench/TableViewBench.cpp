#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

// One item of a bag as a screen keeps it.
struct Item {
    int id;
    int count;
    std::string picture;
};

// A grid table of items, four to a row of 160 x 100 grids, reusing its grids as a screen does.
class Bag : public HVRMultiColumnTableViewDataSource {
public:
    explicit Bag(const std::vector<Item>& items) : m_items(items) {}

    TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override {
        if (index < 0 || index >= static_cast<ssize_t>(m_items.size())) return nullptr;
        TableViewCell* grid = table->dequeueGrid();
        if (!grid) {
            grid = TableViewCell::create();
            grid->setContentSize(Size(160, 100));
            ++gridsMade;
        }
        shownCount += m_items[static_cast<size_t>(index)].count;
        return grid;
    }
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override {
        return (static_cast<ssize_t>(m_items.size()) + 3) / 4;
    }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 4; }
    Size gridSizeForTable(HVRMultiColumnTableView*) override { return Size(160, 100); }

    int gridsMade = 0;
    long shownCount = 0;

private:
    const std::vector<Item>& m_items;
};

// A count of the rows the table itself made: every row it holds, shown or free.
size_t rowsHeld(HVRMultiColumnTableView* table) { return table->getShownCellCount() + table->getFreeCellCount(); }

}  // namespace

// 10,000 items in a 640 x 800 grid table (8 rows of 100 in view), scrolled from the first row to
// the last in steps of 37 points, one offset a step: rows and grids leave the view and are
// reused by the rows that come in. Anchor: a plain walk over the same 10,000 items. Counters: the
// rows and grids made in the whole scroll (bounded by the rows in view plus one, of 4 grids each).
static void BM_GridTableScroll10000(benchmark::State& state) {
    std::vector<Item> items;
    items.reserve(10000);
    for (int i = 0; i < 10000; ++i) items.push_back({200000 + i, i % 7 + 1, "item" + std::to_string(i % 50) + ".png"});
    size_t rowsMade = 0;
    int gridsMade = 0;
    long walked = 0;
    auto figure = [&] {
        Bag bag(items);
        HVRMultiColumnTableView* table = HVRMultiColumnTableView::create(&bag, Size(640, 800));
        table->retain();
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->reloadData();
        for (float y = table->getContentOffset().y; y < 0;) {
            y = std::min(0.0f, y + 37);
            table->setContentOffset(Vec2(0, y));
            AutoreleasePool::getInstance()->clear();
        }
        rowsMade = std::max(rowsMade, rowsHeld(table));
        gridsMade = std::max(gridsMade, bag.gridsMade);
        benchmark::DoNotOptimize(bag.shownCount);
        table->release();
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        long sum = 0;
        for (const Item& item : items) sum += item.count + static_cast<long>(item.picture.size());
        walked += sum;
        benchmark::DoNotOptimize(walked);
    };
    paired::run(state, figure, anchor, "vector_walk_ms");
    state.counters["rows_made"] = static_cast<double>(rowsMade);
    state.counters["grids_made"] = gridsMade;
    state.counters["rows_in_view_plus_one"] = 800 / 100 + 1;
}
BENCHMARK(BM_GridTableScroll10000)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_GridTableScroll10000",
              "a grid table of 10,000 items scrolled from the first row to the last (counters `rows_made`, `grids_made`)",
              "a plain walk over the same 10,000 items",
              "vector_walk_ms",
              "rows_made <= 9");
