/*
 * Shows what opening a city area costs and passes the player's decision to the building
 * controller. init loads the layout, which fills the members, then creates the scroll view and has
 * updateInfo build the rows, the gold price and the button's state. updateInfo runs again on
 * re-entry and on each kRefreshBuildUpgrade notice while the dialog is on stage. onMoreClick uses
 * the area id and the price left by the latest updateInfo, then closes the dialog.
 */
#include "view/dialog/activity/HVROpenTileDlg.h"

#include <climits>

#include "model/HVRRecordHelpers.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

// Can be null, so both callers test the result before using it.
HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }

}  // namespace

HVROpenTileDlg* HVROpenTileDlg::create(int areaId) {
    auto* dialog = new (std::nothrow) HVROpenTileDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(areaId));
}

HVROpenTileDlg::~HVROpenTileDlg() = default;

bool HVROpenTileDlg::init(int areaId) {
    if (!HVRArcBaseDlg::init(5)) return false;
    HVRLoadSprite::doResourceByCommonIndex(4, true);
    m_sheetLoaded = true;
    m_flag = 1;
    m_tileId = areaId;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_upBtnMsgLabel) m_upBtnMsgLabel->setString(text("102113"));
    // Has to follow the layout load, which supplies m_infoList and its size, and precede
    // updateInfo, which uses m_scrollView without a null check.
    m_scrollView = ScrollView::create(m_infoList ? m_infoList->getContentSize() : Size());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());
    updateInfo();
    // init has just built the rows, so a count of 0 lets the first onEnter skip a second build.
    m_enterCount = 0;
    if (m_mainNode) {
        // Starts the panel 200 below its layout position and slides it back up in a quarter of a
        // second.
        m_mainNode->setPositionY(m_mainNode->getPositionY() - 200);
        m_mainNode->runAction(MoveBy::create(0.25f, Vec2(0, 200)));
    }
    if (m_upBtn && m_upBtn->getParent()) m_upBtn->getParent()->setPositionX(0);
    if (m_lvNode) m_lvNode->setVisible(false);
    if (m_destroyNode) m_destroyNode->setVisible(false);
    return true;
}

void HVROpenTileDlg::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(4, false);
    m_sheetLoaded = false;
    HVRArcBaseDlg::cleanup();
}

// Rebuilds everything from scratch, so it can run any number of times. The parameter is there for
// the notification and is not read.
void HVROpenTileDlg::updateInfo(Ref*) {
    const auto& areas = HVRBuildingController::getInstance()->getAreas();
    const auto found = areas.find(m_tileId);
    const HVRBigTileInfo* area = found != areas.end() ? found->second.get() : nullptr;
    m_gold = 0;
    if (m_nextLabel) m_nextLabel->setString("");
    if (m_nextMsgLabel) m_nextMsgLabel->setString(text("102112"));
    m_scrollView->getContainer()->removeAllChildren();

    float y = HVRUpgradeBuildingDlg::kFirstRowY;
    bool allMet = area != nullptr;  // an area the city lacks opens nothing
    long long gold = 0;
    if (area) {
        // Pairs of resource type and amount. The type also selects the player's stock and the gold
        // rate, and the order here is the order in which rows are placed.
        const std::pair<int, int> costs[] = {
            {4, area->silver}, {3, area->food}, {2, area->iron}, {1, area->stone}, {0, area->wood}};
        for (const auto& cost : costs) {
            // A resource that costs nothing gets no row; an area without any costs therefore
            // leaves the button enabled and the price at 0.
            if (cost.second <= 0) continue;
            UpgradeCell* row = UpgradeCell::create(UpgradeCell::kResource, cost.first, cost.second, false);
            if (!row) continue;
            row->setPosition(HVRUpgradeBuildingDlg::kRowX, y);
            row->setTouchNode(m_infoList.get(), m_tileId, 0);
            m_scrollView->getContainer()->addChild(row);
            y += HVRUpgradeBuildingDlg::kRowStep;
            const long long owned = HVRCommonUtils::getCurResourceByType(cost.first);
            // Only the shortfall is priced: a cost of 500 with 300 owned adds the gold for 200.
            if (cost.second > owned)
                gold += HVRCommonUtils::getResGlodByType(cost.first, static_cast<int>(cost.second - owned));
            if (!row->isOk()) allMet = false;
        }
    }
    // The sum is kept in a long long because several prices together may exceed an int; a total of
    // 3000000000 is stored as 2147483647.
    m_gold = static_cast<int>(gold > INT_MAX ? INT_MAX : gold);
    if (m_upBtn) m_upBtn->setEnabled(allMet);

    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    const float height = y - 23;
    m_scrollView->setContainerSize(Size(listSize.width, height));
    // Lines up the top of the content with the top of the list: a list 300 high with content of
    // 200 gives offset 100, with content of 400 gives -100. The container's size must be set
    // first.
    m_scrollView->setContentOffset(Vec2(0, listSize.height - height), false);
    m_scrollView->setTouchEnabled(false);
}

