/*
 * Copies one march from the server's dictionary into fields during construction and keeps the
 * dictionary itself for the parts that have no field. Millisecond times become seconds, tile
 * indices also get a readable position text, and lists of dictionaries become vectors of pairs.
 * Some optional monster keys are read after the general ones, so the order of the reads matters.
 */
#include "model/HVREnemyInfo.h"

#include <cmath>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"

using R = HVRDictReader;

namespace {

// The casts drop a fraction, so a point of 12 and 34 reads "x:12, y:34".
std::string positionText(int index) {
    const engine::Vec2 point = HVRWorldMapData::reportTileOfIndex(index);
    return "x:" + std::to_string(static_cast<int>(point.x)) + ", y:" + std::to_string(static_cast<int>(point.y));
}

// Calls read(entry) for every dictionary of the list under the key.
template <typename Read>
void forEachEntry(const engine::Dictionary* d, const char* key, Read read) {
    for (engine::Ref* object : *R::getArray(d, key))
        if (auto* entry = dynamic_cast<engine::Dictionary*>(object)) read(entry);
}

}  // namespace

HVREnemyInfo* HVREnemyInfo::create(const engine::Dictionary* dict) {
    // The constructor reports no failure, so the success flag is fixed to true.
    return engine::autoreleasedOrNull(new HVREnemyInfo(dict), true);
}

HVREnemyInfo::HVREnemyInfo(const engine::Dictionary* d) {
    // The holder takes a non-const dictionary, hence the cast; the constructor itself just reads
    // from it.
    data = const_cast<engine::Dictionary*>(d);
    uuid = R::getString(d, "uuid");
    uid = R::getString(d, "uid");
    // The same server value is kept twice, on the world clock and as plain seconds; the two should
    // not be mixed in one calculation.
    arrivalTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "arrivalTime"));
    arrivalSeconds = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "arrivalTime"));
    name = R::getString(d, "name");
    createTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "createTime"));
    xy = R::getInt(d, "xy");
    xyText = positionText(xy);
    attXy = R::getInt(d, "attXy");
    attXyText = positionText(attXy);
    defXy = R::getInt(d, "defXy");
    defXyText = positionText(defXy);
    defType = R::getInt(d, "defType");
    type = R::getInt(d, "type");
    level = R::getInt(d, "level");
    totalTroops = R::getInt(d, "totalTroops");
    power = R::getInt64(d, "power");
    abbr = R::getString(d, "abbr");
    // Needs type to be read already. For a monster march the dictionary's own "pic" is ignored.
    pic = type == kTypeMonster ? "tile_pop_icon21" : R::getString(d, "pic");
    allianceId = R::getString(d, "allianceId");
    picVer = R::getInt(d, "picVer");
    shili = R::getInt(d, "shili");
    marchTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "marchTime"));
    R::readIfPresent(d, "monsterCount", monsterCount);
    R::readIfPresent(d, "monsterArmyInfo", monsterArmyInfo);
    // Has to come after the "level" read, which would otherwise overwrite it: level 3 with
    // monsterLevel 12 ends as 12.
    R::readIfPresent(d, "monsterLevel", level);
    R::readIfPresent(d, "zombieTotalPower", zombieTotalPower);
    // An infinite or NaN total would spread through later sums and comparisons, so it becomes 0.
    if (!std::isfinite(zombieTotalPower)) zombieTotalPower = 0;
    teamId = R::getString(d, "teamId");
    // Entries keep the server's order and repeats are not merged. Army and general ids stay text,
    // while science, talent and ability ids are numbers.
    forEachEntry(d, "soldiers", [this](const engine::Dictionary* e) {
        soldiers.emplace_back(R::getString(e, "armyId"), R::getInt(e, "count"));
    });
    forEachEntry(d, "generals", [this](const engine::Dictionary* e) {
        generals.emplace_back(R::getString(e, "genId"), R::getInt(e, "level"));
    });
    forEachEntry(d, "science", [this](const engine::Dictionary* e) {
        science.emplace_back(R::getInt(e, "id"), R::getInt(e, "level"));
    });
    forEachEntry(d, "talent", [this](const engine::Dictionary* e) {
        talent.emplace_back(R::getInt(e, "id"), R::getInt(e, "level"));
    });
    forEachEntry(d, "ability", [this](const engine::Dictionary* e) { ability.push_back(R::getInt(e, "id")); });
}
