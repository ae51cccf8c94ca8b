/*
 * Makes the layer and passes its init result to the autorelease helper.
 */
#include "Ext/GUI/HVRAniLayer.h"

using namespace engine;

HVRAniLayer* HVRAniLayer::create() {
    auto* layer = new HVRAniLayer();
    return autoreleasedOrNull(layer, layer->init());
}
