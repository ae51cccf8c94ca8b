#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The events icon of the main screen (layout "ExcitingEventsIcon"): a box picture, its caption and
// two particle effects ("Rose_3", "VIPGlow_3") in m_aniNode while they are switched on.
class HVRExcitingEventsIcon : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ExcitingEventsIcon";

    static HVRExcitingEventsIcon* create();
    // On: the two effects, unless the holder has children already; off: the holder emptied.
    void showPartical(bool show);
    // The particles were last switched on.
    bool particlesShown() const { return m_particles; }

    engine::Node* getAniNode() const { return m_aniNode.get(); }
    engine::Sprite* getBoxIcon() const { return m_boxIcon.get(); }
    HVRLabel* getNameLabel() const { return m_name.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRExcitingEventsIcon"; }

private:
    HVRExcitingEventsIcon() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_aniNode;
    HVRSafeObject<engine::Sprite> m_boxIcon;
    HVRSafeObject<HVRLabel> m_name;
    bool m_particles = false;
};
