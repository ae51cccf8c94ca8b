/*
 * Merges a march reply into the record. Plain fields change only when their key is present, heroes
 * and soldier groups are rebuilt, and generals are replaced only by a new list. The walk over the
 * members decides whether the top-level soldiers, total and hero are used as well.
 */
#include "model/HVRMarchDetailInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// The dictionaries of an array, in order (other elements skipped).
template <typename Fn>
void eachDict(const Array* array, Fn fn) {
    if (!array) return;
    for (Ref* element : *array)
        if (auto* dict = dynamic_cast<Dictionary*>(element)) fn(dict);
}

MarchSoldierDetail soldierOf(const Dictionary* entry, const std::string& memberName, bool leader,
                             const std::string& monsterId) {
    MarchSoldierDetail soldier;
    soldier.armyId = R::getString(entry, "armyId");
    soldier.count = R::getInt(entry, "count");
    soldier.memberName = memberName;
    soldier.leader = leader;
    soldier.monsterId = monsterId;
    return soldier;
}

}  // namespace

void HVRMarchDetailInfo::setInfo(const Dictionary* d) {
    if (!d) return;
    // uid and name have to be read before the members, which are compared with uid and whose
    // heroes are given the march's name.
    R::readIfPresent(d, "uid", uid);
    R::readIfPresent(d, "uuid", uuid);
    R::readIfPresent(d, "name", name);
    R::readIfPresent(d, "targetPointIndex", targetPointIndex);
    R::readIfPresent(d, "marchState", marchState);
    R::readIfPresent(d, "targetType", targetType);
    R::readIfPresent(d, "marchType", marchType);
    R::readIfPresent(d, "startStamp", startStamp);
    R::readIfPresent(d, "endStamp", endStamp);
    R::readIfPresent(d, "actionMax", actionMax);

    altarHeroes.clear();
    soldiers.clear();
    int group = kFirstGroup;
    bool found = false;
    if (const Array* members = R::findArray(d, "members")) {
        // Summed in 64 bits because several int counts together can exceed an int.
        int64_t total = 0;  // a sum of server counts, held to the int range
        eachDict(members, [&](const Dictionary* member) {
            const std::string memberName = R::getString(member, "name");
            std::string memberUid;
            R::readIfPresent(member, "uid", memberUid);
            std::string monsterId;
            const bool monster = R::has(member, "monsterId");
            if (monster) monsterId = R::getString(member, "monsterId");
            if (memberUid == uid || monster) found = true;
            if (R::has(member, "altarHeroId")) altarHeroes.push_back({R::getString(member, "altarHeroId"), name});
            const bool leader = !R::getString(member, "leader").empty() && R::getBool(member, "leader");
            eachDict(R::findArray(member, "soldiers"), [&](const Dictionary* entry) {
                bool entryLeader = leader;
                // A soldier line's own flag overrides its member's, so one member's lines can be
                // split between group 1 and the member's group.
                if (!R::getString(entry, "leader").empty()) entryLeader = R::getBool(entry, "leader");
                MarchSoldierDetail soldier = soldierOf(entry, memberName, entryLeader, monsterId);
                total += soldier.count;
                soldiers[entryLeader ? kLeaderGroup : group].push_back(soldier);
            });
            // The number rises for each member, even one whose lines all went to group 1: a leader
            // followed by two others fills groups 1, 3 and 4.
            ++group;
        });
        totalTroops = HVRRecordHelpers::clampInt(total);
    }
    if (!found) {
        R::readIfPresent(d, "totalTroops", totalTroops);
        if (const Array* list = R::findArray(d, "soldiers")) {
            // The march's own lines take the next free group: 2 without members, 4 after two of
            // them. The group is created even if the list holds no dictionary.
            std::vector<MarchSoldierDetail>& lines = soldiers[group];
            eachDict(list, [&](const Dictionary* entry) { lines.push_back(soldierOf(entry, name, false, "")); });
        }
    }
    if (const Array* list = R::findArray(d, "generals")) {
        generals.clear();
        eachDict(list, [&](const Dictionary* entry) {
            generals.push_back({R::getString(entry, "genId"), R::getInt(entry, "level")});
        });
    }
    // The march's own hero follows the same rule as its soldiers and counts only when no member
    // stood for the owner or a monster.
    if (!found && R::has(d, "altarHeroId")) altarHeroes.push_back({R::getString(d, "altarHeroId"), name});
    flag = false;
}
