#pragma once

#include <string>

#include "Engine.h"

// A layout owner's members in Lua: every member of the owner's layout reaches one Lua handler
// with its name and node.
class LuaCCBMemberVariableAssigner : public engine::MemberVariableAssigner {
public:
    ~LuaCCBMemberVariableAssigner() override;
    // The adapter alone takes nothing.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    virtual bool onAssignCCBCustomProperty(engine::Ref* target, const std::string& name) {
        (void)target;
        (void)name;
        return false;
    }
    virtual int get_onAssignCCBMemberVariable() const { return onAssignCCBMemberVariable_; }
    virtual void set_onAssignCCBMemberVariable(int handler);

    // Hands (name, node) to the handler when it is set and the target is the owner.
    bool onAssignCCBMemberVariable_lua(engine::Ref* owner, engine::Ref* target, const std::string& name,
                                       engine::Node* node);

private:
    int onAssignCCBMemberVariable_ = 0;
};
