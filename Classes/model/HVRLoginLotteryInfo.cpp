/*
 * Turns the reply's numbered entries into fixed tables, entry "1" going to index 0 and "4" to
 * index 3. update checks the key and the kind of an entry before it writes, and it merges into
 * what the record already holds. newGenerals reads the same reply and stores nothing.
 */
#include "model/HVRLoginLotteryInfo.h"

#include <cstdint>
#include <string>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// The reel number of a params key ("1", "2", ...); 0 for any other key.
size_t reelOfKey(const std::string& key) {
    // The limit of three digits keeps std::stoi within the range of int.
    if (key.empty() || key.size() > 3 || key.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<size_t>(std::stoi(key));
}

}  // namespace

void HVRLoginLotteryInfo::update(const engine::Dictionary* params) {
    if (params) {
        for (const auto& entry : *params) {
            const size_t reel = reelOfKey(entry.first);
            auto* reelDict = dynamic_cast<engine::Dictionary*>(entry.second);
            // Reels outside the table are not shown; they are left out.
            if (reel == 0 || reel > kReels || !reelDict) continue;
            // Widened first, so that subtracting 1 from the lowest int cannot overflow; a "type"
            // of 3 gives grade 2.
            grades[reel - 1] = HVRRecordHelpers::clampInt(static_cast<int64_t>(R::getInt(reelDict, "type")) - 1);
            auto& reelAmounts = amounts[reel - 1];
            engine::Array* values = R::getArray(reelDict, "values");
            // A list of fewer than five values leaves the later amounts as they were.
            for (size_t i = 0; i < reelAmounts.size() && i < values->count(); ++i) {
                engine::Ref* value = values->objectAtIndex(i);
                if (!value) break;
                reelAmounts[i] = R::toInt(value);
            }
        }
    }
    totals[0] = R::getInt(R::getDict(params, "1"), "total");
    totals[1] = R::getInt(R::getDict(params, "2"), "total");
}

engine::Array* HVRLoginLotteryInfo::newGenerals(const engine::Dictionary* params) {
    return R::getArray(R::getDict(params, "3"), "gens");
}
