#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;
class HVRLabel;

// One row of the explore reward breakdown (layout "ExploreRewardCell1"), by kind: 1 an attacker
// with up to three rate rewards (m_node1), 2 a pair of dice rolls (m_node2, halves tagged 1 and 2:
// picture 1, name 2, roll 3, winner mark 4; a roll equal to the section's highest is red and
// marked), 3 the kill reward itself (m_node3: icon 1, amount background 2, amount 3).
class ExploreRewardCell1 : public engine::Node,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ExploreRewardCell1";
    static constexpr int kAttacker = 1;
    static constexpr int kDice = 2;
    static constexpr int kKillReward = 3;
    static const engine::Color3B kRollColour;
    static const engine::Color3B kWinnerColour;

    // Kind 1: the attacker; 2: the first roll and the second (or null); 3: the reward entry.
    // Null when the layout is missing.
    static ExploreRewardCell1* create(int kind, engine::Dictionary* first, engine::Dictionary* second,
                                      int highestRoll);
    ~ExploreRewardCell1() override;

    int getKind() const { return m_kind; }
    engine::Node* getNode1() const { return m_node1.get(); }
    engine::Node* getNode2() const { return m_node2.get(); }
    engine::Node* getNode3() const { return m_node3.get(); }
    engine::Node* getNode1PicNode() const { return m_node1PicNode.get(); }
    HVRLabel* getNode1NameTTF() const { return m_node1NameTTF.get(); }
    // Half 1 or 2 of a dice row; null otherwise.
    engine::Node* getHalf(int half) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExploreRewardCell1"; }

private:
    ExploreRewardCell1() = default;
    bool initWith(int kind, engine::Dictionary* first, engine::Dictionary* second, int highestRoll);
    void drawAttacker();
    void drawRoll(int half, const engine::Dictionary* roll);
    void drawKillReward();

    int m_kind = 0;
    int m_highestRoll = 0;
    HVRSafeObject<engine::Dictionary> m_first, m_second;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    HVRSafeObject<HVRHeadImgNode> m_halfHeads[2];

    HVRSafeObject<engine::Node> m_node1, m_node1PicNode, m_node2, m_inNode1, m_inNode2, m_node3;
    HVRSafeObject<HVRLabel> m_node1NameTTF;
};
