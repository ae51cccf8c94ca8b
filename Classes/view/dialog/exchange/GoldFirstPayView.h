#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One first-purchase reward (layout "GoldFirstPayCell"): its icon, name and count. An id or type
// above 9 is an item, else a resource type.
class GoldFirstPayRewardCell : public engine::Node,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldFirstPayCell";

    static GoldFirstPayRewardCell* create(int idOrType, int number, int noIcon);

    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldFirstPayRewardCell"; }

private:
    GoldFirstPayRewardCell() = default;
    bool initCell(int idOrType, int number, int noIcon);

    HVRSafeObject<HVRLabel> m_nameLabel, m_numLabel;
    HVRSafeObject<engine::Node> m_iconNode;
};

// The first-purchase rewards (layout "GoldFirstPayView", 640 x 480): a title, a "more" text and a
// list of the rewards of the game data's first-purchase record, the first one lowest. No screen
// opens it; the kind and the parent scroll view are kept and not read.
class GoldFirstPayView : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldFirstPayView";
    static constexpr float kRowHeight = 60;
    static constexpr int kItemReward = 7;

    static GoldFirstPayView* create(int kind);
    ~GoldFirstPayView() override;

    void onEnter() override;
    void onExit() override;
    // Never claims a touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setParentScrollView(engine::ScrollView* scrollView) { m_parentScrollView = scrollView; }
    engine::ScrollView* getParentScrollView() const { return m_parentScrollView; }
    int getKind() const { return m_kind; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getMoreLabel() const { return m_moreLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldFirstPayView"; }

private:
    GoldFirstPayView() = default;
    bool initView(int kind);

    int m_kind = 0;
    engine::ScrollView* m_parentScrollView = nullptr;  ///< the host's, not retained (it may hold the panel)
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<HVRLabel> m_titleLabel, m_moreLabel;
    HVRSafeObject<engine::Node> m_listNode, m_touchMoreNode;
};
