#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One reward of a place (layout "ActivityRewardCell"): its picture, "X" and the amount, and for
// the first five a frame of the position's colour.
class ActivityRankRewardCell : public CCTableViewTouchIFCell,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityRewardCell";
    static constexpr float kIconSize = 45;
    static constexpr float kFrameSize = 84;
    static constexpr int kFramed = 5;  ///< positions 0 to 4 get a frame

    static ActivityRankRewardCell* create(engine::Dictionary* reward, int position);
    void setData(engine::Dictionary* reward, int position);

    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getPrizeNode() const { return m_prizeNode.get(); }
    HVRLabel* getNumText() const { return m_numTxt.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityRankRewardCell"; }

private:
    ActivityRankRewardCell() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<HVRLabel> m_numTxt;
    HVRSafeObject<engine::Node> m_prizeNode;
    HVRSafeObject<HVRLabel> m_nameTxt;  ///< filled by the layout, left as it is
    HVRSafeObject<engine::Dictionary> m_reward;
    int m_position = 0;
};
