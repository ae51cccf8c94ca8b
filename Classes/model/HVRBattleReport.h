#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A server battle report read into plain values: the two players with their units and generals,
// the fight's numbers and its entries with their hits. The report comes from the server and other
// players, so read() checks it whole before anything uses it: a text that is not a JSON object
// holding "attacker", "defender" and "battlereport" objects, a JSON maxRound or an entry's
// round + duration outside 0..1000, or a unit key whose side or kind is not 1 or 2, refuses the
// report. Keys are matched without regard to letter case; a missing number reads as its default and
// a missing text as empty.
struct HVRBattleReport {
    static constexpr int kMaxRound = 1000;  ///< the last round a report may reach

    struct Unit {
        int postion = 0;  ///< 0-based
        int arm = 0;      ///< soldier or general item id
        int initForces = 0;
        int maxForces = 0;
        int level = 0;  ///< generals only
        int col = 0, row = 0;  ///< troop units only
    };
    struct Player {
        std::string playerid, playername, pic;
        int playerlevel = 1;
        int reputation = 0;
        std::vector<Unit> members;
        std::vector<Unit> generals;
    };
    // One delayed hit of an attack ("sh" or "bj").
    struct Hit {
        int round = -1;
        std::string type;
        int value = 0;
    };
    // One unit hit by a cast skill.
    struct SkillHit {
        int side = 0, kind = 0, pos = 0;
        std::string type;
        int value = 0;
    };
    // One entry of the fight; its hits are hits[hitBegin, hitEnd) and skillHits[skillBegin, skillEnd).
    struct Entry {
        int actorSide = 0, actorKind = 0, actorPos = 0;
        std::string type;
        int value = 0;
        std::string skillId;
        int duration = 0;
        int targetSide = 0, targetKind = 0, targetPos = 0;
        int round = 0;
        int attackCol = 0, attackRow = 0;
        uint32_t hitBegin = 0, hitEnd = 0, skillBegin = 0, skillEnd = 0;
    };

    Player attacker, defender;
    int winside = 0, battleType = 0, fround = 0;
    int attForces = 0, defForces = 0, attRemainForces = 0, defRemainForces = 0;
    int jsonMaxRound = 0;  ///< "maxRound" as sent
    int maxRound = 0;      ///< the largest round + duration of the entries, else the JSON value
    int sequenceCount = 0;  ///< rounds 0 .. sequenceCount - 1
    std::vector<Entry> entries;
    std::vector<Hit> hits;
    std::vector<SkillHit> skillHits;

    // Reads `text` into `out` (replaced whole); on refusal answers why (never empty) and leaves
    // `out` unspecified. An empty answer means the report is good.
    static std::string read(std::string_view text, HVRBattleReport& out);

    // A decimal integer from the leading digits (leading blanks, an optional sign, then digits; 0
    // when there are none), saturated to 32 bits.
    static int leadingInt(std::string_view text);
    // The pieces of `text` between `separator`s, empty pieces dropped, appended to `pieces`.
    static void split(std::string_view text, char separator, std::vector<std::string_view>& pieces);
};
