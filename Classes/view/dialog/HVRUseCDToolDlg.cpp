/*
 * Lists the items that can shorten one march and lets the player use or buy them row by row, while
 * a countdown ticks once a second. The march is looked up by its key each time it is needed, and a
 * march that has ended or vanished closes the dialogs. Rows lower the item count before the
 * speed-up is sent, and a refusal puts it back and posts a refresh. That notification leads to
 * refreashData, which rebuilds the list from the current counts. Which items appear is decided in
 * listRule from their count, price and value against the time left.
 */
#include "view/dialog/HVRUseCDToolDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSpeedUpType = 2;
constexpr int kRallyJoin = 4;
constexpr int kGoodsPack = 1;
constexpr int kSpinnerOpacity = 64;
constexpr float kIconSize = 80;
// Names the scheduled tick; onEnter and onExit must use the same key, or the countdown would not
// be stopped.
constexpr char kCountdown[] = "useCDToolCountdown";

HVRToolController* tools() { return HVRToolController::getInstance(); }

// Uses find, so asking for an unknown key adds no entry to the table. The pointer stays owned by
// the table; callers fetch it afresh instead of storing it, and have to handle null.
HVRMarchInfo* marchOf(const std::string& key) {
    auto& marches = HVRWorldController::getInstance()->marchs;
    auto found = marches.find(key);
    return found == marches.end() ? nullptr : found->second.get();
}

}  // namespace

// ---------------------------------------------------------------- the row

UseToolCell* UseToolCell::create(int itemId, const std::string& key, int type) {
    auto* cell = new (std::nothrow) UseToolCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId, key, type));
}

UseToolCell::~UseToolCell() { HVRLoadSprite::doResourceByCommonIndex(kSheet, false); }

bool UseToolCell::init(int itemId, const std::string& key, int type) {
    if (!TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    CCBLoadFile(kLayout, this, this);
    // The shared row layout wires only the buy button.
    if (m_row.useBtn)
        m_row.useBtn->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { onClickUseBtn(sender, event); },
            Control::EventType::TOUCH_UP_INSIDE);
    setData(itemId, key, type);
    return true;
}

// Also runs when the table recycles a row, so a spinner left from the previous item is removed.
// m_price is kept from fill, and the later choice between buying and disabling the button depends
// on it.
void UseToolCell::setData(int itemId, const std::string& key, int type) {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
    m_itemId = itemId;
    m_key = key;
    m_type = type;
    m_price = m_row.fill(itemId, kIconSize);
}

// Picks whose id the speed-up goes to. For a march of type kRallyJoin with team "T7", a bought
// item (ownedUse false) always goes to "T7", while an owned item does so only in state 0 and
// otherwise goes to the march's own key. A missing march or an empty team also falls back to the
// key.
std::string UseToolCell::marchIdFor(const std::string& key, bool ownedUse) {
    HVRMarchInfo* march = marchOf(key);
    if (march && march->marchType == kRallyJoin && !march->team.empty() && (!ownedUse || march->state == 0))
        return march->team;
    return key;
}

// Expects the items to be off the count already; restore says how many to put back if the speed-up
// does not happen.
void UseToolCell::speedUp(int itemId, const std::string& marchId, int restore) {
    HVRToolInfo* tool = tools()->getToolInfoById(itemId);
    HVRWorldSeam* world = HVRWorldSeam::current();
    if (!world) {
        // Nobody to send it: nothing is used.
        tool->setCNT(tool->getCNT() + restore);
        return;
    }
    auto* info = Dictionary::create();
    info->setObject(String::create(marchId), "marchId");
    info->setObject(String::create(tool->uuid), "itemId");
    // A refused speed-up gives the items back; the lists rebuild from the counts.
    auto* onFailed = CallFuncO::create(
        [itemId, restore](Ref*) {
            HVRToolInfo* record = tools()->getToolInfoById(itemId);
            record->setCNT(record->getCNT() + restore);
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData,
                                                                               Integer::create(itemId));
        },
        nullptr);
    world->afterMarchSpeedUp(info, onFailed);
    HVRCommonUtils::flyHintWithDefault(HVRCommonUtils::getIcon(std::to_string(itemId)), H::text("104908"),
                                       H::text("104909", {tool->getName()}));
}

