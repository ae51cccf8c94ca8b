#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The tutorial world's copy of the tile pop-up over the enemy castle (layout "WorldTilePopUp"):
// three buttons shown, the third's first picture the march button the tutorial points at.
class HVRFakeMapBtn : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "WorldTilePopUp";
    // The tiles the scripted march dialog opens with: (227, 374) to (235, 374).
    static constexpr uint32_t kMarchFrom = 449402;
    static constexpr uint32_t kMarchTo = 449410;

    static HVRFakeMapBtn* create();
    engine::Node* getGuideNode() const { return m_guideNode.get(); }
    // True when the touch is on the guide node; the march dialog then opens.
    bool isMarchTouched(engine::Touch* touch);
    void showMarchPanel();
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFakeMapBtn"; }

private:
    HVRFakeMapBtn() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_btnNode[6], m_node[6], m_nameText[6];
    HVRSafeObject<engine::Node> m_nameNode, m_iconNode, m_bgCircleNode, m_title, m_tilePoint, m_infoBG,
        m_nameAndAlliance, m_faveIcon, m_addNode, m_addBtn, m_resourceNode;
    HVRSafeObject<engine::Node> m_guideNode;
};
