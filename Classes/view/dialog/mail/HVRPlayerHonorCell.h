#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The honour a side gained in a battle report (layout "BattleReportPlayerInfoCellCCB_2").
class HVRPlayerHonorCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleReportPlayerInfoCellCCB_2";

    // The opponent's power lost and the own side's honour.
    static HVRPlayerHonorCell* create(int powerLost, int honour);
    HVRLabel* getHonorLabel() const { return m_honorLabel.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerHonorCell"; }

private:
    HVRPlayerHonorCell() = default;
    bool initWith(int powerLost, int honour);

    HVRSafeObject<engine::Node> m_sprBG, m_sprTitleBG, m_nodeList;
    HVRSafeObject<HVRLabel> m_nameText, m_honorLabel;
};
