#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceFightInfo.h"

class HVRLabel;

// One line of the fight bulletin (layout "AllianceWarResultCell.ccbi"): the kind's icon, the
// attacker and the defender, who won and how long ago.
class HVRAllianceWarResultCell : public CCTableViewTouchIFCell,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceWarResultCell.ccbi";
    static constexpr float kIconSize = 50;

    static HVRAllianceWarResultCell* create(HVRAllianceFightInfo* line, int index);
    ~HVRAllianceWarResultCell() override;
    void setData(HVRAllianceFightInfo* line, int index);
    // "how long ago" of a fight at `time` (ms of server time).
    static std::string ageText(double time);

    HVRAllianceFightInfo* getLine() const { return m_line.get(); }
    int getIndex() const { return m_index; }
    HVRLabel* getText(const std::string& member) const;
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getWinNode() const { return m_winNode.get(); }
    engine::Node* getLostNode() const { return m_lostNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceWarResultCell"; }

private:
    HVRAllianceWarResultCell() = default;
    bool init() override;

    HVRSafeObject<HVRAllianceFightInfo> m_line;
    int m_index = 0;
    bool m_holdsGriffinSheet = false;  ///< a griffin fight was shown: sheet 206 is held until the row goes
    HVRSafeObject<HVRLabel> m_resultTxt1, m_resultTxt2, m_attTxt, m_defTxt, m_timeTxt;
    HVRSafeObject<engine::Node> m_iconNode, m_lostNode, m_winNode;
};
