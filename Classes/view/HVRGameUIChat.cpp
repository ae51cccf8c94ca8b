// Chat line, mail badge, alliance entries and support warning.
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"

#include "Engine.h"
#include "model/HVRGlobalData.h"

using namespace engine;
using namespace gameui;

void HVRGameUI::saveSanBuQuStage(int stage) {
    joinGuideStage = stage;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(joinGuideKey(), stage);
    store->flush();
}

void HVRGameUI::onMailClick(Ref*, Control::EventType) {}
void HVRGameUI::onWriteMailBtnClick(Ref*, Control::EventType) {}
void HVRGameUI::onCancelDelMailClick(Ref*, Control::EventType) {}
void HVRGameUI::onDelAllMailClick(Ref*, Control::EventType) {}
void HVRGameUI::onDelMailOPClick(Ref*, Control::EventType) {}
void HVRGameUI::onJoinAllianceBtnClick(Ref*, Control::EventType) {}
