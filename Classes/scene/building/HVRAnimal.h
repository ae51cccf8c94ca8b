#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// A tappable animal the city places on an animal marker. Its picture, particles and reaction come
// with the city walkers; until then it keeps what it is handed and counts its taps.
class HVRAnimal : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    // kind and extra as the caller hands them.
    static HVRAnimal* create(int kind, int extra);
    int getKind() const { return m_kind; }
    int getExtra() const { return m_extra; }
    // Puts the animal at (x, y); the particle layer and the arrow batch are kept for its effects.
    void setNamePos(int x, int y, engine::Node* particleLayer, engine::SpriteBatchNode* batch, int zBase);
    int getZBase() const { return m_zBase; }

    // Binds the touch area "m_touchNode" of the animal's layout.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Shown and the touch lies in the touch area (none before the layout binds it).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event = nullptr) override;
    void onTouchMoved(engine::Touch*, engine::Event* = nullptr) override {}
    // The animal's reaction to a tap; counted until the walkers come.
    void onTouchEnded(engine::Touch* touch, engine::Event* event = nullptr) override;
    int getTaps() const { return m_taps; }
    std::string getDescription() const override { return "HVRAnimal"; }

protected:
    HVRAnimal() = default;

private:
    int m_kind = 0;
    int m_extra = 0;
    int m_zBase = 0;
    int m_taps = 0;
    HVRSafeObject<engine::Node> m_particleLayer;
    HVRSafeObject<engine::SpriteBatchNode> m_batch;
    HVRSafeObject<engine::Node> m_touchNode;
};
