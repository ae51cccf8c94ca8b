/*
 * Builds the boss pop-up from its own copy of the tile record and keeps the hit points shown in it
 * current. create runs initDialog, which loads the sprite sheet and then the layout; loading the
 * layout fills the member pointers through onAssignCCBMemberVariable, and the other methods test
 * those pointers before use. Entering registers an observer and sends the detail command, and
 * onDetailCallback takes the figures for this tile and redraws the bar. A touch outside the button
 * and the reward items closes the dialog.
 */
#include "view/world/HVRActBossDlg.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/world/HVRMonsterRewardStrip.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loading and releasing both use this index, so the two calls stay a pair.
constexpr int kBossSheet = 206;

}  // namespace

HVRActBossDlg* HVRActBossDlg::create(HVRWorldCityInfo& info) {
    auto* dialog = new (std::nothrow) HVRActBossDlg(info);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

// Covers a dialog that never reached cleanup, such as one whose layout failed to load after the
// sheet was taken.
HVRActBossDlg::~HVRActBossDlg() { releaseSheets(); }

void HVRActBossDlg::releaseSheets() {
    // Both cleanup and the destructor come through here. The flag lets one load be matched by one
    // release, whichever of them runs first.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    HVRLoadSprite::doResourceByCommonIndex(kBossSheet, false);
}

void HVRActBossDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

int HVRActBossDlg::mainTileIndex() const {
    // A parent index of -1 means there is no parent tile. With parent -1 and city index 5000 the
    // result is 5000; with parent 5001 it is 5001.
    return m_info.parentCityIndex != -1 ? m_info.parentCityIndex : static_cast<int>(m_info.cityIndex);
}

float HVRActBossDlg::hitPointShare(double current, double maximum) {
    // Tested before the division, so a maximum of 0 never becomes a divisor.
    if (maximum == 0) return current > 0 ? 1.f : 0.f;
    const double share = current / maximum;
    // The negated test sends NaN to 0 along with zero and negative shares. 50 of 200 passes as
    // 0.25, and 250 of 200 is cut to 1 below.
    if (!(share > 0)) return 0.f;
    return share > 1 ? 1.f : static_cast<float>(share);
}

bool HVRActBossDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kBossSheet, true);
    // Set before the layout is loaded, so that the early return below still leads to a release in
    // the destructor.
    m_sheetsLoaded = true;
    // The dialog passes itself as owner, so its members are bound during this call. Everything
    // below depends on that, and a part the layout lacks stays null.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The layout's own scale stands for a full bar. It must be read before showHitPoints first
    // shrinks the bar.
    if (m_bar) m_barScale = m_bar->getScaleX();
    const std::string& monster = m_info.monsterId;
    std::vector<std::string> lines;
    const std::string description = HVRCommonUtils::getPropById(monster, "description");
    HVRCommonUtils::splitString(description, ",", lines);
    // The description holds comma-separated text keys, and one is picked at random. With three
    // keys a random value of 7 picks index 1. The check for an empty list also keeps the remainder
    // from dividing by zero.
    if (!description.empty() && !lines.empty() && m_text)
        m_text->setString(text(lines[static_cast<size_t>(lrand48()) % lines.size()]));
    const int level = std::atoi(HVRCommonUtils::getPropById(monster, "level").c_str());
    if (m_descriptionText) m_descriptionText->setString(text("137468"));
    if (m_dropText) m_dropText->setString(text("137467"));
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // While the player is viewing another server the boss can be looked at but the button does not
    // work.
    if (m_btn && !player.isInSelfServer()) m_btn->setEnabled(false);
    HVRMonsterRewardStrip::fill(monster, m_itemText, m_itemPicNode);
    if (m_nameAndLvText)
        m_nameAndLvText->setString(HVRCommonUtils::getNameById(monster) + text("10000030", {std::to_string(level)}));
    showHitPoints();
    // The title follows the same alliance test that onAttackButton uses to choose its path.
    if (m_btn) setButtonTitle(m_btn.get(), text(player.isInAlliance() ? "137447" : "137448").c_str());
    return true;
}

void HVRActBossDlg::showHitPoints() {
    const float share = hitPointShare(m_info.monsterHp, m_info.monsterMaxHp);
    if (m_hpLabel) {
        char percent[32];
        // The share is already within 0 to 1, so the text runs from "0.0%" to "100.0%" and fits
        // the buffer; 0.25 gives "25.0%".
        std::snprintf(percent, sizeof percent, "%.1f%%", static_cast<double>(share) * 100);
        m_hpLabel->setString(percent);
    }
    // Scales from the stored full width and not from the current one, so repeated updates do not
    // shrink the bar further each time. A layout scale of 1.5 at half the hit points gives 0.75.
    if (m_bar) m_bar->setScaleX(m_barScale * share);
}

