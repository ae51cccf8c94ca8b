/*
 * Times the activity centre in two ways: building, showing and removing the whole view, and
 * running the one-second pass over its rows. Both benchmarks first construct a CentreClient, which
 * starts a client on a temporary folder and fills the local database, the event list and the
 * offers that the views draw on. Database entries and events are tied together by their ids. The
 * client's destructor undoes the setup, so objects that use the client must be gone before it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/activity/ActivityListAdView.h"
#include "view/dialog/activity/ActivityListCell.h"
#include "view/dialog/activity/ActivityListView.h"

using namespace engine;

namespace {

// The database entries, the event list and the final checks all follow this number, but the row
// texts spell out 20 and have to be changed by hand.
constexpr int kEvents = 20;

// A client whose activity list holds 20 events (running and upcoming in turn), with a month card
// offered among the banners and the first-purchase offer.
struct CentreClient {
    // Kept for the destructor, which leaves the same folder again.
    std::string writable;

    // The order matters: the client is started first, and the database text is loaded before the
    // events that refer to its ids are parsed.
    CentreClient() {
        writable = (std::filesystem::temp_directory_path() / "hvr-activity-centre-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        std::string database = "<?xml version=\"1.0\"?><Database><Group name=\"activity\">";
        for (int i = 0; i < kEvents; ++i)
            database += "<ItemSpec id=\"" + std::to_string(59000 + i) +
                        "\" type=\"1\" name=\"n\" desc_info=\"d\" Advertise_pic=\"p\"/>";
        // The month card's entry. Its activityid 9100 is the itemId of the card made further down,
        // and its id 57001 is that of the last event in the list.
        database += "<ItemSpec id=\"57001\" type=\"2\" activityid=\"9100\" Advertise_pic=\"p\"/></Group></Database>";
        // Without an XML manager the database is skipped and the setup carries on; the checks
        // after each run are what report missing rows.
        if (HVRXMLParser* xml = HVRLocalController::shared()->DBXMLManager()) xml->initWithText(database);

        HVRGlobalData* data = HVRGlobalData::shared();
        // Held in 64 bits because the times are multiplied by 1000 below, which takes a
        // present-day count of seconds far beyond 32 bits.
        const int64_t now = data->getWorldTime();
        Array* list = Array::create();
        // Runs one round past kEvents: i = 20 adds the month card's entry 57001, which the checks
        // count as a banner and not as a row.
        for (int i = 0; i <= kEvents; ++i) {
            Dictionary* event = Dictionary::create();
            // Even entries began ten minutes ago and odd ones begin in ten minutes, so the 20
            // events split into ten running and ten upcoming. All end two hours from now.
            const int64_t start = now + (i % 2 ? 600 : -600);
            event->setObject(String::create(i == kEvents ? "57001" : std::to_string(59000 + i)), "id");
            event->setObject(String::create(std::to_string(start * 1000)), "startTime");
            event->setObject(String::create(std::to_string((now + 7200) * 1000)), "endTime");
            event->setObject(String::create("0"), "exchange");
            list->addObject(event);
        }
        HVRActivityController::getInstance()->paraseEventObj(list);
        Dictionary* card = Dictionary::create();
        card->setObject(String::create("9100"), "itemId");
        data->monthCards["9100"] = HVRMonthCardInfo::create(card);
        data->monthCardSwitches[0] = true;
        data->firstPay.rewards = Array::create();
        // Drops the setup's leftovers here, so that the first measured drain does not pay for
        // them.
        AutoreleasePool::getInstance()->clear();
    }
    // The controllers' events and queued requests go while the director is still up, and the
    // folder is left last, once nothing runs on it.
    ~CentreClient() {
        HVRActivityController::purgeData();
        HVRNetController::shared()->clearRequestQueue();
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// The activity centre over 20 events built (its rows and its banner strip with the month-card and
// first-purchase banners), shown for a frame and removed. The anchor loads the centre's two layouts
// alone: the view's and its row's.
void BM_ActivityCentre(benchmark::State& state) {
    CentreClient client;
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    // Both stay 0 if no centre could be made, so the check after the run fails.
    size_t rows = 0, banners = 0;
    paired::run(
        state,
        [&] {
            ActivityListView* centre = ActivityListView::create();
            if (!centre) return;
            scene->addChild(centre);
            director->mainLoop(1.0f / 60);
            // Read after the frame but before the centre is removed and the pool drained, since
            // the pointer may not outlive those two steps.
            rows = centre->getRows()->count();
            banners = centre->getBanners() ? centre->getBanners()->getBanners()->count() : 0;
            centre->removeFromParent();
            // The "score.info" asked while no server is there.
            HVRNetController::shared()->clearRequestQueue();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // The loaded layouts are attached to nothing, and draining the pool counts as part of
            // the work here just as it does for the centre.
            benchmark::DoNotOptimize(CCBLoadFile(ActivityListView::kLayout, nullptr, nullptr));
            benchmark::DoNotOptimize(CCBLoadFile(ActivityListCell::kLayout, nullptr, nullptr));
            AutoreleasePool::getInstance()->clear();
        },
        "two_layouts_ms");
    // The events, then the three alliance rows; the events, the month card and the first purchase.
    if (rows != kEvents + 3 || banners != kEvents + 2) state.SkipWithError("the centre's rows or banners are wrong");
}
BENCHMARK(BM_ActivityCentre)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ActivityCentre",
              "the activity centre over 20 events with its banners built, shown for a frame and removed",
              "its two layouts (the view's and the row's) loaded alone", "two_layouts_ms", "ratio < 20");

// The one-second pass of 20 rows of the centre: each row's countdown and colour. The anchor
// formats the same 20 countdowns into texts.
void BM_ActivityCentreTick(benchmark::State& state) {
    CentreClient client;
    // Declared after the client, so the rows are released before the client's destructor runs.
    std::vector<HVRSafeObject<ActivityListCell>> rows;
    for (Ref* object : *HVRActivityController::getInstance()->eventList) {
        auto* event = static_cast<HVRActivityEventObj*>(object);
        // A row that could not be made is left out, which the size check after the run then
        // reports.
        if (ActivityListCell* row = ActivityListCell::create(event, nullptr, false)) rows.emplace_back(row);
    }
    // Sized once, so the anchor overwrites texts by index and never grows the vector.
    std::vector<std::string> texts(rows.size());
    paired::run(
        state,
        [&] {
            // Called directly, without a scheduler or a frame, so only the rows' own work is
            // measured.
            for (auto& row : rows) row->onGameTick(1);
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            const int now = HVRGlobalData::shared()->getWorldTime();
            for (size_t i = 0; i < rows.size(); ++i) {
                const HVRActivityEventObj* event = rows[i]->getEvent();
                // A running event counts down to its end and any other to its start. At the outset
                // that is 7200 seconds for an event begun ten minutes ago and 600 for one still to
                // come. Both comparisons are strict, so an event in its very first second still
                // counts as upcoming, with 0 seconds left.
                const bool running = event->startTime < now && now < event->endTime;
                texts[i] = HVRRecordHelpers::text(running ? "105805" : "105804",
                                                  {CC_SECTOA(running ? event->endTime - now : event->startTime - now)});
            }
            benchmark::DoNotOptimize(texts.data());
            AutoreleasePool::getInstance()->clear();
        },
        "countdown_texts_ms");
    if (rows.size() != kEvents) state.SkipWithError("the rows were not made");
}
BENCHMARK(BM_ActivityCentreTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ActivityCentreTick", "the one-second pass over 20 rows of the activity centre",
              "their 20 countdowns formatted alone", "countdown_texts_ms", "ratio < 3");

}  // namespace
