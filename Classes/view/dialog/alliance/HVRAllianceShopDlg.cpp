/*
 * Runs the alliance shop dialog and its rows of three goods, from listing to purchase. The dialog
 * filters the tool controller's alliance list into m_goods for the current page, and its table
 * hands that list, the page and a row number to recycled cells. A tap on a cell leads through
 * selectGood to offer, which asks for confirmation and sends the page's buy command. The result
 * does not come back through the cell: while on stage the dialog observes the shop notices and
 * draws again from the shared player and tool data. Loading the layout fills the node members, so
 * code that uses them runs afterwards.
 */
#include "view/dialog/alliance/HVRAllianceShopDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/AllianceEconomyCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/tip/HVRTipsVipDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loaded in init and released in cleanup from this one list, so a sheet added here is covered at
// both ends.
constexpr int kShopSheets[] = {4, 7};
// Price types handed to the confirm dialog by offer: alliance points pay on the stock page, the
// member's contribution on the exchange page.
constexpr int kPointCurrency = 6;
constexpr int kContributionCurrency = 7;

// Reads the shared record afresh at each call, so balances and rank are those of the moment and
// not of when the dialog opened.
HVRPlayerInfo& shopPlayer() { return HVRGlobalData::shared()->playerInfo; }

// The record of a listed goods id; null for an id the item table does not hold.
HVRToolInfo* shopTool(int goodsId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(goodsId) ? tools->getToolInfoById(goodsId) : nullptr;
}

// Both the cell and the confirm dialog take their price from here, so they show the same figure. A
// fraction is cut off: 99.9 would show as 99.
int wholePrice(const HVRToolInfo& item) { return HVRRecordHelpers::truncToInt(item.priceAll); }

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// An onsale of 1 passes on either page and skips the other tests. Otherwise, with a main level of
// 10, an item of level 12 stays off the stock page however it is priced, while the exchange page
// looks at counter1 alone and ignores level and price.
bool alliance_shop::isListed(const HVRToolInfo& item, int page, int mainLevel) {
    return (page == kExchangePage && item.counter1 > 0) || item.onsale == 1 ||
           (page == kStockPage && item.priceAll > 0 && item.lv <= mainLevel);
}

// ===================== a row of goods =====================

AllianceShopCell* AllianceShopCell::create(int row, int page, const std::vector<int>& goods) {
    auto* cell = new (std::nothrow) AllianceShopCell();
    if (!cell) return nullptr;
    // The cell is not yet autoreleased when init fails, so it is deleted by hand. setData has to
    // follow init, because init loads the layout whose nodes setData fills.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(row, page, goods);
    return cell;
}

bool AllianceShopCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    // A layout that does not load still gives a valid cell: the node members stay null, and
    // setData and the touch handlers test each of them before use.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

void AllianceShopCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Touches are taken only while the cell is on stage. onExit undoes this before the base class
    // leaves, in the reverse order of entering.
    setTouchEnabled(true);
}

void AllianceShopCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

int AllianceShopCell::getGoodsId(int position) const {
    // Turns row and position into an index of the flat goods list. With 7 goods, row 2 position 0
    // is index 6, the last one, and position 1 is index 7, which yields 0. A negative row or
    // position is refused before the index is used.
    const size_t index = static_cast<size_t>(m_row) * kPerRow + static_cast<size_t>(position);
    return position >= 0 && position < kPerRow && m_row >= 0 && index < m_goods.size() ? m_goods[index] : 0;
}

