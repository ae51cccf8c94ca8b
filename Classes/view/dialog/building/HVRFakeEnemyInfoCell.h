#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The new-player tutorial's scripted incoming march over the watchtower list (the row layout
// "EnemyInfoCell"): a raider at random coordinates, five minutes away. Its first touch leads into
// the tutorial world; later touches do nothing.
class FakeEnemyInfoCell : public engine::Node,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EnemyInfoCell";
    static constexpr int kSheet = 206;
    static constexpr float kWidth = 620;
    static constexpr float kHeight = 146;

    static FakeEnemyInfoCell* create();
    ~FakeEnemyInfoCell() override;

    // A touch inside the row's main node, the first time: switches to the tutorial world, posts
    // "guide_index_change" "close_watch" and answers true. Otherwise false.
    bool isCellTouched(engine::Touch* touch);
    bool isTouchPending() const { return m_once; }

    engine::Node* getMainNode() const { return m_mainNode.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getNode2() const { return m_node2.get(); }
    engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getBarLabel() const { return m_barLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FakeEnemyInfoCell"; }

private:
    FakeEnemyInfoCell() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_mainNode, m_picNode, m_node1, m_node2;
    HVRSafeObject<engine::ControlButton> m_watchBtn;
    HVRSafeObject<engine::Label> m_nameLabel;
    HVRSafeObject<HVRLabel> m_timeLabel, m_barLabel;
    HVRSafeObject<engine::Scale9Sprite> m_bar;
    bool m_once = true;
    bool m_sheetLoaded = false;
};
