#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVREquipmentPartsInfo;
struct EQUIP_ON_INFO;

// The panel that the equipment details open over a socket holding a part (layout
// "AZEquipTakeOffView"): the part's value and its removal for the gold price "dpc" (shown; the
// server charges), after a confirmation.
class AZEquipTakeOffView : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AZEquipTakeOffView";

    // Null unless both are given.
    static AZEquipTakeOffView* create(EQUIP_ON_INFO* equipment, HVREquipmentPartsInfo* part);
    void setIndex(int socket);
    void onButton();
    void onOK();
    void onClose();

    int getPartId() const { return m_partId; }
    engine::ControlButton* getRemoveButton() const { return m_remove.get(); }
    engine::Node* getArrow() const { return m_arrowSpr.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AZEquipTakeOffView"; }

private:
    AZEquipTakeOffView() = default;
    using CCIFTouchNode::init;

    std::string m_uuid;
    int m_partId = 0;
    bool m_armed = false;
    HVRSafeObject<engine::Node> m_viewBg, m_arrowSpr;
    HVRSafeObject<HVRLabel> m_msgLabel, m_msg1Label, m_msg2Label;
    HVRSafeObject<engine::ControlButton> m_cancel, m_remove;
};