// Fills the row for both new and recycled cells, so it must set again whatever an earlier row or
// page may have left behind. The goods list is copied into the cell, so later taps resolve against
// the list the row was drawn from.
void AllianceShopCell::setData(int row, int page, const std::vector<int>& goods) {
    m_row = row;
    m_page = page;
    m_goods = goods;
    m_selected = false;
    const bool exchange = page == alliance_shop::kExchangePage;
    for (int k = 0; k < kPerRow; ++k) {
        // Both halves are shown first because a recycled cell may have hidden them for an empty
        // position. The count and its background belong to the exchange page, and one of the two
        // currency icons is shown according to the page.
        setShown(m_upnode[k].get(), true);
        setShown(m_downnode[k].get(), true);
        setShown(m_numText[k].get(), exchange);
        setShown(m_nunBGSpr[k].get(), exchange);
        setShown(m_allianceContributionSpr[k].get(), exchange);
        setShown(m_alliancePointSpr[k].get(), !exchange);
        if (m_nameBGSpr[k]) m_nameBGSpr[k]->setScale(1);
        HVRToolInfo* item = shopTool(getGoodsId(k));
        // No item means a position past the end of the last row, or an id the item table lacks.
        // The position is hidden and its old texts stay in place unseen, which is why onTouchBegan
        // tests that m_upnode is visible.
        if (!item) {
            setShown(m_upnode[k].get(), false);
            setShown(m_downnode[k].get(), false);
            continue;
        }
        if (m_nameText[k]) {
            m_nameText[k]->setString(item->getName());
            if (m_nameText[k]->getContentSize().height > 43) m_nameText[k]->setFontSize(m_nameText[k]->getFontSize() - 2);
        }
        if (m_priceText[k]) m_priceText[k]->setString(CC_CMDITOA(wholePrice(*item)));
        if (m_picNode[k]) {
            // Pictures of the previous item are dropped first, or a reused cell would pile them
            // up. The frame is added before the icon so that the icon is drawn over it; without an
            // icon, neither is added.
            m_picNode[k]->removeAllChildren();
            const std::string id = std::to_string(getGoodsId(k));
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(id), true, 1)) {
                if (Sprite* frame = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(item->color))) {
                    HVRCommonUtils::setSpriteMaxSize(frame, kPicSize, true);
                    m_picNode[k]->addChild(frame);
                }
                HVRCommonUtils::setSpriteMaxSize(icon, kPicSize, true);
                m_picNode[k]->addChild(icon);
            }
        }
        // An item on sale shows a fixed text in place of its count, and the background made for
        // the number is hidden as well.
        if (m_numText[k]) m_numText[k]->setString(item->onsale == 1 ? text("115822") : CC_CMDITOA(item->counter1));
        if (item->onsale == 1) setShown(m_nunBGSpr[k].get(), false);
    }
}

void AllianceShopCell::resetFrames() {
    for (HVRSafeObject<Scale9Sprite>& frame : m_nameBGSpr)
        if (frame) frame->setScale(1);
}

bool AllianceShopCell::onTouchBegan(Touch* touch, Event*) {
    // Kept even when the touch is refused below. The move and end handlers measure their distance
    // from this point.
    m_touchStart = touch->getLocation();
    if (m_selected) return false;
    // The touch is claimed only on a visible good, whose frame grows as the pressed sign.
    // Elsewhere in the row false is returned and the cell takes no further part in the touch.
    for (int k = 0; k < kPerRow; ++k)
        if (m_hintNode[k] && m_upnode[k] && m_upnode[k]->isVisible() && isTouchInside(m_hintNode[k].get(), touch)) {
            if (m_nameBGSpr[k]) m_nameBGSpr[k]->setScale(kPressedScale);
            return true;
        }
    return false;
}

void AllianceShopCell::onTouchMoved(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    // More than 30 units on either axis counts as a drag and drops the pressed look; exactly 30 is
    // still a tap. The frame does not grow again if the finger returns.
    if (std::fabs(at.x - m_touchStart.x) > kTapSlack || std::fabs(at.y - m_touchStart.y) > kTapSlack) resetFrames();
}

void AllianceShopCell::onTouchEnded(Touch* touch, Event*) {
    resetFrames();
    const Vec2 at = touch->getLocation();
    // Only the start and end points are compared, so a finger that wandered off and came back
    // still counts as a tap. The good chosen is the one under the release point.
    if (std::fabs(at.x - m_touchStart.x) > kTapSlack || std::fabs(at.y - m_touchStart.y) > kTapSlack) return;
    for (int k = 0; k < kPerRow; ++k)
        if (m_hintNode[k] && isTouchInside(m_hintNode[k].get(), touch)) {
            selectGood(k);
            return;
        }
}

void AllianceShopCell::selectGood(int position) {
    HVRToolInfo* item = shopTool(getGoodsId(position));
    if (!item) return;
    // The flag is up only for the length of this call, during which onTouchBegan refuses new
    // touches. It does not wait for the player's answer in the confirm dialog. offer reads the id
    // from m_selectedId, so that is set first.
    m_selected = true;
    m_selectedId = getGoodsId(position);
    // Exchanging needs no rank, as it spends the member's own contribution. Stocking spends the
    // alliance's points, so the rank's right is checked first and a hint is shown instead of the
    // offer when it is lacking.
    if (m_page == alliance_shop::kExchangePage)
        offer(*item, true);
    else if (!HVRAllianceManager::getInstance()->checkRight(kRankAllianceShop, shopPlayer().allianceInfo.rank))
        HVRCommonUtils::flyHint("", "", text("115828"), 2, 3.0f);
    else
        offer(*item, false);
    m_selected = false;
}

