/*
 * Declares a table row that is its own layout owner: it supplies the button's handler and takes
 * the layout's nodes into held members. setData can be called again on a living cell, so one row
 * can serve one player after another.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRPlayerInfo.h"

// One alliance member of the reinforcement list (layout "AllianceMarketCell"): picture, name,
// power and the help button that opens the send-reinforcements tip for the member's city.
class YuanJunCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceMarketCell";
    static YuanJunCell* create(HVRPlayerInfo* member);
    // Null is allowed: it clears the picture and leaves the button without effect.
    void setData(HVRPlayerInfo* member);
    void onBtnHelpClick(engine::Ref* sender, engine::Control::EventType event);

    HVRPlayerInfo* getMember() const { return m_member.get(); }
    engine::Node* getHead() const { return m_head.get(); }
    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getPowerText() const { return m_powerTxt.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "YuanJunCell"; }

private:
    YuanJunCell() = default;
    bool initCell(HVRPlayerInfo* member);

    // Held by reference for as long as the row shows it, because the help button reads the
    // player's pointId long after setData has returned.
    HVRSafeObject<HVRPlayerInfo> m_member;
    HVRSafeObject<engine::Node> m_head;
    HVRSafeObject<HVRLabel> m_nameTxt, m_powerTxt;
    HVRSafeObject<engine::ControlButton> m_btnHelp;
};
