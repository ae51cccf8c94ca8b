/*
 * Shows the merchant's offers two to a row in a table, with the best offer, a countdown to the end
 * of the day and a refresh that may cost gold. Entering the dialog, a new day and a confirmed
 * refresh all go through getHotItems, which lets one request run at a time. Its reply or failure
 * ends in refreshTime, which restarts the countdown and reloads the table. The offers, the best
 * offer and the animation flag live in the shared tool controller, so the dialog has to clear that
 * flag when it leaves. A refresh click is ignored until the cells shown have finished animating.
 */
#include "view/dialog/HVRMerchantDlg.h"

#include <cmath>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "command/NetResult.h"
#include "command/ToolCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/MerchantCell.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;

namespace {

// init loads these sheets and the destructor releases them, so both must walk the same list.
constexpr int kMerchantSheets[] = {11, 8, 6, 305, 500};
// The refresh cost that resetRefreshTip singles out: reaching it asks the player again, staying at
// it does not.
constexpr int kTopCost = 200;
// Each schedule has its own key, so one can be replaced or stopped without touching the others.
const char* const kNewDayKey = "merchant.new.day";
const char* const kTimerKey = "merchant.timer";
const char* const kHideDetailKey = "merchant.detail.hide";

HVRToolController* tools() { return HVRToolController::getInstance(); }
HVRGlobalData* data() { return HVRGlobalData::shared(); }
double now() { return data()->getTimeStamp(); }

// Accepts null, because a panel the layout does not name stays unbound.
void growHeight(Node* node, float by) {
    if (!node) return;
    const Size size = node->getContentSize();
    node->setContentSize(Size(size.width, size.height + by));
}

std::string freeRefreshCaption() { return HVRRecordHelpers::text("115062") + HVRRecordHelpers::text("104932"); }

// Writes the day's end without decimals; resetRefreshTip reads it back with atof and compares it
// with the current day's end.
std::string dayText(double day) {
    char text[64];
    std::snprintf(text, sizeof text, "%.f", day);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- MerchantTabelCell

MerchantTabelCell* MerchantTabelCell::create(int row, Node* touchArea) {
    auto* cell = new (std::nothrow) MerchantTabelCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row, touchArea));
}

// Row r holds offers 2r and 2r + 1, so row 2 holds 4 and 5. With an odd number of offers the last
// row gets a single cell, which matters later when the table wants to reuse the row.
bool MerchantTabelCell::init(int row, Node* touchArea) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* layout = CCBLoadFile(kLayout, this, this);
    // If the layout fails to load, the row still takes the table's fixed size, but no holders are
    // bound and it stays without cells.
    setContentSize(layout ? layout->getContentSize() : Size(HVRMerchantDlg::kRowWidth, HVRMerchantDlg::kRowHeight));
    m_offerCount = static_cast<int>(tools()->merchantItems.size());
    for (int slot = 0; slot < 2; ++slot) {
        const int index = 2 * row + slot;
        if (index >= m_offerCount) break;
        MerchantCell* cell = MerchantCell::create(index, touchArea);
        Node* holder = index % 2 == 0 ? m_itemNode1.get() : m_itemNode2.get();
        if (!cell || !holder) continue;
        cell->setDataIndex(index);
        holder->addChild(cell);
        m_cells.push_back(cell);
    }
    return true;
}

// Points the row's existing cells at the offers of another row; it never adds a cell. With animate
// the cell plays its animation, otherwise its data is drawn at once and the animation's end step
// is called directly.
void MerchantTabelCell::setData(int row, bool animate) {
    for (size_t slot = 0; slot < m_cells.size(); ++slot) {
        const int index = 2 * row + static_cast<int>(slot);
        MerchantCell* cell = m_cells[slot];
        // An offer past the list leaves the cell empty until a row of offers reuses it.
        cell->setVisible(index < static_cast<int>(tools()->merchantItems.size()));
        if (index >= m_offerCount) continue;
        cell->setDataIndex(index);
        if (animate) {
            cell->playAnimation(true);
        } else {
            cell->setData();
            cell->animationCallback();
        }
    }
}

