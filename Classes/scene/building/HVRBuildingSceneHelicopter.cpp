/*
 * Creates the city's rescue helicopter on demand and forwards the rescue steps to it. The first
 * successful showRescueHelicopter call builds the layer and the node, and later ones find the node
 * again by its tag. It also stores the node in m_rescueHelicopter, which helicopterCall reads
 * through getRescueHelicopter, so the steps do nothing until the helicopter has been shown.
 */
#include "scene/building/HVRBuildingScene.h"

#include "scene/building/HVRRescueHelicopter.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"

using namespace engine;

namespace {

constexpr int kHelicopterTag = 20151;  // the helicopter node on its layer
constexpr int kOwnCity = 1;

}  // namespace

HVRRescueHelicopter* HVRBuildingScene::showRescueHelicopter() {
    if (m_sceneId != kOwnCity || !m_mapLayer) return nullptr;
    if (!m_helicopterLayer) {
        m_helicopterLayer = Layer::create();
        m_mapLayer->addChild(m_helicopterLayer.get(), kHelicopterLayerZ);
    }
    // Looking it up by tag keeps repeated calls from adding a second helicopter or repeating the
    // setup below.
    auto* helicopter = dynamic_cast<HVRRescueHelicopter*>(m_helicopterLayer->getChildByTag(kHelicopterTag));
    if (!helicopter) {
        helicopter = HVRRescueHelicopter::create();
        if (!helicopter) return nullptr;
        helicopter->setTag(kHelicopterTag);
        helicopter->setPosition(Vec2(HVRRescueHelicopter::kPadX, HVRRescueHelicopter::kPadY));
        Sprite* sprite = helicopter->getHelicopterSpr();
        sprite->setPosition(helicopter->getPosition());
        // The sprite flies in the layer, under the node's bubble and the rescued person.
        helicopter->addHelicopterToParent(m_helicopterLayer.get());
        m_helicopterLayer->addChild(helicopter, 1);
        helicopter->initTouchableArea();
        helicopter->setBtnsView(m_helicopterBtnMenu.get());
        helicopter->checkHelicopterStatus();
    }
    m_rescueHelicopter = helicopter;
    return helicopter;
}

HVRRescueHelicopter* HVRBuildingScene::getRescueHelicopter() const {
    return dynamic_cast<HVRRescueHelicopter*>(m_rescueHelicopter.get());
}

// Step 0 prepares the rescue and 1 starts it; any other value, negative ones included, launches.
void HVRBuildingScene::helicopterCall(int step) {
    HVRRescueHelicopter* helicopter = getRescueHelicopter();
    if (!helicopter) return;
    if (step == 0) helicopter->prepareRescue(nullptr);
    else if (step == 1) helicopter->startRescue(nullptr);
    else helicopter->launch();
}
