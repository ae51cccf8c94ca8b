#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The full-screen view of the city wall's defence (layout "CityDefenseView"). So far it keeps
// the building key it is opened with and binds its layout; the bar, the fire, the repair and the
// paid extinguishing come with the city dialogs.
class HVRCityDefenseDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CityDefenseView";

    // The key of the main building (400000000); the view does not use it further.
    static HVRCityDefenseDlg* create(int buildingKey);
    ~HVRCityDefenseDlg() override;

    using HVRBaseDialog::init;
    virtual bool init(int buildingKey);

    int getBuildingKey() const { return m_buildingKey; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRCityDefenseDlg"; }

protected:
    HVRCityDefenseDlg() = default;

private:
    int m_buildingKey = 0;
    HVRSafeObject<engine::Sprite> m_sprBGWall, m_defbar, m_defbar_left;
    HVRSafeObject<engine::Scale9Sprite> m_fullbar, m_buildBG;
    HVRSafeObject<engine::Node> m_bNode, m_middleNode, m_smokeNode, m_particalNode, m_mainNode;
    HVRSafeObject<engine::ControlButton> m_defBtn, m_fufeiBtn;
    HVRSafeObject<HVRLabel> m_defbarLabel, m_defLabel, m_fireLabel, m_defMsgLabel, m_statusTxt, m_statusDesc,
        m_timeTxt, m_timeDesc, m_fuFeiBtnTxt, m_fuFeiValue, m_fullTip;
};
