#pragma once

#include <cstdint>

#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceMemberInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The panel of what the player may do with an alliance member; its buttons come with the alliance
// membership. So far it keeps what it is opened with and answers how long a leader must be away
// before being replaced.
class HVRAllianceManagerFunView : public HVRBaseDialog {
public:
    // The tapped member (held while the panel is open), where its head picture was on the screen,
    // and the invitation mode.
    static HVRAllianceManagerFunView* create(HVRAllianceMemberInfo* target, const engine::Vec2& startPosition,
                                             bool inviteMode);
    HVRAllianceMemberInfo* getTarget() const { return m_target.get(); }
    const engine::Vec2& getStartPosition() const { return m_startPosition; }
    bool isInviteMode() const { return m_inviteMode; }

    // The absence in seconds after which a leader of that power may be replaced: the time of
    // "Alliance_switch" (replaceTimes: k2, k4, k5) at the first power step (replaceSteps: k1, k3)
    // above the power, the last time when no step is above it; 0 without times.
    static int64_t getReplaceTime(int64_t power);

    std::string getDescription() const override { return "HVRAllianceManagerFunView"; }

private:
    HVRAllianceManagerFunView() = default;
    HVRSafeObject<HVRAllianceMemberInfo> m_target;
    engine::Vec2 m_startPosition;
    bool m_inviteMode = false;
};
