#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The frame of one section of the explore reward breakdown (layout "ExploreRewardCell0"): its
// title over a background that grows by the section's extra height.
class ExploreRewardCell0 : public engine::Node,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ExploreRewardCell0";

    // Null when the layout is missing.
    static ExploreRewardCell0* create(const std::string& title, float extraHeight);

    engine::Scale9Sprite* getListBG() const { return m_listBG.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    HVRLabel* getTitleTTF() const { return m_titleTTF.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExploreRewardCell0"; }

private:
    ExploreRewardCell0() = default;
    bool initWith(const std::string& title, float extraHeight);

    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::Scale9Sprite> m_listBG;
    HVRSafeObject<HVRLabel> m_titleTTF;
};