void HVROpenTileDlg::onMoreClick(Ref*, Control::EventType) {
    // Covers calls that do not come from a press, since updateInfo's verdict is stored only in the
    // button's state.
    if (m_upBtn && !m_upBtn->isEnabled()) return;
    // removeDialog may drop the last other reference, so this one keeps the dialog alive until the
    // method returns.
    HVRSafeObject<HVROpenTileDlg> keep(this);
    HVRBuildingController::getInstance()->startOpenTile(m_tileId, m_gold);
    HVRDialogController::getInstance()->removeDialog(this, true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneGoBack);
}

void HVROpenTileDlg::onEnter() {
    HVRArcBaseDlg::onEnter();
    if (HVRGameUI* screen = mainScreen()) screen->showResourceBar(true);
    // Off stage the dialog is not registered for refresh notices, so the stock may have changed
    // since the rows were built.
    if (m_enterCount > 0) updateInfo();
    ++m_enterCount;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVROpenTileDlg::updateInfo,
                                                                   notice::kRefreshBuildUpgrade);
}

void HVROpenTileDlg::onExit() {
    if (HVRGameUI* screen = mainScreen()) screen->showResourceBar(false);
    // Pairs with the registration in onEnter; without it, each re-entry would register the dialog
    // again.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRefreshBuildUpgrade);
    HVRArcBaseDlg::onExit();
}

SelectorResolver::MenuItemHandler HVROpenTileDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVROpenTileDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMoreClick", onMoreClick);
    // The shared layout's destroy button, hidden here: bound to nothing.
    HVR_BIND_CONTROL_SELECTOR("onDestroyClick", onDestroyClick);
    return {};
}

bool HVROpenTileDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_destroyNode", Node*, m_destroyNode);
    HVR_BIND_MEMBER("m_lvNode", Node*, m_lvNode);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    // The string has to match the layout's own name exactly, so these few go without the m_
    // prefix.
    HVR_BIND_MEMBER("titleSpr", Scale9Sprite*, titleSpr);
    HVR_BIND_MEMBER("BgSprite", Scale9Sprite*, BgSprite);
    HVR_BIND_MEMBER("Spritebox", Scale9Sprite*, Spritebox);
    HVR_BIND_MEMBER("BigSprite", Scale9Sprite*, BigSprite);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_nextLabel", HVRLabel*, m_nextLabel);
    HVR_BIND_MEMBER("m_nextMsgLabel", HVRLabel*, m_nextMsgLabel);
    HVR_BIND_MEMBER("m_upBtnMsgLabel", HVRLabel*, m_upBtnMsgLabel);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_moreNode", Node*, m_moreNode);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_nextLvLabel", HVRLabel*, m_nextLvLabel);
    HVR_BIND_MEMBER("m_prelabel", HVRLabel*, m_prelabel);
    HVR_BIND_MEMBER("m_prenum", HVRLabel*, m_prenum);
    // Reached for names that match no entry above.
    return false;
}
