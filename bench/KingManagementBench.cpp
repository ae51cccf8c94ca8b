/*
 * Times the kingdom management screen taking in an officers reply, beside making fresh office
 * records from the same entries. A generated office database and a generated reply share their
 * ids, so every holder in the reply has an office row to belong to. The database goes in before
 * the screen is created, and the reply is built once and reused by both timed bodies. After the
 * timing, the king's uid shows whether the reply was really read.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRLocalController.h"
#include "model/HVROfficeInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"

using namespace engine;

namespace {

// Sets the length of both the database and the reply, which keeps the two in step: ids run from
// 216000 to 216016.
constexpr int kOffices = 17;

std::string officeDatabase() {
    std::string xml = "<Database><Group name=\"office\">";
    for (int k = 0; k < kOffices; ++k)
        xml += "<ItemSpec id=\"" + std::to_string(216000 + k) + "\" name=\"office\" icon=\"icon_" + std::to_string(k) +
               "\" tips=\"130001;130002\" param=\"10;20\"/>";
    return xml + "</Group></Database>";
}

// A "kingdom.officers" reply of 17 holders as the server's values arrive: texts.
Dictionary* officersReply() {
    Array* entries = Array::create();
    for (int k = 0; k < kOffices; ++k) {
        Dictionary* entry = Dictionary::create();
        // Numbers and flags are written as texts too, so both timed bodies include turning them
        // into values. For k = 3 the entry has position "216003", uid "u-3" and picture "g013".
        const std::pair<const char*, std::string> keys[] = {
            {"positionId", std::to_string(216000 + k)}, {"name", "Holder of office " + std::to_string(k)},
            {"uid", "u-" + std::to_string(k)}, {"pic", "g0" + std::to_string(10 + k)}, {"abbr", "NRW"},
            {"picVer", "0"}, {"alliancename", "Northern Watch"}, {"chNameFlag", "0"}, {"chBannerFlag", "1"},
            {"chThronePicFlag", "0"}, {"time", "1700003600000"}};
        for (const auto& [key, value] : keys) entry->setObject(String::create(value), key);
        entries->addObject(entry);
    }
    Dictionary* reply = Dictionary::create();
    reply->setObject(entries, "officers");
    reply->setObject(String::create("Avalon"), "kingdomName");
    reply->setObject(String::create("KR"), "banner");
    reply->setObject(String::create("2"), "resIndex");
    reply->setObject(String::create("304"), "thronePic");
    return reply;
}

}  // namespace

// The management screen's getOfficersData of a 17-entry reply (the king's line, the output, the
// banner and 16 cells redrawn), beside reading the same entries into 17 new HVROfficeInfo, in the
// same run (counter "ratio"; goal within 3).
static void BM_KingManagementOfficers(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-king-management-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController::shared()->DBXMLManager()->initWithText(officeDatabase());
    ManagerKingdomView* view = ManagerKingdomView::create();
    if (!view) {
        state.SkipWithError("the screen was not made");
        return;
    }
    // The timing holds the screen by this reference, since it is not added to any dialog or parent
    // here. The release after the check pairs with it.
    view->retain();
    HVRSafeObject<Dictionary> reply(officersReply());
    Array* entries = static_cast<Array*>(reply->objectForKey("officers"));
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            view->getOfficersData(reply.get());
            sink += view->getCells().size();
        },
        [&] {
            // A new array and new records are made in each round, so the anchor's time covers
            // allocation as well as reading.
            Array* offices = Array::create();
            for (Ref* entry : *entries) {
                HVROfficeInfo* office = HVROfficeInfo::create();
                office->updateHolder(static_cast<Dictionary*>(entry));
                offices->addObject(office);
            }
            sink += offices->count();
        },
        "parse_ms");
    benchmark::DoNotOptimize(sink);
    // The first entry, k = 0, carries uid "u-0" and position 216000, so this holds only if that
    // entry became the king.
    if (!view->getKing() || view->getKing()->uid != "u-0") state.SkipWithError("the king was not read");
    view->release();
    Director::getInstance()->mainLoop(1 / 60.f);
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_KingManagementOfficers)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_KingManagementOfficers", "the management screen applying a 17-entry officers reply (king, 16 cells)",
              "reading the entries into 17 `HVROfficeInfo`", "parse_ms", "ratio <= 3");