void HVRActBossDlg::onDetailCallback(Ref* object) {
    auto* params = dynamic_cast<Dictionary*>(object);
    // The notification may concern another tile, so a payload without a numeric "point", or with a
    // different one, is ignored.
    if (!params || !HVRDictReader::hasNumber(params, "point") || HVRDictReader::getInt(params, "point") != mainTileIndex())
        return;
    m_info.monsterMaxHp = HVRDictReader::getInt(params, "mmhp");
    m_info.monsterHp = HVRDictReader::getInt(params, "mchp");
    // The world's own record of the tile keeps the fresh values too.
    HVRWorldController* world = HVRWorldController::getInstance();
    const auto held = world->cityTable.find(m_info.cityIndex);
    // Only a record the table still holds is updated; no entry is created for a tile that has left
    // it.
    if (held != world->cityTable.end()) {
        held->second.monsterMaxHp = m_info.monsterMaxHp;
        held->second.monsterHp = m_info.monsterHp;
    }
    showHitPoints();
}

void HVRActBossDlg::onAttackButton(Ref*, Control::EventType) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Membership is checked before stamina, so a player without an alliance gets the join dialog
    // whatever the stamina is.
    if (!player.isInAlliance()) {
        if (HVRJoinAllianceDlg* join = HVRJoinAllianceDlg::create(11)) dialogs->addDialogInView(join, true, false, false);
        closeSelf();
        return;
    }
    HVRWorldController* world = HVRWorldController::getInstance();
    // Stamina equal to the cost is enough. When it is short the dialog stays open behind the hint,
    // while the other two paths close it.
    if (world->staminaValue < HVRGlobalData::shared()->worldConfig.bossDecr) {
        HVRCommonUtils::flyHint("", "", text("E100047"), 2, 3);
        return;
    }
    HVRAllianceManager::getInstance()->openAllianceMassView(mainTileIndex());
    closeSelf();
}

bool HVRActBossDlg::onKeptNode(Touch* touch) const {
    // A hidden button does not hold on to touches, so a tap where it would be closes the dialog
    // like any other outside tap.
    if (m_btn && m_btn->isVisible() && isTouchInside(m_btn.get(), touch)) return true;
    for (const auto& item : m_itemTouchNode)
        if (item && isTouchInside(item.get(), touch)) return true;
    return false;
}

bool HVRActBossDlg::onTouchBegan(Touch* touch, Event*) { return !onKeptNode(touch); }

void HVRActBossDlg::onTouchEnded(Touch* touch, Event*) {
    // The end point is tested again: a touch that began outside but is lifted over the button or a
    // reward item leaves the dialog open.
    if (!onKeptNode(touch)) closeSelf();
}

void HVRActBossDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->hideDirection();
    // The observer is in place before the command goes out below, so the answer cannot arrive
    // unheard. Until then showHitPoints displays the figures from the copied record.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRActBossDlg::onDetailCallback,
                                                                   notice::kWorldDetailView);
    showHitPoints();
    (new WorldDetailCommand(mainTileIndex(), HVRGlobalData::shared()->playerInfo.serverId))->sendAndRelease();
}

void HVRActBossDlg::onExit() {
    // Undoes onEnter: a dialog that has left the scene gets no more details, and the direction
    // display hidden on entering is refreshed.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kWorldDetailView);
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->refreshDirection();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRActBossDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRActBossDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAttackButton", onAttackButton);
    // A selector name other than the one above gets an empty handler.
    return {};
}

bool HVRActBossDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btn", ControlButton*, m_btn);
    HVR_BIND_MEMBER("m_text", HVRLabel*, m_text);
    HVR_BIND_MEMBER("m_nameAndLvText", HVRLabel*, m_nameAndLvText);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    HVR_BIND_MEMBER("m_dropText", HVRLabel*, m_dropText);
    HVR_BIND_MEMBER("m_hpLabel", HVRLabel*, m_hpLabel);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    // The layout counts reward slots from 1 and the arrays count from 0, so the name ending in 1
    // goes to element 0. All three reward groups follow this.
    HVR_BIND_MEMBER("m_itemText1", HVRLabel*, m_itemText[0]);
    HVR_BIND_MEMBER("m_itemText2", HVRLabel*, m_itemText[1]);
    HVR_BIND_MEMBER("m_itemText3", HVRLabel*, m_itemText[2]);
    HVR_BIND_MEMBER("m_itemText4", HVRLabel*, m_itemText[3]);
    HVR_BIND_MEMBER("m_itemPicNode1", Node*, m_itemPicNode[0]);
    HVR_BIND_MEMBER("m_itemPicNode2", Node*, m_itemPicNode[1]);
    HVR_BIND_MEMBER("m_itemPicNode3", Node*, m_itemPicNode[2]);
    HVR_BIND_MEMBER("m_itemPicNode4", Node*, m_itemPicNode[3]);
    HVR_BIND_MEMBER("m_itemTouchNode1", Node*, m_itemTouchNode[0]);
    HVR_BIND_MEMBER("m_itemTouchNode2", Node*, m_itemTouchNode[1]);
    HVR_BIND_MEMBER("m_itemTouchNode3", Node*, m_itemTouchNode[2]);
    HVR_BIND_MEMBER("m_itemTouchNode4", Node*, m_itemTouchNode[3]);
    return false;
}
