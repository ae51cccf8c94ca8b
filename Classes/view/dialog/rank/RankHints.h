#pragma once

#include <string>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRRecordHelpers.h"

namespace rank_hints {

// The rankings' hint card: the INI text of the key, no icon or title, type 0 for 3 s at 0.8 of
// the window height.
inline void flyRankHint(const std::string& key) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(key), 0, 3.0f, 0, false, 0.8f);
}

}  // namespace rank_hints
