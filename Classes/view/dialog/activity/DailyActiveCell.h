#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

// One task card of the daily activity view (layout "DailyactiveViewCell"): name, points per
// completion, completion percentage, the finished marks (animated when just completed), the lock of
// a task above the main building's level and the unlock animation of a task the last level opened.
// A tap opens the task details or, for a locked task, says when it unlocks.
class DailyActiveCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyactiveViewCell";
    static constexpr float kIconSize = 144;
    static constexpr float kTapSlack = 10;
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kMarkRise = 100;
    static constexpr float kMarkSeconds = 1;
    static constexpr float kUnlockScale = 0.85f;

    // The list node is the view's list that holds the card (not retained).
    static DailyActiveCell* create(const std::string& id, engine::Node* listNode);
    void setData(const std::string& id);
    // The finished marks drop in and fade in; then the view is told (aniComplete).
    void doAniAction();
    void aniComplete();
    // The end of the unlock animation: the icon in colour, the lock and the animation hidden.
    void spineCallBack();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getId() const { return m_id; }
    engine::Scale9Sprite* getTouchArea() const { return m_bgIcon.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Label* getTitleLabel() const { return m_titleTTF.get(); }
    engine::Label* getPercentLabel() const { return m_numTTF.get(); }
    engine::Label* getPointsLabel() const { return m_levelTTF.get(); }
    engine::Node* getLockNode() const { return m_lockNode.get(); }
    engine::Node* getCompleteNode() const { return m_completeNode.get(); }
    engine::Node* getSpineNode() const { return m_spineNode.get(); }
    engine::Node* getOwnNode() const { return m_ownNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyActiveCell"; }

private:
    DailyActiveCell() = default;
    using CCIFTouchNode::init;
    bool init(const std::string& id, engine::Node* listNode);

    std::string m_id;
    engine::Node* m_listNode = nullptr;  ///< the view's list, the card's parent (not retained)
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Scale9Sprite> m_bgIcon;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Label> m_titleTTF;
    HVRSafeObject<engine::Label> m_numTTF;
    HVRSafeObject<engine::Label> m_comTTF;
    HVRSafeObject<engine::Label> m_levelTTF;
    HVRSafeObject<engine::Node> m_lockNode;
    HVRSafeObject<engine::Node> m_completeNode;
    HVRSafeObject<engine::Node> m_spineNode;
    HVRSafeObject<engine::Node> m_ownNode;
};
