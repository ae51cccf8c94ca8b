#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The block of entries of the rankings menu (layout "AllRankListCell"): a scroll view in
// m_listNode holding the entries of a group, 84 points each, the top row at the top of the
// window, and a more button that scrolls one row on.
class AllRankListCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllRankListCell";
    static constexpr float kRowHeight = 84;
    // Group 1 holds the player entries, 2 the alliance entries, 3 all seven.
    enum Group { kPlayers = 1, kAlliances = 2, kAll = 3 };

    static AllRankListCell* create(int group);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onMoreBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void setParentScrollView(engine::ScrollView* scrollView);

    int getGroup() const { return m_group; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::ControlButton* getMoreButton() const { return m_moreBtn.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllRankListCell"; }

private:
    AllRankListCell() = default;
    bool init(int group);
    void addEntry(int id, float y);

    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::ControlButton> m_moreBtn;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_group = 0;
};
