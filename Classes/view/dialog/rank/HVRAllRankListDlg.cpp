/*
 * Builds the rankings menu from its layout and fits it to the store channel the game was published
 * on. init takes the sprite sheets, reads the layout, words the leaderboard panel and calls
 * refresh, which shows or hides that panel and adds the block of entries. The region string in the
 * global data drives the wording, the panel's visibility and what its button does. The sheets stay
 * loaded until cleanup gives them back.
 */
#include "view/dialog/rank/HVRAllRankListDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRAchievementController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rank/AllRankListCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// init and cleanup both walk this list, so a sheet added here is loaded and released in step.
constexpr int kSheets[] = {6, 8};

const std::string& region() { return HVRGlobalData::shared()->publishRegion; }

bool googlePlay() { return region() == "market_global"; }

}  // namespace

HVRAllRankListDlg* HVRAllRankListDlg::create() {
    auto* dialog = new (std::nothrow) HVRAllRankListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRAllRankListDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The flag goes up right after the loads: when the base init fails first, cleanup finds it
    // down and releases nothing.
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // Loading with this dialog as owner fills the members through onAssignCCBMemberVariable; a
    // node the layout lacks stays null, hence the checks below.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    if (googlePlay()) {
        if (m_gameCenterBtn) HVRCommonUtils::setButtonTitle(m_gameCenterBtn.get(), text("137051"));
        if (m_hintText) m_hintText->setString(text("137052"));
        if (m_facebookIcon) HVRLoadSprite::setTexture(m_facebookIcon.get(), kGooglePlayIcon);
    } else {
        if (m_gameCenterBtn) HVRCommonUtils::setButtonTitle(m_gameCenterBtn.get(), text("111083"));
        if (m_hintText) m_hintText->setString(text("111084"));
    }
    refresh();
    return true;
}

void HVRAllRankListDlg::refresh() {
    const bool panel = region() == "AppStore" || region() == "AppStoreCn" || googlePlay();
    if (panel) addIosShowBtn();
    else if (m_IOSNode) m_IOSNode->setVisible(false);
    if (m_infoList)
        if (AllRankListCell* block = AllRankListCell::create(AllRankListCell::kAll)) m_infoList->addChild(block);
}

void HVRAllRankListDlg::addIosShowBtn() {
    if (m_IOSNode) m_IOSNode->setVisible(true);
}

void HVRAllRankListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Replaces the title given in init, so the menu on stage is headed by text 108100.
    setTitleName(text("108100"));
}

void HVRAllRankListDlg::onExit() { HVRBaseDialog::onExit(); }

void HVRAllRankListDlg::cleanup() {
    // Lowering the flag afterwards keeps a repeated cleanup from releasing sheets this dialog no
    // longer holds.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

// Declining the touch leaves it to other listeners; its moves and its end are then not delivered
// here.
bool HVRAllRankListDlg::onTouchBegan(Touch*, Event*) { return false; }
void HVRAllRankListDlg::onTouchMoved(Touch*, Event*) {}
void HVRAllRankListDlg::onTouchEnded(Touch*, Event*) {}

void HVRAllRankListDlg::onGameCenterClick(Ref*, Control::EventType) {
    // Only the Google channel has a leaderboard to open; the App Store button does nothing.
    if (googlePlay()) HVRAchievementController::getInstance()->doOpenGooglePlay();
}

SelectorResolver::MenuItemHandler HVRAllRankListDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllRankListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGameCenterClick", onGameCenterClick);
    return {};
}

bool HVRAllRankListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_IOSNode", Node*, m_IOSNode);
    HVR_BIND_MEMBER("m_gameCenterBtn", ControlButton*, m_gameCenterBtn);
    HVR_BIND_MEMBER("m_hintText", HVRLabelTTF*, m_hintText);
    HVR_BIND_MEMBER("m_facebookIcon", Sprite*, m_facebookIcon);
    return false;
}
