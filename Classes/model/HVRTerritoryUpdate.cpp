#include "model/HVRTerritoryUpdate.h"

#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRWorldCityInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// A number under the key when it is one that fits; false (bad) for a present value that is none.
template <typename T>
bool readNumber(const Dictionary* d, const char* key, HVRTerritoryUpdate::Field<T>& field) {
    if (!R::has(d, key)) return true;
    if (!R::hasNumber(d, key)) return false;
    const double value = R::getDouble(d, key);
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
        if (!(point >= 1 && point <= HVRWorldCityInfo::kMaxIndex) || point != std::floor(point)) return false;
        pointId = static_cast<uint32_t>(point);
    }
    if (!readNumber(params, "stat", stat) || !readNumber(params, "updateTime", updateTime) ||
        !readNumber(params, "startTime", startTime) || !readNumber(params, "buildingSpd", buildingSpd) ||
        !readNumber(params, "curDef", curDef) || !readNumber(params, "maxDef", maxDef) ||
        !readNumber(params, "tq", tq))
        return false;
    if (R::has(params, "owner")) {
        const Dictionary* found = R::findDict(params, "owner");
        if (!found) return false;
        hasOwner = true;
        owner.uid.present = R::readIfValue(found, "uid", owner.uid.value);
        owner.name.present = R::readIfValue(found, "name", owner.name.value);
        owner.allianceId.present = R::readIfValue(found, "allianceId", owner.allianceId.value);
        owner.abbr.present = R::readIfValue(found, "abbr", owner.abbr.value);
        if (R::hasValue(found, "pic")) {
            // Only a frame key becomes the owner's picture.
            const std::string pic = R::getString(found, "pic");
            owner.pic.set(HVRCommonUtils::isPictureName(pic) ? pic : std::string());
        }
        owner.team.present = R::readIfValue(found, "team", owner.team.value);
    }
    R::readIfValue(params, "uuid", uuid);
    return true;
}

void HVRTerritoryUpdate::applyTo(HVRWorldCityInfo& tile, bool resource) const {
    auto& detail = tile.areaDetail;
    if (buildingSpd.present) {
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
    HVRAllianceAreaOwnerInfo& held = detail.owner;
    if (!hasOwner) {
        held = HVRAllianceAreaOwnerInfo();
        return;
    }
    write(owner.uid, held.uid);
    write(owner.name, held.name);
    write(owner.allianceId, held.allianceId);
    write(owner.abbr, held.abbr);
    write(owner.pic, held.pic);
    write(owner.team, held.team);
}

void HVRTerritoryUpdate::applyTo(HVRMarchInfo& march) const {
    write(updateTime, march.territoryUpdateTime);
    write(startTime, march.territoryStartTime);
    write(stat, march.territoryStat);
}
