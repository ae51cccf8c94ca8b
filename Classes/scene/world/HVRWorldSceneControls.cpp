// Taps on the main screen's world controls: the minimap, the arrow to the own city, the
// coordinate box, the bookmarks and the way home from another kingdom.
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/HVRGameUI.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"
#include "view/world/HVRBaseTile.h"

using namespace engine;

namespace {

// A shown control under the touch.
bool tapped(Node* control, Touch* touch) { return control && isNodeVisible(control) && isTouchInside(control, touch); }

void confirmSound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

bool onOtherKingdom() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    return player.viewServerId != player.serverId;
}

}  // namespace

bool HVRWorldScene::onTouchBegan(Touch* touch, Event*) {
    if (!touch || isMiniMapModel()) return false;
    HVRGameUI* ui = HVRGameUI::getInstance();
    if (tapped(ui->getMiniMapButton(), touch) || tapped(m_arrow, touch) || tapped(ui->getCoordinateBox(), touch) ||
        tapped(ui->getFavoriteButton(), touch))
        return true;
    return tapped(ui->getHomeKingdomButton(), touch) && onOtherKingdom();
}

void HVRWorldScene::onTouchEnded(Touch* touch, Event*) {
    m_lastControl.clear();
    if (!touch) return;
    HVRGameUI* ui = HVRGameUI::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!isMiniMapModel() && tapped(ui->getMiniMapButton(), touch)) {
        HVRGATrackingController::changeScreen("Map", false);
        confirmSound();
        if (HVRMinimapLayer* minimap = HVRMinimapLayer::create()) {
            dialogs->addDialogInView(minimap, true);
            minimap->setTag(kMiniMapTag);
        }
        if (HVRBaseTile* ring = openRing()) ring->closeThis();
        getPopupViews()->removeAllObjects();
        m_lastControl = "minimap";
        return;
    }
    if (isMiniMapModel()) return;
    if (tapped(m_arrow, touch) && !isGesturing) {
        confirmSound();
        gotoTilePoint(HVRWorldController::getInstance()->getSelfPoint(), player.serverId, false);
        if (m_viewport) m_viewport->setIsScrollBegan(false);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                            String::create("WL_myempire"));
        m_lastControl = "arrow";
        return;
    }
    if (tapped(ui->getCoordinateBox(), touch)) {
        confirmSound();
        if (HVRMoveToDlg* moveTo = HVRMoveToDlg::create()) dialogs->addDialog(moveTo, true, true);
        m_lastControl = "coordinates";
        return;
    }
    if (tapped(ui->getFavoriteButton(), touch)) {
        confirmSound();
        if (HVRFavoriteList* list = HVRFavoriteList::create()) dialogs->addDialogInView(list, false);
        HVRGATrackingController::changeScreen("Favorite", false);
        m_lastControl = "bookmarks";
        return;
    }
    if (onOtherKingdom() && tapped(ui->getHomeKingdomButton(), touch)) {
        confirmSound();
        gotoTilePoint(HVRWorldController::getInstance()->getSelfPoint(), player.serverId, false);
        if (m_viewport) m_viewport->setIsScrollBegan(false);
        m_lastControl = "home";
    }
}
