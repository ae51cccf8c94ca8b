#include "scene/building/HVRActBuildingBtnMenu.h"

HVRActBuildingBtnMenu* HVRActBuildingBtnMenu::create() {
    auto* menu = new HVRActBuildingBtnMenu();
    return engine::autoreleasedOrNull(menu, menu->init());
}
