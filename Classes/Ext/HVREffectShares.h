#pragma once

#include <map>

// The effect values that controllers keep beside the game data and that every effect's total
// counts (HVRCommonUtils::getEffectValueByNum): the generals' learnt skills, the worn hero
// equipment and the alliance sciences. Each keeper attaches its table while it exists; a share
// without a table is 0. Main thread only.
class HVREffectShares {
public:
    enum Source { kGeneralSkills, kHeroEquipment, kAllianceScience, kSourceCount };
    using Table = std::map<int, float>;

    static void attach(Source source, const Table* table);
    // Empties the slot when it still holds that table (a newer one stays).
    static void detach(Source source, const Table* table);
    // The attached table's value of the effect; 0 without a table or an entry.
    static float valueOf(Source source, int effect);
};
