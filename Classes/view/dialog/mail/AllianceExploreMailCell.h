#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;

// One attacker of the alliance explore report (layout "AllianceExploreMailCell"): head, name,
// kills, dead and wounded in m_node1 (tags 1 to 5), and up to six won rewards in the slots tagged
// 1 and 2 in m_topNode and 3 to 6 in m_mainNode (each: icon holder 1, amount background 2, amount
// 3). Three rewards or more raise m_topNode for the taller row.
class AllianceExploreMailCell : public CCTableViewTouchIFCell,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "AllianceExploreMailCell";
    static constexpr int kSlots = 6;

    // The attacker and its won rewards (either may be null); null when the layout is missing.
    static AllianceExploreMailCell* create(engine::Dictionary* attacker, engine::Array* rewards);
    ~AllianceExploreMailCell() override;
    // Redraws the row; nothing for a null attacker.
    void setInfo(engine::Dictionary* attacker, engine::Array* rewards);

    engine::Node* getNode1() const { return m_node1.get(); }
    engine::Node* getTopNode() const { return m_topNode.get(); }
    // Slot 1 to 6; null outside.
    engine::Node* getSlot(int slot) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceExploreMailCell"; }

private:
    AllianceExploreMailCell() = default;
    bool initWith(engine::Dictionary* attacker, engine::Array* rewards);

    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    HVRSafeObject<engine::Node> m_mainNode, m_node1, m_topNode;
};