// The page's purchase of one unit once confirmed. The server decides the points and the right;
// these checks only spare a request it would refuse.
void AllianceShopCell::offer(HVRToolInfo& item, bool exchange) {
    const HVRAllianceInfo& alliance = shopPlayer().allianceInfo;
    // A balance equal to the price is enough: at a price of 50, 50 points go on to the dialog and
    // 49 bring up the hint.
    if ((exchange ? alliance.accPoint : alliance.alliancepoint) < item.priceAll) {
        HVRCommonUtils::flyHint("", "", text(exchange ? "115826" : "115827"), 2, 3.0f);
        return;
    }
    const std::string goodsId = std::to_string(m_selectedId);
    const std::string name = item.getName();
    // The callback runs later, when the cell may have been recycled for another row or destroyed.
    // It therefore captures copies of the id, the name and the page kind, and neither the cell nor
    // the item reference.
    HVRYesNoDlg::showButtonAndPriceType(
            text(exchange ? "115816" : "115817", {name}),
            [goodsId, name, exchange] {
                HVRGameController::getInstance()->showWaitInterface();
                // Looked up again at confirmation, so the level and rank reported with the event
                // are current.
                const HVRPlayerInfo& player = shopPlayer();
                const int id = HVRRecordHelpers::parseInt(goodsId);
                if (exchange) {
                    (new AllianceShopUserBuyCommand(goodsId, 1))->sendAndRelease();
                    HVRFBUtilies::appEventAllianceHonorExchange(
                            name, id, HVRBuildingController::getInstance()->getMainCityLv(true), player.level,
                            player.allianceInfo.rank);
                } else {
                    (new AllianceShopLeaderBuyCommand(goodsId, 1))->sendAndRelease();
                    HVRFBUtilies::appEventAllianceScoreUsage(name, id, player.allianceInfo.rank);
                }
            },
            text("102148"), exchange ? kContributionCurrency : kPointCurrency, wholePrice(item));
}

SelectorResolver::MenuItemHandler AllianceShopCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceShopCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool AllianceShopCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // One line per position. The column order is tied to the numbers in the loop below, so a
    // column inserted or moved here has to be changed there too. The names must match those in the
    // layout.
    static const char* const kMembers[kPerRow][11] = {
            {"m_nameText1", "m_numText1", "m_priceText1", "m_picNode1", "m_hintNode1", "m_upnode1", "m_downnode1",
             "m_nameBGSpr1", "m_nunBGSpr1", "m_alliancePointSpr1", "m_allianceContributionSpr1"},
            {"m_nameText2", "m_numText2", "m_priceText2", "m_picNode2", "m_hintNode2", "m_upnode2", "m_downnode2",
             "m_nameBGSpr2", "m_nunBGSpr2", "m_alliancePointSpr2", "m_allianceContributionSpr2"},
            {"m_nameText3", "m_numText3", "m_priceText3", "m_picNode3", "m_hintNode3", "m_upnode3", "m_downnode3",
             "m_nameBGSpr3", "m_nunBGSpr3", "m_alliancePointSpr3", "m_allianceContributionSpr3"}};
    for (int k = 0; k < kPerRow; ++k) {
        HVR_BIND_MEMBER(kMembers[k][0], HVRLabel*, m_nameText[k]);
        HVR_BIND_MEMBER(kMembers[k][1], HVRLabel*, m_numText[k]);
        HVR_BIND_MEMBER(kMembers[k][2], HVRLabel*, m_priceText[k]);
        HVR_BIND_MEMBER(kMembers[k][3], Node*, m_picNode[k]);
        HVR_BIND_MEMBER(kMembers[k][4], Node*, m_hintNode[k]);
        HVR_BIND_MEMBER(kMembers[k][5], Node*, m_upnode[k]);
        HVR_BIND_MEMBER(kMembers[k][6], Node*, m_downnode[k]);
        HVR_BIND_MEMBER(kMembers[k][7], Scale9Sprite*, m_nameBGSpr[k]);
        HVR_BIND_MEMBER(kMembers[k][8], Sprite*, m_nunBGSpr[k]);
        HVR_BIND_MEMBER(kMembers[k][9], Sprite*, m_alliancePointSpr[k]);
        HVR_BIND_MEMBER(kMembers[k][10], Sprite*, m_allianceContributionSpr[k]);
    }
    return false;
}

