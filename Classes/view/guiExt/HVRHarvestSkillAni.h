#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"

// The effect of the harvest skill over a resource building: the layout of its resource kind (0
// wood, 1 stone, 2 iron, 3 food) plays its timeline "Harvest" after 0 or 1 s, with the kind's sound
// nine times 0.2 s apart and the ten particle systems "Harvest_1" to "Harvest_10"; at the end of
// the timeline the node leaves its parent.
class HVRHarvestSkillAni : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kTimeline = "Harvest";
    static constexpr const char* kDropNodePrefix = "m_dropNode";
    static constexpr int kParticleCount = 10;
    static constexpr float kSoundInterval = 0.2f;

    static HVRHarvestSkillAni* create(int kind);
    ~HVRHarvestSkillAni() override;
    bool initHarvestSkillAni(int kind);

    // The layout and sound of a kind; empty for another kind.
    static std::string layoutOf(int kind);
    static std::string soundOf(int kind);

    int getKind() const { return m_kind; }
    const std::string& getSoundName() const { return m_soundName; }

    void onPlayEnd(float dt);
    void onPlayMusic(float dt);
    void onDelete();

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    // Every name that begins with "m_dropNode": the node loses its layout children.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRHarvestSkillAni"; }

protected:
    HVRHarvestSkillAni() = default;

private:
    int m_kind = 0;
    std::string m_soundName;
};
