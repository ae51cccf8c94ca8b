/*
 * Checks a territory push and then writes it to a tile or a march. parse stops at the first bad
 * value, with the fields read before it still set, so the record may be applied only after parse
 * returned true. The present flag tells a sent 0 from an absent key, which lets applyTo leave
 * alone the numbers that did not come.
 */
#include "model/HVRTerritoryUpdate.h"

#include <cmath>

#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRWorldCityInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// A number under the key when it is one that fits; false (bad) for a present value that is none.
template <typename T>
bool readNumber(const Dictionary* d, const char* key, HVRTerritoryUpdate::Field<T>& field) {
    // An absent key is no error; the field just stays not present.
    if (!R::has(d, key)) return true;
    if (!R::hasNumber(d, key)) return false;
    const double value = R::getDouble(d, key);
    // Checked before the cast, because converting a double that does not fit an integer type is
    // undefined. The bound lies below 2^53, up to which a double holds whole numbers exactly.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return false;
    field.set(static_cast<T>(value));
    return true;
}

template <typename T>
void write(const HVRTerritoryUpdate::Field<T>& field, T& into) {
    if (field.present) into = field.value;
}

}  // namespace

bool HVRTerritoryUpdate::parse(const Dictionary* params) {
    *this = HVRTerritoryUpdate();
    if (!params) return false;
    if (R::has(params, "pointId")) {
        if (!R::hasNumber(params, "pointId")) return false;
        const double point = R::getDouble(params, "pointId");
        // Written as a negation so that NaN, which fails both comparisons, is rejected too. 12.5
        // differs from its floor 12 and is refused.
        if (!(point >= 1 && point <= HVRWorldCityInfo::kMaxIndex) || point != std::floor(point)) return false;
        pointId = static_cast<uint32_t>(point);
    }
    if (!readNumber(params, "stat", stat) || !readNumber(params, "updateTime", updateTime) ||
        !readNumber(params, "startTime", startTime) || !readNumber(params, "buildingSpd", buildingSpd) ||
        !readNumber(params, "curDef", curDef) || !readNumber(params, "maxDef", maxDef) ||
        !readNumber(params, "tq", tq))
        return false;
    if (R::has(params, "owner")) {
        Dictionary* found = R::findDict(params, "owner");
        if (!found) return false;
        owner = found;
    }
    R::readIfValue(params, "uuid", uuid);
    return true;
}

void HVRTerritoryUpdate::applyTo(HVRWorldCityInfo& tile, bool resource) const {
    auto& detail = tile.areaDetail;
    if (buildingSpd.present) {
        // From per millisecond to per second: 0.002 becomes 2.
        detail.buildSpeed = buildingSpd.value * 1000;
        if (resource) detail.gatherSpeed = detail.buildSpeed;
    }
    write(curDef, detail.defence);
    write(maxDef, detail.maxDefence);
    if (stat.present) detail.state = aAreaStateOf(stat.value);
    if (updateTime.present) detail.updateTime = updateTime.value / 1000;
    if (startTime.present) {
        detail.startTime = startTime.value / 1000;
        if (resource) detail.gatherStart = detail.startTime;
    }
    if (resource) {
        write(tq, detail.total);
        return;
    }
    // Runs without a presence check: a null owner is what empties the tile's owner.
    detail.owner.read(owner.get());
}

void HVRTerritoryUpdate::applyTo(HVRMarchInfo& march) const {
    // The march takes the times in milliseconds as sent, while the tile gets them divided by 1000.
    write(updateTime, march.territoryUpdateTime);
    write(startTime, march.territoryStartTime);
    write(stat, march.territoryStat);
}
