/*
 * Builds the button ring over the throne and carries out its clicks. At creation init asks
 * chooseButtons for a set; it weighs the kingdom, the stored activity phase and isSelfBuild, and
 * one of the set methods then fills the slots through beginButtons and setButton. The choice, the
 * sets and the click handlers are virtual, so a derived ring can change the phase, the owner test
 * or a handler and keep the rest. beginButtons has to run before the setButton calls of a set,
 * because it clears the caption keys they store.
 */
#include "view/world/HVRThroneTile.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/CheckKingdomView.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRTroopInfoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

HVRWorldController* world() { return HVRWorldController::getInstance(); }
HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }
void sound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }
bool inProtection() { return player().protectTimeStamp > world()->getTime(); }

// The scout dialog of the world's record of the tile, while a world is shown.
void openScout(uint32_t target) {
    HVRWorldSeam* scene = HVRWorldSeam::current();
    if (!scene) return;
    HVRWorldCityInfo tile;
    // A tile the table lacks still gets a scout dialog, built from a blank record that setInfo is
    // given the index for.
    auto it = world()->cityTable.find(target);
    if (it != world()->cityTable.end()) tile = it->second;
    else tile.setInfo(target);
    scene->addDialog(HVRScoutDlg::create(tile));
}

}  // namespace

HVRThroneTile* HVRThroneTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRThroneTile(info);
    return engine::autoreleasedOrNull(ring, ring->init());
}

HVRThroneTile::~HVRThroneTile() = default;

bool HVRThroneTile::init() {
    if (!HVRBaseTile::init()) return false;
    if (HVRLabel* title = getTitle()) title->setString(H::text(m_info.terrainName));
    // chooseButtons is virtual and runs here, after construction has finished, so a derived ring's
    // own version is the one called.
    chooseButtons();
    addToParent();
    return true;
}

bool HVRThroneTile::storedPhase(int& phase) const {
    // A missing entry leaves phase as the caller set it. Using find keeps the shared table
    // unchanged, where a lookup by [] would add a blank entry.
    auto it = world()->activityTable.find(activityType());
    if (it == world()->activityTable.end()) return false;
    phase = it->second.state;
    return true;
}

void HVRThroneTile::chooseButtons() {
    if (!player().isInSelfServer()) {
        setPeaceTimeButtons();
        return;
    }
    int phase = 0;
    if (!storedPhase(phase)) return;
    // Phase 2 gives the peace set and 3 one of the war sets; any other stored value, 0 or 1 for
    // example, falls to the single information button.
    if (phase == 2) setPeaceTimeButtons();
    else if (phase == 3) isSelfBuild() ? setDefenderWarTimeButtons() : setAttackerWarTimeButtons();
    else setNotOpenTimeButtons();
}

std::string HVRThroneTile::getShowText() {
    return !m_info.throneAllianceId.empty() ? m_info.throneAllianceId : m_info.throneOwnerUid;
}

int HVRThroneTile::getOwnerFlag() { return m_info.throneOwnerUid.empty() && m_info.throneAllianceId.empty() ? 0 : 1; }

bool HVRThroneTile::isSelfBuild() { return world()->isSelfThrone(m_info); }

void HVRThroneTile::beginButtons(int count) {
    setButtonCount(count, true);
    m_captionKeys.clear();
}

void HVRThroneTile::setButton(int slot, const char* captionKey, TileButtonState state,
                              void (HVRThroneTile::*handler)(Ref*, Control::EventType)) {
    m_captionKeys[slot] = captionKey;
    setButtonName(slot, H::text(captionKey));
    setButtonState(slot, state);
    // The member pointer is called on this, so a virtual handler resolves to the derived override:
    // an HVRThroneTileLittle ring given &HVRThroneTile::onInfoClick runs its own onInfoClick.
    setButtonCallback(slot, [this, handler](Ref* sender, Control::EventType event) { (this->*handler)(sender, event); });
}

std::string HVRThroneTile::getCaptionKey(int slot) const {
    auto it = m_captionKeys.find(slot);
    return it == m_captionKeys.end() ? std::string() : it->second;
}

void HVRThroneTile::setNotOpenTimeButtons() {
    beginButtons(1);
    setButton(1, "110076", TileInformation, &HVRThroneTile::onInfoClick);
}

void HVRThroneTile::setPeaceTimeButtons() {
    beginButtons(2);
    setButton(2, "110076", TileInformation, &HVRThroneTile::onInfoClick);
    // This test picks the caption alone. onClickKing repeats it at the click, so the screen opened
    // follows the office held then.
    const bool king = player().isInSelfServer() && player().officer == std::to_string(HVROfficeInfo::kKingId);
    setButton(3, king ? "110066" : "110021", TileThrone, &HVRThroneTile::onClickKing);
}

