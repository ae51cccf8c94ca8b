/*
 * Times two mail screens, the conversation view and the gift chooser, each against a cheaper piece
 * of work on the same data. Both benchmarks go the same way: start a client on a temporary folder,
 * fill the shared game data by hand, build the view, then hand two lambdas to `paired::run`. The
 * first lambda is the work under test and also checks its row count, the second is the anchor. The
 * client's state is global, so both the normal and the failing exits pass through
 * `closeMailClient`.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRSafeObject.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRToolInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/mail/HVRMailViewDlg.h"
#include "view/dialog/mail/MailGiftItemView.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

constexpr int kFirstGift = 320000;

// Dialogs go first, while the mail records and the director they may still use exist; the folder
// is left last, once the director has ended.
void closeMailClient(const std::string& writable) {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRGlobalData::shared()->mails.clear();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}

// A text of one to four lines, some wrapping at the bubble's width.
std::string messageText(int i) {
    switch (i % 4) {
        case 0: return "See you at the gate " + std::to_string(i);
        // `i % 4` is 2 here, so `i % 40` runs from 2 to 38 and the unbroken run of letters is 62
        // to 98 long: i = 2 gives 62, i = 38 gives 98.
        case 1: return "Two lines\nof news " + std::to_string(i);
        case 2: return std::string(60 + i % 40, 'w') + " long enough to wrap twice over the bubble";
        default: return "ok";
    }
}

}  // namespace

// The conversation view reloaded with 500 held messages (the rows with their time lines, every
// row's height measured, the shown rows refilled), beside measuring the same 500 texts with an
// HVRLabelTTF alone at the view's width. Goal: within 3x the measuring.
static void BM_ConversationReload500(benchmark::State& state) {
    const int count = smoke::sized(500, 20);
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-conversation-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRMailInfo* conversation = HVRMailInfo::create();
    conversation->uid = conversation->fromUid = "bench-partner";
    conversation->fromName = conversation->senderLabel = "Nia";
    conversation->dialogs = Array::create();
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        HVRMailDialogInfo* message = HVRMailDialogInfo::create();
        message->uid = "bench-" + std::to_string(i);
        // The types repeat by three and the texts by four, so within twelve messages both types
        // meet each of the four text shapes.
        message->type = i % 3 == 0 ? 0 : 1;
        message->createTime = 1700000000 + i * 200;
        message->contents = messageText(i);
        texts.push_back(message->contents);
        conversation->dialogs->addObject(message);
    }
    conversation->totalNum = count;
    HVRGlobalData::shared()->mails[conversation->uid] = conversation;
    HVRMailViewDlg* view = HVRMailViewDlg::create(conversation);
    if (!view) {
        state.SkipWithError("the conversation view did not open");
        // `SkipWithError` only marks the run as failed and does not leave the function, hence the
        // explicit cleanup and return.
        closeMailClient(writable);
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
    // One frame runs before the timing, so work that it does once for a newly added dialog stays
    // out of the figures.
    Director::getInstance()->mainLoop(1.0f / 60);
    HVRSafeObject<HVRLabelTTF> measure(HVRLabelTTF::create());
    measure->setFontSize(24);
    // Height 0 leaves the height open, so the content size read in `measureAll` follows from how
    // the text wraps at 305.
    measure->setDimensions(305, 0);
    auto reload = [&] {
        view->refresh();
        // One row per message is expected, so time lines must not add rows of their own.
        if (view->numberOfCellsInTableView(view->getTableView()) != count) state.SkipWithError("rows went missing");
    };
    auto measureAll = [&] {
        float total = 0;
        for (const std::string& text : texts) {
            measure->setString(text);
            total += measure->getContentSize().height;
        }
        benchmark::DoNotOptimize(total);
    };
    // With `UseManualTime` the reported time is whatever is set per iteration; nothing here sets
    // it or loops over `state`, so both are left to `paired::run`.
    paired::run(state, reload, measureAll, "label_measure_ms");
    state.SetItemsProcessed(state.iterations() * count);
    closeMailClient(writable);
}
BENCHMARK(BM_ConversationReload500)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ConversationReload500",
              "the conversation view reloaded with 500 held messages",
              "the same 500 texts measured with `HVRLabelTTF` alone",
              "label_measure_ms",
              "ratio <= 3");

// The gift chooser's generateData over 300 owned giftable items (each record looked up, the
// store's sorted by "order_num", the rows of four written), beside one std::stable_sort of the
// same records by "order_num" plus their row texts. Goal: within 2x the sort.
static void BM_GiftChooserRows300(benchmark::State& state) {
    const int count = smoke::sized(300, 20);
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-gift-chooser-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRToolController* tools = HVRToolController::getInstance();
    // Leftover items would add rows and break the row count checked below.
    tools->bagList.clear();
    tools->giftList.clear();
    std::vector<HVRToolInfo*> records;
    for (int i = 0; i < count; ++i) {
        const int id = kFirstGift + i;
        HVRToolInfo* tool = tools->getToolInfoById(id);
        // 7919 shares no factor with 300, so the order numbers are a shuffle without duplicates: i
        // = 1, 2, 3 give 119, 238, 57.
        tool->orderNum = (i * 7919) % count;
        tool->setCNT(1 + i % 5);
        tool->notGift = false;
        tools->bagList.push_back(id);
        records.push_back(tool);
    }
    MailGiftItemView* chooser = MailGiftItemView::create(Size(620, 500));
    if (!chooser) {
        state.SkipWithError("the chooser did not open");
        closeMailClient(writable);
        return;
    }
    // The chooser gets no parent here, so this reference keeps it alive during the run; the
    // `release` after it is the counterpart.
    chooser->retain();
    // For 300 items this is 76, one more than the 75 rows the anchor writes: the check counts a
    // further row even when the items divide evenly by four.
    const size_t rowCount = static_cast<size_t>(count) / 4 + 1;
    auto generate = [&] {
        chooser->generateData();
        if (chooser->getRows().size() != rowCount) state.SkipWithError("a row went missing");
    };
    auto sortAndWrite = [&] {
        // A fresh copy each pass keeps `records` unsorted; sorting it in place would hand later
        // passes sorted input.
        std::vector<HVRToolInfo*> sorted = records;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const HVRToolInfo* a, const HVRToolInfo* b) { return a->orderNum < b->orderNum; });
        std::vector<std::string> rows;
        for (size_t i = 0; i < sorted.size(); i += 4) {
            std::string row;
            for (size_t j = i; j < i + 4; ++j) {
                if (j > i) row += ":";
                // With 300 items the first row is "320000:320179:320058:320237". Empty places in a
                // last row are filled with -1, which happens only when the count is no multiple of
                // four.
                row += j < sorted.size() ? std::to_string(sorted[j]->itemId) : "-1";
            }
            rows.push_back(row);
        }
        benchmark::DoNotOptimize(rows);
    };
    paired::run(state, generate, sortAndWrite, "stable_sort_rows_ms");
    state.SetItemsProcessed(state.iterations() * count);
    chooser->release();
    closeMailClient(writable);
}
BENCHMARK(BM_GiftChooserRows300)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_GiftChooserRows300",
              "the gift chooser's rows over 300 owned giftable items (`generateData`)",
              "one `std::stable_sort` of the same items by \"order_num\" plus their row texts",
              "stable_sort_rows_ms",
              "ratio <= 2");
