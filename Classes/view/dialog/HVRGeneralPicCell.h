/*
 * Declares a table cell that is also its own layout resolver and member receiver. Content is
 * changed through setData alone, which keeps the stored name and the drawn bust in step.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

// One page of the head picture pages (layout "GeneralPicCell"): the bust of a preset picture.
class HVRGeneralPicCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GeneralPicCell";
    static constexpr float kBustScale = 0.91f;
    // Height of the bust's anchor point within m_picNode, in the node's own units; its x stays 0.
    static constexpr float kBustY = 35;

    static HVRGeneralPicCell* create(const std::string& name);
    // Switches the page to another picture without loading the layout again.
    void setData(const std::string& name);

    const std::string& getName() const { return m_name; }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGeneralPicCell"; }

private:
    HVRGeneralPicCell() = default;
    bool initCell(const std::string& name);
    void refreshView();

    // The name last given to setData, kept even when no bust could be drawn for it.
    std::string m_name;
    HVRSafeObject<engine::Node> m_picNode;
};
