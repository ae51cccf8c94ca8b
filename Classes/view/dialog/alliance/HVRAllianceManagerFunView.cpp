#include "view/dialog/alliance/HVRAllianceManagerFunView.h"

#include <algorithm>

#include "model/HVRGlobalData.h"

HVRAllianceManagerFunView* HVRAllianceManagerFunView::create(HVRAllianceMemberInfo* target,
                                                             const engine::Vec2& startPosition, bool inviteMode) {
    auto* panel = new (std::nothrow) HVRAllianceManagerFunView();
    if (!panel) return nullptr;
    panel->m_target = target;
    panel->m_startPosition = startPosition;
    panel->m_inviteMode = inviteMode;
    return engine::autoreleasedOrNull(panel, panel->init());
}

int64_t HVRAllianceManagerFunView::getReplaceTime(int64_t power) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const std::vector<int64_t>& times = data->replaceTimes;
    if (times.empty()) return 0;
    size_t index = times.size() - 1;
    for (size_t i = 0; i < data->replaceSteps.size(); ++i) {
        if (data->replaceSteps[i] > power) {
            index = i;
            break;
        }
    }
    // A step without its time counts as the last time.
    return times[std::min(index, times.size() - 1)];
}
