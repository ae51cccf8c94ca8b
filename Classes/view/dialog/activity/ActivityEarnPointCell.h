/*
 * Declares a table cell that loads its own layout and acts as the loader's resolver and member
 * assigner. create makes a filled cell, and setData later switches the same cell to another id.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One way to earn points (layout "ActivityEarnPointCell"): the database item's name, squeezed to
// 500 wide, and its "points".
class ActivityEarnPointCell : public CCTableViewTouchIFCell,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityEarnPointCell";
    // Widest the name may be drawn before it is squeezed horizontally.
    static constexpr float kNameWidth = 500;

    static ActivityEarnPointCell* create(const std::string& id);
    // Replaces id, name and points together, so a reused cell keeps nothing of its former item.
    void setData(const std::string& id);

    const std::string& getId() const { return m_id; }
    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getPointText() const { return m_pointTxt.get(); }

    // An empty handler means that no menu item of the layout is wired to this cell.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityEarnPointCell"; }

private:
    ActivityEarnPointCell() = default;
    using CCTableViewTouchIFCell::init;
    // The using line above keeps the inherited init visible beside this overload, and private
    // here.
    bool init(const std::string& id);

    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<HVRLabel> m_pointTxt;
    std::string m_id;
};
