/*
 * Turns a resource kind into its income figures by table lookup and by calls on the building
 * controller, and works out output boosts from the records in the shared game data. The first
 * functions only pick a value by kind, while addBoosts walks the city's buildings and combines
 * boostRuns with paraValue. Where a fraction becomes an int it is cut towards zero, not rounded.
 */
#include "view/dialog/HVRCityIncome.h"

#include "controller/HVRBuildingController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

namespace H = HVRRecordHelpers;

namespace {
struct Kind {
    int type;
    int effect;
};
constexpr Kind kKinds[4] = {{413000, 50}, {412000, 51}, {414000, 52}, {415000, 53}};
bool known(int kind) { return kind >= 0 && kind < 4; }
}  // namespace

namespace HVRCityIncome {

int buildingType(int kind) { return known(kind) ? kKinds[kind].type : 413000; }

int effectNumber(int kind) { return known(kind) ? kKinds[kind].effect : 0; }

int openLevel(int kind) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (kind == 1) return city->stoneOpenLevel();
    if (kind == 2) return city->ironOpenLevel();
    return 0;
}

double outPutPreH(int kind) {
    using Base = double (HVRBuildingController::*)() const;
    // Indexed by kind, so the order has to match kKinds: wood, stone, iron, food.
    static constexpr Base kBases[4] = {&HVRBuildingController::woodOutPutPreH, &HVRBuildingController::stoneOutPutPreH,
                                       &HVRBuildingController::ironOutPutPreH, &HVRBuildingController::foodOutPutPreH};
    return known(kind) ? (HVRBuildingController::getInstance()->*kBases[kind])() : 0;
}

int hourlyBase(int kind) { return H::truncToInt(outPutPreH(kind)); }

double outPutPreSed(int kind) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (kind == 1) return city->stoneOutPutPreSed();
    if (kind == 2) return city->ironOutPutPreSed();
    return 0;
}

int paraValue(const HVRFunBuildInfo& record) {
    const auto found = record.paraTexts.find(1);
    return found == record.paraTexts.end() ? 0 : H::parseInt(found->second);
}

bool boostRuns(const HVRFunBuildInfo& record, int worldTime) {
    return record.effectTime > 0 && H::truncToInt(record.effectTime - worldTime) > 0;
}

int boostShare(int para, float effect) {
    return H::truncToInt(static_cast<double>(para) * (static_cast<double>(effect) / 100 + 1));
}

int addBoosts(int start, int type, float effect) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getWorldTime();
    const double factor = static_cast<double>(effect) / 100 + 1;
    int sum = start;
    for (const auto& entry : data->buildings) {
        const HVRFunBuildInfo& record = entry.second;
        // Dividing the table key by 1000 leaves the building type: 413000002 / 1000 gives 413000,
        // the type of kind 0.
        if (entry.first / 1000 != type || !boostRuns(record, now)) continue;
        // The cut after every building matters: with start 100, effect 50 and two boosted
        // buildings of para 5, 107.5 becomes 107 and 114.5 becomes 114, where a single cut at the
        // end would give 115.
        sum = H::truncToInt(sum + paraValue(record) * factor);
    }
    return sum;
}

int effectBonus(int base, float effect) { return H::truncToInt(static_cast<float>(base) * effect / 100); }

}  // namespace HVRCityIncome
