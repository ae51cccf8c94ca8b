#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// A tappable animal the city places on an animal marker, built from the layout "Animal": its size
// comes from the layout's touch area, its pictures go into the city's arrow batch and its base
// and top nodes onto the particle layer. A tap is answered once per 0.3 s; what a tapped animal
// means is the city's.
class HVRAnimal : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "Animal";
    static constexpr float kClickDelay = 0.1f;   ///< from the tap's end to onClickThis
    static constexpr float kRearmDelay = 0.2f;   ///< from onClickThis to the next tap

    // kind and extra as the caller hands them (the extra is not used). Null when init fails.
    static HVRAnimal* create(int kind, int extra);
    ~HVRAnimal() override;
    int getKind() const { return m_kind; }
    int getExtra() const { return m_extra; }
    void onExit() override;
    // Puts the animal at (x, y): its base node at (x, y) and top node at its middle on the layer,
    // its layout's pictures into the batch at z zBase x 1000 + n.
    void setNamePos(int x, int y, engine::Node* particleLayer, engine::SpriteBatchNode* batch, int zBase);
    int getZBase() const { return m_zBase; }
    engine::Node* getBaseNode() const { return m_baseNode.get(); }
    engine::Node* getTopNode() const { return m_topNode.get(); }
    // The layout's pictures that went into the batch.
    const std::vector<HVRSafeObject<engine::Sprite>>& getBatchedSprites() const { return m_batchedSprites; }

    // The "Leaf" particle over the animal, in a particle batch on the layer; removed again.
    void onShowParticle();
    void onHideParticle();
    void addParticleToBatch(engine::ParticleSystem* particle);
    // Takes the base and top nodes, the particle batches and the batched pictures away.
    void onZIVAnimalDelete();
    void drowEffectSpr(int, int) {}

    // Binds the touch area "m_touchNode" of the animal's layout.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Shown and the touch lies in the touch area (none before the layout binds it).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event = nullptr) override;
    void onTouchMoved(engine::Touch*, engine::Event* = nullptr) override {}
    // An armed tap is counted, disarms and calls onClickThis 0.1 s later.
    void onTouchEnded(engine::Touch* touch, engine::Event* event = nullptr) override;
    // The tap's answer: arms again 0.2 s later.
    void onClickThis();
    int getTaps() const { return m_taps; }
    bool isArmed() const { return m_armed; }
    std::string getDescription() const override { return "HVRAnimal"; }

protected:
    HVRAnimal() = default;
    bool initZIVAnimal(int kind);

private:
    int m_width = 0, m_height = 0;
    int m_kind = 0;
    int m_extra = 0;
    int m_x = 0, m_y = 0;
    bool m_armed = true;
    int m_zBase = 0;
    int m_taps = 0;
    HVRSafeObject<engine::Node> m_particleLayer;
    HVRSafeObject<engine::SpriteBatchNode> m_batch;
    HVRSafeObject<engine::Node> m_layoutRoot;
    HVRSafeObject<engine::Node> m_baseNode, m_topNode;
    std::vector<HVRSafeObject<engine::Sprite>> m_batchedSprites;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;
    HVRSafeObject<engine::Node> m_touchNode;
};
