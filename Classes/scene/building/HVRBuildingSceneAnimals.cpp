/*
 * Puts animals on the city map and tells which one a touch hits. Animals live as children of one
 * layer over the map, and their index among those children is the handle: touchedAnimalFor returns
 * it and getAnimalAt takes it. The layer must be made before an animal is added.
 */
#include "scene/building/HVRBuildingScene.h"

#include "scene/building/HVRAnimal.h"

using namespace engine;

Layer* HVRBuildingScene::makeAnimalLayer() {
    if (!m_animalLayer && m_mapLayer) {
        m_animalLayer = Layer::create();
        m_mapLayer->addChild(m_animalLayer.get(), kAnimalLayerZ);
    }
    return m_animalLayer.get();
}

void HVRBuildingScene::addHVRAnimal(int spot, int kind) {
    // The request is noted before the checks, so m_animalsPlaced also holds spots that are out of
    // range or got no animal on the map.
    m_animalsPlaced.push_back({spot, kind});
    if (spot < 0 || static_cast<size_t>(spot) >= m_animalMarkers.size() || !m_animalLayer) return;
    Node* marker = m_animalMarkers[static_cast<size_t>(spot)].get();
    HVRAnimal* animal = HVRAnimal::create(spot, kind);
    if (!marker || !animal) return;
    m_animalLayer->addChild(animal);
    const Vec2 at = marker->getPosition();
    animal->setNamePos(static_cast<int>(at.x), static_cast<int>(at.y), m_particleLayer.get(), m_arrowBatch.get(), spot);
}

HVRAnimal* HVRBuildingScene::getAnimalAt(int index) const {
    if (!m_animalLayer || index < 0) return nullptr;
    const auto& children = m_animalLayer->getChildren();
    if (static_cast<size_t>(index) >= children.size()) return nullptr;
    return dynamic_cast<HVRAnimal*>(children.at(static_cast<size_t>(index)));
}

int HVRBuildingScene::touchedAnimalFor(Touch* touch) const {
    if (!m_animalLayer) return -1;
    const auto& children = m_animalLayer->getChildren();
    for (size_t index = 0; index < children.size(); ++index) {
        auto* animal = dynamic_cast<HVRAnimal*>(children.at(index));
        if (animal && animal->onTouchBegan(touch)) return static_cast<int>(index);
    }
    return -1;
}