void HVRThroneTile::setDefenderWarTimeButtons() {
    beginButtons(4);
    setButton(2, "110076", TileInformation, &HVRThroneTile::onInfoClick);
    setButton(3, "108728", TileReinforce, &HVRThroneTile::onClickSurpport);
    setButton(4, "110067", TileRally, &HVRThroneTile::onClickRally);
    setButton(5, "108724", TileTroopDetail, &HVRThroneTile::onTroopClick);
}

void HVRThroneTile::setAttackerWarTimeButtons() {
    beginButtons(4);
    setButton(2, "110076", TileInformation, &HVRThroneTile::onInfoClick);
    setButton(3, "108723", TileAttack, &HVRThroneTile::onClickOccupy);
    setButton(4, "108726", TileRally, &HVRThroneTile::onClickRally);
    setButton(5, "108722", TileScout, &HVRThroneTile::onClickScout);
}

uint32_t HVRThroneTile::targetIndex() const {
    // A tile with parentCityIndex 5011 and cityIndex 5012 gives 5011; with a parent of 0 it gives
    // its own 5012.
    return m_info.parentCityIndex > 0 ? static_cast<uint32_t>(m_info.parentCityIndex) : m_info.cityIndex;
}

std::string HVRThroneTile::ownMarchUuid() const {
    std::string uuid;
    const int target = static_cast<int>(targetIndex());
    // There is no break on a match, so with two own marches bound for the target the later one in
    // table order is returned. Null entries are skipped.
    for (const auto& entry : world()->marchs)
        if (entry.second && entry.second->ownerType == 0 && entry.second->endPointIndex == target) uuid = entry.first;
    return uuid;
}

void HVRThroneTile::onInfoClick(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    if (WarBuildInfoPopUpView* view = WarBuildInfoPopUpView::create(m_info))
        HVRDialogController::getInstance()->addDialog(view, false, true);
    closeThis();
}

void HVRThroneTile::onClickKing(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Clearing comes before the new screen is added; the other order would take that screen down
    // as well.
    dialogs->removeAllDialog();
    // Who is king is the server's to decide; the office only picks the screen shown.
    const bool king = player().isInSelfServer() && player().officer == std::to_string(HVROfficeInfo::kKingId);
    HVRBaseDialog* view = king ? static_cast<HVRBaseDialog*>(ManagerKingdomView::create())
                               : static_cast<HVRBaseDialog*>(CheckKingdomView::create(0));
    if (view) dialogs->addDialogInView(view, true, false);
    closeThis();
}

void HVRThroneTile::onClickOccupy(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    // getOwnerFlag is virtual and supplies the second argument: 0 for an unowned object, 1 for one
    // with an owner. Support passes a fixed 1.
    world()->openMarchDeploy(targetIndex(), static_cast<uint32_t>(getOwnerFlag()), 0, 0, -1, "", 0);
    closeThis();
}

void HVRThroneTile::onClickSurpport(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    world()->openMarchDeploy(targetIndex(), 1, 0, 0, -1, "", 0);
    closeThis();
}

void HVRThroneTile::onClickRally(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    const uint32_t target = targetIndex();
    // Membership is tested before protection, so a player outside an alliance gets the hint and no
    // warning dialog.
    if (!player().isInAlliance()) {
        HVRCommonUtils::flyHint("", "", H::text("115218"), 2, 3.0f);
        closeThis();
        return;
    }
    if (inProtection()) {
        // The answer may come after the ring closed: the index and the ring are kept.
        HVRSafeObject<HVRThroneTile> ring(this);
        HVRYesNoDlg::show(H::text("101438"), [target, ring] {
            HVRAllianceManager::getInstance()->openAllianceMassView(static_cast<int>(target));
            if (ring) ring->closeThis();
        }, 0);
        return;
    }
    HVRAllianceManager::getInstance()->openAllianceMassView(static_cast<int>(target));
    closeThis();
}

void HVRThroneTile::onClickScout(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    const uint32_t target = targetIndex();
    // The callback captures the index alone, so the ring can close at once and the answer still
    // finds its target. onClickRally instead leaves its ring open until the warning is accepted.
    if (inProtection()) HVRYesNoDlg::show(H::text("101438"), [target] { openScout(target); }, 0);
    else openScout(target);
    closeThis();
}

void HVRThroneTile::onTroopClick(Ref*, Control::EventType) {
    // There is no closeThis here: the ring stays open when the troop dialog is added.
    sound();
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->addDialog(HVRTroopInfoDlg::create(ownMarchUuid(), false));
}