SelectorResolver::MenuItemHandler MerchantTabelCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler MerchantTabelCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Called while init loads the layout, so both holders are known before the cells are hung in them.
bool MerchantTabelCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNode1);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNode2);
    return false;
}

// ---------------------------------------------------------------- HVRMerchantDlg

HVRMerchantDlg* HVRMerchantDlg::create() {
    auto* dialog = new (std::nothrow) HVRMerchantDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRMerchantDlg::~HVRMerchantDlg() {
    // The table can outlive the dialog as a child of the list node, so its pointers back to this
    // object are cleared first.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    for (int sheet : kMerchantSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// The order matters: the sheets come before the layout that may draw from them, and the panels are
// stretched before the table is made, since the table takes its size from the stretched list node.
// A missing layout or list node makes init fail.
bool HVRMerchantDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kMerchantSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    setTitleName("");
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout || !m_infoList) return false;
    setContentSize(layout->getContentSize());
    // The extra screen height is cut to whole points, so 120.7 becomes 120. The bottom node moves
    // down by the same amount as the panels grow.
    const float extra = static_cast<float>(static_cast<int>(getExtendHeight()));
    growHeight(m_bg.get(), extra);
    growHeight(m_bg_left.get(), extra);
    growHeight(m_bg_right.get(), extra);
    growHeight(m_infoList.get(), extra);
    if (m_dibianNode) m_dibianNode->setPositionY(m_dibianNode->getPositionY() - extra);
    m_table = TableView::create(this, m_infoList->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    m_table->setPositionY(m_table->getPositionY() - 20);
    m_infoList->addChild(m_table.get());
    if (m_detailNode) m_detailNode->setVisible(false);
    // Until a reply brings a cost, the button carries the free caption.
    if (m_lblTitleRefresh) m_lblTitleRefresh->setString(freeRefreshCaption());
    return true;
}

void HVRMerchantDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRMerchantDlg::closeView, notice::kMerchanteLeave);
    centre->addObserver(this, &HVRMerchantDlg::resetRefreshTip, notice::kBuyConfirmOk);
    centre->addObserver(this, &HVRMerchantDlg::merchantCellInfo, notice::kMerchantCellInfo);
    // A reference, so the correction below changes the day's end for everyone who reads the shared
    // data.
    double& tomorrow = data()->tomorrowTime;
    double left = tomorrow - now();
    // A day's end that has passed is moved on by one day. If it passed 100 seconds ago, the wait
    // is a day less 100 seconds. If it passed more than a day ago the wait is still negative, is
    // raised to 0 below, and onNewDay runs almost at once to add another day.
    if (left <= 0) {
        tomorrow += kDaySeconds;
        left = left < 0 ? tomorrow - now() : kDaySeconds;
    }
    unschedule(kNewDayKey);
    scheduleOnce([this](float) { onNewDay(); }, static_cast<float>(std::max(left, 0.0)), kNewDayKey);
    // Offers already loaded are kept when the dialog is entered again.
    if (!m_loaded) getHotItems(false);
}

void HVRMerchantDlg::onExit() {
    setTouchEnabled(false);
    m_timerRunning = false;
    unschedule(kTimerKey);
    unschedule(kNewDayKey);
    unschedule(kHideDetailKey);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kMerchanteLeave);
    centre->removeObserver(this, notice::kBuyConfirmOk);
    centre->removeObserver(this, notice::kMerchantCellInfo);
    // This observer is only added by an animated refresh, but leaving can happen in the middle of
    // one, so it is removed here as well.
    centre->removeObserver(this, notice::kMerchanteRefreshAnimationFinish);
    // The flag is shared and would outlast the dialog; left set, it would make onRefreshClick
    // ignore every click in the next one.
    tools()->setMerchante_animation(false);
    HVRBaseDialog::onExit();
}

// The day's end moves first, because refreshTime takes the new countdown from it when the reply
// comes. The stored cost goes back to 0, as the new day starts without a refresh. The one-shot
// timer from onEnter is then replaced by one that repeats daily.
void HVRMerchantDlg::onNewDay(float) {
    data()->tomorrowTime += kDaySeconds;
    UserDefault::getInstance()->setIntegerForKey(kFreshCostKey, 0);
    getHotItems(false);
    unschedule(kNewDayKey);
    schedule([this](float) { onNewDay(); }, static_cast<float>(kDaySeconds), kNewDayKey);
}

