#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "Smoke.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/mail/MailPopUpView.h"

using namespace engine;

namespace {

constexpr int kMailBoxNow = 1700000000;

// The mail map of `count` mails of every channel (a tenth unread, four in ten conversations with a
// message, the details held), created over the last days.
using MailMap = std::decay_t<decltype(HVRGlobalData::shared()->mails)>;

// Fills `mails` (emptied first).
void mailBoxMails(MailMap& mails, int count) {
    static const int kTypes[] = {11, 2, 0, 4, 12, 10, 13, 1, 8, 24};
    mails.clear();
    for (int i = 0; i < count; ++i) {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = "mail-" + std::to_string(i);
        mail->type = kTypes[i % 10];
        mail->channel = HVRMailInfo::channelOf(mail->type);
        mail->status = i % 10 == 0 ? 0 : 1;
        mail->createTime = kMailBoxNow - (i * 7919) % 200000;
        mail->title = "Mail " + std::to_string(i);
        mail->senderLabel = "Sender " + std::to_string(i % 37);
        mail->fromUid = "u" + std::to_string(i % 37);
        mail->isDetailLoaded = true;
        if (mail->channel == 0) {
            Array* messages = Array::create();
            messages->addObject(Node::create());
            mail->dialogs = messages;
        }
        mails[mail->uid] = mail;
    }
}

void startMailBoxClient(const std::string& writable) {
    // The shipped sheets lack the mail pictures: their misses are not what is measured.
    setLogSink([](const std::string&) {});
    HVRSingletonRegistry::purgeAll();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData::shared()->setWorldTime(kMailBoxNow, 0);
    HVRMailController::getInstance()->mailWarningShown = true;
}

void endMailBoxClient(const std::string& writable) {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRGlobalData::shared()->mails.clear();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    setLogSink(nullptr);
    leaveBenchFolder(writable);
}

}  // namespace

// The mail box refreshed over 2,000 held mails: the group rows picked, the personal and system
// mails split by state and sorted newest first, the rows in view bound again. Goal: within 3x of
// its anchor, in the same iterations: std::stable_sort of the same 2,000 (time, uid) pairs.
static void BM_MailBoxRefresh2000(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-mailbox-bench/").string();
    startMailBoxClient(writable);
    const int count = smoke::sized(2000, 200);
    mailBoxMails(HVRGlobalData::shared()->mails, count);
    MailPopUpView* box = MailPopUpView::create(0);
    if (!box || HVRDialogController::getInstance()->addDialogInView(box, true) < 0) {
        state.SkipWithError("the mail box did not open");
        return;
    }
    Director::getInstance()->mainLoop(1.0f / 60);
    std::vector<std::pair<int, std::string>> plain;
    bool failed = false;
    paired::run(
        state,
        [&] {
            box->refreshView();
            if (box->getRows().empty() || box->isWaitingContent()) failed = true;
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            plain.clear();
            for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) plain.emplace_back(mail->createTime, uid);
            std::stable_sort(plain.begin(), plain.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            benchmark::DoNotOptimize(plain.data());
        },
        "plain_sort_ms");
    if (failed) state.SkipWithError("the mail box shows no rows");
    state.counters["rows"] = static_cast<double>(box->getRows().size());
    endMailBoxClient(writable);
}
BENCHMARK(BM_MailBoxRefresh2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MailBoxRefresh2000",
              "the mail box refreshed over 2,000 mails, rows grouped and sorted",
              "std::stable_sort of the same 2,000 (time, uid) pairs",
              "plain_sort_ms",
              "ratio <= 3");

// Scrolling the mail box across 60 rows, each row that comes into view a reused row bound to its
// mail, with 2,000 mails held; its anchor the same scroll with 200 held, in the same iterations
// (counter "rows_bound": the rows bound per scroll). Goal: within 1.2x per row, the row's binding
// does not walk the store.
static void BM_MailBoxRowRebind2000(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-mailbox-rebind-bench/").string();
    startMailBoxClient(writable);
    auto& held = HVRGlobalData::shared()->mails;
    MailMap many(held.get_allocator());
    MailMap few(held.get_allocator());
    mailBoxMails(many, smoke::sized(2000, 400));
    mailBoxMails(few, 200);
    HVRSafeObject<MailPopUpView> boxes[2];
    for (int i = 0; i < 2; ++i) {
        held.swap(i == 0 ? many : few);
        boxes[i] = MailPopUpView::create(0);
        held.swap(i == 0 ? many : few);
        if (!boxes[i] || boxes[i]->getRows().size() < 80) {
            many.clear();
            few.clear();
            state.SkipWithError("the mail box did not build its rows");
            return;
        }
    }
    int bound = 0;
    auto scroll = [&](int which) {
        held.swap(which == 0 ? many : few);
        TableView* table = boxes[which]->getTable();
        const float top = table->minContainerOffset().y;
        for (int row = 0; row <= 60; ++row) {
            table->setContentOffset(Vec2(0, top + row * 125.0f));
            ++bound;
        }
        held.swap(which == 0 ? many : few);
        AutoreleasePool::getInstance()->clear();
    };
    paired::run(state, [&] { scroll(0); }, [&] { scroll(1); }, "two_hundred_ms");
    state.counters["rows_bound"] = 60;
    benchmark::DoNotOptimize(bound);
    boxes[0] = nullptr;
    boxes[1] = nullptr;
    // The maps' nodes come from the game data's pool, which ends with the client.
    many.clear();
    few.clear();
    endMailBoxClient(writable);
}
BENCHMARK(BM_MailBoxRowRebind2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MailBoxRowRebind2000",
              "scrolling the mail box across 60 rows, each a reused row rebound, with 2,000 mails",
              "the same scroll with 200 mails",
              "two_hundred_ms",
              "ratio <= 1.2");
