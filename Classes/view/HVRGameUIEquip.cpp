// Equipment hint, attack alert frame and small main-screen dialogs.
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"


using namespace engine;
using namespace gameui;

void HVRGameUI::onEquipBagBtnClick(Ref*, Control::EventType) {}
void HVRGameUI::onEquipCrtBtnClick(Ref*, Control::EventType) {}
void HVRGameUI::onGotoInstallEqumClick(Ref*, Control::EventType) {}
