/*
 * Reloads one open hospital dialog with all soldier types wounded and with half of them, so that
 * the two times show how the reload grows with its rows. The city behind it is written straight
 * into the global data: one idle hospital building, plus a soldier record and a treatment record
 * for each type, tied together by the same id. Each timed side first sets the wounded counts and
 * then refreshes, since the dialog is the same object throughout.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kBenchHospitalKey = 411000001;
constexpr int kHospitalTypes = 80;

// Ids run from "107000" to "107079" and key both the soldiers and the treats table.
std::string hospitalSoldierId(int i) { return std::to_string(107000 + i); }

// The first `wounded` of the 80 soldier types have wounded soldiers, the rest none.
void setHospitalWounded(int wounded) {
    auto& treats = HVRGlobalData::shared()->treats;
    // The zeros have to be written too: the 40-type side must undo what the 80-type side left.
    // With 40 wounded, type 39 gets 89 and type 40 gets 0.
    for (int i = 0; i < kHospitalTypes; ++i) treats[hospitalSoldierId(i)].dead = i < wounded ? 50 + i : 0;
}

void startHospitalCity(const std::string& writable) {
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRFunBuildInfo& hospital = data->buildings[kBenchHospitalKey];
    hospital.key = kBenchHospitalKey;
    hospital.itemId = hospital.type = 411000;
    hospital.level = 5;
    hospital.para1 = 1000000;
    hospital.state = FUN_BUILD_IDLE;
    for (int i = 0; i < kHospitalTypes; ++i) {
        HVRArmyInfo& soldier = data->soldiers[hospitalSoldierId(i)];
        soldier.id = hospitalSoldierId(i);
        soldier.food = 10;
        soldier.healRes = 100;
        soldier.trainTime = 10;
        soldier.healTime = 1000;
        HVRTreatInfo& entry = data->treats[hospitalSoldierId(i)];
        entry.id = hospitalSoldierId(i);
        // Cycles through 0, 1 and 2, so some types have nothing set for treatment.
        entry.treatNum = i % 3;
    }
}

}  // namespace

// The hospital dialog reloaded (the shown list, the totals, the rows and the cost block) with 80
// soldier types wounded, beside the same reload with 40 in the same run (counter "ratio": 80 / 40;
// goal within 2.5: one pass over the hospital table per reload, not one per row).
static void BM_HospitalReloadEightyTypes(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-hospital-bench/").string();
    std::filesystem::create_directories(writable);
    startHospitalCity(writable);
    Director* director = Director::getInstance();
    HVRHospitalDlg* dialog = HVRHospitalDlg::create(HVRGlobalData::shared()->buildings[kBenchHospitalKey]);
    if (!dialog) {
        state.SkipWithError("the hospital did not open");
        return;
    }
    // This reference keeps the dialog valid through removeAllDialog and the frame after it, until
    // the release below.
    dialog->retain();
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    // The first frame with the dialog on screen runs here, so the cost of opening it stays out of
    // both times.
    director->mainLoop(1.0f / 60);
    bool failed = false;
    paired::run(
        state,
        [&] {
            // Both sides write all 80 entries before refreshing, so this step adds the same work
            // to each time.
            setHospitalWounded(kHospitalTypes);
            dialog->refreshView();
            // Types with no wounded must be left out of the shown list. The flag is never reset,
            // so one wrong reload in any iteration fails the run.
            if (dialog->getShownIds().size() != static_cast<size_t>(kHospitalTypes)) failed = true;
        },
        [&] {
            setHospitalWounded(kHospitalTypes / 2);
            dialog->refreshView();
            if (dialog->getShownIds().size() != static_cast<size_t>(kHospitalTypes / 2)) failed = true;
        },
        "forty_ms");
    if (failed) state.SkipWithError("the reload did not show the wounded types");
    HVRDialogController::getInstance()->removeAllDialog();
    director->mainLoop(1.0f / 60);
    dialog->release();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_HospitalReloadEightyTypes)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_HospitalReloadEightyTypes",
              "the hospital reloaded with 80 soldier types",
              "the reload with 40 types",
              "forty_ms",
              "ratio <= 2.5");