// With refresh false it only fetches the offers; with true it asks for new ones. A call made while
// a request is running is dropped, and refreshTime clears m_pending on success and on failure.
void HVRMerchantDlg::getHotItems(bool refresh) {
    if (m_pending) return;
    m_pending = true;
    // Rows are animated only when an earlier list is already on show. The flag is set before the
    // request goes out, so further clicks are ignored from here on.
    if (m_loaded && refresh) {
        m_animateRows = true;
        tools()->setMerchante_animation(true);
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRMerchantDlg::finishAnimation,
                                                                      notice::kMerchanteRefreshAnimationFinish);
        m_finishedAnimations = 0;
        // Stores the cost of this refresh before the reply replaces m_refreshCost with the next
        // one. resetRefreshTip compares the two to see whether the price has moved.
        UserDefault::getInstance()->setIntegerForKey(kFreshCostKey, m_refreshCost);
    }
    HVRGameController::getInstance()->showWaitInterface();
    // Both branches are cast to the base class because the conditional operator needs one common
    // type.
    CommandBase* command = refresh ? static_cast<CommandBase*>(new ToolMerchantRefreshCommand())
                                   : static_cast<CommandBase*>(new ToolMerchantGetCommand());
    // The reply reaches the view only while it lives: the request does not keep it.
    std::weak_ptr<HVRMerchantDlg*> self = m_self;
    command->setSuccessCallback(CallFuncO::create(
        [self](Ref* result) {
            if (auto dialog = self.lock()) (*dialog)->refreshTime(dynamic_cast<NetResult*>(result));
        },
        nullptr));
    command->setFailCallback(CallFuncO::create(
        [self](Ref* result) {
            if (auto dialog = self.lock()) (*dialog)->requestFailed(dynamic_cast<NetResult*>(result));
        },
        nullptr));
    command->sendAndRelease();
}

void HVRMerchantDlg::requestFailed(NetResult*) {
    // The offers, costs and the best offer stay; the spinner goes and the list is shown again
    // without animation.
    HVRGameController::getInstance()->removeWaitInterface();
    // Both must be undone before refreshTime, which reloads the table and would otherwise animate
    // the old offers. The null result leaves cost and best offer alone but still clears m_pending
    // and restarts the countdown.
    m_animateRows = false;
    endRefreshAnimation();
    refreshTime(nullptr);
}

// A cost of 0 shows the free caption and hides number and icon; a cost of 50 hides the caption and
// shows both.
void HVRMerchantDlg::showRefreshCost() {
    const bool paid = m_refreshCost > 0;
    if (m_lblTitleRefresh) {
        m_lblTitleRefresh->setVisible(!paid);
        if (!paid) m_lblTitleRefresh->setString(freeRefreshCaption());
    }
    if (m_lblRefresh) {
        m_lblRefresh->setVisible(paid);
        if (paid) m_lblRefresh->setString(std::to_string(m_refreshCost));
    }
    if (m_sprRefresh) m_sprRefresh->setVisible(paid);
}

void HVRMerchantDlg::updateTimeText() {
    if (m_timeLeftText)
        m_timeLeftText->setString(HVRRecordHelpers::text("102164") + ": " +
                                  CC_SECTOA(HVRRecordHelpers::truncToInt(m_timeLeft)));
}

// Handles the reply, and also a failure, which passes null. Anything that is not a dictionary
// counts as no data.
void HVRMerchantDlg::refreshTime(NetResult* result) {
    auto* params = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    if (params && HVRDictReader::has(params, "goldCost")) {
        // A negative cost is treated as free. A reply without the key keeps the former cost.
        m_refreshCost = std::max(0, HVRDictReader::getInt(params, "goldCost"));
        showRefreshCost();
    }
    // The countdown keeps its own copy, so it still runs out at the old day's end when onNewDay
    // moves the shared value on.
    m_dayEnd = data()->tomorrowTime;
    m_timeLeft = m_dayEnd - now();
    updateTimeText();
    unschedule(kTimerKey);
    schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
    m_timerRunning = true;
    if (params) showBestOffer();
    m_pending = false;
    // Set after a failure too, so entering the dialog again does not send another request by
    // itself.
    m_loaded = true;
    refreshView();
}

