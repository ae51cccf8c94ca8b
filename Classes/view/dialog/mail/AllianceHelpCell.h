#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "model/HVRScoutReport.h"

// One reinforcing player of a scout report, built without a layout and hanging down from its
// position: the player's picture in a frame, "(abbr)name", the level line and, with troops, a
// line and one troop row (110 high) per troop type. getH is the height it takes.
class AllianceHelpCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static AllianceHelpCell* create(const HVRScoutReport::Reinforcer& player,
                                    const std::vector<HVRScoutReport::ReinTroop>* troops);

    int getH() const { return m_h; }
    engine::Label* getNameLabel() const { return m_nameLabel; }

    bool onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    std::string getDescription() const override { return "AllianceHelpCell"; }

private:
    AllianceHelpCell() = default;
    using engine::Node::init;
    virtual bool init(const HVRScoutReport::Reinforcer& player, const std::vector<HVRScoutReport::ReinTroop>* troops);

    int m_h = 0;
    engine::Label* m_nameLabel = nullptr;  ///< a child
};
