/*
 * Builds a construction site from a kind and faction layout, then hands its sprites to two scene
 * batches so that one part is drawn behind the building and the rest in front. initBuildCCB must
 * come first, because setNamePos takes the parts out of the holder it fills. Once moved, the
 * sprites are no longer below this node, so m_batchedSprites is the record by which onBuildDelete
 * finds them again. Sparks take a separate path: the layout's logging nodes give the positions and
 * m_particleBatches holds the batches.
 */
#include "scene/building/HVRBuildCCB.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

HVRBuildCCB* HVRBuildCCB::create(int kind) {
    auto* site = new HVRBuildCCB();
    return autoreleasedOrNull(site, site->init() && site->initBuildCCB(kind));
}

HVRBuildCCB::~HVRBuildCCB() = default;

std::string HVRBuildCCB::layoutName(int kind, int faction) {
    // Kind 5 with faction 2 gives "CityBuild_5_2"; kind 9 falls back to "CityBuild_1_2".
    return "CityBuild_" + std::to_string(kind >= 2 && kind <= 7 ? kind : 1) + "_" + std::to_string(faction);
}

bool HVRBuildCCB::initBuildCCB(int kind) {
    m_kind = kind;
    m_queueId = 0;
    m_holder = Node::create();
    addChild(m_holder.get());
    const std::string layout = layoutName(kind, HVRGlobalData::shared()->playerForce());
    // A layout that fails to load does not fail the site: m_layoutName stays empty and the holder
    // has no parts to move.
    if (CCBLoadFile(layout.c_str(), m_holder.get(), this)) m_layoutName = layout;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

bool HVRBuildCCB::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    if (target != this) return false;
    // The prefix match lets a layout number its nodes, so "m_famuNode1" and "m_famuNode2" both
    // land in the list.
    if (name.compare(0, 10, "m_famuNode") == 0) return m_loggingNodes.push_back(node), true;
    if (name.compare(0, 11, "m_datieNode") == 0) return m_smithingNodes.push_back(node), true;
    return false;
}

void HVRBuildCCB::setNamePos(int x, int y, Layer* particleLayer, SpriteBatchNode* batch, int zIndex, int queueId,
                             bool playIn) {
    m_x = x;
    m_y = y;
    m_particleLayer = particleLayer;
    m_batch = batch;
    m_zIndex = zIndex;
    m_queueId = queueId;
    m_count = 0;
    // The city scene holding the particle layer keeps the construction batches.
    HVRBuildingScene* city = nullptr;
    for (Node* up = particleLayer; up && !city; up = up->getParent()) city = dynamic_cast<HVRBuildingScene*>(up);
    if (!city) return;
    if (playIn && getAnimationManager()) getAnimationManager()->runAnimationsForSequenceNamed("In");
    SpriteBatchNode* behind = city->getSiteBatch(queueId, false);
    SpriteBatchNode* front = city->getSiteBatch(queueId, true);
    Node* root = m_holder->getChildren().empty() ? nullptr : m_holder->getChildren().front();
    if (!root || !behind || !front) return;
    const int batchZ = batch ? batch->getLocalZOrder() : 0;
    std::vector<Node*> parts = root->getChildren();
    for (size_t i = 0; i < parts.size(); ++i) {
        // With a front index of 1, part 0 goes behind and later parts go in front. A building
        // batch at z 5 puts the two site batches at 4 and 6.
        SpriteBatchNode* target = static_cast<int>(i) < getFrontIndex() ? behind : front;
        target->setLocalZOrder(target == behind ? batchZ - 1 : batchZ + 1);
        target->setScale(parts[i]->getScale());
        getSpriteToBatchNode(parts[i], target);
    }
}

void HVRBuildCCB::getSpriteToBatchNode(Node* node, SpriteBatchNode* sceneBatch) {
    if (!node || !sceneBatch) return;
    std::vector<Node*> children = node->getChildren();
    for (Node* child : children) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (!sprite) {
            getSpriteToBatchNode(child, sceneBatch);
            continue;
        }
        // Keeps the sprite alive between leaving its old parent and joining the batch.
        HVRSafeObject<Sprite> kept = sprite;
        if (Texture2D* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
        sceneBatch->setPosition(Vec2(node->getPositionX() * node->getScale() + m_x,
                                     node->getPositionY() * node->getScale() + m_y));
        sprite->removeFromParentAndCleanup(false);
        if (sceneBatch->accepts(sprite)) {
            // With zIndex 12 the third sprite gets z 12 * 1000 + 2 + 200 = 12202. The count also
            // rises for a refused sprite, which leaves a gap but keeps the layout's order.
            sceneBatch->addChild(sprite, m_zIndex * 1000 + m_count + 200);
            m_batchedSprites.push_back(kept);
        }
        ++m_count;
    }
}

void HVRBuildCCB::onBuildDelete() {
    onHideParticle();
    // These sprites hang in the scene's batches, so removing the site alone would leave them on
    // screen.
    for (HVRSafeObject<Sprite>& sprite : m_batchedSprites) sprite->removeFromParent();
    m_batchedSprites.clear();
}

void HVRBuildCCB::onShowParticle() {
    for (const HVRSafeObject<Node>& logging : m_loggingNodes) {
        if (!logging) continue;
        for (int n = 1; n <= 4; ++n) {
            if (SelfParticle* spark =
                    HVRParticleController::createParticle("spark_" + std::to_string(n), logging->getPosition()))
                addParticleToBatch(spark);
        }
    }
}

void HVRBuildCCB::onHideParticle() {
    for (HVRSafeObject<ParticleBatchNode>& batch : m_particleBatches)
        if (batch) batch->removeFromParent();
    m_particleBatches.clear();
}

void HVRBuildCCB::addParticleToBatch(ParticleSystemQuad* particle) {
    HVRParticleController::addToBlendBatch(m_particleBatches, this, particle);
}
