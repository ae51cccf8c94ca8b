#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGeneralSkillInfo.h"

class HVRLabel;

// A skill's icon in a skill tree and in the skill dialog's prerequisite row (layout
// "Generaltianfu_01"): icon, name and level/maximum, grey while locked or as a prerequisite, the
// glow of the active types 10 to 15 by tree. A tap (not a scroll of the tree) opens the skill
// dialog; a reset flies balls from a learned skill to the top of the animation layer.
class HVRGeneralSkillCell : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "Generaltianfu_01";
    static constexpr int kCommonSheet = 4;
    static constexpr float kScrollSlack = 13;  ///< a vertical move this long scrolls the tree
    static constexpr float kIconSize = 128;
    static const engine::Color3B kGrey;

    // The animation layer is the owner's node (not retained) that takes the balls and particles.
    static HVRGeneralSkillCell* create(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general, engine::Node* animationLayer,
                                       bool prerequisite);
    ~HVRGeneralSkillCell() override;

    // The skill's icon: its "icon" + "_" + the player's faction + ".png", or the item icon of the
    // skill id when no such frame exists.
    static engine::Sprite* createSkillIcon(const std::string& skillId);
    // The active skills of types 10 to 15 glow and show no value.
    static bool isActiveType(int type) { return type >= 10 && type <= 15; }
    // A ball node at `start` in the layer carrying `ball`, flying on a curve to `target` (the side
    // and offsets drawn at random) over `duration`, then 0.05 s still, turning to 90 - the angle
    // of the flight (0 within 15 degrees) over 0.7 x duration. Added at z 10000.
    static engine::Node* launchBall(engine::Node* layer, engine::Sprite* ball, const engine::Vec2& start,
                                    const engine::Vec2& target, float duration);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Opens the skill dialog for the cell's skill and general.
    void clickOnCell();
    // "saveSkillSuccess", "saveSkillFAIL": the level again when the object names this skill.
    void refresh(engine::Ref* object);
    // The seven "ScienceOut_" bursts after the delay.
    void showUnLockEffect(float delay);
    // "Skill_Reset_Effect": a learned skill flies one ball per level.
    void flyBallAni(engine::Ref* object = nullptr);

    HVRGeneralSkillInfo* getSkill() const { return m_skill.get(); }
    HVRGeneralInfo* getGeneral() const { return m_general.get(); }
    bool isPrerequisite() const { return m_prerequisite; }
    bool isGrey() const { return m_grey; }
    int getBallCount() const { return m_ballCount; }
    HVRLabel* getLevelLabel() const { return m_lvLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    engine::Node* getLevelNode() const { return m_lvNode.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getParticleNode(int which) const { return which == 2 ? m_particleNode2.get() : m_particleNode.get(); }
    engine::Node* getTouchLayer() const { return m_touchLayer.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGeneralSkillCell"; }

private:
    HVRGeneralSkillCell() = default;
    bool initCell(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general, engine::Node* animationLayer, bool prerequisite);
    void addBoomb();
    void playAni();
    void showLevel();
    // The start of a reset flight: the cell's position + (90, 110) in the animation layer.
    engine::Vec2 flightStart() const;

    HVRSafeObject<HVRGeneralSkillInfo> m_skill;
    HVRSafeObject<HVRGeneralInfo> m_general;
    engine::Node* m_animationLayer = nullptr;  ///< the owner's, not retained
    bool m_prerequisite = false;
    bool m_grey = false;
    bool m_sheetHeld = false;
    int m_ballCount = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_picNode, m_touchLayer, m_particleNode, m_particleNode2, m_lvNode;
    HVRSafeObject<engine::Sprite> m_skillItemBg;
    HVRSafeObject<HVRLabel> m_lvLabel, m_nameLabel;
};