// An item id of 0 means there is no best offer, and what is drawn stays as it is. Price types and
// item ids up to 7 are resources with their own name and icon; larger ones are looked up as goods.
void HVRMerchantDlg::showBestOffer() {
    const MerchantToolInfo& best = tools()->bestItem;
    if (best.itemId == 0) return;
    // Drops the currency icon of the previous offer before a new one is added at the end.
    if (m_resSprNode) m_resSprNode->removeAllChildren();
    Sprite* currency = Sprite::create();
    if (best.price > 0) {
        if (best.priceType <= 7) {
            const std::string frame = HVRCommonUtils::getResourceIconByType(best.priceType);
            SpriteFrame* found = frame.empty() ? nullptr : SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
            if (found) {
                currency->setSpriteFrame(found);
                currency->setVisible(true);
                HVRCommonUtils::setSpriteMaxSize(currency, 42);
            }
        } else if (Sprite* frame = HVRLoadSprite::createSprite("Items_icon_kuang2.png")) {
            const Size size = frame->getContentSize();
            HVRCommonUtils::createGoodsIcon(best.priceType, frame, Size(size.width - 20, size.height - 20), nullptr, nullptr,
                                          nullptr);
            // Brings the frame to a width of 38: one 76 wide is scaled by 0.5. The test avoids
            // dividing by zero.
            if (size.width > 0) frame->setScale(38 / size.width);
            frame->setAnchorPoint(Vec2::ZERO);
            if (m_nodeItem1) m_nodeItem1->addChild(frame);
            currency->setVisible(false);
        }
        if (m_newPrice1) m_newPrice1->setString(CC_CMDITOA(best.price));
    }
    if (m_newPrice1) m_newPrice1->setVisible(best.price > 0);
    if (best.itemId <= 7) {
        if (m_goodName) m_goodName->setString(HVRCommonUtils::getResourceNameByType(best.itemId));
        const std::string picture = HVRCommonUtils::getResourceIconByType(best.itemId);
        Sprite* icon = picture.empty() ? nullptr : HVRLoadSprite::createSprite(picture);
        if (icon && m_nodeItem1) {
            // The background is added before the icon so that the icon is drawn over it.
            if (Sprite* back = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(0))) {
                HVRCommonUtils::setSpriteMaxSize(back, 80, true);
                m_nodeItem1->addChild(back);
            }
            HVRCommonUtils::setSpriteMaxSize(icon, 75, true);
            m_nodeItem1->addChild(icon);
        }
    } else if (best.type == 1) {
        if (m_nodeItem1)
            HVRCommonUtils::createGoodsIcon(best.itemId, m_nodeItem1.get(), Size(100, 100), m_lblItem1.get(), m_goodName.get(),
                                          HVRLabel::create());
        m_infoText = HVRRecordHelpers::text("104952");
        // The old price is the offer's own when it has one, else the item's single price times the
        // number offered: 30 for one and 5 on offer give 150. The product is formed in 64 bits and
        // capped, so 3,000,000 x 1000 becomes 2147483647 instead of overflowing. With no price
        // found the label is not written.
        int pre = best.priceHot;
        if (pre <= 0) {
            const long long xml = static_cast<long long>(tools()->getToolInfoById(best.itemId)->priceHot) * best.itemNum;
            pre = xml > 0 ? static_cast<int>(std::min<long long>(xml, INT32_MAX)) : 0;
        }
        if (best.price > 0 && pre > 0 && m_oldPrice1) m_oldPrice1->setString(CC_CMDITOA(pre));
    }
    // Written last, because createGoodsIcon was handed the same label above.
    if (m_lblItem1) m_lblItem1->setString(" x" + std::to_string(best.itemNum));
    if (m_resSprNode) m_resSprNode->addChild(currency);
}

