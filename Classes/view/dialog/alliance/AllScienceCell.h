#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class CCStarBar;
class HVRClipNode;
class HVRLabel;

// One alliance science tile of a floor row (layout "AllScienceCell"): name, level, donation stars,
// the research countdown with its time bar and, for ranks above 3, the research button of a fully
// donated science. A tap opens the donation dialog; a locked tile only hints.
class AllScienceCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllScienceCell";
    static constexpr float kMoveLimit = 20;
    static constexpr float kTimeBarWidth = 340;
    static constexpr int kGlowTag1 = 1000;
    static constexpr int kGlowTag2 = 1001;

    static AllScienceCell* create(int floor, int scienceId, bool locked);

    void onUpdateInfo(bool animate);
    // One countdown step; nothing unless the countdown runs.
    void onEnterFrame(float dt = 0);
    // The time bar's width for r seconds left of a research from start to finish (0 for an empty span).
    static float timeBarWidth(double left, double start, double finish);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getScienceId() const { return m_scienceId; }
    int getFloor() const { return m_floor; }
    bool isLocked() const { return m_locked; }
    bool isCounting() const { return m_counting; }
    CCStarBar* getStarBar() const { return m_starBar.get(); }
    HVRClipNode* getClip() const { return m_clip.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getResearchButton() const { return m_yesTouchNode.get(); }
    engine::Node* getTouchArea() const { return m_touchNode.get(); }
    engine::Node* getStarNode() const { return m_starNode.get(); }
    engine::Node* getTimeBarNode() const { return m_timeBarNode.get(); }
    HVRLabel* getMasterLabel() const { return m_masterLabel.get(); }
    HVRLabel* getLevelLabel() const { return m_lvLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllScienceCell"; }

private:
    AllScienceCell() = default;
    bool initTile(int floor, int scienceId, bool locked);
    void onSciencePush(engine::Ref* object);
    void playTimeBarAnimation();
    void startCountdown();
    void hideResearchGlow();

    int m_floor = 0;
    int m_scienceId = 0;
    bool m_locked = false;
    bool m_counting = false;
    int m_touchY = 0;
    HVRSafeObject<CCStarBar> m_starBar;
    HVRSafeObject<HVRClipNode> m_clip;

    HVRSafeObject<HVRLabel> m_nameLabel, m_lvLabel, m_curLvLabel, m_nextLvLabel, m_timeLabel, m_masterLabel,
            m_researshLabel;
    HVRSafeObject<engine::Node> m_touchNode, m_iconNode, m_yesTouchNode, m_starNode, m_lvNode, m_timeBarNode,
            m_clipBarNode;
    HVRSafeObject<engine::Sprite> m_timeRotationBGSpr1, m_timeRotationBGSpr2;
};
