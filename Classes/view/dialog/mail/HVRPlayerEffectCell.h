#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One row of a side's war effects in a battle report.
struct BattleReportWarEffect {
    std::string name;   ///< the text of the attribute's name key
    float value = 0;    ///< the summed effect values
    int show = 0;       ///< 0: the value is a percentage
    int mailOrder = 0;  ///< larger first
};

// A side's war effects (layout "BattleReportPlayerInfoCellCCB_1"): one row per effect, upwards.
class HVRPlayerEffectCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleReportPlayerInfoCellCCB_1";

    static HVRPlayerEffectCell* create(const std::vector<BattleReportWarEffect>& effects);
    // Adds a row whose bottom is at y; returns the row's height.
    float createContent(const std::string& name, const std::string& value, float y);
    // "+" and the value rounded, "%" after a percentage.
    static std::string valueText(const BattleReportWarEffect& effect);

    // The rows' value labels, bottom first.
    const std::vector<engine::Label*>& getValueLabels() const { return m_values; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerEffectCell"; }

private:
    HVRPlayerEffectCell() = default;
    bool initWithEffects(const std::vector<BattleReportWarEffect>& effects);

    std::vector<engine::Label*> m_values;  ///< children of m_nodeList
    HVRSafeObject<engine::Node> m_sprBG, m_sprTitleBG, m_nodeList;
    HVRSafeObject<HVRLabel> m_nameText;
};