// The count is taken before the reload because the table asks for its number of rows during it.
// m_animateRows holds for this one reload, so rows scrolled into view later appear without
// animation.
void HVRMerchantDlg::refreshView() {
    m_offerCount = static_cast<int>(tools()->merchantItems.size());
    // While this is set, finishAnimation only counts, as the rows may not all be in place yet. The
    // check after the reload then catches animations that ended during it, and a list with nothing
    // to animate.
    m_reloading = true;
    if (m_table) m_table->reloadData();
    m_reloading = false;
    m_animateRows = false;
    if (tools()->getMerchante_animation()) checkAnimationsDone();
}

// Five offers make three rows. A row the table has no cell for at the moment gives null and is
// passed over.
std::vector<MerchantCell*> HVRMerchantDlg::shownCells() const {
    std::vector<MerchantCell*> cells;
    if (!m_table) return cells;
    for (ssize_t row = 0; row < (m_offerCount + 1) / 2; ++row)
        if (auto* shown = dynamic_cast<MerchantTabelCell*>(m_table->cellAtIndex(row)))
            for (MerchantCell* cell : shown->getCells()) cells.push_back(cell);
    return cells;
}

void HVRMerchantDlg::finishAnimation(Ref*) {
    // Ignores a notice that arrives after the refresh animation was already ended.
    if (!tools()->getMerchante_animation()) return;
    ++m_finishedAnimations;
    if (!m_reloading) checkAnimationsDone();
}

void HVRMerchantDlg::checkAnimationsDone() {
    // Done once no cell the table shows still animates (however few rows fit the list).
    for (MerchantCell* cell : shownCells())
        if (cell->isAnimating()) return;
    endRefreshAnimation();
}

// Clearing the flag lets the refresh button work again. The observer goes as well, since
// getHotItems adds it anew for each animated refresh.
void HVRMerchantDlg::endRefreshAnimation() {
    tools()->setMerchante_animation(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMerchanteRefreshAnimationFinish);
    m_finishedAnimations = 0;
}

