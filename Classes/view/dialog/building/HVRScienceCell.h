#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One science of a research tree (layout "ScienceCellView2"): its icon, name, level and maximum,
// the lock, and its state (locked, available, researching, finished, maximum) with the layout's
// animations. A tap (a release less than 20 points from the press, vertically) opens the science's
// detail dialog.
class HVRScienceCell : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ScienceCellView2";
    static constexpr int kResearchBuildingType = 403000;
    static constexpr float kIconSide = 106;
    static constexpr float kTapLimit = 20;  ///< a vertical move of this much is a scroll
    enum AnimationState { kLocked = -1, kIdle = 0, kResearching = 1 };

    // The batches are the tree's; the cell draws nothing into them and empties them when it goes.
    static HVRScienceCell* create(int scienceId, engine::SpriteBatchNode* batch1, engine::SpriteBatchNode* batch2,
                                  int x, int y);
    ~HVRScienceCell() override;
    virtual bool init(int scienceId, engine::SpriteBatchNode* batch1, engine::SpriteBatchNode* batch2, int x, int y);

    // The node a touch must also lie in (the tree's list area); not retained.
    void setTouchNode(engine::Node* node) { m_touchNode = node; }
    // The tutorial's highlight: a frame blinking five times, then gone.
    void setAttention();
    // Draws the state from the record; an integer object equal to the science id is its research
    // just finished (particles and the finish animation).
    void refreash(engine::Ref* object);
    // The per-second update (see the state table of the header comment).
    void onEnterFrame(float dt);
    void onStateNotice(engine::Ref*) {}

    int getScienceId() const { return m_scienceId; }
    int getGridX() const { return m_x; }
    int getGridY() const { return m_y; }
    bool isUnlocked() const { return m_unlocked; }
    bool isDrawn() const { return m_drawn; }
    int getAnimationState() const { return m_state; }
    int getResearchBuildingLevel() const { return m_buildingLevel; }
    // "max", "researching", "available", "locked": the state drawn now.
    std::string stateName() const;
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getLevelLabel() const { return m_lvLabel.get(); }
    engine::Sprite* getLockSprite() const { return m_lockSpr.get(); }
    engine::Sprite* getQuestHighlight() const { return m_white_2.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    // The animation sequence started last ("" before any).
    const std::string& lastAnimation() const { return m_lastAnimation; }
    int detailOpens() const { return m_detailOpens; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRScienceCell"; }

protected:
    HVRScienceCell() = default;

private:
    void playAnimation(const char* name);
    void showIcon(bool grey);

    HVRSafeObject<engine::Node> m_picNode, m_mainNode, m_particleNode;
    HVRSafeObject<HVRLabel> m_nameLabel, m_lvLabel;
    HVRSafeObject<engine::Sprite> m_bg, m_lockSpr, m_white_2;
    HVRSafeObject<engine::SpriteBatchNode> m_batch1, m_batch2;

    int m_scienceId = 0;
    int m_x = 0;
    int m_y = 0;
    engine::Node* m_touchNode = nullptr;  ///< not retained
    float m_touchStartY = 0;
    bool m_unlocked = false;
    bool m_drawn = false;
    int m_state = kIdle;
    int m_buildingLevel = 0;
    std::vector<std::string> m_needs;       ///< "research_need" entries
    std::vector<std::string> m_conditions;  ///< "building_condition" entries
    std::string m_lastAnimation;
    int m_detailOpens = 0;
};