// ===================== the shop =====================

HVRAllianceShopDlg* HVRAllianceShopDlg::create(int tab, int mode) {
    auto* dialog = new (std::nothrow) HVRAllianceShopDlg();
    if (!dialog) return nullptr;
    dialog->m_tab = tab;
    dialog->m_mode = mode;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table holds plain pointers to this dialog as data source and delegate. If something else
// still retains the table, it must not call back into a destroyed dialog.
HVRAllianceShopDlg::~HVRAllianceShopDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

// The order matters: sheets before the layout that draws from them, the layout before its nodes
// are resized, the resized list node before the table built in it, and page and main level before
// the first refreshList.
bool HVRAllianceShopDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    m_jumpToTop = false;
    for (int sheet : kShopSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The extra screen height, cut to whole units. The backgrounds and the list grow by it, and
    // the list and the bottom node move down by it: with 120, a list 700 high becomes 820 high and
    // sits 120 lower.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    for (Scale9Sprite* background : {m_buildBG.get(), m_xian9Spr.get()})
        if (background)
            background->setPreferredSize(
                    Size(background->getPreferredSize().width, background->getPreferredSize().height + extend));
    if (m_infoList) {
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + extend));
        m_infoList->setPositionY(m_infoList->getPositionY() - extend);
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extend);
    setShown(m_xian9Spr.get(), false);
    if (m_storeBtn) setButtonTitle(m_storeBtn.get(), text("115814").c_str());
    if (m_bagBtn) setButtonTitle(m_bagBtn.get(), text("104900").c_str());
    if (m_noMSG) m_noMSG->setString(text("115830"));
    m_table = createVerticalListIn(m_infoList.get(), this, this, 0);
    m_mainLevel = HVRBuildingController::getInstance()->getMainCityLv(true);
    m_page = alliance_shop::kExchangePage;
    m_source = 2;
    (new AllianceShopShowCommand())->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
    // Lists what the item table already holds without waiting for the reply. The kAllianceShopShow
    // notice, observed from onEnter on, lists the goods again.
    refreshList();
    return true;
}

void HVRAllianceShopDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115206"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // An exchange can change which goods have stock, so its notice rebuilds the list. A purchase
    // into the stock refreshes the points only, since the stock page selects by sale flag, price
    // and level and not by count.
    centre->addObserver(this, &HVRAllianceShopDlg::refreshList, notice::kAllianceShopShow);
    centre->addObserver(this, &HVRAllianceShopDlg::refreshList, notice::kAllianceShopBuyUser);
    centre->addObserver(this, &HVRAllianceShopDlg::refreshPoints, notice::kAllianceShopBuyAlliance);
}

void HVRAllianceShopDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kAllianceShopShow);
    centre->removeObserver(this, notice::kAllianceShopBuyUser);
    centre->removeObserver(this, notice::kAllianceShopBuyAlliance);
    HVRBaseDialog::onExit();
}

