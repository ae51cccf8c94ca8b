/*
 * Reads an alliance's monster fight: it sorts the attackers, opens a reward list per uid, then
 * credits each kill reward to the winner of its dice. The lists must be opened before the rewards
 * are walked, because a winner without a list gets nothing. Sorting fills a new array, so the
 * reply's own list keeps its order.
 */
#include "model/HVRMailAllianceMonsterInfo.h"

#include <algorithm>
#include <vector>

#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

namespace {

int killsOf(Ref* attacker) {
    return R::getInt(R::getDict(dynamic_cast<Dictionary*>(attacker), "att"), "kill");
}

// The uid of the entry's dice winner: the highest "diceNum" above 0, the first on a tie; empty
// when no dice counts.
std::string diceWinner(const Dictionary* entry) {
    std::string winner;
    int best = 0;
    for (Ref* object : *R::getArray(entry, "diceArr")) {
        auto* dice = dynamic_cast<Dictionary*>(object);
        const int number = R::getInt(dice, "diceNum");
        // Strictly greater keeps the first of equals: rolls of 4, 6 and 6 pick the second entry.
        if (dice && number > best) {
            best = number;
            winner = R::getString(dice, "uid");
        }
    }
    return winner;
}

}  // namespace

HVRMailAllianceMonsterInfo* HVRMailAllianceMonsterInfo::create() {
    auto* info = new HVRMailAllianceMonsterInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailAllianceMonsterInfo::parseContent(const Dictionary* d) {
    R::readIfPresent(d, "index", index);
    R::readIfPresent(d, "xy", pointId);

    // Fewest kills first; attackers of equal kills keep the server's order.
    std::vector<Ref*> order;
    if (Array* attackers = R::findArray(d, "attList")) order.assign(attackers->begin(), attackers->end());
    std::stable_sort(order.begin(), order.end(), [](Ref* a, Ref* b) { return killsOf(a) < killsOf(b); });
    Array* sorted = Array::create();
    for (Ref* attacker : order) sorted->addObject(attacker);
    attList = sorted;

    leaderName.clear();
    rewardsByUid.clear();
    for (Ref* object : *sorted) {
        auto* attacker = dynamic_cast<Dictionary*>(object);
        if (!attacker) continue;
        if (leaderName.empty() && R::getInt(attacker, "leader") == 1) leaderName = R::getString(attacker, "name");
        // An attacker who wins nothing keeps an empty list, and a uid that occurs twice still has
        // one list.
        rewardsByUid[R::getString(attacker, "uid")] = Array::create();
    }

    Array* kills = R::findArray(d, "killReward");
    killRewards = kills ? kills : Array::create();
    // Each kill reward goes to its own dice winner; without one nobody is credited.
    for (Ref* object : *killRewards) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry || !R::findArray(entry, "diceArr")) continue;
        const std::string winner = diceWinner(entry);
        auto won = rewardsByUid.find(winner);
        // The empty winner needs its own test, because an attacker with an empty uid has a list
        // under that very key.
        if (winner.empty() || won == rewardsByUid.end()) continue;
        // Of the entry's own "killReward" list only the first element is credited.
        if (auto* first = dynamic_cast<Dictionary*>(R::getArray(entry, "killReward")->objectAtIndex(0))) {
            // The winner's list gets a dictionary of its own, so adding or removing keys there
            // does not change killRewards.
            Dictionary* copy = Dictionary::create();
            for (const Dictionary::Entry& field : *first) copy->setObject(field.second, field.first);
            won->second->addObject(copy);
        }
    }

    Dictionary* monster = R::findDict(d, "def");
    def = monster ? monster : Dictionary::create();
}
