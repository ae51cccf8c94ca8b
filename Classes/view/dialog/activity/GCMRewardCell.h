/*
 * Declares a display cell that is built through create and takes its nodes from a layout; the
 * getters give access to those nodes.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One reward of the push-reward dialog's row: the picture scaled to 96 wide, the name and the count.
class GCMRewardCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RewardCell";
    static constexpr float kPictureWidth = 96;

    // The one way to build a cell, as the constructor and initWith are private. The count is a
    // text, so the caller formats it.
    static GCMRewardCell* create(const std::string& name, const std::string& picture, const std::string& count);

    // Null if the layout bound no node under this name; the cell keeps its own hold on the label.
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GCMRewardCell"; }

private:
    GCMRewardCell() = default;
    bool initWith(const std::string& name, const std::string& picture, const std::string& count);

    // Filled while the layout loads, before initWith writes the texts and adds the picture.
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<HVRLabel> m_numLabel;
};
