#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
struct RepayRewardStruct;

// One pay-back tier's row (layout "RepayCell"): its title with the threshold, every reward of the
// tier six to a line, and the button to the gold store while the tier is not reached. The
// current tier's row glows.
class RepayCell : public CCTableViewTouchIFCell,
                  public engine::SelectorResolver,
                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RepayCell";
    static constexpr int kPerLine = 6;           ///< rewards on one line of a row
    static constexpr float kRewardStep = 100;    ///< a reward's width and a line's height
    static constexpr float kBaseHeight = 150;    ///< a row of one line

    static RepayCell* create(int tier, engine::Node* clipNode, int currentTier);
    void setData(int tier, int currentTier);
    void onGoToPayClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The extra height of a row of that many rewards: 100 per line past the first.
    static float extraHeight(size_t rewards);

    int getTier() const { return m_tier; }
    engine::Node* getRewardNode() const { return m_nodeReward.get(); }
    engine::ControlButton* getBuyButton() const { return m_btnGoBuy.get(); }
    engine::Sprite* getLight() const { return m_lightSpr.get(); }
    HVRLabel* getTitleLabel() const { return m_lblTitle.get(); }

    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RepayCell"; }

private:
    RepayCell() = default;
    bool init(engine::Node* clipNode);
    void stopLight();

    HVRSafeObject<engine::Scale9Sprite> m_sprBG;
    HVRSafeObject<HVRLabel> m_lblTitle;
    HVRSafeObject<engine::Node> m_nodeReward;
    HVRSafeObject<engine::Sprite> m_sp1;
    HVRSafeObject<engine::ControlButton> m_btnGoBuy;
    HVRSafeObject<engine::Sprite> m_lightSpr;
    float m_rewardWidth = 0;   ///< the layout size of m_nodeReward
    float m_rewardHeight = 0;
    engine::Node* m_clipNode = nullptr;  ///< not held: the list's holder holds the rows (a cycle)
    int m_tier = -1;
};
