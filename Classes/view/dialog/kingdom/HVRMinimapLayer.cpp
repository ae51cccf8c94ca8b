#include "view/dialog/kingdom/HVRMinimapLayer.h"

HVRMinimapLayer* HVRMinimapLayer::create() {
    auto* dialog = new HVRMinimapLayer();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
