/*
 * Stores both start flags before init runs; a failed init gives null.
 */
#include "scene/building/HVRCargoLayer.h"

HVRCargoLayer* HVRCargoLayer::create(bool guided, bool second) {
    auto* layer = new HVRCargoLayer();
    layer->m_guided = guided;
    layer->m_second = second;
    return engine::autoreleasedOrNull(layer, layer->init());
}
