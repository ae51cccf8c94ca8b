#include "view/guide/HVRGuideLayer.h"

HVRGuideLayer* HVRGuideLayer::create() {
    auto* layer = new HVRGuideLayer();
    return autoreleasedOrNull(layer, layer->init());
}
