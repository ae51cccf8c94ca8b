#pragma once

#include <string>

#include "Engine.h"
#include "view/lua/LuaCCBMemberVariableAssigner.h"
#include "view/lua/LuaCCBSelectorResolver.h"

// What the three Lua views share: a view base whose entry, exit, buttons and layout members are
// handled by Lua functions (handler ids; 0: none). Scripts load the view's layout with the view
// as owner (LuaSupport::LoadCCBFile).
template <typename ViewBase>
class BALuaView : public ViewBase, public LuaCCBSelectorResolver, public LuaCCBMemberVariableAssigner {
public:
    ~BALuaView() override {
        release_lua_handler(onEnter_);
        release_lua_handler(onExit_);
    }

    // The engine node's own entry step, then the onEnter handler.
    void onEnter() override {
        engine::Node::onEnter();
        call_lua_func_no_args(onEnter_);
    }
    // The onExit handler, then the engine node's own exit step.
    void onExit() override {
        call_lua_func_no_args(onExit_);
        engine::Node::onExit();
    }

    // Every control selector of this view's layout goes to the Lua selector handler.
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) override {
        (void)name;
        if (target != static_cast<engine::Ref*>(this)) return {};
        return [this](engine::Ref* sender, engine::Control::EventType event) {
            LuaCCBSelectorResolver::onControlSelectorTouched(sender, event);
        };
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override {
        return onAssignCCBMemberVariable_lua(static_cast<engine::Ref*>(this), target, name, node);
    }
    int get_onControlSelectorTouched() const override { return LuaCCBSelectorResolver::get_onControlSelectorTouched(); }
    void set_onControlSelectorTouched(int handler) override {
        LuaCCBSelectorResolver::set_onControlSelectorTouched(handler);
    }
    int get_onAssignCCBMemberVariable() const override {
        return LuaCCBMemberVariableAssigner::get_onAssignCCBMemberVariable();
    }
    void set_onAssignCCBMemberVariable(int handler) override {
        LuaCCBMemberVariableAssigner::set_onAssignCCBMemberVariable(handler);
    }
    virtual int get_onEnter() const { return onEnter_; }
    virtual void set_onEnter(int handler) {
        if (handler != onEnter_) release_lua_handler(onEnter_);
        onEnter_ = handler;
    }
    virtual int get_onExit() const { return onExit_; }
    virtual void set_onExit(int handler) {
        if (handler != onExit_) release_lua_handler(onExit_);
        onExit_ = handler;
    }

protected:
    BALuaView() = default;

    // create(): the view initialised and autoreleased, or null.
    template <typename View>
    static View* make() {
        auto* view = new View();
        return engine::autoreleasedOrNull(view, view->init());
    }

private:
    int onEnter_ = 0;
    int onExit_ = 0;
};
