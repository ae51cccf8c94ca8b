/*
 * Shows the items offered for one status type as rows with use and buy buttons, above them the
 * time left of the running effect. The dialog's init builds the rows through refeashData and lets
 * updateTime set the bar, text and list height; a one-second timer repeats updateTime until the
 * effect ends, and a kItemStatusTimeChange notification starts it again. A row uses its item
 * through the tool controller, or buys it first with the use as the purchase's callback.
 * Visibility of m_timeNode doubles as state: hidden means that the last update found no running
 * effect.
 */
#include "view/dialog/HVRUseItemStatusDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRItemRow.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

constexpr int kStatusItemType = 4;
constexpr float kStatusIconSize = 100;
constexpr float kBarRoom = 60;
// One key serves init, resetTime, updateTime and onExit, so the timer started by one can be
// stopped by another.
constexpr char kStatusCountdown[] = "useItemStatusCountdown";

HVRToolController* statusTools() { return HVRToolController::getInstance(); }

// The player holds another lord than his own.
bool holdsCapturedLords() {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The leaders map is keyed by the owner's uid, so one foreign key is enough; an empty map
    // gives false.
    for (const auto& entry : data->leaders)
        if (entry.first != data->playerInfo.uid) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- the row

UseItemStatusCell* UseItemStatusCell::create(int itemId, const std::string& key, int type) {
    auto* cell = new (std::nothrow) UseItemStatusCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId, key, type));
}

bool UseItemStatusCell::init(int itemId, const std::string& key, int type) {
    if (!TableViewCell::init()) return false;
    // A layout that fails to load does not fail the row; its members then stay null, which is why
    // they are tested before use.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    setData(itemId, key, type);
    return true;
}

void UseItemStatusCell::setData(int itemId, const std::string& key, int type) {
    m_itemId = itemId;
    m_key = key;
    m_type = type;
    // The filled row reports the item's price, kept for the gold question in onClickBuyBtn.
    m_price = m_row.fill(itemId, kStatusIconSize);
    if (m_des2Label) m_des2Label->setString("");
}

void UseItemStatusCell::onClickUseBtn(Ref*, Control::EventType) {
    // The row outlives a click, so a confirmation left from an earlier buy must not carry over
    // into this use.
    m_confirmed = false;
    onUseTool();
}

// Runs both for a click on "use" and as the callback of a purchase, so a protection item that was
// just bought also passes the captured lords question.
void UseItemStatusCell::onUseTool(Ref*) {
    if (statusTools()->isProtectTool(m_itemId) && holdsCapturedLords()) {
        // The lambda holds the row while the question is open, because refeashData may meanwhile
        // remove every row from the list.
        HVRSafeObject<UseItemStatusCell> keep(this);
        HVRYesNoDlg::showYesDialog(H::text("78000190"), false, [keep] { keep->shifangAndUseTool(); });
        return;
    }
    statusTools()->useTool(m_itemId, 1, true, m_confirmed);
}

void UseItemStatusCell::shifangAndUseTool() { statusTools()->useTool(m_itemId, 1, true, m_confirmed); }

void UseItemStatusCell::onClickBuyBtn(Ref*, Control::EventType) {
    m_confirmed = false;
    HVRSafeObject<UseItemStatusCell> keep(this);
    // Items of this type first go to checkUseStateTool, which receives onYes as the action to run
    // on confirmation. When it returns true the gold question is skipped, and m_confirmed is
    // passed on to useTool later. Otherwise the click falls through to the gold question with
    // m_confirmed still false.
    if (statusTools()->getToolInfoById(m_itemId)->type == kStatusItemType) {
        auto* confirm = CallFunc::create([keep] { keep->onYes(); });
        if (statusTools()->checkUseStateTool(m_itemId, confirm)) {
            m_confirmed = true;
            return;
        }
    }
    // The cast cuts the price to whole gold, so 99.9 would be shown as 99.
    HVRYesNoDlg::showButtonAndGold(H::text("104919"), [keep] { keep->onYes(); }, H::text("104906"),
                                   static_cast<int>(m_price));
}

void UseItemStatusCell::onYes() {
    if (m_row.buyNode) m_row.buyNode->setVisible(true);
    if (m_row.buyBtn) m_row.buyBtn->setEnabled(true);
    // The use hangs on the purchase as its callback instead of following it here, so it cannot run
    // ahead of the purchase.
    statusTools()->buyTool(m_itemId, 1, CallFuncO::create(this, &UseItemStatusCell::onUseTool, nullptr), 0, true,
                           false, "HVRUseItemStatusDlg");
}

SelectorResolver::MenuItemHandler UseItemStatusCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler UseItemStatusCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickUseBtn", onClickUseBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    return {};
}

bool UseItemStatusCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_des2Label", HVRLabel*, m_des2Label);
    HVR_BIND_MEMBER("m_lockNode", Node*, m_lockNode);
    // Names not claimed above belong to the shared item row, which binds its own labels and
    // buttons.
    return m_row.bind(memberName, node);
}

// ---------------------------------------------------------------- the dialog

