#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The coin burst of a treasure mine dig (layout "BaozangCoin"): one coin look by the reward
// multiple (2, 5, 10, else one), the extra look above 4; it plays "Coin" and leaves its parent.
class FBOpenBoxAni : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BaozangCoin";
    static FBOpenBoxAni* create(int multiple);
    ~FBOpenBoxAni() override;
    bool initFBOpenBoxAni();

    // The sound step: onPlayMusic every 0.2 s, eight times.
    void onPlayEnd();
    void onPlayMusic(float dt);

    int getMultiple() const { return m_multiple; }
    engine::Node* look(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FBOpenBoxAni"; }

private:
    FBOpenBoxAni();

    int m_multiple = 0;
    std::string m_soundName;  ///< stays empty: no sound plays
    HVRSafeObject<engine::Node> m_oneNode, m_twoNode, m_fiveNode, m_tenNode, m_mutiNode;
};
