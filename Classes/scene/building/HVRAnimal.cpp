/*
 * Builds an animal from its layout, spreads its parts over the city's layers and answers taps with
 * a short lock. Creation loads the layout, which hands over the touch node that gives the size;
 * setNamePos must follow, since it attaches the base and top nodes and moves the pictures into the
 * batch. These parts then no longer hang under the animal, so onZIVAnimalDelete has to take them
 * away separately.
 */
#include "scene/building/HVRAnimal.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRParticleController.h"

using namespace engine;

namespace {

constexpr const char* kClickKey = "HVRAnimal::onClickThis";
constexpr const char* kRearmKey = "HVRAnimal::rearm";

}  // namespace

HVRAnimal* HVRAnimal::create(int kind, int extra) {
    auto* animal = new HVRAnimal();
    animal->m_extra = extra;
    return autoreleasedOrNull(animal, animal->initZIVAnimal(kind));
}

HVRAnimal::~HVRAnimal() = default;

bool HVRAnimal::initZIVAnimal(int kind) {
    if (!init()) return false;
    m_kind = kind;
    m_layoutRoot = Node::create();
    addChild(m_layoutRoot.get());
    CCBLoadFile(kLayout, m_layoutRoot.get(), this);
    if (m_touchNode) {
        const Size size = m_touchNode->getContentSize();
        // Twice the distance to the touch area's far edge: at x 50 with a width of 40 and scale 1,
        // 2 * (50 + 20) gives 140. Without a touch node the size stays 0.
        m_width = static_cast<int>(2 * (m_touchNode->getPositionX() + size.width * m_touchNode->getScaleX() * 0.5f));
        m_height = static_cast<int>(2 * (m_touchNode->getPositionY() + size.height * m_touchNode->getScaleY() * 0.5f));
    }
    setContentSize(Size(static_cast<float>(m_width), static_cast<float>(m_height)));
    setAnchorPoint(Vec2::ZERO);
    m_baseNode = Node::create();
    m_topNode = Node::create();
    return true;
}

void HVRAnimal::setNamePos(int x, int y, Node* particleLayer, SpriteBatchNode* batch, int zBase) {
    m_x = x;
    m_y = y;
    const Vec2 at(static_cast<float>(x), static_cast<float>(y));
    setPosition(at);
    m_particleLayer = particleLayer;
    m_batch = batch;
    m_zBase = zBase;
    m_baseNode->setPosition(at);
    m_topNode->setPosition(at + Vec2(m_width / 2.0f, m_height / 2.0f));
    if (particleLayer) {
        // The parent check lets setNamePos run again without adding a node twice.
        for (Node* node : {m_baseNode.get(), m_topNode.get()})
            if (!node->getParent()) particleLayer->addChild(node);
    }
    if (!batch) return;
    // The pictures are the children of the layout root's first child.
    const auto& top = m_layoutRoot->getChildren();
    Node* first = top.empty() ? nullptr : top.at(0);
    Node* holder = first && !first->getChildren().empty() ? first->getChildren().at(0) : nullptr;
    if (!holder) return;
    // The sprites are gathered first, because moving them changes the very list of children being
    // walked.
    std::vector<Sprite*> sprites;
    for (Node* child : holder->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && batch->accepts(sprite)) sprites.push_back(sprite);
    int n = 0;
    for (Sprite* sprite : sprites) {
        // Holds the sprite while it has no parent; removal gives up the old parent's reference
        // before the batch takes its own.
        HVRSafeObject<Sprite> kept = sprite;
        sprite->removeFromParentAndCleanup(false);
        sprite->setPosition(at + sprite->getPosition());
        // With zBase 3 the pictures get 3000, 3001 and so on, which keeps their order among
        // themselves.
        batch->addChild(sprite, zBase * 1000 + n++);
        m_batchedSprites.push_back(sprite);
    }
}

void HVRAnimal::addParticleToBatch(ParticleSystem* particle) {
    if (m_particleLayer) HVRParticleController::addToBlendBatch(m_particleBatches, m_particleLayer.get(), particle);
}

void HVRAnimal::onShowParticle() {
    if (ParticleSystem* leaf = HVRParticleController::createParticle("Leaf", Vec2(m_x + 170.0f, m_y + 210.0f)))
        addParticleToBatch(leaf);
}

void HVRAnimal::onHideParticle() {
    for (auto& batch : m_particleBatches)
        if (batch) batch->removeFromParent();
    m_particleBatches.clear();
}

void HVRAnimal::onZIVAnimalDelete() {
    if (m_baseNode) m_baseNode->removeFromParent();
    if (m_topNode) m_topNode->removeFromParent();
    onHideParticle();
    for (auto& sprite : m_batchedSprites)
        if (sprite) sprite->removeFromParent();
    m_batchedSprites.clear();
}

void HVRAnimal::onExit() {
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

bool HVRAnimal::onAssignCCBMemberVariable(Ref*, const std::string& memberName, Node* node) {
    if (memberName != "m_touchNode") return false;
    m_touchNode = node;
    return true;
}

bool HVRAnimal::onTouchBegan(Touch* touch, Event*) {
    return touch && isVisible() && m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

void HVRAnimal::onTouchEnded(Touch* touch, Event*) {
    // A tap during the lock is dropped uncounted, and the touch must also end inside the area.
    if (!m_armed || !onTouchBegan(touch)) return;
    m_armed = false;
    ++m_taps;
    scheduleOnce([this](float) { onClickThis(); }, kClickDelay, kClickKey);
}

void HVRAnimal::onClickThis() {
    // The lock set in onTouchEnded is lifted only here, so the two delays add up.
    scheduleOnce([this](float) { m_armed = true; }, kRearmDelay, kRearmKey);
}
