#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The construction site shown on a building while a job of a build queue runs. Its layout's parts
// go into the city scene's two construction batches of that queue (behind and in front of the
// building). Main thread only.
class HVRBuildCCB : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    // Kinds by building: main building 1, other 2, resource 3, infantry barracks 4, vehicle
    // factory 5, shooter camp 6, chariot factory 7 (the watch-tower repair uses 3).
    static HVRBuildCCB* create(int kind);
    // "CityBuild_<kind>_<faction>", kind 1 for a kind outside 2-7.
    static std::string layoutName(int kind, int faction);
    ~HVRBuildCCB() override;
    bool initBuildCCB(int kind);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Places the site at the building's top centre; with a build queue (1101-1104) its parts go
    // into that queue's scene batches, else they stay in the layout.
    void setNamePos(int x, int y, engine::Layer* particleLayer, engine::SpriteBatchNode* batch, int zIndex,
                    int queueId, bool playIn);
    // Moves the sprites below the node into the scene batch (z from zIndex x 1000 + 200 up).
    void getSpriteToBatchNode(engine::Node* node, engine::SpriteBatchNode* sceneBatch);
    int getFrontIndex() const { return 1; }
    // Takes the site's particles away and its sprites out of the scene batches.
    void onBuildDelete();
    // Sparks ("spark_1" to "spark_4") at every logging node, in the site's particle batches.
    void onShowParticle();
    // Takes the particle batches off the site.
    void onHideParticle();
    // Into the site's particle batch of the system's blend function (made when missing).
    void addParticleToBatch(engine::ParticleSystemQuad* particle);
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_particleBatches; }

    int getKind() const { return m_kind; }
    int getQueueId() const { return m_queueId; }
    const std::string& getLayoutName() const { return m_layoutName; }
    const std::vector<HVRSafeObject<engine::Sprite>>& getBatchedSprites() const { return m_batchedSprites; }
    std::string getDescription() const override { return "HVRBuildCCB"; }

protected:
    HVRBuildCCB() = default;

private:
    HVRSafeObject<engine::Node> m_holder;
    int m_x = 0, m_y = 0, m_zIndex = 0;
    int m_kind = 1;
    int m_count = 0;    ///< sprites batched so far
    int m_queueId = 0;
    std::string m_layoutName;
    engine::Layer* m_particleLayer = nullptr;  ///< plain: the scene's layer outlives the site
    engine::SpriteBatchNode* m_batch = nullptr;
    std::vector<HVRSafeObject<engine::Sprite>> m_batchedSprites;
    std::vector<HVRSafeObject<engine::Node>> m_loggingNodes;   ///< "m_famuNode..."
    std::vector<HVRSafeObject<engine::Node>> m_smithingNodes;  ///< "m_datieNode..."
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;  ///< children of the site
};