void UseToolCell::onClickUseBtn(Ref*, Control::EventType) {
    // Keeps the row alive to the end of the method, since the speed-up or the refresh notification
    // can make the table drop it.
    HVRSafeObject<UseToolCell> keep(this);
    HVRToolInfo* tool = tools()->getToolInfoById(m_itemId);
    if (tool->getCNT() > 0) {
        // Taken off before sending, so speedUp can give back exactly this 1. The other order would
        // let a restore be followed by the deduction.
        tool->setCNT(tool->getCNT() - 1);
        if (m_row.numLabel) m_row.numLabel->setString(std::to_string(tool->getCNT()));
        speedUp(m_itemId, marchIdFor(m_key, true), 1);
    } else {
        // The box's callback holds its own reference through keep, so the row still exists when
        // the player confirms.
        HVRYesNoDlg::show(H::text("101320"), [keep] { keep->onYes(); }, static_cast<int>(m_price));
    }
    // The count is read again because speedUp may have returned the item. At zero, an item with a
    // price turns into a buy row; one without a price can no longer be listed, so the button is
    // disabled and the refresh lets the dialog drop the row.
    if (tool->getCNT() <= 0) {
        m_row.showBuy(m_price > 0);
        if (m_price <= 0) {
            if (m_row.buyBtn) m_row.buyBtn->setEnabled(false);
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData);
        }
    }
}

void UseToolCell::onClickBuyBtn(Ref*, Control::EventType) {
    // m_waitView doubles as the busy flag: while it is set, a purchase is under way and further
    // clicks are ignored.
    if (m_waitView) return;
    if (tools()->getToolInfoById(m_itemId)->getCNT() > 0) {
        onYes();
        return;
    }
    HVRSafeObject<UseToolCell> keep(this);
    HVRYesNoDlg::showButtonAndGold(H::text("104919"), [keep] { keep->onYes(); }, H::text("104906"),
                                   static_cast<int>(m_price));
}

void UseToolCell::onYes() {
    // Checked again here, because a purchase may have begun while the confirmation box was open.
    if (m_waitView) return;
    // Set before buyTool, so onUseTool finds the spinner and removes it even if it is called back
    // at once.
    m_waitView = HVRGameController::getInstance()->showWaitInterface(m_row.buyBtn.get(), kSpinnerOpacity);
    auto* bought = CallFuncO::create(this, &UseToolCell::onUseTool, nullptr);
    // When the purchase does not start, the spinner is taken away here; otherwise the row would
    // stay blocked by its own busy check.
    if (!tools()->buyTool(m_itemId, 1, bought, 0, true, false, "HVRUseCDToolDlg")) {
        if (m_waitView) m_waitView->remove();
        m_waitView = nullptr;
    }
}

void UseToolCell::onUseTool(Ref*) {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
    HVRSafeObject<UseToolCell> keep(this);
    // The bought item is used here (no command), then sent with the speed-up; the use may refill
    // this row with another item.
    const int itemId = m_itemId;
    const std::string marchId = marchIdFor(m_key, false);
    if (!tools()->useTool(itemId, 1, false, false)) return;
    speedUp(itemId, marchId, 1);
    // If the row now shows another item, that item's display is left alone.
    if (m_itemId == itemId) m_row.showOwned(itemId);
}

SelectorResolver::MenuItemHandler UseToolCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler UseToolCell::onResolveCCBCCControlSelector(Ref* target,
                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    return {};
}

bool UseToolCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_row.bind(memberName, node);
}

// ---------------------------------------------------------------- the dialog

std::vector<int> HVRUseCDToolDlg::listRule(const std::vector<Candidate>& candidates, int remaining, int& largest) {
    std::vector<int> listed;
    largest = 0;
    bool beyondAllowed = true;
    for (const Candidate& c : candidates) {
        if (c.count > 0) {
            listed.push_back(c.id);
            if (c.value >= remaining) beyondAllowed = false;
            else largest = std::max(largest, c.value);
        } else if (c.price > 0) {
            // With no time left, at most one unowned item gets in: the first with a price, and
            // only if no owned item worth at least the remaining time came before it. The result
            // therefore depends on the order of the candidates.
            if (remaining <= 0) {
                if (beyondAllowed) listed.push_back(c.id);
                beyondAllowed = false;
            } else {
                listed.push_back(c.id);
                largest = std::max(largest, c.value);
            }
        }
    }
    return listed;
}

HVRUseCDToolDlg* HVRUseCDToolDlg::create(const std::string& key, int type) {
    auto* dialog = new (std::nothrow) HVRUseCDToolDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(key, type));
}

HVRUseCDToolDlg::~HVRUseCDToolDlg() {
    // The table holds this dialog as data source and delegate; both links are cut so that a table
    // living longer does not call into a destroyed object.
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(504, false);
    HVRLoadSprite::doResourceByCommonIndex(105, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

bool HVRUseCDToolDlg::init(std::string key, int type) {
    // A march that is not in the table has nothing to speed up; the dialog is not made.
    if (!marchOf(key)) return false;
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(504, true);
    HVRLoadSprite::doResourceByCommonIndex(105, true);
    m_key = key;
    m_type = type;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    if (m_buildBG) {
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        // The list takes up whatever the background gained: if that grows from 600 to 750, the
        // list becomes 150 taller and moves 150 down, so the new room opens at the bottom. The
        // table is created only afterwards, in the resized node.
        const float grown = m_buildBG->getContentSize().height - before;
        if (m_infoList) {
            m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + grown));
            m_infoList->setPositionY(m_infoList->getPositionY() - grown);
        }
    }
    setTitleName(H::text("104903"));
    if (m_infoList) m_table = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this);
    updateInfo();
    return true;
}

