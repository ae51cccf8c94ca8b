/*
 * Declares a table row that is its own layout owner: it receives the nodes named in the layout and
 * answers the selector lookups. The nodes are filled from a database id, and the getters expose
 * them along with that id.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One row of the next-day reward page (layout "NextDayRewardCell"): the reward item's picture on
// its quality background, its name and the amount.
class NextDayRewardCell : public engine::TableViewCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "NextDayRewardCell";
    static constexpr float kIconSize = 80;

    // The reward of that database id.
    static NextDayRewardCell* create(const std::string& id);
    // Replaces the whole content of the row, so one cell can serve different rewards in turn.
    void setData(const std::string& id);

    const std::string& getId() const { return m_id; }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }

    // The row has no menu or control actions, so both selector lookups give an empty handler.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "NextDayRewardCell"; }

private:
    NextDayRewardCell() = default;
    bool init(const std::string& id);

    // Null until the layout binds it, and setData skips the pictures in that case.
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<HVRLabel> m_nameLabel;
    std::string m_id;
};