HVRUseItemStatusDlg* HVRUseItemStatusDlg::create(int statusType, const std::string& title, const std::string& text) {
    auto* dialog = new (std::nothrow) HVRUseItemStatusDlg();
    if (!dialog) return nullptr;
    // These fields must be set before init, which reads the type to collect the items and the two
    // texts to fill the labels.
    dialog->m_statusType = statusType;
    dialog->m_title = title;
    dialog->m_text = text;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Counterpart of the call with true in init, for the same resource index.
HVRUseItemStatusDlg::~HVRUseItemStatusDlg() { HVRLoadSprite::doResourceByCommonIndex(504, false); }

std::vector<int> HVRUseItemStatusDlg::offeredItems(int statusType) {
    HVRToolController* tools = statusTools();
    std::vector<int> ids;
    auto listed = tools->statusItemLists.find(statusType);
    // An entry in statusItemLists wins even when it is empty; statusArrayMap is consulted only
    // when the type has no entry there. Both sources keep their order, and duplicates stay.
    if (listed != tools->statusItemLists.end()) {
        for (const std::string& id : listed->second) ids.push_back(H::parseInt(id));
    } else {
        auto offered = tools->statusArrayMap.find(statusType);
        if (offered != tools->statusArrayMap.end() && offered->second)
            for (Ref* entry : *offered->second.get())
                if (auto* item = dynamic_cast<Dictionary*>(entry)) ids.push_back(R::getInt(item, "id"));
    }
    std::vector<int> shown;
    for (int id : ids) {
        // The lookup below is dereferenced unchecked, so unknown ids have to be dropped first.
        if (id <= 0 || !tools->hasToolInfo(id)) continue;
        HVRToolInfo* tool = tools->getToolInfoById(id);
        // An item that can be neither bought nor used is left out: price 0 with count 0 goes,
        // price 0 with count 2 stays, and price 50 with count 0 stays.
        if (tool->price <= 0 && tool->getCNT() < 1) continue;
        shown.push_back(id);
    }
    return shown;
}

bool HVRUseItemStatusDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(504, true);
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    setTitleName(m_title);
    // Height beyond the design goes to the list and the background: a window 100 points taller
    // makes both 100 taller. This has to precede the creation of the scroll view, which copies the
    // list's size.
    const float extra = Director::getInstance()->getWinSize().height - kDesignHeight;
    if (m_infoList) m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + extra));
    if (m_bg) m_bg->setPreferredSize(Size(m_bg->getPreferredSize().width, m_bg->getPreferredSize().height + extra));
    if (m_descriptionText) {
        m_descriptionText->setString(m_text + " ");
        // Lasts only if the layout lacks the time node or the list; otherwise updateTime places
        // the text anew at the end of init.
        m_descriptionText->setPositionY(m_descriptionText->getPositionY() -
                                        m_descriptionText->getContentSize().height * m_descriptionText->getScaleY() / 2);
    }
    if (m_infoList) {
        m_list = ScrollView::create(m_infoList->getContentSize());
        if (m_list) {
            m_list->setDirection(ScrollView::Direction::VERTICAL);
            m_infoList->addChild(m_list.get());
        }
        // Reference height for a running effect. updateTime derives both heights from it, so
        // repeated updates never add kBarRoom twice.
        m_listHeight = m_infoList->getContentSize().height;
    }
    refeashData();
    m_contentHeight = kRowHeight * static_cast<float>(m_items.size());
    // Full width of the bar, from which updateTime works out the marker's position.
    if (m_bar) m_barSize = m_bar->getContentSize();
    m_marker = Node::create();
    if (m_timeNode) {
        m_timeNode->addChild(m_marker.get());
        // Starts hidden, so the first update with a running effect takes the "just appeared" path
        // and rebuilds the rows.
        m_timeNode->setVisible(false);
    }
    updateTime();
    // Without a running effect there is nothing to count; resetTime starts the timer when one
    // begins.
    if (m_remaining >= 1) schedule([this](float dt) { updateTime(dt); }, 1.0f, kStatusCountdown);
    return true;
}

void HVRUseItemStatusDlg::refeashData() {
    ++m_rebuilds;
    m_items = offeredItems(m_statusType);
    if (!m_list || !m_infoList) return;
    // Frees the rows that nothing else holds; the handlers in UseItemStatusCell therefore keep a
    // reference to themselves across questions.
    m_list->getContainer()->removeAllChildren();
    for (size_t k = 0; k < m_items.size(); ++k)
        if (UseItemStatusCell* cell = UseItemStatusCell::create(m_items[k], "", 0)) {
            // Rows are stacked from the bottom, so the first id is the lowest row and the last id
            // the top one.
            cell->setPosition(0, kRowHeight * static_cast<float>(k));
            m_list->getContainer()->addChild(cell);
        }
    m_contentHeight = kRowHeight * static_cast<float>(m_items.size());
    m_list->setContainerSize(Size(m_infoList->getContentSize().width, m_contentHeight));
    // Aligns the top of the content with the top of the view. Three rows are 468 high, so a view
    // of 400 gets offset -68; two rows are 312 high and get +88.
    m_list->setContentOffset(Vec2(0, m_infoList->getContentSize().height - m_contentHeight), false);
}

