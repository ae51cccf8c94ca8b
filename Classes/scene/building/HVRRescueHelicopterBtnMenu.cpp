#include "scene/building/HVRRescueHelicopterBtnMenu.h"

HVRRescueHelicopterBtnMenu* HVRRescueHelicopterBtnMenu::create() {
    auto* menu = new HVRRescueHelicopterBtnMenu();
    return engine::autoreleasedOrNull(menu, menu->init());
}
