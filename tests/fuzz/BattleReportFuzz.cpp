// Fuzzes the battle report reader: any bytes are read or refused; a report read has rounds, sides
// and kinds within their bounds and hit ranges inside its lists.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/HVRBattleReport.h"

// A non-empty answer from read is the reason for a refusal, a valid outcome that ends the run for
// this input. Only an accepted report is checked, and a broken bound ends in __builtin_trap, which
// the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HVRBattleReport report;
    const std::string why = HVRBattleReport::read(std::string_view(reinterpret_cast<const char*>(data), size), report);
    if (!why.empty()) return 0;
    if (report.sequenceCount < 0 || report.sequenceCount > HVRBattleReport::kMaxRound + 2) __builtin_trap();
    if (report.maxRound < 0 || report.maxRound > HVRBattleReport::kMaxRound) __builtin_trap();
    // These hold where the previous entry's ranges ended. Each entry must begin there, so ranges
    // follow one another without gap or overlap: after 0 to 2 the next has to start at 2. Ends are
    // exclusive and may equal the list's size.
    uint32_t hits = 0, skillHits = 0;
    for (const HVRBattleReport::Entry& entry : report.entries) {
        if (entry.round >= report.sequenceCount) __builtin_trap();
        if (entry.actorSide < 0 || entry.actorSide > 1 || entry.actorKind < 0 || entry.actorKind > 1) __builtin_trap();
        if (entry.targetSide < 0 || entry.targetSide > 1 || entry.targetKind < 0 || entry.targetKind > 1) __builtin_trap();
        if (entry.hitBegin != hits || entry.hitEnd < entry.hitBegin || entry.hitEnd > report.hits.size()) __builtin_trap();
        if (entry.skillBegin != skillHits || entry.skillEnd < entry.skillBegin || entry.skillEnd > report.skillHits.size())
            __builtin_trap();
        hits = entry.hitEnd;
        skillHits = entry.skillEnd;
    }
    for (const HVRBattleReport::SkillHit& hit : report.skillHits)
        if (hit.side < 0 || hit.side > 1 || hit.kind < 0 || hit.kind > 1) __builtin_trap();
    return 0;
}
