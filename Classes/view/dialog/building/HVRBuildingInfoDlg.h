#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The details of a building; its table comes with the building dialogs. It binds the members of
// its layout, which the open tile dialog shares.
class HVRBuildingInfoDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResBuildView";

    static HVRBuildingInfoDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVRBuildingInfoDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    // "onMoreClick": the level table comes with the building dialogs (nothing yet).
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRBuildingInfoDlg() = default;
    void onMoreClick(engine::Ref*, engine::Control::EventType) {}
    int m_buildingKey = 0;
    HVRSafeObject<engine::Node> m_mainNode, m_infoList, m_btnNode, m_moreNode, m_destroyNode, m_lvNode;
    HVRSafeObject<engine::ControlButton> m_instantBtn, m_upBtn;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, Spritebox, BigSprite, BgSprite, titleSpr;
    HVRSafeObject<HVRLabel> m_btnMsgLabel, m_upBtnMsgLabel, m_lvLabel, m_nameLabel, m_nextLabel, m_nextLvLabel,
        m_nextMsgLabel, m_prelabel, m_prenum;
};