void HVRMerchantDlg::onTimer(float) {
    // Taken from the clock instead of adding up dt, so late or missed ticks do not shift the
    // countdown.
    m_timeLeft = m_dayEnd - now();
    if (m_timeLeft >= 0) {
        updateTimeText();
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Past the day's end, an open purchase question is closed, as it belongs to the offers of the
    // day that ended.
    if (auto* confirm = dynamic_cast<HVRStoreBuyConfirmDlg*>(dialogs->getCurrentDialog())) {
        // Holds this dialog while the controller removes the other one.
        HVRSafeObject<HVRMerchantDlg> keep(this);
        dialogs->removeDialog(confirm);
    }
    tools()->merchantBuyIndex = 0;
    // With a request under way the timer keeps ticking, and refreshTime will replace it when the
    // reply comes.
    if (!m_pending && m_timerRunning) {
        unschedule(kTimerKey);
        m_timerRunning = false;
    }
}

// Chooses what a refresh has to ask. 3 means the best offer is still in the list and wins over the
// rest, 1 stands for the day's first refresh or a free one, 2 for a cost that has newly become due
// or reached the top, and 0 for no question.
void HVRMerchantDlg::resetRefreshTip(Ref*) {
    m_refreshTip = 0;
    for (const MerchantToolInfo& offer : tools()->merchantItems) {
        if (offer.sameOffer(tools()->bestItem)) {
            m_refreshTip = 3;
            return;
        }
    }
    UserDefault* store = UserDefault::getInstance();
    const std::string key = store->getStringForKey(kFreshKey);
    const double tomorrow = data()->tomorrowTime;
    // An empty key does not return: the cost comparison below can still turn the 1 into 2. A key
    // from another day settles on 1 at once.
    if (key.empty()) {
        m_refreshTip = 1;
    } else if (tomorrow > now() && tomorrow - std::atof(key.c_str()) > 0.1) {
        m_refreshTip = 1;
        return;
    }
    // Compares the cost of the last refresh with the next one. Stored 0 and now 20 gives 2; stored
    // 100 and now 200 gives 2; stored 200 and still 200 changes nothing, and neither does a step
    // from 20 to 50.
    const int stored = store->getIntegerForKey(kFreshCostKey, 0);
    if (stored == 0) {
        m_refreshTip = m_refreshCost > 0 ? 2 : 1;
    } else if (stored == kTopCost) {
        if (m_refreshCost == 0) m_refreshTip = 1;
    } else if (m_refreshCost == kTopCost) {
        m_refreshTip = 2;
    } else if (m_refreshCost == 0) {
        m_refreshTip = 1;
    }
}

void HVRMerchantDlg::onRefreshClick(Ref*, Control::EventType) {
    if (tools()->getMerchante_animation()) return;
    // Worked out afresh on each click, since a purchase, a new day or a reply may have changed the
    // offers or the cost.
    resetRefreshTip();
    if (m_pending) return;
    // The question can stay open after this dialog is gone; its answer then finds no dialog and
    // does nothing.
    std::weak_ptr<HVRMerchantDlg*> self = m_self;
    auto ok = [self] {
        if (auto dialog = self.lock()) (*dialog)->onOkRefresh();
    };
    // Tip 0 refreshes without a question even when it costs something, and a free refresh asks
    // only when the best offer would be lost. Other cases show a question, with the cost on the
    // button if there is one to pay.
    if (m_refreshTip == 0 || ((m_refreshTip == 1 || m_refreshTip == 2) && m_refreshCost == 0)) {
        onOkRefresh();
    } else if (m_refreshTip == 3 && m_refreshCost == 0) {
        HVRYesNoDlg::showVariableTitle(HVRRecordHelpers::text("104951"), ok, HVRRecordHelpers::text("103672"));
    } else {
        HVRYesNoDlg::showButtonAndGold(HVRRecordHelpers::text(m_refreshTip == 3 ? "104951" : "104939"), ok,
                                       HVRRecordHelpers::text("104932"), m_refreshCost, "");
    }
}

void HVRMerchantDlg::onOkRefresh() {
    // Resource type 5 is what the refresh cost is checked against. The check is made here, after
    // the answer, so it uses the amount held at that moment.
    if (HVRCommonUtils::isEnoughResourceByType(5, m_refreshCost)) {
        getHotItems(true);
        // The day's first refresh is marked only once it went out.
        if (m_refreshTip == 1) UserDefault::getInstance()->setStringForKey(kFreshKey, dayText(data()->tomorrowTime));
    } else {
        HVRYesNoDlg::gotoPayTips();
    }
    m_refreshTip = 0;
}

Size HVRMerchantDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

Size HVRMerchantDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    return index < numberOfCellsInTableView(table) ? Size(kRowWidth, kRowHeight) : Size::ZERO;
}

// Rounds up, so 5 offers take 3 rows and no offers take none.
ssize_t HVRMerchantDlg::numberOfCellsInTableView(TableView*) { return (m_offerCount + 1) / 2; }

TableViewCell* HVRMerchantDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const int row = static_cast<int>(index);
    if (auto* reused = dynamic_cast<MerchantTabelCell*>(table->dequeueCell())) {
        // A row can be reused only if it has enough cells: one built for a single last offer can't
        // serve two, so a new row is made instead. A row with two cells can serve a single offer,
        // because setData hides the second.
        if (static_cast<int>(reused->getCells().size()) >= std::min(2, m_offerCount - 2 * row)) {
            reused->setData(row, m_animateRows);
            return reused;
        }
    }
    return MerchantTabelCell::create(row, m_infoList.get());
}

void HVRMerchantDlg::tableCellWillRecycle(TableView*, TableViewCell*) {}

// Stops the list from being pulled past its first row. With a view of 600 and content of 1000 the
// lowest offset is -400, so -430 is set back to -400. The other end is left to the table.
void HVRMerchantDlg::scrollViewDidScroll(ScrollView* view) {
    if (!view) return;
    const Vec2 lowest = view->minContainerOffset();
    if (view->getContentOffset().y < lowest.y) view->setContentOffset(Vec2(view->getContentOffset().x, lowest.y), false);
}

