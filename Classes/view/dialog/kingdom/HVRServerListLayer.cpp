#include "view/dialog/kingdom/HVRServerListLayer.h"

HVRServerListLayer* HVRServerListLayer::create() {
    auto* dialog = new HVRServerListLayer();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
