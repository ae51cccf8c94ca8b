/*
 * Looks up alliance prices, turns a server answer into a notice, and picks the question asked
 * before leaving or dissolving; the requests themselves come in as callbacks.
 */
#include "view/dialog/alliance/HVRAllianceManageSteps.h"

#include "Ext/HVRCommonUtils.h"
#include "command/NetResult.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace alliancemanage {

int allianceCost(int k) {
    // The configuration keeps k1 to k3 and k5 to k8 in that order.
    const auto& cost = HVRGlobalData::shared()->allianceCost;
    if (k >= 1 && k <= 3) return cost[static_cast<size_t>(k - 1)];
    // The missing k4 moves the later keys down by one more place: k5 reads index 3 and k8 reads
    // index 6.
    if (k >= 5 && k <= 8) return cost[static_cast<size_t>(k - 2)];
    return 0;
}

bool showFailure(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    // Null, or an object that is no NetResult, counts as a failure without a notice.
    if (!result) return true;
    if (result->getErrorCode() == NetResult::kSuccess) return false;
    if (result->getErrorCode() == NetResult::kServerError) {
        auto* code = dynamic_cast<String*>(result->getData());
        if (code && !code->getString().empty()) HVRCommonUtils::flyText(HVRRecordHelpers::text(code->getString()));
    }
    // Error codes other than success and kServerError land here silently, as does a refusal with
    // empty text.
    return true;
}

void leaveOrDissolve(const std::function<void()>& dissolve, const std::function<void()>& leave) {
    using HVRRecordHelpers::text;
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    if (alliance.rank == 5 && alliance.curMember > 1) {
        HVRCommonUtils::flyHint("", "", text("115249"), 2, 3.0f);
        return;
    }
    if (alliance.rank == 5) {
        HVRYesNoDlg::showVariableTitle(text("115040"), dissolve, text("confirm"));
        return;
    }
    HVRYesNoDlg::showVariableTitle(text("115042"), leave, text("confirm"));
}

}  // namespace alliancemanage