// Expects name, text and the x and y of a point in world coordinates, in that order. A missing or
// shorter array hides the detail box instead.
void HVRMerchantDlg::merchantCellInfo(Ref* object) {
    auto* info = dynamic_cast<Array*>(object);
    if (!info || info->count() < 4 || !m_detailNode) {
        if (m_detailNode) m_detailNode->setVisible(false);
        return;
    }
    // An entry of another type reads as empty text, or as 0 in the number helper below, instead of
    // failing.
    auto text = [info](size_t i) {
        auto* value = dynamic_cast<String*>(info->objectAtIndex(i));
        return value ? value->getCString() : std::string();
    };
    auto number = [info](size_t i) {
        auto* value = dynamic_cast<Integer*>(info->objectAtIndex(i));
        return value ? static_cast<float>(value->getValue()) : 0.0f;
    };
    if (m_detailName) m_detailName->setString(text(0));
    if (m_detailLabel) m_detailLabel->setString(text(1));
    Node* parent = m_detailNode->getParent();
    // The point is converted to the box's parent, whose coordinates setPosition uses, before the
    // offset is added.
    const Vec2 at = parent ? parent->convertToNodeSpace(Vec2(number(2), number(3))) : Vec2(number(2), number(3));
    m_detailNode->setPosition(at + Vec2(60, 80));
    m_detailNode->setVisible(true);
    scheduleOnce([this](float) { isDseLabelVisible(); }, 0.1f, kHideDetailKey);
}

void HVRMerchantDlg::setDetailNode(int itemId) {
    HVRToolInfo* item = tools()->getToolInfoById(itemId);
    if (m_detailName) m_detailName->setString(item->getName());
    if (m_detailLabel) m_detailLabel->setString(HVRRecordHelpers::text(item->des));
}

// Returns nothing, despite its name: it starts the delayed hiding of the detail box. Old actions
// are stopped first, so a box shown again gets its full 3 seconds. With the 0.1 second delay of
// the callers it stays for about 3.1.
void HVRMerchantDlg::isDseLabelVisible() {
    if (!m_detailNode) return;
    m_detailNode->stopAllActions();
    if (m_detailNode->isVisible())
        m_detailNode->runAction(Sequence::create({DelayTime::create(3), Hide::create()}));
}

bool HVRMerchantDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_detailNode) m_detailNode->setVisible(false);
    // Touches on the list are not claimed, which leaves them to the table and its cells;
    // onTouchEnded therefore handles only touches that began outside the list.
    return !isTouchInside(m_infoList.get(), touch);
}

void HVRMerchantDlg::onTouchMoved(Touch*, Event*) {}

void HVRMerchantDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_detailNode && m_detailNode->isVisible() && !isTouchInside(m_detailTouch.get(), touch))
        m_detailNode->setVisible(false);
    // A tap on the best offer's icon shows its details. The id must not be 0, as there would be no
    // item to look up.
    if (m_nodeItem1 && isNodeVisible(m_nodeItem1.get()) && isTouchInside(m_nodeItem1.get(), touch) &&
        tools()->bestItem.itemId != 0 && m_detailNode) {
        setDetailNode(tools()->bestItem.itemId);
        Node* parent = m_detailNode->getParent();
        // The icon and the box may have different parents, so the position goes through world
        // coordinates.
        const Vec2 world = m_nodeItem1->getParent() ? m_nodeItem1->getParent()->convertToWorldSpace(m_nodeItem1->getPosition())
                                                    : m_nodeItem1->getPosition();
        m_detailNode->setPosition((parent ? parent->convertToNodeSpace(world) : world) + Vec2(300, 50));
        m_detailNode->setVisible(true);
        scheduleOnce([this](float) { isDseLabelVisible(); }, 0.1f, kHideDetailKey);
    }
}

// Serves both the notice that the merchant leaves and the close button.
void HVRMerchantDlg::closeView(Ref*) { HVRDialogController::getInstance()->removeDialog(this, true); }

void HVRMerchantDlg::onCloseClick(Ref*, Control::EventType) { closeView(); }

void HVRMerchantDlg::onOpenClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->addDialogInView(HVRStoreDlg::create(-1, -1), true);
}

void HVRMerchantDlg::onBagBtnClick(Ref* sender, Control::EventType event) { onOpenClick(sender, event); }

