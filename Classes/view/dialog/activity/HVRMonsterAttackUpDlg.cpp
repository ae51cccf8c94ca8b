/*
 * Warns of an approaching monster army and tells how strong it is against the player's. No march
 * is stored: filling the texts, the countdown and the map button each look it up again with
 * getEnemyInfo and do nothing once it is gone. init loads the sprite sheets and the layout, then
 * addMarchInfo fills in what stays fixed while update rewrites the remaining time. The chosen band
 * lives only in the visibility of the background sprites, from which shownBand reads it back.
 */
#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVREnemyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/world/HVRMonsterRewardStrip.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// One list serves both loading and release, so the two stay matched.
constexpr int kWarningSheets[] = {206, 509};
constexpr int kMonsterArmyType = 9;
const Color3B kCoordColour(11, 137, 255);

}  // namespace

HVRMonsterAttackUpDlg::HVRMonsterAttackUpDlg() {
    m_iconNode = nullptr;
    m_nameAndLvText = nullptr;
    m_dropText = nullptr;
    m_coordText = nullptr;
    m_progressText = nullptr;
    m_vs_label = nullptr;
    m_recommended_force = nullptr;
    m_recommended_forceNum = nullptr;
    m_player_force = nullptr;
    m_player_forceNum = nullptr;
    for (int i = 0; i < kRewardSlots; ++i) {
        m_itemText[i] = nullptr;
        m_itemPicNode[i] = nullptr;
        m_itemTouchNode[i] = nullptr;
    }
}

HVRMonsterAttackUpDlg* HVRMonsterAttackUpDlg::create() {
    auto* dialog = new (std::nothrow) HVRMonsterAttackUpDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Covers a dialog whose cleanup did not run, for example one whose layout failed to load after the
// sheets were taken.
HVRMonsterAttackUpDlg::~HVRMonsterAttackUpDlg() { releaseSheets(); }

// Both cleanup and the destructor come here. The flag is cleared on the first call, so each load
// is matched by one release however often this runs.
void HVRMonsterAttackUpDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kWarningSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRMonsterAttackUpDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVRMonsterAttackUpDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The sheets come before the layout, so that frames it takes from them are there when its
    // sprites are built.
    for (int sheet : kWarningSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The argument is ignored; the call puts the countdown in place without waiting for the first
    // frame.
    update(1);
    // All bands are hidden first because addMarchInfo only ever shows one. Without a march none is
    // shown and shownBand gives -1.
    for (int band = 0; band < 3; ++band) {
        if (m_bandBg[band]) m_bandBg[band]->setVisible(false);
        if (m_bandMark[band]) m_bandMark[band]->setVisible(false);
    }
    addMarchInfo();
    return true;
}

// Takes the first match in list order; arrival times are not compared. The pointer is borrowed
// from the controller's list, so callers use it at once and don't keep it.
HVREnemyInfo* HVRMonsterAttackUpDlg::getEnemyInfo() {
    for (const HVRSafeObject<HVREnemyInfo>& info : HVREnemyInfoController::getInstance()->getList())
        if (info && info->type == kMonsterArmyType) return info.get();
    return nullptr;
}

int HVRMonsterAttackUpDlg::bandOf(int playerPower, double monsterPower) {
    // The limits 110 % and 99 % of the monster's power, compared as whole multiples: 1500 x 1.1 in
    // floating point is a little above 1650 and would put 1650 in the band below.
    const long double player = playerPower;
    // The wide type also keeps the products clear of int overflow, which player * 100 would reach
    // above about 21.4 million.
    const long double monster = monsterPower;
    // Against a monster of 1500, a player with 1650 gives 16500 >= 16500 and band 2, 1485 gives
    // 148500 >= 148500 and band 1, and 1484 falls to band 0. The stricter limit must be tested
    // first, as whoever passes it passes the other too. A monster power of 0 gives band 2 for any
    // player power from 0 up.
    if (player * 10 >= monster * 11) return 2;
    if (player * 100 >= monster * 99) return 1;
    return 0;
}

int HVRMonsterAttackUpDlg::shownBand() const {
    for (int band = 0; band < 3; ++band)
        if (m_bandBg[band] && m_bandBg[band]->isVisible()) return band;
    return -1;
}

// Fills everything but the countdown, which belongs to update. With no march it leaves the
// layout's texts as they are.
void HVRMonsterAttackUpDlg::addMarchInfo() {
    HVREnemyInfo* attack = getEnemyInfo();
    if (!attack) return;
    if (m_nameAndLvText) m_nameAndLvText->setString(text("77001000"));
    if (m_dropText) m_dropText->setString(text("101452"));
    if (m_vs_label) m_vs_label->setString("VS");
    if (m_coordText) {
        m_coordText->setString(" " + attack->attXyText);
        m_coordText->setColor(kCoordColour);
    }
    if (m_iconNode) {
        // The old picture goes first, so a second call replaces the monster instead of stacking
        // another on it.
        m_iconNode->removeAllChildren();
        if (Sprite* body = HVRLoadSprite::createSprite(HVRMonsterRewardStrip::bodyPictureOf(attack->uid)))
            m_iconNode->addChild(body);
    }
    const double armyPower = HVRGlobalData::shared()->playerInfo.getArmyPower();
    // The whole number is used both for the label and for the band, so the band agrees with the
    // figure the player reads.
    const int player = HVRRecordHelpers::truncToInt(armyPower);
    const double monster = static_cast<double>(attack->zombieTotalPower);
    if (m_recommended_force) m_recommended_force->setString(text("77001010"));
    if (m_recommended_forceNum) m_recommended_forceNum->setString(CC_ITOA(monster));
    if (m_player_force) m_player_force->setString(text("105024"));
    if (m_player_forceNum) m_player_forceNum->setString(std::to_string(player));
    const int band = bandOf(player, monster);
    // bandOf returns 0, 1 or 2, so the index fits both arrays; the sprites themselves may be
    // missing from the layout.
    if (m_bandBg[band]) m_bandBg[band]->setVisible(true);
    if (m_bandMark[band]) m_bandMark[band]->setVisible(true);
    HVRMonsterRewardStrip::fill(attack->uid, m_itemText, m_itemPicNode);
}

void HVRMonsterAttackUpDlg::update(float) {
    HVREnemyInfo* attack = getEnemyInfo();
    if (!attack || !m_progressText) return;
    // The time left is worked out anew from the arrival time on each call, so skipped or long
    // frames cause no drift. Once the march has left the list, the last text stays.
    m_progressText->setString(CC_SECTOA(attack->arrivalTime - HVRGlobalData::shared()->getWorldTime()));
}

// In the world scene the view is moved to the monster's tile and the dialog closes. From another
// scene the tile is handed to the scene change, and the dialog does not close itself here.
void HVRMonsterAttackUpDlg::onScoutBtnClick(Ref*, Control::EventType) {
    HVREnemyInfo* attack = getEnemyInfo();
    if (!attack) return;
    const int tile = attack->attXy;
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
        // The map takes a tile point, so the index is converted; gotoScene below gets the index as
        // it is.
        if (HVRWorldSeam* world = HVRWorldSeam::current()) world->gotoTilePoint(HVRWorldMapData::tileOfIndex(tile), false);
        closeSelf();
    } else {
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, tile);
    }
}

bool HVRMonsterAttackUpDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchOnItem = false;
    for (const auto& item : m_itemTouchNode)
        if (item && isTouchInside(item.get(), touch)) m_touchOnItem = true;
    // A touch that begins on a reward is not claimed, so it stays free for others and brings no
    // onTouchEnded here.
    return !m_touchOnItem;
}

// Checks the rewards again because a touch may begin elsewhere and end on one; that keeps the
// dialog open, and a release anywhere else closes it.
void HVRMonsterAttackUpDlg::onTouchEnded(Touch* touch, Event*) {
    for (const auto& item : m_itemTouchNode)
        if (item && isTouchInside(item.get(), touch)) return;
    closeSelf();
}

// onExit takes these steps back in reverse order, so the countdown and the touches run only while
// the dialog is on stage.
void HVRMonsterAttackUpDlg::onEnter() {
    HVRBaseDialog::onEnter();
    scheduleUpdate();
    setTouchEnabled(true);
}

void HVRMonsterAttackUpDlg::onExit() {
    setTouchEnabled(false);
    unscheduleUpdate();
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRMonsterAttackUpDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRMonsterAttackUpDlg::onResolveCCBCCControlSelector(
    Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onScoutBtnClick", onScoutBtnClick);
    return {};
}

bool HVRMonsterAttackUpDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_nameAndLvText", HVRLabel*, m_nameAndLvText);
    HVR_BIND_MEMBER("m_dropText", HVRLabel*, m_dropText);
    HVR_BIND_MEMBER("m_coordText", HVRLabel*, m_coordText);
    HVR_BIND_MEMBER("m_progressText", HVRLabel*, m_progressText);
    HVR_BIND_MEMBER("m_vs_label", Label*, m_vs_label);
    HVR_BIND_MEMBER("m_recommended_force", Label*, m_recommended_force);
    HVR_BIND_MEMBER("m_recommended_forceNum", Label*, m_recommended_forceNum);
    HVR_BIND_MEMBER("m_player_force", Label*, m_player_force);
    HVR_BIND_MEMBER("m_player_forceNum", Label*, m_player_forceNum);
    // The layout numbers its slots from 1, the arrays from 0.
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
    // The order red, yellow, green has to match the numbers bandOf returns.
    HVR_BIND_MEMBER("m_playerForce_redBg", Sprite*, m_bandBg[0]);
    HVR_BIND_MEMBER("m_playerForce_yellowBg", Sprite*, m_bandBg[1]);
    HVR_BIND_MEMBER("m_playerForce_greenBg", Sprite*, m_bandBg[2]);
    HVR_BIND_MEMBER("m_red", Sprite*, m_bandMark[0]);
    HVR_BIND_MEMBER("m_yellow", Sprite*, m_bandMark[1]);
    HVR_BIND_MEMBER("m_green", Sprite*, m_bandMark[2]);
    return false;
}
