/*
 * Makes the layer ready for use, or null when init fails.
 */
#include "scene/building/HVRGuideBattleLayer.h"

HVRGuideBattleLayer* HVRGuideBattleLayer::create() {
    auto* layer = new HVRGuideBattleLayer();
    return engine::autoreleasedOrNull(layer, layer->init());
}