void HVRMerchantDlg::onTipClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->addDialog(HVRTipsDlg::create(HVRRecordHelpers::text("104952"), TextHAlignment::CENTER),
                                                  false, true);
}

void HVRMerchantDlg::onInfoBtnClick(Ref*, Control::EventType) {
    // The text is set by showBestOffer, and only for a best offer that is not a resource and has
    // type 1.
    HVRDialogController::getInstance()->addDialog(HVRTipsDlg::create(m_infoText, TextHAlignment::CENTER), false, true);
}

// Looks up a layout member by name. Only the names listed here are known; others give null, as
// does a listed one that was not bound.
Node* HVRMerchantDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_lblRefresh", m_lblRefresh.get()},   {"m_sprRefresh", m_sprRefresh.get()},
        {"m_lblTitleRefresh", m_lblTitleRefresh.get()}, {"m_timeLeftText", m_timeLeftText.get()},
        {"m_detailNode", m_detailNode.get()},   {"m_nodeItem1", m_nodeItem1.get()},
        {"m_newPrice1", m_newPrice1.get()},     {"m_oldPrice1", m_oldPrice1.get()},
        {"m_goodName", m_goodName.get()},       {"m_lblItem1", m_lblItem1.get()},
        {"m_infoList", m_infoList.get()},       {"m_dibianNode", m_dibianNode.get()},
        {"m_bg", m_bg.get()},                   {"m_btnRefresh", m_btnRefresh.get()},
    };
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRMerchantDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The names must match those in the layout. An unknown one gets an empty handler.
SelectorResolver::ControlHandler HVRMerchantDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRefreshClick", onRefreshClick);
    HVR_BIND_CONTROL_SELECTOR("onTipClick", onTipClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    HVR_BIND_CONTROL_SELECTOR("onOpenClick", onOpenClick);
    HVR_BIND_CONTROL_SELECTOR("onInfoBtnClick", onInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onBagBtnClick", onBagBtnClick);
    return {};
}

// Runs during the layout load in init, before m_infoList is tested there. A member the layout
// lacks stays unbound, which is why the other methods test their nodes before use.
bool HVRMerchantDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_dibianNode", Node*, m_dibianNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bg_left", Scale9Sprite*, m_bg_left);
    HVR_BIND_MEMBER("m_bg_right", Scale9Sprite*, m_bg_right);
    HVR_BIND_MEMBER("m_timeTitleText", HVRLabel*, m_timeTitleText);
    HVR_BIND_MEMBER("m_timeLeftText", HVRLabel*, m_timeLeftText);
    HVR_BIND_MEMBER("m_btnRefresh", ControlButton*, m_btnRefresh);
    HVR_BIND_MEMBER("m_lblRefresh", HVRLabel*, m_lblRefresh);
    HVR_BIND_MEMBER("m_sprRefresh", Sprite*, m_sprRefresh);
    HVR_BIND_MEMBER("m_lblTitleRefresh", HVRLabel*, m_lblTitleRefresh);
    HVR_BIND_MEMBER("m_detailNode", Node*, m_detailNode);
    HVR_BIND_MEMBER("m_detailName", HVRLabel*, m_detailName);
    HVR_BIND_MEMBER("m_detailLabel", HVRLabel*, m_detailLabel);
    HVR_BIND_MEMBER("m_detailTouch", Scale9Sprite*, m_detailTouch);
    HVR_BIND_MEMBER("m_textTitle", HVRLabel*, m_textTitle);
    HVR_BIND_MEMBER("m_goodName", HVRLabel*, m_goodName);
    HVR_BIND_MEMBER("m_lblItem1", HVRLabel*, m_lblItem1);
    HVR_BIND_MEMBER("m_newPrice1", HVRLabel*, m_newPrice1);
    HVR_BIND_MEMBER("m_oldPrice1", HVRLabel*, m_oldPrice1);
    HVR_BIND_MEMBER("m_nodeItem1", Node*, m_nodeItem1);
    HVR_BIND_MEMBER("m_resSprNode", Node*, m_resSprNode);
    HVR_BIND_MEMBER("m_infomationBtn", ControlButton*, m_infomationBtn);
    return false;
}
