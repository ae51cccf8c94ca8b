/*
 * Declares a table row that shows one achievement record and can be refilled with another.
 * HVRAchievementNode calls create when its table has no spare cell and setData when it dequeues
 * one, so a single object may show many records in its life. The cell works from its own copy of
 * the record, while the visible area it is given stays a plain pointer to a node owned elsewhere.
 * The nodes of the layout are held in HVRSafeObject members, and the getters hand them out as raw
 * pointers.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAchievementInfo.h"

class HVRWaitView;

// One achievement series' current achievement in the achievement list (layout
// "AchieveNodeViewCell"): name with level, description, progress, up to two rewards, five stars
// (or "X" and a number for the high levels of series 1 and 2) and the claim button.
class HVRAchievementCell : public CCTableViewTouchIFCell,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AchieveNodeViewCell";
    static constexpr int kStars = 5;
    static constexpr int kParticleHolderIndex = 5;  ///< the star node's sixth child
    static constexpr int kFirstRewardSlot = 11;     ///< the reward slots are tagged 11 and 12
    static constexpr int kRewardSlots = 2;
    static constexpr float kRewardPictureSize = 50;
    static constexpr const char* kStarOn = "icon_xingxing01.png";
    static constexpr const char* kStarOff = "icon_xingxing02.png";

    // The record is copied; the area filters the claim touches.
    static HVRAchievementCell* create(const HVRAchievementInfo& record, engine::Node* visibleArea);
    // Also called on a recycled cell, so whatever the previous record left on screen has to be
    // replaced here, not just added to. HVRAchievementNode passes a default-constructed record
    // when the controller has none for a key, so empty fields must be accepted.
    void setData(const HVRAchievementInfo& record, engine::Node* visibleArea);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onRewardClick(engine::Ref* sender, engine::Control::EventType event);

    const HVRAchievementInfo& getRecord() const { return m_record; }
    // This getter and those below return the raw pointer inside the member, which is null as long
    // as nothing has been assigned to it.
    engine::Sprite* getProgressBar() const { return m_progress.get(); }
    engine::Node* getRewardSlots() const { return m_top2Node.get(); }
    engine::Node* getStarNode() const { return m_starNode.get(); }
    engine::Node* getProgressNode() const { return m_proNode.get(); }
    engine::Node* getSpecialStarNode() const { return m_speStarNode.get(); }
    engine::Label* getSpecialStarLabel() const { return m_speStarTTF.get(); }
    engine::Label* getDescriptionLabel() const { return m_rdMsgLabel.get(); }
    engine::Label* getTitleLabel() const { return m_titleLabel.get(); }
    engine::Label* getProgressLabel() const { return m_progressTxt.get(); }
    engine::ControlButton* getRewardButton() const { return m_rewardbBtn.get(); }
    // Index 0 gives the first node and every other value the second, so an index out of range is
    // not reported.
    engine::Node* getRewardNode(int i) const { return i == 0 ? m_rewardNode0.get() : m_rewardNode1.get(); }
    engine::Label* getCompletedLabel() const { return m_comLabel.get(); }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAchievementCell"; }

private:
    // Private, so that cells come from create.
    HVRAchievementCell() = default;
    bool initCell(const HVRAchievementInfo& record, engine::Node* visibleArea);
    void displayReward(engine::Dictionary* reward, engine::Node* slot);
    void resetStarNode();
    void removeWaitView();

    // A copy by value: a change to the controller's record shows up only after the next setData,
    // which the list triggers by reloading its table.
    HVRAchievementInfo m_record;
    // HVRAchievementNode passes its m_holder, the node its table was created in; the pointer is
    // only valid while that holder lives.
    engine::Node* m_visibleArea = nullptr;  ///< the list's holder, an ancestor (not retained)
    bool m_beganInside = false;
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<engine::Sprite> m_progress;
    HVRSafeObject<engine::Node> m_top2Node;
    HVRSafeObject<engine::Node> m_starNode;
    HVRSafeObject<engine::Node> m_proNode;
    HVRSafeObject<engine::Node> m_speStarNode;
    HVRSafeObject<engine::Label> m_speStarTTF;
    HVRSafeObject<engine::Label> m_rdMsgLabel;
    HVRSafeObject<engine::Label> m_titleLabel;
    HVRSafeObject<engine::Label> m_progressTxt;
    HVRSafeObject<engine::ControlButton> m_rewardbBtn;
    HVRSafeObject<engine::Node> m_rewardNode0;
    HVRSafeObject<engine::Node> m_rewardNode1;
    HVRSafeObject<engine::Label> m_comLabel;
};
