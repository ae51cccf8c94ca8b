/*
 * Declares a display card that takes a monster id and draws everything from it. It binds nodes
 * from its layout but no button handlers, so it reacts to no presses of its own.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The card of one monster of an exploration (layout "AllianceAttackCellCCB"): its name,
// description, picture and rewards.
class HVRAllianceAttackCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceAttackCellCCB";
    static HVRAllianceAttackCell* create(const std::string& monsterId);
    // Replaces what the card shows, so one card can be used for several monsters in turn.
    void setInfo(const std::string& monsterId);

    const std::string& getMonsterId() const { return m_monsterId; }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    HVRLabel* getNameText() const { return m_nameTTF.get(); }
    HVRLabel* getInfoText() const { return m_infoTTF.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceAttackCell"; }

private:
    HVRAllianceAttackCell() = default;
    bool initCell(const std::string& monsterId);

    // The id last passed to setInfo, kept even when the database has no texts for it.
    std::string m_monsterId;
    HVRSafeObject<engine::Node> m_iconNode, m_rewardNode;
    HVRSafeObject<HVRLabel> m_nameTTF, m_infoTTF;
};