// Call it after changing m_infoList's size. The rows stay as they are, but the list jumps back to
// its top.
void HVRUseItemStatusDlg::fitList() {
    if (!m_list || !m_infoList) return;
    m_list->setContentOffset(Vec2(0, m_infoList->getContentSize().height - m_contentHeight), false);
    m_list->setViewSize(m_infoList->getContentSize());
}

void HVRUseItemStatusDlg::updateTime(float) {
    // Holds the dialog so that nothing called below can free it in the middle of the update.
    HVRSafeObject<HVRUseItemStatusDlg> keep(this);
    HVRToolController* tools = statusTools();
    Dictionary* effect = nullptr;
    auto found = tools->statusTimeMap.find(m_statusType);
    // A missing entry and a null entry both count as no running effect.
    if (found != tools->statusTimeMap.end()) effect = found->second.get();
    const double endMs = effect ? R::getDouble(effect, "endTime") : 0;
    const double startMs = effect ? R::getDouble(effect, "startTime") : 0;
    const double left = effect ? (endMs - HVRWorldController::getInstance()->getTime()) / 1000 : 0;
    // Times are in milliseconds, the result in whole seconds: 90500 ms left give 90, and 900 ms
    // give 0, which already counts as ended. The cap keeps the cast within int.
    m_remaining = left >= 1 ? static_cast<int>(std::min(left, 2e9)) : 0;
    if (m_remaining >= 1) {
        // At least 1, so the division below is defined even when start and end coincide. With 900
        // of 3600 seconds left the bar is scaled to 0.25; the ratio is capped at 1 in case the
        // clock is before the start.
        const int total = std::max(1, static_cast<int>(std::min((endMs - startMs) / 1000, 2e9)));
        const float ratio = std::min(1.0f, static_cast<float>(m_remaining) / static_cast<float>(total));
        if (m_bar) m_bar->setScaleX(ratio);
        if (m_timeLabel) {
            m_timeLabel->setString(H::text("105805", {CC_SECTOA(m_remaining)}));
            m_timeLabel->setVisible(true);
        }
        const int end = static_cast<int>(std::min(endMs / 1000, 2e9));
        // Rebuilds only when the effect has just appeared or its end has moved, for example after
        // an item prolonged it. Doing it on each tick would recreate the rows and reset the scroll
        // position every second. The test must come before m_timeNode is made visible below.
        if ((m_timeNode && !m_timeNode->isVisible()) || end != m_endSeen) {
            m_endSeen = end;
            refeashData();
        }
        // Takes back the extra room that the branch without an effect gave the list.
        if (m_infoList && m_infoList->getContentSize().height != m_listHeight) {
            m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_listHeight));
            fitList();
        }
        if (m_timeNode) m_timeNode->setVisible(true);
        if (m_marker && m_bar) m_marker->setPosition(m_bar->getPositionX() + ratio * m_barSize.width, -5);
    } else {
        if (m_timeLabel) m_timeLabel->setString(H::text("105805", {CC_SECTOA(0)}));
        // Nothing is left to count; resetTime schedules the timer again.
        unschedule(kStatusCountdown);
        if (m_infoList) {
            m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_listHeight + kBarRoom));
            fitList();
        }
        if (m_timeNode) m_timeNode->setVisible(false);
    }
    if (m_descriptionText && m_timeNode && m_infoList) {
        const float h = static_cast<float>(
            static_cast<int>(m_descriptionText->getContentSize().height * m_descriptionText->getScaleY()));
        const bool shown = m_timeNode->isVisible();
        // Placed from the time node: with the node at y 600 and a text 40 high, the text goes to
        // 550 and the list to 510 while the bar shows, or to 595 and 555 when it is hidden.
        // Visibility is read here, after both branches have set it.
        m_descriptionText->setPositionY(m_timeNode->getPositionY() - h / 2 + (shown ? -30 : 15));
        m_descriptionText->setHorizontalAlignment(shown ? TextHAlignment::LEFT : TextHAlignment::CENTER);
        m_infoList->setPositionY(m_descriptionText->getPositionY() - h);
    }
}

void HVRUseItemStatusDlg::resetTime(Ref* object) {
    auto* type = dynamic_cast<Integer*>(object);
    // The notification carries the changed status type; other types and payloads that are not an
    // Integer are ignored.
    if (!type || type->getValue() != m_statusType) return;
    updateTime();
    // Scheduled after the update, since updateTime may have just removed the timer. If the effect
    // is already over, the first tick removes it again.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kStatusCountdown);
}

void HVRUseItemStatusDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUseItemStatusDlg::resetTime,
                                                                   notice::kItemStatusTimeChange);
}

void HVRUseItemStatusDlg::onExit() {
    // The timer and the observer both refer to this dialog, so both are dropped when it leaves the
    // scene.
    unschedule(kStatusCountdown);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kItemStatusTimeChange);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRUseItemStatusDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseItemStatusDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Members the layout does not name stay null, hence the checks throughout init and updateTime.
bool HVRUseItemStatusDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    return false;
}
