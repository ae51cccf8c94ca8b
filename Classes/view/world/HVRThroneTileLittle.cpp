/*
 * Adapts the throne's ring to the small-kingdom facilities by overriding the points where the base
 * class asks for phase, owner and screens. The inherited init calls chooseButtons here, which
 * reads the facility's own activity phase and the littleKing record of the tile. Buttons are still
 * bound to the base class's member pointers, and virtual dispatch brings the clicks back to the
 * overrides in this class. Occupation, rally, scouting and support run the inherited handlers
 * unchanged.
 */
#include "view/world/HVRThroneTileLittle.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/KingsGiftViewLittle.h"
#include "view/dialog/kingdom/LittleWarBuildInfoPopUpView.h"

using namespace engine;

namespace {

HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }
void sound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

}  // namespace

HVRThroneTileLittle* HVRThroneTileLittle::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRThroneTileLittle(info);
    return engine::autoreleasedOrNull(ring, ring->init());
}

void HVRThroneTileLittle::chooseButtons() {
    if (!player().isInSelfServer()) {
        setPeaceTimeButtons();
        return;
    }
    int phase = 0;
    if (!storedPhase(phase)) return;
    // The order matters in phase 3: the own side is ruled out first, and then an empty ownerUid
    // alone selects the set without scouting. A facility with an owner uid gets the full attacker
    // set.
    if (phase == 2) setPeaceTimeButtons();
    else if (phase != 3) setNotOpenTimeButtons();
    else if (isSelfBuild()) setDefenderWarTimeButtons();
    else if (m_info.littleKing.ownerUid.empty()) setAttackerWarTimeButtons2();
    else setAttackerWarTimeButtons();
}

std::string HVRThroneTileLittle::getShowText() {
    return !m_info.littleKing.allianceId.empty() ? m_info.littleKing.allianceId : m_info.littleKing.ownerUid;
}

int HVRThroneTileLittle::getOwnerFlag() {
    return m_info.littleKing.ownerUid.empty() && m_info.littleKing.allianceId.empty() ? 0 : 1;
}

bool HVRThroneTileLittle::isSelfBuild() { return HVRWorldController::getInstance()->isSelfPrison(m_info); }

void HVRThroneTileLittle::setPeaceTimeButtons() {
    if (!player().isInSelfServer()) {
        beginButtons(1);
        setButton(2, "110076", TileInformation, &HVRThroneTile::onInfoClick);
        return;
    }
    // The lord's button is shown by the uid only; the server decides what the lord may do.
    if (!m_info.littleKing.authUid.empty() && m_info.littleKing.authUid == player().uid) {
        beginButtons(2);
        setButton(2, "110076", TileInformation, &HVRThroneTile::onInfoClick);
        setButton(3, "110173", TileLittleKingdom, &HVRThroneTile::onClickKing);
        return;
    }
    beginButtons(1);
    setButton(1, "110076", TileInformation, &HVRThroneTile::onInfoClick);
}

void HVRThroneTileLittle::setAttackerWarTimeButtons2() {
    // Three buttons take slots 1 to 3, so the rally sits in slot 1 here and not in slot 4 as in
    // the four-button set.
    beginButtons(3);
    setButton(2, "110076", TileInformation, &HVRThroneTile::onInfoClick);
    setButton(3, "108723", TileAttack, &HVRThroneTile::onClickOccupy);
    setButton(1, "108726", TileRally, &HVRThroneTile::onClickRally);
}

void HVRThroneTileLittle::onInfoClick(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    if (LittleWarBuildInfoPopUpView* view = LittleWarBuildInfoPopUpView::create(m_info))
        HVRDialogController::getInstance()->addDialog(view, false, true);
    closeThis();
}

void HVRThroneTileLittle::onClickKing(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    // In another kingdom the click still clears the dialogs and closes the ring, but opens no
    // screen.
    if (player().isInSelfServer()) {
        if (LittleKingsGiftView* view = LittleKingsGiftView::create(m_info.cityType))
            dialogs->addDialogInView(view, true, false);
    }
    closeThis();
}
