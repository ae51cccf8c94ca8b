#pragma once

#include <map>

// The effect values that controllers keep beside the game data and that every effect's total
// counts (HVRCommonUtils::getEffectValueByNum): the generals' learnt skills, the worn hero
// equipment and the alliance sciences. Each keeper attaches, while it exists, either its table or
// a reader that answers with its own rules (the generals' leader restriction, the equipment's
// per-hero effects); a share with neither is 0. Main thread only.
class HVREffectShares {
public:
    enum Source { kGeneralSkills, kHeroEquipment, kAllianceScience, kSourceCount };
    using Table = std::map<int, float>;
    // The keeper's value of an effect.
    using Reader = float (*)(int effect);

    static void attach(Source source, const Table* table);
    static void attach(Source source, Reader reader);
    // Empties the slot when it still holds that table or reader (a newer one stays).
    static void detach(Source source, const Table* table);
    static void detach(Source source, Reader reader);
    // The attached reader's or table's value of the effect; 0 without either or an entry.
    static float valueOf(Source source, int effect);
};
