#include "view/guide/HVRManhuaView.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"

using namespace engine;

HVRManhuaView* HVRManhuaView::create() {
    auto* view = new HVRManhuaView();
    return autoreleasedOrNull(view, view->init());
}

void HVRManhuaView::onExit() {
    Layer::onExit();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kManhuaEnd);
}
