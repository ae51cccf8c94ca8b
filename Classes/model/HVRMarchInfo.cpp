/*
 * Keeps one march as read from its dictionary and answers where it is at a given time. setInfo
 * fills the times, statuses, soldiers and segments on which the queries rely. The segments are
 * durations that split the way from startTime into legs; getCurrentLineIndex picks the leg, and
 * getCurrentPos interpolates along it. With fewer than two segments the march is a single line
 * from a to b. The caller's now must be in the unit of startTime and endTime.
 */
#include "model/HVRMarchInfo.h"

#include <algorithm>
#include <cmath>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"

using R = HVRDictReader;

namespace {

// The arms of a non-empty "army"-like array; false (nothing read) for anything else.
bool readArms(const engine::Dictionary* d, const char* key, std::map<int, HVRMarchSoldierInfo>& into) {
    const engine::Array* arms = R::findArray(d, key);
    if (!arms || arms->count() == 0) return false;
    // Cleared only once there are entries to read, so an update without arms keeps the previous
    // table.
    into.clear();
    for (engine::Ref* element : *arms) {
        auto* arm = dynamic_cast<engine::Dictionary*>(element);
        if (!arm) continue;
        HVRMarchSoldierInfo info;
        const int64_t id = R::getInt64(arm, "armId");
        // The key is armId plus one, so armId 0 is stored under 1. The addition is done in 64
        // bits, so the largest int id does not overflow before it is clamped.
        info.key = HVRRecordHelpers::clampInt(id + 1);
        R::readIfNumber(arm, "total", info.total);
        R::readIfNumber(arm, "dead", info.dead);
        R::readIfValue(arm, "mvp", info.mvp);
        // A later arm with the same key replaces the earlier one.
        into[info.key] = info;
    }
    return true;
}

}  // namespace

HVRMarchInfo* HVRMarchInfo::create(const engine::Dictionary* d) {
    HVRMarchInfo* march = create();
    march->setInfo(d);
    return march;
}

void HVRMarchInfo::setInfo(const engine::Dictionary* d) {
    uuid = R::getString(d, "uuid");
    startPointIndex = R::getInt(d, "sp");
    endPointIndex = R::getInt(d, "dp");
    startTime = R::getDouble(d, "st");
    endTime = R::getDouble(d, "et");
    // The fallback needs both times already read: start 1000 and end 61000 give 60000.
    marchTime = R::hasNumber(d, "mt") ? R::getDouble(d, "mt") : endTime - startTime;
    allianceShortName = R::getString(d, "asn");
    // -1 marks a march without a numeric "tct".
    rallyTime = R::hasNumber(d, "tct") ? R::getDouble(d, "tct") : -1;
    state = R::getInt(d, "sType");
    team = R::getString(d, "team");
    marchType = R::getInt(d, "mType");
    targetType = R::getInt(d, "tType");
    ownerType = R::getInt(d, "oType");
    ownerName = R::getString(d, "o");
    targetAlliance = R::getString(d, "tali");
    color = R::getInt(d, "color");
    // Emptied first, so that statuses absent from the new data do not linger.
    statusTimes.clear();
    if (const engine::Dictionary* es = R::findDict(d, "es")) {
        for (const auto& entry : *es) {
            auto* status = dynamic_cast<engine::Dictionary*>(entry.second);
            if (entry.first.empty() || !status) continue;
            statusTimes[entry.first] = {static_cast<double>(R::getInt64(status, "st")),
                                        static_cast<double>(R::getInt64(status, "et"))};
        }
    }
    ownerUid = R::getString(d, "ouid");
    monsterLevel = R::getInt(d, "monsterLevel");
    monsterCount = R::getInt(d, "monsterCount");
    power = R::getInt(d, "shili");
    honor = R::getInt(d, "honor");
    altarHeroId = R::getString(d, "altarHeroId");
    countryFlag = R::getString(d, "countryFlag");
    updateSoldiers(d);
    parseMarchTime(R::findArray(d, "mt2"));
    // The keys below are read only for owner type 0 in state 1; otherwise their fields keep what
    // they held.
    if (ownerType == 0 && state == 1) {
        if (R::has(d, "q")) {
            load = R::getInt(d, "q");
            collectSpeed = R::getFloat(d, "spd");
            collectStart = R::getDouble(d, "sdt");
            collected = R::getInt(d, "collected");
            speedChangeTime = R::getDouble(d, "changeCollectSpdTime");
        }
        if (R::has(d, "exploreSt")) {
            exploreStart = R::getDouble(d, "exploreSt");
            // "exploreTime" is a duration, so the end is counted from the start just read.
            exploreEnd = exploreStart + R::getDouble(d, "exploreTime");
        }
        R::readIfNumber(d, "territoryStat", territoryStat);
        R::readIfNumber(d, "territoryStartTime", territoryStartTime);
        R::readIfNumber(d, "territoryUpdateTime", territoryUpdateTime);
    }
}

void HVRMarchInfo::updateSoldiers(const engine::Dictionary* d) {
    // Without "army" entries neither table changes, even if "leaderArmy" is present.
    if (!readArms(d, "army", marchSoldiers)) return;
    // Without arms of its own, the leader's table gets the whole army.
    if (!readArms(d, "leaderArmy", leaderSoldiers)) readArms(d, "army", leaderSoldiers);
}

