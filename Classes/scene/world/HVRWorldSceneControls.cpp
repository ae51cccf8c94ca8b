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

// The main screen's control, when the main screen exists (a touch never makes one).
template <typename Get>
Node* control(Get get) {
    // A touch can arrive before the main screen has been made. The null passed on here makes
    // tapped() answer false, so such a touch hits nothing.
    HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing();
    return ui ? (ui->*get)() : nullptr;
}

void confirmSound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

// True while the map shows a kingdom other than the player's own. It decides whether the home
// button reacts, both when a touch begins and when it ends.
bool onOtherKingdom() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    return player.viewServerId != player.serverId;
}

}  // namespace

// Claims the touch only when it lies on one of the controls. The home button counts only while
// another kingdom is viewed, matching the condition onTouchEnded sets for it.
bool HVRWorldScene::onTouchBegan(Touch* touch, Event*) {
    if (!touch || isMiniMapModel()) return false;
    if (tapped(control(&HVRGameUI::getMiniMapButton), touch) || tapped(m_arrow, touch) ||
        tapped(control(&HVRGameUI::getCoordinateBox), touch) || tapped(control(&HVRGameUI::getFavoriteButton), touch))
        return true;
    return tapped(control(&HVRGameUI::getHomeKingdomButton), touch) && onOtherKingdom();
}

// Tests the controls again where the finger lifts, so sliding off a control before letting go does
// nothing. The first match wins and returns. m_lastControl is cleared first and stays empty when
// no control acted.
void HVRWorldScene::onTouchEnded(Touch* touch, Event*) {
    m_lastControl.clear();
    if (!touch) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!isMiniMapModel() && tapped(control(&HVRGameUI::getMiniMapButton), touch)) {
        HVRGATrackingController::changeScreen("Map", false);
        confirmSound();
        if (HVRMinimapLayer* minimap = HVRMinimapLayer::create()) {
            dialogs->addDialogInView(minimap, true);
            minimap->setTag(kMiniMapTag);
        }
        // An open tile ring and the pop-ups belong to the map view just left, so they go once the
        // minimap has been added.
        if (HVRBaseTile* ring = openRing()) ring->closeThis();
        getPopupViews()->removeAllObjects();
        m_lastControl = "minimap";
        return;
    }
    // While the minimap is open the branch above is skipped and the touch ends here, so none of
    // the controls below react.
    if (isMiniMapModel()) return;
    // A lift that ends a map gesture is not taken as a tap on the arrow. It falls through to the
    // controls below instead of returning.
    if (tapped(m_arrow, touch) && !isGesturing) {
        confirmSound();
        // Passing the player's own serverId rather than the viewed one makes the jump lead home
        // from another kingdom too.
        gotoTilePoint(HVRWorldController::getInstance()->getOwnCityPoint(), player.serverId, false);
        if (m_viewport) m_viewport->setIsScrollBegan(false);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                            String::create("WL_myempire"));
        m_lastControl = "arrow";
        return;
    }
    if (tapped(control(&HVRGameUI::getCoordinateBox), touch)) {
        confirmSound();
        if (HVRMoveToDlg* moveTo = HVRMoveToDlg::create()) dialogs->addDialog(moveTo, true, true);
        m_lastControl = "coordinates";
        return;
    }
    if (tapped(control(&HVRGameUI::getFavoriteButton), touch)) {
        confirmSound();
        if (HVRFavoriteList* list = HVRFavoriteList::create()) dialogs->addDialogInView(list, false);
        HVRGATrackingController::changeScreen("Favorite", false);
        m_lastControl = "bookmarks";
        return;
    }
    // The same jump as the arrow's, but without the guide notification and without the gesture
    // test.
    if (onOtherKingdom() && tapped(control(&HVRGameUI::getHomeKingdomButton), touch)) {
        confirmSound();
        gotoTilePoint(HVRWorldController::getInstance()->getOwnCityPoint(), player.serverId, false);
        if (m_viewport) m_viewport->setIsScrollBegan(false);
        m_lastControl = "home";
    }
}
