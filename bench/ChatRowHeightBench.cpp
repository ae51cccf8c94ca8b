/*
 * Measures what the chat table pays for all row heights when one new message arrives. The records
 * sit in the controller's own alliance list and are measured once before the timing, which leaves
 * their heights stored. Each round then marks the last record as unmeasured and asks for every
 * height again, while the anchor adds the stored heights and measures that one text.
 */
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "controller/HVRChatController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/chat/ChatCell.h"

using namespace engine;

namespace {

HVRChatInfo allianceMessage(int i) {
    HVRChatInfo record;
    record.type = 2;
    record.senderUid = "2000" + std::to_string(i % 31);
    record.senderName = "Member " + std::to_string(i % 31);
    record.msg = "Rally at the north gate in " + std::to_string(i % 50) + " minutes, bring the catapults and the archers";
    record.time = 1700000000 + i * 40;
    return record;
}

}  // namespace

// The chat window's table asking every row height of 500 alliance messages (the controller's cap)
// after a new one came, beside summing 500 stored heights and measuring one text (the anchor): only
// the new message is measured.
static void BM_ChatRowHeights(benchmark::State& state) {
    // The last of 500 messages is at 1700000000 + 499 * 40, so the world time lies 40 seconds
    // after it and no message is in the future.
    HVRGlobalData::shared()->setWorldTime(1700000000 + 500 * 40, 0);
    const int count = static_cast<int>(state.range(0));
    std::deque<HVRChatInfo>& list = HVRChatController::getInstance()->allianceMessages;
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(allianceMessage(i));
    // Fills the stored heights; without this pass the first timed round would measure every text.
    for (size_t i = 0; i < list.size(); ++i) ChatCell::rowHeight(list, i);
    float figureSum = 0;
    float anchorSum = 0;
    auto figure = [&] {
        // The newest record as it comes: not measured yet.
        list.back().textHeight = -1;
        float sum = 0;
        for (size_t i = 0; i < list.size(); ++i) sum += ChatCell::rowHeight(list, i);
        benchmark::DoNotOptimize(sum);
        figureSum = sum;
    };
    auto anchor = [&] {
        float sum = 0;
        for (const HVRChatInfo& record : list) sum += record.cellHeight;
        // The figure has to measure one text too, so the anchor pays for the same text.
        sum += ChatCell::getTextDimension(list.back().msg.c_str()).height;
        benchmark::DoNotOptimize(sum);
        anchorSum = sum;
    };
    paired::run(state, figure, anchor, "stored_ms");
    if (list.size() != static_cast<size_t>(count) || list.back().textHeight < 0 || figureSum <= 0)
        state.SkipWithError("the new message was not measured");
    // The list belongs to the shared controller and would otherwise reach whatever runs next.
    list.clear();
}
BENCHMARK(BM_ChatRowHeights)->Arg(smoke::sized(500, 20))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ChatRowHeights/500",
              "every row height of 500 alliance messages asked by the chat window's table after one new message",
              "summing the 500 stored heights and measuring one text", "stored_ms", "ratio <= 2");
