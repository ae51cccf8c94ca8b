/*
 * Declares a table cell that acts as its own layout owner: it receives the nodes of its layout and
 * answers the loader's questions about handlers. Instances come from create, as the constructor is
 * private, and setData can point an existing cell at another reward.
 */
#pragma once

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One first-purchase reward (index 1 to 4) of the login offer (layout "FirstPayCell"); a press
// shows its description bubble, reward 1's at x = 100.
class NewFirstPayCell : public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "FirstPayCell";
    static constexpr float kSize = 90;

    static NewFirstPayCell* create(int index);
    ~NewFirstPayCell() override;

    // The empty handler means the layout's menu items trigger nothing here; the cell reacts
    // through its touch methods instead.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    void onEnter() override;
    void onExit() override;
    virtual bool init(int index);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Counts from 1, not 0; an index outside the reward list leaves the shown reward unchanged.
    void setData(int index);
    // The time step is ignored; it is there so that the scheduler can call the method.
    void setDesLabel(float dt = 0);
    engine::Node* getDesNode() const { return m_desNode.get(); }
    engine::Node* getTargetIcon() const { return m_targetIcon.get(); }
    HVRLabel* getNumLabel() const { return m_trNum.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    std::string getDescription() const override { return "NewFirstPayCell"; }

private:
    NewFirstPayCell() = default;

    int m_index = 1;
    engine::Vec2 m_touchStart;
    // Null until the layout has been loaded and has supplied a node of that name, so the getters
    // above can return null.
    HVRSafeObject<engine::Node> m_targetIcon, m_touchNode, m_desNode;
    HVRSafeObject<HVRLabel> m_trNum, m_desLabel, m_desName;
};
