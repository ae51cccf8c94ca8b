#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVRLocalController.h"
#include "model/HVREffectDescriptions.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/rank/HVREquipmentRankDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kPairs = 40;

// 40 effects, every fourth sharing a name with the one before it.
std::string effectDatabase() {
    std::string xml = "<Database><Group name=\"effect_des\">";
    for (int i = 0; i < kPairs; ++i)
        xml += "<ItemSpec id=\"" + std::to_string(900000 + i) + "\" effect=\"" + std::to_string(100 + i) +
               "\" effect_des=\"eff_" + std::to_string(i % 4 == 3 ? i - 1 : i) + "\"/>";
    return xml + "</Group></Database>";
}

std::string attributeText() {
    std::string text;
    for (int i = 0; i < kPairs; ++i) text += (i ? "|" : "") + std::to_string(100 + i) + "," + std::to_string(i) + ".25";
    return text;
}

}  // namespace

// The equipment card's parseData of 40 attribute pairs (the effect names, the first value of an
// effect, one line per name), beside splitting the same text into a std::map<int, float>, in the
// same run (counter "ratio"; goal within 4).
static void BM_EquipmentParseData(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-equipment-rank-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController::shared()->DBXMLManager()->initWithText(effectDatabase());
    HVREffectDescriptions::purgeData();
    // The list counts as loaded, so the dialog sends nothing.
    HVRGlobalData::shared()->rankList.localEquipNeedsLoad = false;
    HVREquipmentRankDlg* dialog = HVREquipmentRankDlg::create(HVREquipmentRankDlg::kLocal);
    if (!dialog) {
        state.SkipWithError("the dialog was not made");
        return;
    }
    dialog->retain();
    const std::string text = attributeText();
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            dialog->parseData(text);
            sink += dialog->getShownEffects().size();
        },
        [&] {
            std::map<int, float> plain;
            size_t start = 0;
            while (start <= text.size()) {
                size_t end = text.find('|', start);
                if (end == std::string::npos) end = text.size();
                const size_t comma = text.find(',', start);
                if (comma != std::string::npos && comma < end)
                    plain.emplace(std::atoi(text.substr(start, comma - start).c_str()),
                                  std::strtof(text.substr(comma + 1, end - comma - 1).c_str(), nullptr));
                start = end + 1;
            }
            sink += plain.size();
        },
        "std_map_ms");
    benchmark::DoNotOptimize(sink);
    dialog->parseData(text);
    if (dialog->getShownEffects().size() != 30) state.SkipWithError("the effect names were not read");
    dialog->release();
    HVREffectDescriptions::purgeData();
    // The dialog goes with the first frame; what its going left in the pool, with the second.
    Director::getInstance()->mainLoop(1 / 60.f);
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_EquipmentParseData)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_EquipmentParseData", "the equipment card's parseData of 40 attribute pairs",
              "splitting the same text into a `std::map<int, float>`", "std_map_ms", "ratio <= 4");
