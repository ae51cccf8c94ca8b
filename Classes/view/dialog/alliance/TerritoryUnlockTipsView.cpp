/*
 * Compares an alliance's member count, fight power and science points with the conditions of one
 * "territory" record, and draws each as text and a bar. Everything is filled once in init, so the
 * figures are those at the moment of opening. Index k means the same condition in all the arrays:
 * values, texts, bars, icons and nodes. The shared sheet is taken in init and given back once, by
 * cleanup or the destructor, whichever comes first. A touch outside m_touchNode closes the panel.
 */
#include "view/dialog/alliance/TerritoryUnlockTipsView.h"

#include <cstdio>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

constexpr int kUnlockSheet = 504;

}  // namespace

TerritoryUnlockTipsView* TerritoryUnlockTipsView::create(const std::string& title, int n) {
    auto* view = new (std::nothrow) TerritoryUnlockTipsView(title, n);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

TerritoryUnlockTipsView::~TerritoryUnlockTipsView() { releaseSheet(); }

// Clearing the flag makes a second call harmless, which is needed because both cleanup and the
// destructor call this.
void TerritoryUnlockTipsView::releaseSheet() {
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kUnlockSheet, false);
    m_sheetHeld = false;
}

void TerritoryUnlockTipsView::cleanup() {
    releaseSheet();
    HVRBaseDialog::cleanup();
}

bool TerritoryUnlockTipsView::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kUnlockSheet, true);
    // Set before the layout load, so the sheet is given back even when loading fails.
    m_sheetHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_titleLabel) m_titleLabel->setString(m_title);
    if (m_tipLabel) m_tipLabel->setString(H::text("115398"));
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    // The order must follow condition1 to condition3 as well as the lock texts and icons below.
    m_current[0] = alliance.curMember;
    m_current[1] = alliance.fightpower;
    m_current[2] = HVRScienceController::getInstance()->getTotalAllScPoints();

    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("territory") : nullptr;
    Dictionary* item = nullptr;
    if (group)
        for (const auto& entry : *group)
            if (H::parseInt(entry.first) == 6000 + m_n) {
                item = dynamic_cast<Dictionary*>(entry.second);
                break;
            }
    // Still a success: the panel opens with its title and tip but without conditions.
    if (!item) return true;
    // For 1 and 2 the third condition is not read from the record; "1" fills its place and its
    // node is hidden at the end.
    const bool twoConditions = m_n == 1 || m_n == 2;
    const std::string condition[3] = {R::getString(item, "condition1"), R::getString(item, "condition2"),
                                      twoConditions ? std::string("1") : R::getString(item, "condition3")};
    const char* lockKeys[3] = {"115395", "115396", "115397"};
    for (int k = 0; k < 3; ++k) {
        if (m_lock[k]) m_lock[k]->setString(H::text(lockKeys[k], {condition[k]}));
        char current[64];
        std::snprintf(current, sizeof current, "%.f", m_current[k]);
        if (m_condition[k]) m_condition[k]->setString(std::string(current) + "/" + condition[k]);
        const int need = H::parseInt(condition[k]);
        // Avoids a division by zero when the condition is 0 or parses to 0. The texts are already
        // written; the bar keeps the layout's look.
        if (need == 0) continue;
        double ratio = m_current[k] / need;
        // Written as a negation so that NaN, for which every comparison is false, becomes 0
        // together with the negatives.
        if (!(ratio > 0)) ratio = 0;
        if (ratio > 1) ratio = 1;
        // With 30 of 40 the ratio is 0.75: the bar is scaled to 0.75, the left piece shows and the
        // right one is hidden. The right piece appears only above 0.99, the left one above 0.01.
        if (m_bar[k]) m_bar[k]->setScaleX(static_cast<float>(ratio));
        if (m_lbar[k]) m_lbar[k]->setVisible(static_cast<float>(ratio) > 0.01f);
        if (m_rbar[k]) m_rbar[k]->setVisible(static_cast<float>(ratio) > 0.99f);
    }
    const char* icons[3] = {"alliance_currentnum.png", "alliance_totalforce.png", "allianceScience.png"};
    for (int k = 0; k < 3; ++k) {
        Sprite* icon = HVRLoadSprite::createSprite(icons[k]);
        // A missing picture or icon node skips just this condition.
        if (!icon || !m_icon[k]) continue;
        HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
        m_icon[k]->addChild(icon);
    }
    if (twoConditions && m_node[2]) m_node[2]->setVisible(false);
    return true;
}

void TerritoryUnlockTipsView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void TerritoryUnlockTipsView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool TerritoryUnlockTipsView::onTouchBegan(Touch* touch, Event*) {
    // Declines touches that begin inside m_touchNode, so they never reach onTouchEnded and cannot
    // close the panel. Without that node every touch is taken.
    return !m_touchNode || !isTouchInside(m_touchNode.get(), touch);
}

void TerritoryUnlockTipsView::onTouchEnded(Touch* touch, Event*) {
    // Covers a touch that began outside and was dragged in before release; it leaves the panel
    // open.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    // Keeps the panel alive until closeSelf has returned.
    AutoSafeRef keep(this);
    closeSelf();
}

bool TerritoryUnlockTipsView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The layout numbers its members from 1 and the arrays count from 0, so m_bar1 goes to
    // m_bar[0].
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_tipLabel", HVRLabel*, m_tipLabel);
    HVR_BIND_MEMBER("m_lock1Label", HVRLabel*, m_lock[0]);
    HVR_BIND_MEMBER("m_lock2Label", HVRLabel*, m_lock[1]);
    HVR_BIND_MEMBER("m_lock3Label", HVRLabel*, m_lock[2]);
    HVR_BIND_MEMBER("m_condition1Label", HVRLabel*, m_condition[0]);
    HVR_BIND_MEMBER("m_condition2Label", HVRLabel*, m_condition[1]);
    HVR_BIND_MEMBER("m_condition3Label", HVRLabel*, m_condition[2]);
    HVR_BIND_MEMBER("m_bar1", Scale9Sprite*, m_bar[0]);
    HVR_BIND_MEMBER("m_bar2", Scale9Sprite*, m_bar[1]);
    HVR_BIND_MEMBER("m_bar3", Scale9Sprite*, m_bar[2]);
    HVR_BIND_MEMBER("m_lbar1", Sprite*, m_lbar[0]);
    HVR_BIND_MEMBER("m_rbar1", Sprite*, m_rbar[0]);
    HVR_BIND_MEMBER("m_lbar2", Sprite*, m_lbar[1]);
    HVR_BIND_MEMBER("m_rbar2", Sprite*, m_rbar[1]);
    HVR_BIND_MEMBER("m_lbar3", Sprite*, m_lbar[2]);
    HVR_BIND_MEMBER("m_rbar3", Sprite*, m_rbar[2]);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_icon1", Node*, m_icon[0]);
    HVR_BIND_MEMBER("m_icon2", Node*, m_icon[1]);
    HVR_BIND_MEMBER("m_icon3", Node*, m_icon[2]);
    HVR_BIND_MEMBER("m_node1", Node*, m_node[0]);
    HVR_BIND_MEMBER("m_node2", Node*, m_node[1]);
    HVR_BIND_MEMBER("m_node3", Node*, m_node[2]);
    return false;
}
