#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One online-time box of the port (layout "TimeExchangeCell"): its chest, name, up to two rewards,
// the countdown to the online time it needs and its claim button. Boxes two or more past the next
// one hide their rewards.
class TimeExchangeCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TimeExchangeCell";
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 190;
    static constexpr const char* kClaimedChest = "Items_baoxiang1.png";
    static constexpr const char* kClosedChest = "Items_baoxiang2.png";
    static constexpr const char* kHiddenReward = "no_iconFlag.png";
    static constexpr const char* kNoTime = "--:--:--";

    static TimeExchangeCell* create(int box);
    ~TimeExchangeCell() override;
    void setData(int box);
    // Hides the bubble of the others, then shows the touched reward's item, if any.
    void cellTouchEnded(engine::Touch* touch);
    void onClickRwdBtn(engine::Ref* sender, engine::Control::EventType event);
    // The countdown's second: the online time left to the box, or 00:00:00 and the count stops.
    void updateTime(float dt = 0);

    int getBox() const { return m_box; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getNumLabel(int slot) const { return slot == 0 ? m_numLabel1.get() : m_numLabel2.get(); }
    engine::Node* getPicNode(int slot) const { return slot == 0 ? m_picNode1.get() : m_picNode2.get(); }
    engine::Node* getTouchNode(int slot) const { return slot == 0 ? m_touchNode1.get() : m_touchNode2.get(); }
    engine::Node* getChestNode() const { return m_picNode.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    engine::ControlButton* getRwdBtn() const { return m_rwdBtn.get(); }
    // The chest's glow particles shown.
    int getGlowCount() const { return m_glows; }
    bool isCounting() const { return m_counting; }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TimeExchangeCell"; }

private:
    TimeExchangeCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(int box);
    
    void hideDes(engine::Ref* = nullptr);
    void fillReward(int slot, const engine::Dictionary* reward, bool hidden);
    void setDesNode(int slot);

    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<HVRLabel> m_numLabel1;
    HVRSafeObject<HVRLabel> m_numLabel2;
    HVRSafeObject<engine::Node> m_picBG1;
    HVRSafeObject<engine::Node> m_picBG2;
    HVRSafeObject<engine::Node> m_numBG1;
    HVRSafeObject<engine::Node> m_numBG2;
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<HVRLabel> m_desName;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<engine::Node> m_picNode1;
    HVRSafeObject<engine::Node> m_picNode2;
    HVRSafeObject<engine::Node> m_touchNode1;
    HVRSafeObject<engine::Node> m_touchNode2;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Scale9Sprite> m_nameLabelBg;
    HVRSafeObject<engine::ControlButton> m_rwdBtn;
    int m_box = 0;
    int m_glows = 0;
    bool m_counting = false;
    std::map<int, int> m_slotItems;  ///< reward slot (0, 1) → item id, for the bubble
};
