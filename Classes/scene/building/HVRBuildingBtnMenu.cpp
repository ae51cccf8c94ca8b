#include "scene/building/HVRBuildingBtnMenu.h"

HVRBuildingBtnMenu* HVRBuildingBtnMenu::create() {
    auto* menu = new HVRBuildingBtnMenu();
    return engine::autoreleasedOrNull(menu, menu->init());
}