void HVRAllianceShopDlg::cleanup() {
    // The flag makes the release happen once, and not at all if init stopped before loading the
    // sheets.
    if (m_sheetsLoaded) {
        for (int sheet : kShopSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        HVRLoadSprite::releaseDynamicResourceByType(1);
    }
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

void HVRAllianceShopDlg::refreshPoints(Ref*) {
    const HVRAllianceInfo& alliance = shopPlayer().allianceInfo;
    const bool exchange = m_page == alliance_shop::kExchangePage;
    if (m_pointLabel) m_pointLabel->setString(text(exchange ? "115810" : "115815"));
    if (m_pointNumLabel) m_pointNumLabel->setString(CC_CMDITOA(exchange ? alliance.accPoint : alliance.alliancepoint));
    // The button of the page in view is disabled, so only the other page can be chosen: m_storeBtn
    // leads to the stock page, m_bagBtn to the exchange page.
    if (m_storeBtn) m_storeBtn->setEnabled(exchange);
    if (m_bagBtn) m_bagBtn->setEnabled(!exchange);
    setShown(m_allianceContributionSpr.get(), exchange);
    setShown(m_alliancePointSpr.get(), !exchange);
}

void HVRAllianceShopDlg::refreshList(Ref*) {
    refreshPoints();
    // Noted before the list is cleared. A table that had no rows has no place worth keeping, so
    // the first filling counts as a jump to the top.
    const bool hadRows = !m_goods.empty();
    m_goods.clear();
    if (m_source >= 1 && m_source <= 4) {
        HVRToolController* tools = HVRToolController::getInstance();
        // Goods keep the order of allianceList, and ids without an item record are left out.
        for (int id : tools->allianceList)
            if (HVRToolInfo* item = shopTool(id))
                if (alliance_shop::isListed(*item, m_page, m_mainLevel)) m_goods.push_back(id);
    }
    setShown(m_noMSG.get(), m_goods.empty());
    if (!m_table) return;
    // Has to be read before reloadData, which may move the container.
    const Vec2 offset = m_table->getContentOffset();
    const bool jump = m_jumpToTop || !hadRows;
    m_table->reloadData();
    m_jumpToTop = false;
    if (jump || offset.y > 0) return;
    // The list may have become shorter, so the old offset is held within the new range. If the
    // lowest offset is now -40, a saved -320 becomes -40, while a saved -20 is kept.
    const float lowest = m_table->minContainerOffset().y;
    const float highest = m_table->maxContainerOffset().y;
    m_table->setContentOffset(Vec2(offset.x, std::min(highest, std::max(lowest, offset.y))), false);
}

void HVRAllianceShopDlg::switchPage(int page) {
    // Choosing the page already shown changes nothing, so the list keeps its place.
    if (page == m_page) return;
    m_page = page;
    // Set before refreshList, which uses it up: an offset from the other page means nothing in
    // this one.
    m_jumpToTop = true;
    refreshList();
    setShown(m_xian9Spr.get(), false);
}

void HVRAllianceShopDlg::onClickStoreBtn(Ref*, Control::EventType) { switchPage(alliance_shop::kStockPage); }

void HVRAllianceShopDlg::onClickBagBtn(Ref*, Control::EventType) { switchPage(alliance_shop::kExchangePage); }

void HVRAllianceShopDlg::onTipBtnClick(Ref*, Control::EventType) {
    const bool exchange = m_page == alliance_shop::kExchangePage;
    const std::string message = exchange ? text("115818") + "\n\n\n\n" + text("115819")
                                         : text("115820") + "\n\n\n\n" + text("115821");
    if (HVRTipsVipDlg* tip = HVRTipsVipDlg::create(text(exchange ? "115810" : "115815"), message))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

ssize_t HVRAllianceShopDlg::numberOfCellsInTableView(TableView*) {
    // Division rounded up: 7 goods give (7 + 2) / 3 = 3 rows, 6 give 2, and an empty list gives
    // none.
    return static_cast<ssize_t>((m_goods.size() + AllianceShopCell::kPerRow - 1) / AllianceShopCell::kPerRow);
}

Size HVRAllianceShopDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size HVRAllianceShopDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, 255); }

TableViewCell* HVRAllianceShopDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    // With no cell to reuse, the cast yields null and a new one is made. A reused cell gets the
    // current page and goods, as it may come from the other page.
    auto* cell = dynamic_cast<AllianceShopCell*>(table->dequeueCell());
    if (cell) cell->setData(static_cast<int>(index), m_page, m_goods);
    else cell = AllianceShopCell::create(static_cast<int>(index), m_page, m_goods);
    return cell;
}

SelectorResolver::MenuItemHandler HVRAllianceShopDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceShopDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickStoreBtn", onClickStoreBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickBagBtn", onClickBagBtn);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    return {};
}

bool HVRAllianceShopDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_storeBtn", ControlButton*, m_storeBtn);
    HVR_BIND_MEMBER("m_bagBtn", ControlButton*, m_bagBtn);
    HVR_BIND_MEMBER("m_tipBtn", ControlButton*, m_tipBtn);
    HVR_BIND_MEMBER("m_noMSG", HVRLabel*, m_noMSG);
    HVR_BIND_MEMBER("m_pointLabel", HVRLabel*, m_pointLabel);
    HVR_BIND_MEMBER("m_pointNumLabel", HVRLabel*, m_pointNumLabel);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_xian9Spr", Scale9Sprite*, m_xian9Spr);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_alliancePointSpr", Sprite*, m_alliancePointSpr);
    HVR_BIND_MEMBER("m_allianceContributionSpr", Sprite*, m_allianceContributionSpr);
    return false;
}
