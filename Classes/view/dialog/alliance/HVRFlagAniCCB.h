#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"

// A flag animation: the layout of the name it is made with loaded into the node, which then runs
// that layout's sequence of the same name. It binds no members and no handlers.
class HVRFlagAniCCB : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    // Null when the layout does not load.
    static HVRFlagAniCCB* create(const std::string& name);
    ~HVRFlagAniCCB() override;

    void onEnter() override;
    void onExit() override;

    const std::string& getLayoutName() const { return m_layoutName; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFlagAniCCB"; }

private:
    HVRFlagAniCCB() = default;
    bool initWithLayout(const std::string& name);

    std::string m_layoutName;
};
