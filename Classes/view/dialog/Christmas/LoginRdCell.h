/*
 * Declares a display cell that gets its content at creation and has no setter; the layout loader
 * hands it its nodes by name, and the getters lend them out.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One reward of a log-in day (layout "LoginRdCell"): its frame and icon, each scaled to 90, its
// name and count.
class LoginRdCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LoginRdCell";
    static constexpr float kIconSize = 90;

    // The background may be empty (no frame).
    static LoginRdCell* create(const std::string& icon, const std::string& name, const std::string& count,
                               const std::string& background);

    HVRLabel* getNameLabel() const { return m_rdNamelabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    // Both resolvers return an empty handler, so taps on the layout's menu items and buttons run
    // no code of this cell.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LoginRdCell"; }

private:
    // Private so that cells come from create(), which gives an initialised cell or null.
    LoginRdCell() = default;
    using engine::Node::init;
    bool init(const std::string& icon, const std::string& name, const std::string& count, const std::string& background);

    // These stay null if the layout does not name them, so users of the getters must allow for
    // null.
    HVRSafeObject<HVRLabel> m_rdNamelabel;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<engine::Node> m_iconNode;
};