// The order matters: onEnterFrame sets m_remaining, and refreashData needs it to choose the items.
// The times are in milliseconds, so a march lasting 90000 gives a total of 90 seconds. If the
// march is gone, the previous total stays.
void HVRUseCDToolDlg::updateInfo() {
    if (m_nameLabel) m_nameLabel->setString(H::text("102159"));
    if (HVRMarchInfo* march = marchOf(m_key)) m_totalTime = static_cast<int>((march->endTime - march->startTime) / 1000);
    onEnterFrame(0);
    refreashData();
}

// Reads m_remaining as the last tick left it and passes items on in the order of the type map,
// which becomes the order of the rows.
std::vector<int> HVRUseCDToolDlg::currentList(int& largest) const {
    std::vector<Candidate> candidates;
    auto found = tools()->typeMap.find(kSpeedUpType);
    if (found != tools()->typeMap.end())
        for (int id : found->second) {
            HVRToolInfo* tool = tools()->getToolInfoById(id);
            if (tool->type2 != kMarchSpeedUp) continue;
            candidates.push_back({id, tool->getCNT(), tool->price, tool->getSpeedUpSeconds()});
        }
    return listRule(candidates, m_remaining, largest);
}

// Reloads even when the ids are unchanged, because a count shown inside a row may differ. The
// notification's argument is not used, so posting it with or without an item id has the same
// effect.
void HVRUseCDToolDlg::refreashData(Ref*) {
    m_items = currentList(m_largest);
    ++m_rebuilds;
    if (m_table) m_table->reloadData();
}

void HVRUseCDToolDlg::onEnterFrame(float) {
    // removeAllDialog may release the last outside reference to this dialog, and the method still
    // reads its members after that call.
    HVRSafeObject<HVRUseCDToolDlg> keep(this);
    HVRMarchInfo* march = marchOf(m_key);
    // Fractions of a second are cut off, so 1999 ms count as 1 and anything under 1000 ms already
    // closes the dialogs. A missing march counts as 0 and does the same.
    m_remaining = march ? static_cast<int>((march->endTime - HVRWorldController::getInstance()->getTime()) / 1000) : 0;
    if (m_remaining <= 0) {
        HVRDialogController::getInstance()->removeAllDialog();
    } else {
        // The bar shows the elapsed share: 50 of 200 seconds left gives a ratio of 0.25 and a
        // scale of 0.75. The cap keeps the scale from going negative when more time is left than
        // the stored total, and a total of 0 shows an empty bar instead of dividing by zero.
        const double ratio = m_totalTime > 0 ? std::min(1.0, static_cast<double>(m_remaining) / m_totalTime) : 1.0;
        if (m_bar) m_bar->setScaleX(static_cast<float>(1 - ratio));
        if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(m_remaining));
    }
    // An item worth more than the time left may drop out: the list is rebuilt when its rows change.
    if (m_largest >= m_remaining) {
        int largest = 0;
        std::vector<int> now = currentList(largest);
        m_largest = largest;
        if (now != m_items) {
            m_items = now;
            ++m_rebuilds;
            if (m_table) m_table->reloadData();
        }
    }
}

Size HVRUseCDToolDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(610, 146); }

TableViewCell* HVRUseCDToolDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(m_items.size())) return nullptr;
    const int id = m_items[static_cast<size_t>(index)];
    // A recycled row is refilled with the current item; when there is none, or it is of another
    // type, the cast gives null and a new row is made.
    if (auto* cell = dynamic_cast<UseToolCell*>(table->dequeueGrid())) {
        cell->setData(id, m_key, m_type);
        return cell;
    }
    return UseToolCell::create(id, m_key, m_type);
}

ssize_t HVRUseCDToolDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_items.size());
}

ssize_t HVRUseCDToolDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

// The first reading was already taken in init, so the display is filled before the first tick a
// second later.
void HVRUseCDToolDlg::onEnter() {
    HVRBaseDialog::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kCountdown);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUseCDToolDlg::refreashData,
                                                                   notice::kRefreshToolData);
}

// Undoes what onEnter set up, so neither the tick nor a refresh reaches the dialog while it is off
// stage.
void HVRUseCDToolDlg::onExit() {
    unschedule(kCountdown);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRefreshToolData);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRUseCDToolDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseCDToolDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRUseCDToolDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_progressBarNode", Node*, m_progressBarNode);
    return false;
}