void HVRMarchInfo::parseMarchTime(const engine::Array* list) {
    segments.clear();
    if (!list) return;
    for (engine::Ref* element : *list) {
        if (!element) break;
        // An element that is no dictionary still takes a place, so the later segments keep their
        // leg numbers.
        segments.push_back(R::getInt(dynamic_cast<engine::Dictionary*>(element), "mt"));
    }
}

int HVRMarchInfo::getCurrentLineIndex(double now) const {
    if (now >= endTime) return 0;
    double sum = startTime;
    // Adds up the legs until one ends after now. With start 1000, segments 300, 200 and 500 and
    // now 1400, the ends are 1300 and 1500, so the index is 1.
    for (size_t i = 0; i < segments.size(); ++i) {
        sum += segments[i];
        if (sum > now) return static_cast<int>(i);
    }
    return 0;
}

double HVRMarchInfo::getCurrentLineTimeLeft(double now) const {
    if (segments.size() < 2) return endTime - now;
    if (now >= endTime) return 1.0;
    double sum = startTime;
    // The same walk as in getCurrentLineIndex, so both settle on the same leg; in the example
    // there, 1500 - 1400 leaves 100.
    for (int segment : segments) {
        sum += segment;
        if (sum > now) return sum - now;
    }
    return 1.0;
}

double HVRMarchInfo::getCurrentLineTotalTime(double now) const {
    if (segments.size() < 2) return endTime - startTime;
    // The index is in range because at least two segments exist here.
    return segments[static_cast<size_t>(getCurrentLineIndex(now))];
}

void HVRMarchInfo::calculateCurrentLine(const engine::Vec2& a, const engine::Vec2& b, engine::Vec2& lineStart,
                                        engine::Vec2& lineEnd, double now) const {
    if (segments.size() < 2) {
        lineStart = a;
        lineEnd = b;
        return;
    }
    const std::vector<engine::Vec2> route = HVRWorldMapData::crossPointsAtRelicGround(a, b);
    const size_t i = static_cast<size_t>(getCurrentLineIndex(now));
    // Leg i needs points i and i + 1. If the route is too short the outputs stay untouched, which
    // is why the callers here preset them to a and b.
    if (i + 1 >= route.size()) return;
    lineStart = route[i];
    lineEnd = route[i + 1];
}

engine::Vec2 HVRMarchInfo::calculateCurrentLineLeft(const engine::Vec2& a, const engine::Vec2& b,
                                                    const engine::Vec2& pos, double now) const {
    engine::Vec2 lineStart = a, lineEnd = b;
    calculateCurrentLine(a, b, lineStart, lineEnd, now);
    // The result is the vector from pos to the leg's end, not a length.
    return lineEnd - pos;
}

engine::Vec2 HVRMarchInfo::getCurrentPos(const engine::Vec2& a, const engine::Vec2& b, double now) const {
    engine::Vec2 lineStart = a, lineEnd = b;
    calculateCurrentLine(a, b, lineStart, lineEnd, now);
    const double total = getCurrentLineTotalTime(now);
    // The share of the leg already covered: a leg of 200 with 100 left gives 0.5. A leg without
    // duration counts as finished, which also avoids dividing by zero.
    const double f = total > 0 ? 1 - getCurrentLineTimeLeft(now) / total : 1;
    // The clamp below would let a NaN through, so it is caught here.
    if (!std::isfinite(f)) return lineEnd;
    // A march not yet started stands at its line's start; one past its end, at the end.
    return lineStart + (lineEnd - lineStart) * static_cast<float>(std::min(std::max(f, 0.0), 1.0));
}

bool HVRMarchInfo::isStatus(const std::string& id, double now) const {
    auto it = statusTimes.find(id);
    // Both bounds are exclusive: a status from 100 to 200 holds at 150 but not at 100 or 200.
    return it != statusTimes.end() && now > it->second.first && it->second.second > now;
}

double HVRMarchInfo::getDigEndTime() const {
    // Written as a negated comparison so that NaN is rejected along with zero and negative speeds.
    if (!(collectSpeed > 0) || !std::isfinite(collectSpeed)) return digEndTime;
    // After a speed change only the remainder counts, from the moment of the change: load 600,
    // collected 200 and speed 4 end 100000 after it. Without a change, load 600 at speed 2 ends
    // 300000 after collectStart.
    if (speedChangeTime != 0) return speedChangeTime + (load - collected) / collectSpeed * 1000.0;
    return collectStart + load / collectSpeed * 1000.0;
}

engine::Color3B HVRMarchInfo::getMarchColor() const {
    const int64_t c = color;
    // Wraps any number into 0 to 255, negative ones included: 300 becomes 44 and -1 becomes 255.
    auto part = [](int64_t v) { return static_cast<uint8_t>(((v % 256) + 256) % 256); };
    // The colour packs three decimal digits per channel: 255128064 splits into 255, 128 and 64.
    return engine::Color3B(part(c / 1000000), part((c % 1000000) / 1000), part(c % 1000));
}

HVRMarchSoldierInfo HVRMarchInfo::getMarchSoldierInfo(int key) const {
    auto it = marchSoldiers.find(key);
    // An unknown key gives a default record and adds nothing to the table.
    return it == marchSoldiers.end() ? HVRMarchSoldierInfo() : it->second;
}
